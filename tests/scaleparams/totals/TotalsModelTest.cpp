/*
 * Checks how ZUK and JOV/QAX totals are read: the BCD decoding of 'K' and '9' answers, the request
 * bytes of reads and clears, and how the 'H' info answer sets MAX PLU and so the records a store
 * accepts. It also checks the list and file lines built from stored records. Replies are built in
 * each scale's frame coding: Nibble for ZUK, Escape for JOV/QAX.
 */
#include "scaleparams/link/ExchangeFixtures.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/totals/JvTotals.h"
#include "scaleparams/totals/TotalsMessages.h"
#include "scaleparams/totals/ZukTotals.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

using namespace lc;
using namespace lc::testing;

namespace {

// The 'H' answer from Cmd on: status, eight version bytes, MAX PLU, bytes 13..17, the mode byte
// (MODE 1, label memory 1), bytes 19..22, memory 64 kB and its high byte.
ScaleReply infoReply(FrameCoding coding, int maxPlu)
{
    // MAX PLU goes low byte first, so 500 gives 0xF4 then 0x01; the version bytes come back as
    // Identity().Version "0130".
    return replyOf(coding, byteList({'H', 0, 0, 1, 3, 0, 0, 0, 0, 0, maxPlu & 0xFF, maxPlu >> 8, 0, 0, 0, 0, 0, 0x05, 0,
                                  0, 0, 0, 64, 0}));
}

// ZUK 'K' from Cmd on: status, R, amount (5 BCD bytes, low first), weight (4).
ScaleReply zukRead(int record, std::initializer_list<int> amount, std::initializer_list<int> weight)
{
    // The record number goes low byte first, ahead of the amount's and weight's BCD bytes.
    return replyOf(FrameCoding::Nibble, byteList({'K', 0, record & 0xFF, record >> 8}) + byteList(amount) + byteList(weight));
}

// JOV/QAX 'K' from Cmd on: status, unused, R, unused, grams, amount (4 BCD bytes), count.
ScaleReply jvRead(int record, std::uint32_t grams, std::initializer_list<int> amount, int count)
{
    // Record, grams and count each go low byte first; the four gram bytes are plain binary, not
    // BCD.
    return replyOf(FrameCoding::Escape,
                   byteList({'K', 0, 0, record & 0xFF, record >> 8, 0, int(grams & 0xFF), int((grams >> 8) & 0xFF),
                          int((grams >> 16) & 0xFF), int(grams >> 24)}) +
                       byteList(amount) + byteList({count & 0xFF, count >> 8}));
}

ZukTotals zukWithPlus(int maxPlu)
{
    ZukTotals totals;
    // The info reply sets MAX PLU, so with 4 PLUs records 0 to 5 are accepted.
    totals.StoreReply(infoReply(FrameCoding::Nibble, maxPlu));
    return totals;
}

JvTotals jvWithPlus(int maxPlu)
{
    JvTotals totals(QLatin1Char('.'));
    totals.StoreReply(infoReply(FrameCoding::Escape, maxPlu));
    return totals;
}

// The list lines of groups or departments first..last that the scale left empty: "GRP  7: kg|  EUR| ".
QStringList emptyListRows(const char* name, int first, int last)
{
    QStringList rows;
    for (int n = first; n <= last; ++n) {
        // arg(n, 2) pads the number to two characters, so 7 shows as " 7".
        rows.append(QStringLiteral("%1 %2: kg|  EUR| ").arg(QLatin1String(name)).arg(n, 2));
    }
    return rows;
}

// The same rows in the file: "7\t\t\t\r\n".
QByteArray emptyFileRows(int first, int last)
{
    QByteArray rows;
    for (int n = first; n <= last; ++n) {
        rows += QByteArray::number(n) + "\t\t\t\r\n";
    }
    return rows;
}

} // namespace

TEST(TotalsReplies, ZukReadsGiveAmountAndWeightFromTheirBcdDigits)
{
    // The amount bytes 0x50, 0x34, 0x12, read low first, give 1234.50 in ten digits, and the
    // weight bytes 0x25, 0x01 give 125 g as 00000.125.
    const TotalsReading k = ReadZukTotals(zukRead(1, {0x50, 0x34, 0x12, 0, 0}, {0x25, 0x01, 0, 0}));
    EXPECT_EQ(k.Record, 1);
    EXPECT_EQ(k.Totals.Amount, QStringLiteral("00001234.50"));
    EXPECT_EQ(k.Totals.Weight, QStringLiteral("00000.125"));

    // '9': the amount's low byte stands where the status would.
    const TotalsRecord old = ReadZukOldTotals(
        replyOf(FrameCoding::Nibble, byteList({'9', 0x50, 0x34, 0x12, 0, 0x99, 0x25, 0x01, 0, 0, 0x10})));
    // After '9', the amount's fifth byte 0x99 gives 9900123450, and the weight has five BCD bytes,
    // so 0x10 on top gives 1000000.125.
    EXPECT_EQ(old.Amount, QStringLiteral("9900123450").insert(8, u'.'));
    EXPECT_EQ(old.Weight, QStringLiteral("1000000.125"));
}

TEST(TotalsReplies, JvReadsWriteGramsWithTheLocaleSeparator)
{
    // 1500 g becomes 0001.500, and the count 258 comes from the bytes 0x02, 0x01.
    const TotalsReading k = ReadJvTotals(jvRead(300, 1500, {0x99, 0, 0, 0}, 258), QLatin1Char('.'));
    EXPECT_EQ(k.Record, 300);
    EXPECT_EQ(k.Totals.Weight, QStringLiteral("0001.500"));
    EXPECT_EQ(k.Totals.Amount, QStringLiteral("000000.99"));
    EXPECT_EQ(k.Totals.Count, QStringLiteral("258"));
    EXPECT_EQ(ReadJvTotals(jvRead(0, 1500, {0x99, 0, 0, 0}, 0), QLatin1Char(',')).Totals.Weight,
              QStringLiteral("0001,500"));

    const struct {
        std::uint32_t grams;
        const char* text;
    } weights[] = {
        {0, "0000.000"},
        {12345678, "12345.678"},
        {123456784, "123456.780"},  // 8 significant digits
        {123456785, "123456.790"},  // the last one rounded half up
        {4294967295u, "4294967.300"},
    };
    // Below 10000 kg the integer part keeps four digits. Longer weights keep eight significant
    // digits padded to three decimals, so 4294967295 g gives 4294967.300.
    for (const auto& w : weights) {
        EXPECT_EQ(JvWeightText(w.grams, QLatin1Char('.')), QString::fromLatin1(w.text)) << w.grams;
    }
}

TEST(TotalsReplies, DamagedOrShortRepliesAreRefusedBeforeAnythingIsStored)
{
    // A nibble above 9 is no BCD digit.
    EXPECT_THROW(ReadZukTotals(zukRead(1, {0x5A, 0, 0, 0, 0}, {0, 0, 0, 0})), UserError);
    // 0xF0 holds the nibble F, so the whole read is refused.
    EXPECT_THROW(ReadJvTotals(jvRead(1, 0, {0, 0, 0, 0xF0}, 0), QLatin1Char('.')), UserError);
    // This reply stops after two of the four gram bytes, so it is a short read.
    EXPECT_THROW(ReadJvTotals(replyOf(FrameCoding::Escape, byteList({'K', 0, 0, 1, 0, 0, 0, 0})), QLatin1Char('.')),
                 ShortReadError);

    // A record outside the store ends the read.
    ZukTotals zuk = zukWithPlus(4);
    // Records 0 to 5 hold the 4 PLUs plus TO and TS, so record 6 is refused.
    EXPECT_THROW(zuk.StoreReply(zukRead(6, {1, 0, 0, 0, 0}, {0, 0, 0, 0})), UserError);
    zuk.StoreReply(zukRead(5, {1, 0, 0, 0, 0}, {0, 0, 0, 0}));
    EXPECT_EQ(zuk.Record(5).Amount, QStringLiteral("00000000.01"));
    JvTotals jv = jvWithPlus(4);
    // With 4 PLUs a JV store holds records 0 to 47, so 48 is refused.
    EXPECT_THROW(jv.StoreReply(jvRead(48, 0, {0, 0, 0, 0}, 0)), UserError);
}

TEST(TotalsMessages, ReadsClearsAndTheirCounts)
{
    // Each request opens with the count of bytes after it. ZUK 'K' puts the record's high byte
    // first and ends with 1.
    EXPECT_EQ(ZukTotalsRead(0x0102), byteList({4, 'K', 1, 2, 1}));
    EXPECT_EQ(ZukOldTotalsRead(91), byteList({2, '9', 91}));
    EXPECT_EQ(ZukClearTotals(), byteList({1, 'D'}));
    // JV reads carry 1 and clears carry 0 before the record, which goes low byte first: 0x0203
    // gives 3, 2.
    EXPECT_EQ(JvTotalsRead(0x0203), byteList({5, 'K', 1, 0, 3, 2}));
    EXPECT_EQ(JvTotalsClear(47), byteList({5, 'K', 0, 0, 47, 0}));

    ZukTotals zuk;
    EXPECT_EQ(zuk.StartCheck(), byteList({1, 'H'}));
    // With no info answer yet, a started check counts 90 PLUs, so the queue holds '9' reads of
    // records 0 to 91.
    EXPECT_EQ(zuk.PluCount(), 90);
    const QList<QByteArray> old = splitQueue(zuk.ReadAllQueue());
    ASSERT_EQ(old.size(), 92);
    EXPECT_EQ(old.first(), ZukOldTotalsRead(0));
    EXPECT_EQ(old.last(), ZukOldTotalsRead(91));

    // Once an answer gives 120 PLUs, the queue switches to 'K' reads of records 0 to 121.
    zuk.StoreReply(infoReply(FrameCoding::Nibble, 120));
    const QList<QByteArray> current = splitQueue(zuk.ReadAllQueue());
    ASSERT_EQ(current.size(), 122);
    EXPECT_EQ(current.first(), ZukTotalsRead(0));
    EXPECT_EQ(current.last(), ZukTotalsRead(121));

    JvTotals jv = jvWithPlus(120);
    const QList<QByteArray> all = splitQueue(jv.ReadAllQueue());
    // A JV store reads its PLUs plus 44 more records, and clearing all takes the same 164
    // requests.
    ASSERT_EQ(all.size(), 120 + 44);
    EXPECT_EQ(all.last(), JvTotalsRead(163));
    EXPECT_EQ(splitQueue(jv.ClearAllQueue()).size(), 164);
    EXPECT_EQ(jv.SelectedQueue({7, 2}, false), JvTotalsRead(2) + JvTotalsRead(7));
    // Records go in ascending order, and 500, outside 0 to 163, is dropped; with clearing, each
    // clear precedes its read.
    EXPECT_EQ(jv.SelectedQueue({7, 2, 500}, true), JvTotalsClear(2) + JvTotalsRead(2) + JvTotalsClear(7) + JvTotalsRead(7));
}

TEST(TotalsModel, TheScaleAnswerSetsNAndTheOlderSoftwareKeepsNinety)
{
    ZukTotals zuk;
    EXPECT_EQ(zuk.PluCount(), kTotalsStartPlu);
    EXPECT_EQ(splitQueue(zuk.ReadAllQueue()).size(), 9002);
    zuk.StartCheck();
    EXPECT_TRUE(zuk.Checking());
    EXPECT_EQ(zuk.MaxPluCaption(), QStringLiteral("MAX PLU = 90"));
    // A refusal while checking keeps 90 PLUs and is reported once.
    EXPECT_TRUE(zuk.TakeRefusedCheck());
    EXPECT_FALSE(zuk.TakeRefusedCheck()); // a refusal outside Check PLU is an error like any other
    EXPECT_EQ(zuk.PluCount(), 90);

    zuk.StartCheck();
    // The answer ends the check and sets 500 PLUs, so the store holds 502 records.
    zuk.StoreReply(infoReply(FrameCoding::Nibble, 500));
    EXPECT_FALSE(zuk.Checking());
    EXPECT_EQ(zuk.PluCount(), 500);
    EXPECT_EQ(zuk.RecordCount(), 502);
    EXPECT_EQ(zuk.Identity().Version, "0130");
    EXPECT_EQ(zuk.MaxPluCaption(), QStringLiteral("MAX PLU=500 MODE=1/1 64 kB"));

    // More PLUs than a window reads are held, and told.
    JvTotals jv = jvWithPlus(65535);
    EXPECT_EQ(jv.PluCount(), kTotalsMaxPlu);
    EXPECT_EQ(jv.HeldMaxPlu(), 65535);
    EXPECT_EQ(jv.RecordCount(), kTotalsMaxPlu + 44);
}

TEST(TotalsModel, ZukOldReadsFillTheRecordsInTheOrderTheyCome)
{
    ZukTotals zuk;
    zuk.StartCheck();
    zuk.ReadAllQueue();
    // The '9' reply carries no record number: the first reply fills record 0 and the second fills
    // record 1, leaving record 2 empty.
    const ScaleReply reply = replyOf(FrameCoding::Nibble, byteList({'9', 0x01, 0, 0, 0, 0, 0x25, 0x01, 0, 0, 0}));
    zuk.StoreReply(reply);
    zuk.StoreReply(reply);
    EXPECT_EQ(zuk.Record(1).Amount, QStringLiteral("00000000.01"));
    EXPECT_EQ(zuk.Record(1).Weight, QStringLiteral("0000000.125"));
    EXPECT_TRUE(zuk.Record(2).Amount.isEmpty());
    for (int k = 2; k < 92; ++k) {
        zuk.StoreReply(reply);
    }
    EXPECT_THROW(zuk.StoreReply(reply), UserError); // a 93rd reply names no record

    zuk.ReadAllQueue(); // a new read starts again at record 0
    zuk.StoreReply(replyOf(FrameCoding::Nibble, byteList({'9', 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(zuk.Record(0).Amount, QStringLiteral("00000000.02"));
}

TEST(TotalsModel, ZukListAndFileForFourPlus)
{
    // ZUK records 1 to 4 are the PLUs, record 5 is TS and record 0 is TO, both after the
    // separator; an empty record shows only its units.
    ZukTotals zuk = zukWithPlus(4);
    zuk.StoreReply(zukRead(1, {0x50, 0x34, 0x12, 0, 0}, {0x25, 0x01, 0, 0}));
    zuk.StoreReply(zukRead(5, {0, 0, 0, 0x01, 0}, {0, 0, 0, 0}));
    zuk.StoreReply(zukRead(0, {0x50, 0x34, 0x12, 0x01, 0}, {0x25, 0x01, 0x10, 0}));
    EXPECT_EQ(zuk.ListLines(), (QStringList{
                                   QStringLiteral(" 1. 00000.125 kg| 00001234.50 EUR"),
                                   QStringLiteral(" 2.  kg|  EUR"),
                                   QStringLiteral(" 3.  kg|  EUR"),
                                   QStringLiteral(" 4.  kg|  EUR"),
                                   QStringLiteral("-------------------+---------------"),
                                   QStringLiteral("TS:  00000.000 kg| 00010000.00 EUR"),
                                   QStringLiteral("TO:  00100.125 kg| 00011234.50 EUR"),
                               }));
    // The file keeps this order with '|' between weight and amount, so an empty record is a bare
    // "|".
    EXPECT_EQ(TotalsFileBytes(zuk.FileLines()), QByteArray("00000.125|00001234.50\r\n"
                                                           "|\r\n"
                                                           "|\r\n"
                                                           "|\r\n"
                                                           "00000.000|00010000.00\r\n"
                                                           "00100.125|00011234.50\r\n"));
    zuk.Clear();
    EXPECT_TRUE(zuk.Record(1).Weight.isEmpty());
}

TEST(TotalsModel, JvListOfFortyEightLinesAndFileOfFiftyOne)
{
    // JV records: 0 is TOTAL, 1 to 4 the PLUs, 5 TFREE, 6 group 0, 7 to 26 groups 1 to 20, 27
    // department 0, and 28 to 47 departments 1 to 20.
    JvTotals jv = jvWithPlus(4);
    jv.StoreReply(jvRead(0, 12345, {0x45, 0x23, 0x01, 0}, 7));
    jv.StoreReply(jvRead(2, 1500, {0x99, 0, 0, 0}, 3));
    jv.StoreReply(jvRead(6, 10, {0, 0x01, 0, 0}, 1));
    jv.StoreReply(jvRead(27, 20, {0, 0x02, 0, 0}, 2));
    jv.StoreReply(jvRead(47, 1, {0x01, 0, 0, 0}, 65535));
    QStringList list{
        QStringLiteral("TOTAL: 0012.345 kg| 000123.45 EUR| 7"),
        QStringLiteral("    1.  kg|  EUR| "),
        QStringLiteral("    2. 0001.500 kg| 000000.99 EUR| 3"),
        QStringLiteral("    3.  kg|  EUR| "),
        QStringLiteral("    4.  kg|  EUR| "),
        QStringLiteral("TFREE:  kg|  EUR| "),
        QStringLiteral("GRPUPS:0000.010 kg| 000001.00 EUR| 1"),
    };
    list += emptyListRows("GRP", 1, 20);
    list += QStringLiteral("DEPART:0000.020 kg| 000002.00 EUR| 2");
    list += emptyListRows("DEP", 1, 19);
    list += QStringLiteral("DEP 20:0000.001 kg| 000000.01 EUR| 65535");
    EXPECT_EQ(jv.ListLines(), list);

    // The file puts TOTAL after TFREE and gives PLUs, groups and departments each a header line:
    // 48 rows plus 3 headers make 51.
    QByteArray file = "PLUS\tKG\tPRICE\tCOUNT\r\n"
                      "1\t\t\t\r\n"
                      "2\t0001.500\t000000.99\t3\r\n"
                      "3\t\t\t\r\n"
                      "4\t\t\t\r\n"
                      "TFREE\t\t\t\r\n"
                      "TOTAL\t0012.345\t000123.45\t7\r\n"
                      "GROUPS\tKG\tPRICE\tCOUNT\r\n"
                      "0\t0000.010\t000001.00\t1\r\n";
    file += emptyFileRows(1, 20);
    file += "DEPARTAMENTS\tKG\tPRICE\tCOUNT\r\n"
            "0\t0000.020\t000002.00\t2\r\n";
    file += emptyFileRows(1, 19);
    file += "20\t0000.001\t000000.01\t65535\r\n";
    EXPECT_EQ(TotalsFileBytes(jv.FileLines()), file);
    EXPECT_EQ(TotalsFileBytes(jv.FileLines()).count("\r\n"), 51);
}
