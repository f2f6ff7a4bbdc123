/*
 * Checks the exact bytes the send code builds: write records that cut an object into 16-byte
 * pieces, the form and image object headers, read messages, and the loaders that turn ESC/POS and
 * text form files into form objects. Each expected list spells out every header field, so a
 * shifted or missing byte fails the comparison.
 */
#include "shared/core/UserError.h"
#include "shared/send/FormLoaders.h"
#include "shared/send/FormObject.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::byteList;

namespace {

// Fills size bytes with the values 1 to 200 over and over, so no byte is zero and data copied from
// the wrong place within 200 bytes compares unequal.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = char(1 + i % 200);
    }
    return bytes;
}

} // namespace

TEST(FormObjectTest, ObjectsAreCutIntoSixteenByteRecordsAndAShortLastOne)
{
    struct Case {
        qsizetype objectSize;
        qsizetype queueSize;
        int records;
    };
    // A full record is 23 bytes of the queue; a short one count + 7.
    for (const Case c : {Case{16, 23, 1}, Case{32, 46, 2}, Case{35, 56, 3}, Case{11000, 687 * 23 + 15, 688}}) {
        // For 11000 bytes, 687 full records hold 10992 bytes and the last 8 go into a short record
        // of 15, so there are 688 records. For 35 bytes there are two full records and one of 3 +
        // 7 = 10, 56 bytes in all.
        const QByteArray object = pattern(c.objectSize);
        const QByteArray queue = BuildWritePackets('>', 4, object);
        ASSERT_EQ(queue.size(), c.queueSize) << c.objectSize;
        int records = 0;
        for (qsizetype pos = 0, offset = 0; pos < queue.size(); ++records, offset += 16) {
            const int count = int(std::min<qsizetype>(16, c.objectSize - offset));
            // The length byte counts the 6 header bytes after it plus the data. The header then
            // holds the command, a zero, the slot, the offset's low and high byte, and the data
            // count.
            EXPECT_EQ(queue.mid(pos, 7), byteList({6 + count, '>', 0, 4, int(offset & 0xFF), int(offset >> 8), count}))
                << c.objectSize << " at " << offset;
            EXPECT_EQ(queue.mid(pos + 7, count), object.mid(offset, count));
            pos += 7 + count;
        }
        EXPECT_EQ(records, c.records);
    }
    // The last record of 35 bytes on slot 2 has length 9, offset 32 and count 3, followed by
    // pattern bytes 33 to 35.
    EXPECT_EQ(BuildWritePackets('?', 2, pattern(35)).right(10), byteList({9, '?', 0, 2, 32, 0, 3, 33, 34, 35}));
    // 11001 bytes is one past the 11000-byte case the loop above accepts.
    EXPECT_THROW(BuildWritePackets('>', 0, pattern(11001)), RangeError);
}

TEST(FormObjectTest, AFormObjectCarriesItsLengthLessThreeAndTheChannel)
{
    QByteArray object = FormObjectStart(2);
    EXPECT_EQ(object, byteList({0xAA, 0, 0, '^', 'R', '2'}));
    object.append(QByteArray(300, 'x'));
    // The second check skips the first record's 7 header bytes. 303 is 0x012F, stored low byte
    // first as 0x2F 0x01.
    const QByteArray queue = BuildWritePackets('>', 0, object);
    // 306 bytes: 303 after the 3 header bytes.
    EXPECT_EQ(queue.mid(7, 6), byteList({0xAA, 0x2F, 0x01, '^', 'R', '2'}));

    // An image object is 0xBB and the plain data length, low byte first, with no '^R' part.
    EXPECT_EQ(ImageObject("abc"), byteList({0xBB, 3, 0, 'a', 'b', 'c'}));
    // 10998 bytes plus the 3 header bytes make 11001, which is past the limit.
    EXPECT_THROW(ImageObject(QByteArray(10998, 'x')), RangeError);
}

TEST(FormObjectTest, ReadMessages)
{
    // A read message carries 1 where writes carry 0, then the slot, the offset low byte first, and
    // the count. 0x1234 goes out as 0x34, 0x12.
    EXPECT_EQ(ReadMessage('>', 7, 0, 3), byteList({6, '>', 1, 7, 0, 0, 3}));
    EXPECT_EQ(ReadMessage('G', 2, 0x1234, 16), byteList({6, 'G', 1, 2, 0x34, 0x12, 16}));
}

TEST(FormLoadersTest, EscPosFormsKeepTheirBytesAndTheEpsonExecuteFileGetsItsFeed)
{
    const QByteArray file = byteList({0x1B, 0x4C, 0x0A, 0xC0});
    const QByteArray head = byteList({0xAA, 0, 0, '^', 'R', '1'});
    // The file follows the form header unchanged. With the third argument off nothing is appended;
    // with it on, a fixed tail is added whose bytes depend on the fourth argument.
    EXPECT_EQ(LoadEpForm(file, ptEpsonTML90, false, true, 1), head + file);
    EXPECT_EQ(LoadEpForm(file, ptEpsonTML90, true, false, 1), head + file + byteList({0x1C, 0x28, 0x4C, 0x02, 0x00, 0x41, 0x30}));
    EXPECT_EQ(LoadEpForm(file, ptEpsonTML90, true, true, 1),
              head + file + byteList({0x1C, 0x28, 0x4C, 0x02, 0x00, 0x42, 0x30, 0x1D, 0x56, 0x01}));
    EXPECT_EQ(LoadEpForm(file, ptLpq58EscPos, true, true, 1), head + file);
}

TEST(FormLoadersTest, TheCodePageOfATextForm)
{
    EXPECT_EQ(TextFormCodePage(ptDatecsLP50M, "1"), kCyrMik);
    EXPECT_EQ(TextFormCodePage(ptKW, "2"), kCyrCp866);
    EXPECT_EQ(TextFormCodePage(ptQAX, "7"), 7);
    for (const TPrinterType cp866 : {ptSamsungSRP770, ptDaisy, ptLpq58Tspl}) {
        EXPECT_EQ(TextFormCodePage(cp866, "1"), kCyrCp866);
    }
    EXPECT_THROW(TextFormCodePage(ptDatecsLP50M, ""), UserError);
    EXPECT_THROW(TextFormCodePage(ptDatecsLP50M, "300"), UserError);
}

TEST(FormLoadersTest, AFormOfEmptyLinesOnlyAndAFileWithoutALastLineEnd)
{
    const QByteArray head = byteList({0xAA, 0, 0, '^', 'R', '1'});
    // A lone "\n" becomes "\r\n" like the rest, and a last line without an end still gets one.
    EXPECT_EQ(LoadTextForm("\r\n\n", ptDatecsLP50M, kCyrNone, {}, 1), head + "\r\n\r\n");
    EXPECT_EQ(LoadTextForm("N\nV1\nP1", ptDatecsLP50M, kCyrNone, {}, 1), head + "N\r\nV1\r\nP1\r\n");
    EXPECT_EQ(LoadTextForm("", ptDatecsLP50M, kCyrNone, {}, 1), head);
}
