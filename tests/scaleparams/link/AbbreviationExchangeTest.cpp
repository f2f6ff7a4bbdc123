// The abbreviations' messages, the three reply layouts, the line rule of an edit and the file.
#include "scaleparams/link/AbbreviationExchange.h"
#include "shared/core/UserError.h"
#include "shared/link/FrameCodec.h"
#include "shared/link/ScaleMessage.h"
#include "shared/link/ScaleReply.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::byteList;

namespace {

// A reply as the scale frames it: 'E' and the bytes after it.
ScaleReply reply(FrameCoding coding, const QByteArray& afterCmd)
{
    const QByteArray frame = encodeFrame(coding, 0, scaleMessage('E', afterCmd));
    const ReplyDecoding decoded = decodeReply(coding, frame);
    EXPECT_TRUE(decoded.reply.has_value()) << decoded.fault.toStdString();
    return *decoded.reply;
}

} // namespace

TEST(AbbreviationMessages, WriteAndReadMessagesOfOneText)
{
    // Text 3 of the three letters АБВ, MIK: 14,'E',0,30,L+1=4,L=3, the letters by WinToDos, six zeros.
    EXPECT_EQ(AbbrevWriteMessage(3, "\xC0\xC1\xC2", kCyrMik),
              byteList({14, 'E', 0, 30, 4, 3, 0x80, 0x81, 0x82, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(AbbrevWriteMessage(0, "", kCyrNone), byteList({14, 'E', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A text longer than nine (from a scale) keeps its length byte and sends nine letters.
    EXPECT_EQ(AbbrevWriteMessage(19, "ABCDEFGHIJK", kCyrNone),
              byteList({14, 'E', 0, 190, 12, 11, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'}));
    EXPECT_EQ(AbbrevWriteMessage(0, QByteArray(254, 'A'), kCyrNone).mid(4, 2), byteList({255, 254}));
    EXPECT_THROW(AbbrevWriteMessage(0, QByteArray(255, 'A'), kCyrNone), RangeError);

    EXPECT_EQ(AbbrevReadMessage(4), byteList({4, 'E', 1, 40, 10}));
}

TEST(AbbreviationMessages, QueuesHoldTheTwentyTextsInOrder)
{
    AbbrevTextArray texts;
    texts[7] = "JUL";
    const QByteArray writes = AbbrevWriteQueue(texts, kCyrNone);
    ASSERT_EQ(writes.size(), 300);
    EXPECT_EQ(writes.mid(7 * 15, 15), AbbrevWriteMessage(7, "JUL", kCyrNone));
    const QByteArray reads = AbbrevReadQueue();
    ASSERT_EQ(reads.size(), 100);
    EXPECT_EQ(reads.mid(95, 5), byteList({4, 'E', 1, 190, 10}));

    // One text too long for its length byte: nothing is queued.
    texts[12] = QByteArray(300, 'A');
    EXPECT_THROW(AbbrevWriteQueue(texts, kCyrNone), RangeError);
}

TEST(AbbreviationReplies, EachLayoutNamesItsText)
{
    struct Case {
        const char* name;
        FrameCoding coding;
        QList<QByteArray> replies; // bytes after 'E'
        QList<int> indexes;
        QList<QByteArray> texts; // what each reply fills
    };
    const QByteArray seventy(70, 'x');
    const Case cases[] = {
        {"escape: the address in byte 2, the length's low 6 bits", FrameCoding::Escape,
         {byteList({70, 10, 3, 'A', 'B', 'C'}), byteList({0, 10, 0x42, 'D', 'E', 'F'})},
         {7, 0},
         {"ABC", "DE"}},
        {"nibble, address repeated: the whole length byte", FrameCoding::Nibble,
         {byteList({0, 10, 2, 'X', 'Y'}), byteList({50, 10, 70}) + seventy},
         {0, 5},
         {"XY", seventy}},
        {"nibble, replies counted: the length in byte 3", FrameCoding::Nibble,
         {byteList({10, 3, 'A', 'B', 'C'}), byteList({10, 1, 'Q'}), byteList({0, 2, 'R', 'S'})},
         {0, 1, 2},
         {"ABC", "Q", "RS"}},
    };
    for (const Case& c : cases) {
        AbbrevRead read;
        read.Start();
        AbbrevTextArray texts;
        for (qsizetype i = 0; i < c.replies.size(); ++i) {
            EXPECT_EQ(read.ProcessReply(reply(c.coding, c.replies[i]), texts, kCyrNone), c.indexes[i]) << c.name;
            EXPECT_EQ(texts[c.indexes[i]], c.texts[i]) << c.name;
        }
    }
}

TEST(AbbreviationReplies, LettersComeBackThroughDosToWinAndOtherRepliesAreIgnored)
{
    AbbrevRead read;
    read.Start();
    AbbrevTextArray texts;
    texts[1] = "OLD";
    EXPECT_EQ(read.ProcessReply(reply(FrameCoding::Escape, byteList({10, 10, 2, 0x80, 0x9F})), texts, kCyrMik), 1);
    EXPECT_EQ(texts[1], QByteArray("\xC0\xDF"));

    const ReplyDecoding closeReply = decodeReply(FrameCoding::Escape, encodeFrame(FrameCoding::Escape, 0, scaleMessage('<', byteList({0}))));
    ASSERT_TRUE(closeReply.reply);
    EXPECT_EQ(read.ProcessReply(*closeReply.reply, texts, kCyrMik), std::nullopt);
}

TEST(AbbreviationReplies, AnIndexAbove19EndsTheReadAndKeepsWhatCameBefore)
{
    {
        AbbrevRead read;
        read.Start();
        AbbrevTextArray texts;
        read.ProcessReply(reply(FrameCoding::Escape, byteList({30, 10, 1, 'A'})), texts, kCyrNone);
        EXPECT_THROW(read.ProcessReply(reply(FrameCoding::Escape, byteList({200, 10, 1, 'B'})), texts, kCyrNone), RangeError);
        EXPECT_EQ(texts[3], QByteArray("A"));
    }
    {
        // Counted replies: the 21st names text 20.
        AbbrevRead read;
        read.Start();
        AbbrevTextArray texts;
        for (int i = 0; i < 20; ++i) {
            read.ProcessReply(reply(FrameCoding::Nibble, byteList({10, 1, 'a' + i})), texts, kCyrNone);
        }
        EXPECT_EQ(texts[19], QByteArray("t"));
        EXPECT_THROW(read.ProcessReply(reply(FrameCoding::Nibble, byteList({10, 1, 'z'})), texts, kCyrNone), RangeError);
        EXPECT_EQ(texts[0], QByteArray("a"));
    }
    {
        // A length longer than the reply is a short read, and the text keeps its value.
        AbbrevRead read;
        read.Start();
        AbbrevTextArray texts;
        texts[2] = "KEEP";
        EXPECT_THROW(read.ProcessReply(reply(FrameCoding::Escape, byteList({20, 10, 9, 'A'})), texts, kCyrNone),
                     ShortReadError);
        EXPECT_EQ(texts[2], QByteArray("KEEP"));
    }
}

TEST(AbbreviationLines, AnEditIsNumberedAndHeldToNineLetters)
{
    struct Case {
        const char* typed;
        int index;
        const char* line;
        bool accepted;
    };
    const Case cases[] = {
        {"JUNE", 4, " 5.JUNE", true},
        {" 5.JUNE", 4, " 5.JUNE", true},
        {" 6.JUNE", 4, " 5. 6.JUNE", true},
        {"", 0, " 1.", true},
        {"ABCDEFGHI", 9, "10.ABCDEFGHI", true},
        {"10.ABCDEFGHI", 9, "10.ABCDEFGHI", true},
        // The line's own number typed without the blank before a one-digit number, or with a
        // leading zero: the line still shows it once.
        {"3.OIL", 2, " 3.OIL", true},
        {"03.OIL", 2, " 3.OIL", true},
        {"3.", 2, " 3.", true},
        {"3.ABCDEFGHI", 2, " 3.ABCDEFGHI", true},
        {"3.ABCDEFGHIJ", 2, " 3.ABCDEFGHIJ", false},
        // Another line's number is text.
        {"4.OIL", 2, " 3.4.OIL", true},
        {"3OIL", 2, " 3.3OIL", true},
        {"ABCDEFGHIJ", 4, " 5.ABCDEFGHIJ", false},
        {" 5.ABCDEFGHIJ", 4, " 5.ABCDEFGHIJ", false},
    };
    for (const Case& c : cases) {
        const AbbrevLineEdit edit = CheckAbbrevLine(QString::fromLatin1(c.typed), c.index);
        EXPECT_EQ(edit.Line, QString::fromLatin1(c.line)) << c.typed;
        EXPECT_EQ(edit.Accepted, c.accepted) << c.typed;
    }
    EXPECT_EQ(AbbrevLine(0, QStringLiteral("JAN")), QStringLiteral(" 1.JAN"));
    EXPECT_EQ(AbbrevLine(19, QString()), QStringLiteral("20."));
}

TEST(AbbreviationFile, TwentyLinesOfNineBytes)
{
    // A ten-letter line loads as nine; lines past the twentieth are not read; a missing line is
    // an empty text; a line may end in LF alone.
    QByteArray file = "ABCDEFGHIJ\r\n\r\nMAR\n";
    for (int i = 3; i < 25; ++i) {
        file += "L" + QByteArray::number(i) + "\r\n";
    }
    const AbbrevTextArray texts = ParseAbbrevFile(file);
    EXPECT_EQ(texts[0], QByteArray("ABCDEFGHI"));
    EXPECT_EQ(texts[1], QByteArray());
    EXPECT_EQ(texts[2], QByteArray("MAR"));
    EXPECT_EQ(texts[19], QByteArray("L19"));

    const AbbrevTextArray few = ParseAbbrevFile("JAN\r\nFEB");
    EXPECT_EQ(few[1], QByteArray("FEB"));
    EXPECT_EQ(few[2], QByteArray());

    AbbrevTextArray out;
    out[0] = "\xDF\xED";
    out[19] = "DEC";
    EXPECT_EQ(AbbrevFileBytes(out), QByteArray("\xDF\xED\r\n") + QByteArray("\r\n").repeated(18) + "DEC\r\n");
}
