/*
 * Checks each message builder byte for byte against hand-written rows, and checks that each
 * builder throws RangeError for a value its fields cannot hold. It also checks that the clock
 * edits become a ClockSetting or are refused with UserError. The queue builders are split back
 * into single messages and compared with the builders, which pins down the order per PLU. Reply
 * readers get replies made by escapeReply. Each reader must either fill the CountingStore record
 * or label line the reply names, or throw UserError and leave the store as it was.
 */
#include "scaleparams/counters/CounterMessages.h"
#include "scaleparams/counters/CounterReplies.h"
#include "scaleparams/counters/PluLabelTable.h"
#include "scaleparams/link/ZukJovMessages.h"
#include "scaleparams/link/ExchangeFixtures.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lc;
using lc::testing::byteList;
using lc::testing::replyOf;
using lc::testing::splitQueue;

namespace {

// Wraps plain command bytes into a ScaleReply with escape frame coding, so each reply below can be
// written as its plain bytes.
ScaleReply escapeReply(const QByteArray& fromCmd)
{
    return replyOf(FrameCoding::Escape, fromCmd);
}

} // namespace

TEST(CounterMessages, EveryMessageHasTheBytesOfTheTable)
{
    // In each expected row the first byte counts the bytes after it: 10 for the counting write,
    // made of 'J', 0, two PLU bytes and six data bytes. Then come the command letter and 0 for a
    // write or 1 for a read. PLUs go low byte first, so 300 is 0x2C 0x01 and 9000 is 0x28 0x23.
    // Tare 1.250 is 1250 thousandths, two decimal digits per byte with the lowest first: 0x50 0x12
    // 0x00. Base weight 0.12345 is 12345 hundred-thousandths: 0x45 0x23 0x01 0x00. The label is
    // one plain byte, and the year is its last two digits.
    const struct {
        const char* what;
        QByteArray built;
        QByteArray expected;
    } rows[] = {
        {"count 12 and tare 1.250 of PLU 5", CountingPriceWrite(5, {0, 1.250, 12}),
         byteList({0x0A, 0x4A, 0x00, 0x05, 0x00, 0x12, 0x00, 0x00, 0x50, 0x12, 0x00})},
        {"base weight 0.12345 of PLU 5", CountingUnitWeightWrite(5, {0.12345, 0, 0}),
         byteList({0x08, 0x52, 0x00, 0x05, 0x00, 0x45, 0x23, 0x01, 0x00})},
        {"tare 12.5 of PLU 300", CountingPriceWrite(300, {0, 12.5, 0}),
         byteList({10, 'J', 0, 0x2C, 0x01, 0, 0, 0, 0x00, 0x25, 0x01})},
        {"count and tare read", CountingPriceRead(300), byteList({4, 'J', 1, 0x2C, 0x01})},
        {"base weight read", CountingUnitWeightRead(5), byteList({4, 'R', 1, 5, 0})},
        {"clock at 7:05 on 3 March 2009", ClockWrite({7, 5, 3, 3, 2009}),
         byteList({9, 'Z', 0, 'B', 0x07, 0x05, 0, 0x03, 0x03, 0x09})},
        {"clock at 23:59 on 31 December 2099", ClockWrite({23, 59, 31, 12, 2099}),
         byteList({9, 'Z', 0, 'B', 0x23, 0x59, 0, 0x31, 0x12, 0x99})},
        {"clock read", ClockRead(), byteList({3, 'Z', 1, 'B'})},
        {"weight read", WeightRead(), byteList({3, 'Z', 1, 'A'})},
        {"label 200 for PLU 9000", PluLabelWrite(9000, 200), byteList({5, '\\', 0, 0x28, 0x23, 200})},
        {"label read", PluLabelRead(5), byteList({5, '\\', 1, 5, 0, 0})},
        {"scale identity", ScaleInfoMessage(), byteList({1, 'H'})},
    };
    for (const auto& row : rows) {
        // Comparing the spaced hex text makes a failure print both sequences byte by byte, and the
        // row's text names the message that differs.
        EXPECT_EQ(row.built.toHex(' '), row.expected.toHex(' ')) << row.what;
    }
}

TEST(CounterMessages, ValuesTheMessagesCannotCarryAreRefused)
{
    // Each lambda asks for one value just outside its field. The cases are a negative tare or base
    // weight, more decimal digits than the field's bytes hold, and PLU 0 or 9001 outside 1..9000.
    // The rest are label 256 beyond one byte, hour 24, minute 60, 30 February, and the years 1999
    // and 2100.
    const std::function<void()> refused[] = {
        [] { CountingPriceWrite(5, {0, -0.001, 0}); },
        [] { CountingPriceWrite(5, {0, 1000.0, 0}); },        // 1000000 needs seven digits
        [] { CountingUnitWeightWrite(5, {1000.0, 0, 0}); },   // 100000000 needs nine
        [] { CountingUnitWeightWrite(5, {-1.0, 0, 0}); },
        [] { CountingPriceRead(0); },
        [] { CountingPriceWrite(9001, {}); },
        [] { PluLabelWrite(5, 256); },
        [] { PluLabelRead(9001); },
        [] { ClockWrite({24, 0, 1, 1, 2009}); },
        [] { ClockWrite({12, 60, 1, 1, 2009}); },
        [] { ClockWrite({12, 0, 30, 2, 2009}); },
        [] { ClockWrite({12, 0, 1, 1, 2100}); },
        [] { ClockWrite({12, 0, 1, 1, 1999}); },
    };
    // Lambdas have no printable name, so the index tells which case did not throw.
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        EXPECT_THROW(refused[i](), RangeError) << "case " << i;
    }
    // The largest values that still fit: 999999 thousandths is six digits in three bytes, and
    // 99999999 hundred-thousandths is eight digits in four.
    EXPECT_NO_THROW(CountingPriceWrite(5, {0, 999.999, 0}));
    EXPECT_NO_THROW(CountingUnitWeightWrite(5, {999.99999, 0, 0}));
}

TEST(CounterMessages, TheClockIsTakenFromTheEditsOnlyWhenItIsATimeAndDateTheScaleKeeps)
{
    // Equality with the literal ClockWrite shows the order of ClockSetting's fields: hour, minute,
    // day, month, year.
    const ClockSetting clock = ClockFromTexts(QStringLiteral("07:05"), QDate(2009, 3, 3));
    EXPECT_EQ(ClockWrite(clock), ClockWrite({7, 5, 3, 3, 2009}));
    EXPECT_EQ(ClockFromTexts(QStringLiteral("23:59"), QDate(2099, 12, 31)).Hour, 23);
    // Bad edit texts raise UserError rather than ClockWrite's RangeError. These include an
    // unfilled "__:__", the empty text and a time without minutes.
    for (const char* time : {"24:00", "12:60", "ab:cd", "__:__", "", "7", "-1:05"}) {
        EXPECT_THROW(ClockFromTexts(QString::fromLatin1(time), QDate(2009, 3, 3)), UserError) << time;
    }
    // Years outside 2000..2099 are refused at the text stage too, before any message is built.
    EXPECT_THROW(ClockFromTexts(QStringLiteral("07:05"), QDate(2100, 1, 1)), UserError);
    EXPECT_THROW(ClockFromTexts(QStringLiteral("07:05"), QDate(1999, 12, 31)), UserError);
}

TEST(CounterMessages, CountingQueuesPairTheMessagesOfEachPlu)
{
    // Each PLU of the range gives its price write and then its unit-weight write. PLU 4 was never
    // set, so it goes out as the empty record.
    CountingStore store;
    store.Record(3) = {0.5, 0.25, 4};
    EXPECT_EQ(splitQueue(CountingWriteQueue(store, 3, 4)),
              (QList<QByteArray>{CountingPriceWrite(3, store.Record(3)), CountingUnitWeightWrite(3, store.Record(3)),
                                 CountingPriceWrite(4, {}), CountingUnitWeightWrite(4, {})}));
    // A one-PLU range at the limit 9000 still yields both reads.
    EXPECT_EQ(splitQueue(CountingReadQueue(9000, 9000)),
              (QList<QByteArray>{CountingPriceRead(9000), CountingUnitWeightRead(9000)}));
    // A first PLU above the last gives an empty queue, not an error.
    EXPECT_TRUE(CountingWriteQueue(store, 5, 4).isEmpty());
    EXPECT_TRUE(CountingReadQueue(5, 4).isEmpty());
}

TEST(CounterMessages, LabelQueuesUseTheLinesOwnPluNumbers)
{
    const QStringList lines{QStringLiteral("2.7"), QStringLiteral("5.9"), QStringLiteral("9.1")};
    // Lines read "PLU.label". The selection {2, 1} comes out in line order, PLU 5 before PLU 9,
    // and each message uses the PLU written in its line, not the line's index.
    EXPECT_EQ(splitQueue(PluLabelWriteQueue(lines, {2, 1})), (QList<QByteArray>{PluLabelWrite(5, 9), PluLabelWrite(9, 1)}));
    // Reading with no line selected reads every line.
    EXPECT_EQ(splitQueue(PluLabelReadQueue(lines, {})),
              (QList<QByteArray>{PluLabelRead(2), PluLabelRead(5), PluLabelRead(9)}));
    // With a selection, only the selected lines are read.
    EXPECT_EQ(splitQueue(PluLabelReadQueue(lines, {1})), QList<QByteArray>{PluLabelRead(5)});
    // Writing with none selected writes nothing; a line without '.' is passed over.
    EXPECT_TRUE(PluLabelWriteQueue(lines, {}).isEmpty());
    EXPECT_TRUE(PluLabelWriteQueue({QStringLiteral("4")}, {0}).isEmpty());
    // Refused with UserError: a label that is no number or exceeds 255, PLU 0 or 9001, and a PLU
    // that is no number.
    for (const char* bad : {"5.x", "5.256", "0.1", "9001.1", "x.1"}) {
        EXPECT_THROW(PluLabelWriteQueue({QString::fromLatin1(bad)}, {0}), UserError) << bad;
    }
}

TEST(CounterReplies, CountingRepliesFillTheRecordTheyName)
{
    CountingStore store;
    // A price reply is 'J', status 1, the PLU low byte first, then a three-byte count and a
    // three-byte tare, both packed decimal with the lowest byte first. The reader returns the PLU
    // it filled.
    EXPECT_EQ(ReadCountingPriceReply(escapeReply(byteList({'J', 1, 5, 0, 0x12, 0, 0, 0x50, 0x12, 0x00})), store), 5);
    EXPECT_EQ(store.Record(5).Count, 12);
    EXPECT_DOUBLE_EQ(store.Record(5).Tare, 1.25);
    // 0x35 0x55 0x06 is count 65535, the largest accepted. 0x00 0x25 0x01 is 12500 thousandths,
    // which is a tare of 12.5.
    ReadCountingPriceReply(escapeReply(byteList({'J', 1, 0x28, 0x23, 0x35, 0x55, 0x06, 0x00, 0x25, 0x01})), store);
    EXPECT_EQ(store.Record(9000).Count, 65535);
    EXPECT_DOUBLE_EQ(store.Record(9000).Tare, 12.5);
    EXPECT_EQ(ReadCountingUnitWeightReply(escapeReply(byteList({'R', 1, 5, 0, 0x45, 0x23, 0x01, 0x00})), store), 5);
    EXPECT_DOUBLE_EQ(store.Record(5).BaseWeight, 0.12345);
    // What was sent reads back as the same bytes.
    EXPECT_EQ(CountingUnitWeightWrite(5, store.Record(5)).mid(5), byteList({0x45, 0x23, 0x01, 0x00}));
    EXPECT_EQ(CountingPriceWrite(9000, store.Record(9000)).mid(5), byteList({0x35, 0x55, 0x06, 0x00, 0x25, 0x01}));

    // The copy lets the end show that a refused reply changes no record. This holds even when the
    // reply names a valid PLU 5 and only its count is out of range.
    const CountingStore before = store;
    const QByteArray refused[] = {
        byteList({'J', 1, 0, 0, 0x12, 0, 0, 0x50, 0x12, 0x00}),       // PLU 0
        byteList({'J', 1, 0x29, 0x23, 0x12, 0, 0, 0x50, 0x12, 0x00}), // PLU 9001
        byteList({'J', 1, 5, 0, 0x36, 0x55, 0x06, 0x50, 0x12, 0x00}), // a count above 65535
        byteList({'J', 1, 5, 0, 0x12, 0}),                            // cut short
    };
    for (const QByteArray& reply : refused) {
        EXPECT_THROW(ReadCountingPriceReply(escapeReply(reply), store), UserError) << reply.toHex(' ').constData();
    }
    // The unit-weight reader refuses PLU 9001 the same way.
    EXPECT_THROW(ReadCountingUnitWeightReply(escapeReply(byteList({'R', 1, 0x29, 0x23, 0x45, 0x23, 0x01, 0})), store),
                 UserError);
    EXPECT_EQ(store, before);
}

TEST(CounterReplies, WeightAndClockRepliesGiveTheTextsShown)
{
    // WeightText reads three packed-decimal bytes, lowest first, with three decimals. As the
    // examples show, a zero top byte is left out of the text, while top byte 0x01 gives all six
    // digits, 011.250.
    EXPECT_EQ(WeightText(0x50, 0x12, 0x00), QStringLiteral("1.250 kg"));
    EXPECT_EQ(WeightText(0x50, 0x12, 0x01), QStringLiteral("011.250 kg"));
    EXPECT_EQ(WeightText(0x00, 0x00, 0x00), QStringLiteral("0.000 kg"));

    // A weight reply is 'Z', status 1, item 'A' and a 0 byte, then net and tare in three bytes
    // each. IsScaleDataReply matches a read reply to the item letter asked for.
    const ScaleReply weight = escapeReply(byteList({'Z', 1, 'A', 0, 0x50, 0x12, 0x01, 0x50, 0x12, 0x00}));
    EXPECT_TRUE(IsScaleDataReply(weight, 'A'));
    EXPECT_FALSE(IsScaleDataReply(weight, 'B'));
    const WeightReading reading = ReadWeightReply(weight);
    EXPECT_EQ(reading.Net, QStringLiteral("011.250 kg"));
    EXPECT_EQ(reading.Tare, QStringLiteral("1.250 kg"));
    // The answer to a write is no weight.
    EXPECT_FALSE(IsScaleDataReply(escapeReply(byteList({'Z', 0})), 'A'));

    // A clock reply holds hour, minute, a third byte, day, month and year in packed decimal. The
    // date text is day-month-two-digit year, and year byte 0x09 becomes 2009 in Day.
    const ClockReading clock = ReadClockReply(escapeReply(byteList({'Z', 1, 'B', 0x07, 0x05, 0x30, 0x03, 0x03, 0x09})));
    EXPECT_EQ(clock.Time, QStringLiteral("07:05"));
    EXPECT_EQ(clock.Date, QStringLiteral("03-03-09"));
    EXPECT_EQ(clock.Day, QDate(2009, 3, 3));
    // Refused: hour 24, 30 February, and a year byte 0xA0 whose upper half is no decimal digit.
    for (const QByteArray& bad : {byteList({'Z', 1, 'B', 0x24, 0x05, 0, 0x03, 0x03, 0x09}),
                                  byteList({'Z', 1, 'B', 0x07, 0x05, 0, 0x30, 0x02, 0x09}),
                                  byteList({'Z', 1, 'B', 0x07, 0x05, 0, 0x03, 0x03, 0xA0})}) {
        EXPECT_THROW(ReadClockReply(escapeReply(bad)), UserError) << bad.toHex(' ').constData();
    }
}

TEST(CounterReplies, ALabelReplySetsTheLineOfItsPlu)
{
    QStringList lines{QStringLiteral("2.7"), QStringLiteral("5.9"), QStringLiteral("9.1")};
    // A label reply is '\\', status 1, the PLU low byte first and the label as one plain byte. The
    // reader rewrites the line whose own PLU matches, here index 1, and returns that index.
    EXPECT_EQ(ReadPluLabelReply(escapeReply(byteList({'\\', 1, 5, 0, 44})), lines), 1);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("2.7"), QStringLiteral("5.44"), QStringLiteral("9.1")}));
    // No line holds PLU 3, so the reply is refused and the lines are kept.
    EXPECT_THROW(ReadPluLabelReply(escapeReply(byteList({'\\', 1, 3, 0, 44})), lines), UserError);

    QStringList full = DefaultPluLabelLines(3);
    EXPECT_EQ(full, (QStringList{QStringLiteral("1.0"), QStringLiteral("2.0"), QStringLiteral("3.0")}));
    ReadPluLabelReply(escapeReply(byteList({'\\', 1, 3, 0, 255})), full);
    EXPECT_EQ(full.last(), QStringLiteral("3.255"));
}
