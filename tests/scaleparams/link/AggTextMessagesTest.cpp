// The messages, replies and text file of the common parameters, departments and groups.
#include "scaleparams/link/AggTextMessages.h"
#include "scaleparams/link/ExchangeFixtures.h"
#include "scaleparams/records/AggTextFile.h"
#include "shared/core/UserError.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;
using namespace lc::testing;

namespace {

// Every row gets the same text, five letters by default, so each write message below carries 5 in
// its length byte.
QList<QByteArray> texts(int count, const QByteArray& text = "PARAM")
{
    return QList<QByteArray>(count, text);
}

} // namespace

// The common parameters make 16 rows under 'F', and the departments ('R') and groups ('S') make 21
// each. A common write is 36 bytes (length byte 35, 'F', 0 for write, row, text length, 31 text
// bytes), so 16 rows make 576. The 'R' and 'S' records put two zero bytes after the row, so they
// are 38 bytes.
TEST(AggTextMessages, QueuesHoldOneRecordPerRow)
{
    const QByteArray common = AggWriteQueue(AggList::CommonParams, texts(16), kCyrNone);
    EXPECT_EQ(common.size(), 576);
    // splitQueue cuts at each message's first byte plus one, so a wrong length byte would shift
    // every later message.
    const QList<QByteArray> commonMessages = splitQueue(common);
    ASSERT_EQ(commonMessages.size(), 16);
    for (int row = 0; row < 16; ++row) {
        EXPECT_EQ(commonMessages[row].size(), 36);
        EXPECT_EQ(commonMessages[row].first(5), byteList({35, 'F', 0, row, 5}));
    }

    const QList<QByteArray> departments = splitQueue(AggWriteQueue(AggList::Departments, texts(21), kCyrNone));
    ASSERT_EQ(departments.size(), 21);
    for (const QByteArray& message : departments) {
        EXPECT_EQ(message.size(), 38);
        EXPECT_EQ(message[1], 'R');
    }
    EXPECT_EQ(splitQueue(AggWriteQueue(AggList::Groups, texts(21), kCyrNone))[20].first(7),
              byteList({37, 'S', 0, 20, 0, 0, 5}));

    // A common read is 4 bytes ({3,'F',1,row}), so 16 rows make 64. The department and group reads
    // add the two zero bytes, making 6.
    EXPECT_EQ(AggReadQueue(AggList::CommonParams, 16).size(), 16 * 4);
    EXPECT_EQ(AggReadMessage(AggList::CommonParams, 9), byteList({3, 'F', 1, 9}));
    EXPECT_EQ(AggReadMessage(AggList::Departments, 3), byteList({5, 'R', 1, 3, 0, 0}));
    EXPECT_EQ(AggReadMessage(AggList::Groups, 20), byteList({5, 'S', 1, 20, 0, 0}));
    EXPECT_EQ(splitQueue(AggReadQueue(AggList::Groups, 21)).size(), 21);
}

// The text area is always 31 bytes. Short texts are padded with blanks, an empty text is padded
// with zero bytes, and the length byte holds the text's full length.
TEST(AggTextMessages, RecordBytesFollowTheText)
{
    // "AB" in department row 3: the two letters and 29 spaces.
    EXPECT_EQ(AggWriteMessage(AggList::Departments, 3, "AB", kCyrNone),
              byteList({37, 'R', 0, 3, 0, 0, 2, 'A', 'B'}) + QByteArray(29, ' '));
    // An empty row: length 0 and 31 zero bytes.
    EXPECT_EQ(AggWriteMessage(AggList::CommonParams, 7, "", kCyrNone),
              byteList({35, 'F', 0, 7, 0}) + QByteArray(31, '\0'));
    // "Яну" (cp1251 DF ED F3) for a MIK printer: 9F AD B3.
    EXPECT_EQ(AggWriteMessage(AggList::CommonParams, 0, "\xDF\xED\xF3", kCyrMik),
              byteList({35, 'F', 0, 0, 3, 0x9F, 0xAD, 0xB3}) + QByteArray(28, ' '));
    // A longer text sends its whole length and its first 31 characters; over 255 stops the build.
    const QByteArray forty(40, 'x');
    // Forty letters give length byte 40 but only the first 31 letters; 255 still fits the length
    // byte.
    EXPECT_EQ(AggWriteMessage(AggList::Groups, 1, forty, kCyrNone),
              byteList({37, 'S', 0, 1, 0, 0, 40}) + QByteArray(31, 'x'));
    EXPECT_EQ(AggWriteMessage(AggList::CommonParams, 1, QByteArray(255, 'y'), kCyrNone)[4], char(255));
    QList<QByteArray> tooLong = texts(16);
    tooLong[5] = QByteArray(256, 'z');
    // One 256-byte row makes the whole queue throw, so no queue is returned.
    EXPECT_THROW(AggWriteQueue(AggList::CommonParams, tooLong, kCyrNone), RangeError);
}

// fromCmd starts at the command byte. In escape coding only the length's low 6 bits count (0x40|5
// gives 5). Nibble coding takes the whole byte but is cut to what came (200 gives "ab"). 'S'
// lengths above 32 are taken as 32. Rows past the list, another list's command, 'R' in nibble
// coding and the '<' closing reply all give no text.
TEST(AggTextReplies, LengthsRowsAndCodingsAsTheScaleSendsThem)
{
    const QByteArray padded = QByteArray("HELLO") + QByteArray(26, ' ');
    const struct {
        const char* what;
        FrameCoding coding;
        AggList list;
        QByteArray fromCmd;
        std::optional<int> row;
        QByteArray text;
    } cases[] = {
        {"F escape", FrameCoding::Escape, AggList::CommonParams, byteList({'F', 4, 5}) + padded, 4, "HELLO"},
        {"F escape, flag bits", FrameCoding::Escape, AggList::CommonParams, byteList({'F', 4, 0x40 | 5}) + padded, 4, "HELLO"},
        {"F nibble, whole byte", FrameCoding::Nibble, AggList::CommonParams, byteList({'F', 2, 33}) + QByteArray(33, 'n'), 2,
         QByteArray(33, 'n')},
        {"F cut to the reply", FrameCoding::Nibble, AggList::CommonParams, byteList({'F', 2, 200, 'a', 'b'}), 2, "ab"},
        {"F row past the list", FrameCoding::Escape, AggList::CommonParams, byteList({'F', 16, 1, 'x'}), std::nullopt, {}},
        {"R escape", FrameCoding::Escape, AggList::Departments, byteList({'R', 0, 3, 0, 0, 2, 'A', 'B'}) + QByteArray(29, ' '), 3,
         "AB"},
        {"S above 32 taken as 32", FrameCoding::Escape, AggList::Groups, byteList({'S', 0, 1, 0, 0, 60}) + QByteArray(40, 's'), 1,
         QByteArray(32, 's')},
        {"S row past the list", FrameCoding::Escape, AggList::Groups, byteList({'S', 0, 21, 0, 0, 1, 'x'}), std::nullopt, {}},
        {"R in nibble coding", FrameCoding::Nibble, AggList::Departments, byteList({'R', 0, 3, 0, 0, 2, 'A', 'B'}), std::nullopt,
         {}},
        {"another list's reply", FrameCoding::Escape, AggList::Departments, byteList({'S', 0, 3, 0, 0, 1, 'x'}), std::nullopt,
         {}},
        {"the closing reply", FrameCoding::Escape, AggList::CommonParams, byteList({'<', 0}), std::nullopt, {}},
    };
    for (const auto& c : cases) {
        // The row count passed here is what makes row 16 of the common list and row 21 of the
        // groups fall outside.
        const int rows = c.list == AggList::CommonParams ? 16 : 21;
        const std::optional<AggReplyText> read = ReadAggReply(replyOf(c.coding, c.fromCmd), c.list, rows, kCyrNone);
        // Only when a text is expected are its row and bytes compared.
        ASSERT_EQ(read.has_value(), c.row.has_value()) << c.what;
        if (read) {
            EXPECT_EQ(read->Row, *c.row) << c.what;
            EXPECT_EQ(read->Text, c.text) << c.what;
        }
    }
    // MIK back to cp1251.
    const std::optional<AggReplyText> cyrillic =
        ReadAggReply(replyOf(FrameCoding::Escape, byteList({'F', 0, 3, 0x9F, 0xAD, 0xB3})), AggList::CommonParams, 16,
                     kCyrMik);
    // With kCyrMik the bytes 9F AD B3 come back as cp1251 DF ED F3.
    ASSERT_TRUE(cyrillic);
    EXPECT_EQ(cyrillic->Text, QByteArray("\xDF\xED\xF3"));
}

// The parse always returns exactly the requested count. Extra lines are dropped and missing rows
// stay empty.
TEST(AggTextFile, LinesFillTheRowsUntilTheFileOrTheListEnds)
{
    QByteArray thirty;
    for (int i = 0; i < 30; ++i) {
        thirty += "line " + QByteArray::number(i) + "\r\n";
    }
    const QList<QByteArray> full = ParseAggTextFile(thirty, 21);
    ASSERT_EQ(full.size(), 21);
    EXPECT_EQ(full[0], "line 0");
    EXPECT_EQ(full[20], "line 20");

    const QList<QByteArray> five = ParseAggTextFile("a\r\nb\r\nc\r\nd\r\ne\r\n", 21);
    ASSERT_EQ(five.size(), 21);
    EXPECT_EQ(five[4], "e");
    EXPECT_EQ(five[5], QByteArray());
    EXPECT_EQ(five[20], QByteArray());

    // Lines stand as they are: no length limit, no conversion; LF alone ends a line too.
    const QByteArray longLine(300, 'L');
    // A 300-letter line and cp1251 bytes are kept unchanged, and the bare LF still splits them
    // into two rows.
    EXPECT_EQ(ParseAggTextFile(longLine + "\n\xDF\xED\xF3", 16)[0], longLine);
    EXPECT_EQ(ParseAggTextFile(longLine + "\n\xDF\xED\xF3", 16)[1], QByteArray("\xDF\xED\xF3"));

    // The save ends every row with CRLF, empty rows included, so 16 rows are 1 text line, 14 empty
    // lines and "END".
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("params.txt"));
    QList<QByteArray> rows(16);
    rows[0] = "\xDF\xED\xF3";
    rows[15] = "END";
    SaveAggTextFile(path, rows);
    EXPECT_EQ(readFileBytes(path), QByteArray("\xDF\xED\xF3\r\n") + QByteArray("\r\n").repeated(14) + "END\r\n");
    // A load of what was saved gives back the same 16 rows.
    EXPECT_EQ(LoadAggTextFile(path, 16), rows);
    // A missing file and a path that is a directory both surface as UserError.
    EXPECT_THROW(LoadAggTextFile(dir.filePath(QStringLiteral("missing.txt")), 16), UserError);
    EXPECT_THROW(LoadAggTextFile(dir.path(), 16), UserError);
}
