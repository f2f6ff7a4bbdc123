// The QAX service window's codings: the service block, the password, the direct keys, the preset
// tares, their messages and the replies of a read.
#include "scaleparams/link/QaxServiceExchange.h"
#include "scaleparams/records/QaxDirectKeys.h"
#include "scaleparams/records/QaxPresetTares.h"
#include "scaleparams/records/QaxServiceBlock.h"
#include "shared/core/UserError.h"
#include "shared/link/FrameCodec.h"
#include "shared/link/ScaleMessage.h"
#include "shared/link/ScaleReply.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::byteList;

namespace {

// Builds a reply the way the link would see it: the status byte and the data after it are framed
// with escape coding at address 0, then decoded again, so every test below reads through the real
// decoder.
ScaleReply reply(char cmd, std::uint8_t status, const QByteArray& afterStatus)
{
    const QByteArray frame = encodeFrame(FrameCoding::Escape, 0, scaleMessage(cmd, QByteArray(1, char(status)) + afterStatus));
    const ReplyDecoding decoded = decodeReply(FrameCoding::Escape, frame);
    EXPECT_TRUE(decoded.reply.has_value()) << decoded.fault.toStdString();
    return *decoded.reply;
}

} // namespace

// Worked example of the speed coding: 115200 is 1152 hundreds, whose BCD pairs 11 and 52 go low
// pair first as 0x52, 0x11; 38400 is 384 hundreds, giving 0x84, 0x03. Spaces in the text are
// allowed.
TEST(QaxServiceBlock, SpeedIsHundredsInFourBcdDigitsLowByteFirst)
{
    // Starting from the default block's fields keeps every byte but the speed the same across the
    // cases.
    QaxServiceFields fields = ReadServiceBlock(DefaultServiceBlock());
    struct Case {
        QString text;
        QByteArray bytes;
    };
    for (const Case& c : {Case{QStringLiteral("115200 "), byteList({0x52, 0x11})},
                          Case{QStringLiteral("9600 "), byteList({0x96, 0x00})},
                          Case{QStringLiteral(" 38 400"), byteList({0x84, 0x03})}}) {
        fields.baud = ParseServiceSpeed(c.text);
        const QByteArray block = WriteServiceBlock(DefaultServiceBlock(), fields);
        EXPECT_EQ(block.mid(4, 2), c.bytes) << c.text.toStdString();
        EXPECT_EQ(ReadServiceBlock(block).baud, fields.baud);
    }
    // Each of these is refused: an empty or non-numeric text, a speed that is not whole hundreds,
    // and one whose hundreds need five digits.
    for (const char* bad : {"12345", "", "abc", "1152000"}) {
        EXPECT_THROW(ParseServiceSpeed(QString::fromLatin1(bad)), RangeError) << bad;
    }
}

TEST(QaxServiceBlock, DefaultBlockShowsAndWritesAsItStands)
{
    const QByteArray block = DefaultServiceBlock();
    // The default block is 30 bytes long. The assertions below give its layout: IP at 0..3, speed
    // at 4..5, the net address at 8, the switches at 10..11, density and extra lines as BCD at 12
    // and 13, and the code page at 21. A currency follows at 22 as a length byte and then its
    // letters.
    ASSERT_EQ(block, byteList({0, 0, 0, 0, 0x84, 0x03, 0x96, 0x00, 0x00, 0x00, 0x20, 0x00, 0x85, 0x23, 0, 0, 0, 0, 0, 0,
                               0, 0x01, 0x02, 0x8B, 0x82, 0x20, 0x01, 0x3F, 0x00, 0x00}));
    const QaxServiceFields f = ReadServiceBlock(block);
    EXPECT_EQ(ServiceIpText(f.ip), QStringLiteral("000.000.000.000"));
    EXPECT_EQ(f.baud, 38400U);
    EXPECT_EQ(f.netAddress, 0);
    EXPECT_EQ(f.switches, 0x20);
    EXPECT_EQ(f.density, 85);
    EXPECT_EQ(f.addLines, 23);
    EXPECT_EQ(f.codePage, 1);
    // The letters are stored in the MIK coding and come back as cp1251.
    EXPECT_EQ(f.currency1, QByteArray("\xCB\xC2")); // "ЛВ" in cp1251
    EXPECT_EQ(f.currency2, QByteArray("?"));

    // The write message is a length byte of 32, ':' and the direction 0, followed by the 30 block
    // bytes unchanged. That makes 33 bytes in all.
    const QByteArray message = ServiceBlockWriteMessage(WriteServiceBlock(block, f));
    ASSERT_EQ(message.size(), 33);
    EXPECT_EQ(message.left(3), byteList({32, ':', 0}));
    EXPECT_EQ(message.mid(3 + 6, 2), byteList({0x96, 0x00}));
    EXPECT_EQ(static_cast<std::uint8_t>(message[3 + 21]), 0x01);
    EXPECT_EQ(message.mid(3), block);
}

TEST(QaxServiceBlock, FieldsGoToTheirBytesAndReservedBytesStay)
{
    // Filling the old block with 0xEE shows which bytes the writer keeps: here that is 6..7, 9,
    // 14..20 and 27..29.
    QByteArray old(kServiceBlockSize, char(0xEE));
    QaxServiceFields f;
    f.ip = ParseServiceIp(QStringLiteral("192.168.001.010"));
    f.baud = 19200;
    f.netAddress = 42;
    // The written word is cut to 0x07FF, so bits 11..15 come out as zero rather than the old
    // block's bits.
    f.switches = 0xFFFF; // bits 11..15 are the scale's
    f.density = 99;
    f.addLines = 7;
    f.codePage = 2;
    // The first currency keeps at most three letters. An empty second currency writes a length
    // byte of 0 at byte 26.
    f.currency1 = "\xE5\xE2\xF0\xEE"; // "евро" is cut to three letters
    f.currency2 = "";
    const QByteArray block = WriteServiceBlock(old, f);
    // Worked values: 19200 becomes 192 hundreds, written as 0x92, 0x01. Net address 42 is written
    // as BCD 0x42 and density 99 as 0x99.
    EXPECT_EQ(block, byteList({192, 168, 1, 10, 0x92, 0x01, 0xEE, 0xEE, 0x42, 0xEE, 0xFF, 0x07, 0x99, 0x07, 0xEE, 0xEE,
                               0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0x02, 3, 0xA5, 0xA2, 0xE0, 0, 0xEE, 0xEE, 0xEE}));
    const QaxServiceFields back = ReadServiceBlock(block);
    EXPECT_EQ(back.currency1, QByteArray("\xE5\xE2\xF0"));
    EXPECT_EQ(back.switches, 0x07FF);

    // Each lambda spoils one field past its range. A single bad field makes the whole write throw.
    for (auto spoil : {+[](QaxServiceFields& g) { g.netAddress = 100; }, +[](QaxServiceFields& g) { g.density = 100; },
                       +[](QaxServiceFields& g) { g.addLines = 200; }, +[](QaxServiceFields& g) { g.codePage = 7; }}) {
        QaxServiceFields bad = f;
        spoil(bad);
        EXPECT_THROW(WriteServiceBlock(old, bad), RangeError);
    }
    // The IP text needs four octets, each at most 255. A percent must lie in 0..99, and leading
    // spaces are allowed.
    EXPECT_THROW(ParseServiceIp(QStringLiteral("192.168.1.256")), RangeError);
    EXPECT_THROW(ParseServiceIp(QStringLiteral("192.168.1")), RangeError);
    EXPECT_THROW(ParseServicePercent(QStringLiteral("100"), QStringLiteral("Net")), RangeError);
    EXPECT_THROW(ParseServicePercent(QStringLiteral("-1"), QStringLiteral("Net")), RangeError);
    EXPECT_EQ(ParseServicePercent(QStringLiteral(" 99"), QStringLiteral("Net")), 99);
}

TEST(QaxPassword, SixDigitsInThreeBcdBytesAndBack)
{
    // The password is six digits in three BCD bytes, low pair first: 10203 is 010203, written as
    // 0x03, 0x02, 0x01 after the length byte 5, 'Q' and the write direction 0.
    EXPECT_EQ(PasswordWriteMessage(10203), byteList({5, 'Q', 0, 0x03, 0x02, 0x01}));
    EXPECT_EQ(PasswordWriteMessage(999999), byteList({5, 'Q', 0, 0x99, 0x99, 0x99}));
    EXPECT_EQ(PasswordReadMessage(), byteList({2, 'Q', 1}));
    QaxServiceData data;
    // A status-1 reply carries the password. Its text is padded back to six digits, as "010203",
    // and parses to the same number.
    EXPECT_EQ(data.ProcessReply(reply('Q', 1, byteList({0x03, 0x02, 0x01}))), QaxServiceData::Filled::Password);
    EXPECT_EQ(data.PasswordText(), QStringLiteral("010203"));
    EXPECT_EQ(ParsePassword(data.PasswordText()), 10203U);
    EXPECT_EQ(data.ProcessReply(reply('Q', 0, {})), QaxServiceData::Filled::Nothing) << "the answer to a write";
    // Seven digits, a letter or a value past 999999 is refused.
    EXPECT_THROW(ParsePassword(QStringLiteral("1234567")), RangeError);
    EXPECT_THROW(ParsePassword(QStringLiteral("12a")), RangeError);
    EXPECT_THROW(PasswordWriteMessage(1000000), RangeError);
}

TEST(QaxDirectKeys, EntriesRowsAndTheirMap)
{
    // An entry is the number low byte first, a third byte whose top bit marks ART, and a sum byte.
    // For example, 0xD2 + 0x04 + 0x80 = 0x156, which keeps 0x56.
    EXPECT_EQ(KeyEntry({1234, KeyType::Art}), byteList({0xD2, 0x04, 0x80, 0x56}));
    EXPECT_EQ(KeyEntry({kMaxKeyNumber, KeyType::Plu}), byteList({0xFF, 0xFF, 0x7F, 0x7D}));
    EXPECT_THROW(KeyEntry({kMaxKeyNumber + 1, KeyType::Plu}), RangeError);
    // Rows and keys do not match in order: row 1 is key 36, row 41 is key 0 and row 44 is key 19.
    EXPECT_EQ(KeyOfRow(1), 36);
    EXPECT_EQ(KeyOfRow(41), 0);
    EXPECT_EQ(KeyOfRow(44), 19);
    // Keys 10 and 1 carry the extra P1 and P10 marks in their captions.
    EXPECT_EQ(KeyButtonCaption(10), QStringLiteral("10 (P1)"));
    EXPECT_EQ(KeyButtonCaption(1), QStringLiteral("1 (P10)"));
    EXPECT_EQ(KeyButtonCaption(2), QStringLiteral("2"));

    // Key 0 (row 41) ART 1234, key 1 (row 32) empty, key 36 (row 1) PLU 7, key 100 (no row) odd bytes.
    QByteArray keys(kDirectKeysSize, '\0');
    keys.replace(0, 4, byteList({0xD2, 0x04, 0x80, 0x56}));
    keys.replace(4, 4, byteList({0xFF, 0xFF, 0xFF, 0xFD}));
    keys.replace(36 * 4, 4, byteList({7, 0, 0, 7}));
    keys.replace(100 * 4, 4, byteList({1, 2, 3, 4}));
    // There is one row for each of the 44 keys that have a row. The row numbers start at 1, so row
    // 41 is rows[40].
    std::vector<KeyRow> rows = KeyRowsFromTable(keys);
    ASSERT_EQ(rows.size(), 44U);
    EXPECT_EQ(rows[40], (KeyRow{1234, KeyType::Art}));
    EXPECT_EQ(rows[31], (KeyRow{0, KeyType::Plu})) << "an empty key shows as 0";
    EXPECT_EQ(rows[0], (KeyRow{7, KeyType::Plu}));

    // A row whose value matches what was read keeps its old bytes. The empty entry FF FF FF FD
    // therefore survives even though it shows as PLU 0.
    EXPECT_EQ(KeyTableFromRows(keys, rows), keys) << "a table written back as read changes nothing";
    rows[0] = {8, KeyType::Art};
    rows[31] = {5, KeyType::Plu};
    const QByteArray changed = KeyTableFromRows(keys, rows);
    // Changed rows are rebuilt. ART 8 gives 08 00 80 and the sum 0x88, while key 100 has no row
    // and keeps its odd bytes.
    EXPECT_EQ(changed.mid(36 * 4, 4), byteList({8, 0, 0x80, 0x88}));
    EXPECT_EQ(changed.mid(4, 4), byteList({5, 0, 0, 5}));
    EXPECT_EQ(changed.mid(100 * 4, 4), byteList({1, 2, 3, 4}));
    // One row out of range makes the whole table refused.
    rows[2] = {kMaxKeyNumber + 1, KeyType::Plu};
    EXPECT_THROW(KeyTableFromRows(keys, rows), RangeError);
}

// Each tare is an 11-byte record holding grams as six BCD digits, low pair first, at bytes 3..5.
// For example, 12.345 kg is 012345, stored as 0x45, 0x23, 0x01.
TEST(QaxPresetTares, KilogramsInSixBcdDigits)
{
    std::vector<std::uint32_t> grams(kTareCount, 0);
    grams[0] = ParseTareText(QStringLiteral("12.345"));
    // A comma is accepted as the decimal mark. 999.999 kg is the largest tare, which is why "1000"
    // is refused below.
    grams[49] = ParseTareText(QStringLiteral("999,999"));
    grams[2] = ParseTareText(QStringLiteral("0.0015")); // rounded half to even
    // With an empty old table, each record is built with zeros around its digits. The result is 50
    // × 11 = 550 bytes.
    const QByteArray tares = TareTableFromGrams(QByteArray(), grams);
    ASSERT_EQ(tares.size(), 550);
    EXPECT_EQ(tares.left(11), byteList({0, 0, 0, 0x45, 0x23, 0x01, 0, 0, 0, 0, 0}));
    EXPECT_EQ(TareText(TareGrams(tares, 1)), QStringLiteral("12.345"));
    EXPECT_EQ(TareText(TareGrams(tares, 50)), QStringLiteral("999.999"));
    // Tare numbers count from 1, so tare 3 holds the 0.0015 kg that was rounded to 2 g.
    EXPECT_EQ(TareGrams(tares, 3), 2U);
    EXPECT_EQ(TareText(0), QStringLiteral("0"));
    EXPECT_EQ(ParseTareText(QString()), 0U);
    for (const char* bad : {"1000", "-1", "-0.001", "x"}) {
        EXPECT_THROW(ParseTareText(QString::fromLatin1(bad)), RangeError) << bad;
    }
}

TEST(QaxPresetTares, ATableSavedWithoutAnEditKeepsEveryByte)
{
    // As the scale sent them: bytes around the tare that are not zero, and digits above 9 in tares
    // below 1000 kg.
    QByteArray tares(kPresetTaresSize, '\0');
    for (int i = 0; i < kPresetTaresSize; ++i) {
        tares[i] = char(i * 13 + 1);
    }
    for (int n = 0; n < kTareCount; ++n) {
        // Byte 5 of each record gets values above 9 in its nibbles, and tare 1 gets a low nibble
        // of 0x0A at byte 3. The table must still come back byte for byte when no tare changed.
        tares[n * kTareRecordSize + 5] = char(n % 0x60);
    }
    tares.replace(3, 3, byteList({0x0A, 0x00, 0x00}));
    std::vector<std::uint32_t> grams;
    for (int n = 1; n <= kTareCount; ++n) {
        grams.push_back(ParseTareText(TareText(TareGrams(tares, n))));
    }
    EXPECT_EQ(TareTableFromGrams(tares, grams), tares);

    // An edited tare is built anew; the others keep their bytes.
    grams[1] = 12345;
    // Only tare 2, at bytes 11..21, is rebuilt. Its neighbours keep the scale's bytes.
    const QByteArray edited = TareTableFromGrams(tares, grams);
    EXPECT_EQ(edited.mid(11, 11), byteList({0, 0, 0, 0x45, 0x23, 0x01, 0, 0, 0, 0, 0}));
    EXPECT_EQ(edited.left(11), tares.left(11));
    EXPECT_EQ(edited.mid(22), tares.mid(22));
}

TEST(QaxServiceMessages, KeyAndTareQueues)
{
    EXPECT_EQ(ServiceBlockReadMessage(), byteList({2, ':', 1}));
    // The keys are read in four messages of 128 bytes. After 'T' and the read direction 1, each
    // message holds a 0 byte, the offset word low byte first (0, 128, 256, 384) and the count 128.
    EXPECT_EQ(DirectKeysReadQueue(), byteList({6, 'T', 1, 0, 0, 0, 128, 6, 'T', 1, 0, 128, 0, 128, 6, 'T', 1, 0, 0, 1, 128,
                                               6, 'T', 1, 0, 128, 1, 128}));
    QByteArray keys(kDirectKeysSize, '\0');
    for (int i = 0; i < kDirectKeysSize; ++i) {
        keys[i] = char(i * 7);
    }
    const QByteArray write = DirectKeysWriteQueue(keys);
    // Each write message is a length byte of 134, seven header bytes and 128 key bytes. That is
    // 135 bytes per message, four times over.
    ASSERT_EQ(write.size(), 4 * 135);
    EXPECT_EQ(write.mid(135, 7), byteList({134, 'T', 0, 0, 128, 0, 128}));
    EXPECT_EQ(write.mid(135 + 7, 128), keys.mid(128, 128));

    const QByteArray tareRead = PresetTaresReadQueue();
    ASSERT_EQ(tareRead.size(), 50 * 5);
    // There is one 5-byte read for each of the 50 tares, naming the tare as a word, low byte
    // first.
    EXPECT_EQ(tareRead.left(5), byteList({4, 'U', 1, 1, 0}));
    EXPECT_EQ(tareRead.right(5), byteList({4, 'U', 1, 50, 0}));
    QByteArray tares(kPresetTaresSize, '\0');
    tares[49 * 11 + 10] = char(0x77);
    const QByteArray tareWrite = PresetTaresWriteQueue(tares);
    ASSERT_EQ(tareWrite.size(), 50 * 16);
    // Each tare write is 16 bytes: the header with the tare number, then the 11 record bytes as
    // stored.
    EXPECT_EQ(tareWrite.right(16), byteList({15, 'U', 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x77}));
}

TEST(QaxServiceReplies, ReadsFillTheDataAndTheFileInArrivalOrder)
{
    QaxServiceData data;
    data.Start(FileTransfer::None);
    // A status-1 ':' reply fills the service block. A status-0 reply is the answer to a write and
    // fills nothing.
    EXPECT_EQ(data.ProcessReply(reply(':', 1, DefaultServiceBlock())), QaxServiceData::Filled::Block);
    EXPECT_EQ(data.ServiceBlock, DefaultServiceBlock());
    EXPECT_EQ(data.ProcessReply(reply(':', 0, {})), QaxServiceData::Filled::Nothing);

    data.Start(FileTransfer::Keys);
    const QByteArray chunk1(128, char(0x11));
    const QByteArray chunk2(128, char(0x22));
    // The offset in bytes 3..4 is not used: the bytes go where the count so far says.
    EXPECT_EQ(data.ProcessReply(reply('T', 1, byteList({0x80, 0, 128}) + chunk2)), QaxServiceData::Filled::Keys);
    // Although this reply names offset 0, it lands after the 128 bytes already counted. The file
    // keeps the bytes in arrival order.
    data.ProcessReply(reply('T', 1, byteList({0, 0, 128}) + chunk1));
    EXPECT_EQ(data.KeyBytesReceived(), 256);
    EXPECT_EQ(data.DirectKeys.left(256), chunk2 + chunk1);
    EXPECT_EQ(data.FileBytes(), chunk2 + chunk1);

    const QByteArray before = data.DirectKeys;
    // A count larger than the data that follows is refused.
    EXPECT_THROW(data.ProcessReply(reply('T', 1, byteList({0, 1, 128}) + QByteArray(100, 'x'))), RangeError)
        << "a count that passes its data";
    data.ProcessReply(reply('T', 1, byteList({0, 1, 128}) + chunk1));
    data.ProcessReply(reply('T', 1, byteList({0x80, 1, 128}) + chunk1));
    // Once 512 key bytes have arrived, any further key reply is refused.
    EXPECT_THROW(data.ProcessReply(reply('T', 1, byteList({0, 2, 1, 9}))), RangeError) << "past 512 bytes";
    EXPECT_EQ(data.KeyBytesReceived(), 512);

    data.Start(FileTransfer::Tares);
    const QByteArray record = byteList({1, 2, 3, 0x45, 0x23, 0x01, 7, 8, 9, 10, 11});
    // A tare reply names its tare as a word, low byte first. Its 11 bytes go to (n − 1) × 11, so
    // tare 50 lands at 539.
    EXPECT_EQ(data.ProcessReply(reply('U', 1, byteList({50, 0}) + record)), QaxServiceData::Filled::Tare);
    EXPECT_EQ(data.PresetTares.mid(49 * 11), record);
    EXPECT_EQ(data.FileBytes(), record);
    // Tare 0, tare 51 and tare 257 are refused. Tare 257 has a low byte of 1, which shows that the
    // high byte is checked as well.
    for (int n : {0, 51, 256 + 1}) {
        EXPECT_THROW(data.ProcessReply(reply('U', 1, byteList({n & 0xFF, n >> 8}) + record)), RangeError) << n;
    }
    // A record shorter than 11 bytes is a short read. The file bytes stay as they were.
    EXPECT_THROW(data.ProcessReply(reply('U', 1, byteList({1, 0, 1, 2}))), ShortReadError);
    EXPECT_EQ(data.FileBytes(), record);
}
