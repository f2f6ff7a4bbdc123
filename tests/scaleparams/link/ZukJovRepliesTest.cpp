/*
 * Checks how StorePluReply writes a decoded scale reply into a PluTable record, how ReadReportMode
 * turns a 'P' reply into a report state and question text, and how ReadTableData takes the data
 * out of an 'O' reply. patterned fills a record with varied bytes, so any byte written outside the
 * expected field shows up as a difference. Hostile replies must throw UserError and leave the
 * table unchanged. A reply to another command returns false.
 */
#include "scaleparams/link/ExchangeFixtures.h"
#include "scaleparams/link/ZukJovReplies.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

using namespace lc;
using namespace lc::testing;

namespace {

PluRecord patterned()
{
    PluRecord r;
    // Each byte gets i × 7 + 1, so neighbouring bytes differ and a stray write changes a visible
    // value.
    for (size_t i = 0; i < r.Bytes.size(); ++i) {
        r.Bytes[i] = static_cast<char>(i * 7 + 1);
    }
    return r;
}

} // namespace

TEST(ArticleReplies, FieldRepliesStoreOnlyTheirField)
{
    auto table = emptyTable(4000);
    table->Plu(300) = patterned();

    // Field 10 is the group byte 210 and nothing else.
    PluRecord expected = patterned();
    expected.Bytes[210] = static_cast<char>(0x81);
    // The PLU comes low byte first, 44 + 1 × 256 = 300, followed by field 10 and its one value
    // byte.
    EXPECT_TRUE(StorePluReply(*table, PluLayout::B, replyOf(FrameCoding::Escape, byteList({'L', 1, 44, 1, 10, 0x81})), kCyrNone));
    EXPECT_EQ(table->Plu(300), expected);

    // A name: the length's low six bits count, the letters come back from MIK.
    EXPECT_TRUE(StorePluReply(*table, PluLayout::B,
                              replyOf(FrameCoding::Escape, byteList({'L', 1, 44, 1, 2, 0x42, 0x8C, 'x', 'y', 'z'})), kCyrMik));
    EXPECT_EQ(table->Plu(300).Fields(PluLayout::B).Name(3), QByteArray("\xCCx"));
    expected.Bytes[64] = 2;
    expected.Bytes[65] = static_cast<char>(0xCC);
    expected.Bytes[66] = 'x';
    EXPECT_EQ(table->Plu(300), expected);

    // Fields 8 and 9, and a length of 32 or more, store nothing.
    StorePluReply(*table, PluLayout::B, replyOf(FrameCoding::Escape, byteList({'L', 1, 44, 1, 8, 1, 'q'})), kCyrNone);
    StorePluReply(*table, PluLayout::A, replyOf(FrameCoding::Escape, byteList({'L', 1, 44, 1, 0, 32, 'q'})), kCyrNone);
    EXPECT_EQ(table->Plu(300), expected);
}

TEST(ArticleReplies, OlderFirmwareRepliesUseLayoutAAndCutToTheField)
{
    auto table = emptyTable(90);
    // '@': PLU in byte 2; Name4 of layout A holds 23 characters.
    const QByteArray name4 = QByteArray("abcdefghijklmnopqrstuvwxyz0123").first(30);
    // '@' carries a one-byte PLU 9, then field 3 and length 30.
    StorePluReply(*table, PluLayout::A, replyOf(FrameCoding::Nibble, byteList({'@', 9, 3, 30}) + name4), kCyrNone);
    EXPECT_EQ(table->Plu(9).Fields(PluLayout::A).Name(4), name4.first(23));
    // The stored length is cut to 23. Byte 120, just past the 23 letters that start at 97, stays
    // 0.
    EXPECT_EQ(table->Plu(9).Bytes[96], 23);
    EXPECT_EQ(table->Plu(9).Bytes[120], 0);

    // 'J' into bytes 132..137, 'I' into 132..134.
    StorePluReply(*table, PluLayout::A, replyOf(FrameCoding::Escape, byteList({'J', 1, 9, 0, 0x25, 0x01, 0, 0x45, 0x23, 0x01})), kCyrNone);
    EXPECT_EQ(table->Plu(9).Fields(PluLayout::A).PriceAmount(), 125u);
    EXPECT_EQ(table->Plu(9).Fields(PluLayout::A).TareAmount(), 12345u);
    // 'I' carries a price only, so the tare from the 'J' reply remains.
    StorePluReply(*table, PluLayout::A, replyOf(FrameCoding::Escape, byteList({'I', 1, 9, 0, 0x99, 0, 0})), kCyrNone);
    EXPECT_EQ(table->Plu(9).Fields(PluLayout::A).PriceAmount(), 99u);
    EXPECT_EQ(table->Plu(9).Fields(PluLayout::A).TareAmount(), 12345u);
}

TEST(ArticleReplies, HostileRepliesChangeNothing)
{
    auto table = emptyTable(100);
    const PluTable before = *table;
    const QByteArray hostile[] = {
        byteList({'L', 1, 5, 0, 0, 20, 'a', 'b'}),        // length past the data
        byteList({'L', 1, 0xA1, 0x0F, 0, 1, 'a'}),       // PLU 4001
        byteList({'L', 1, 101, 0, 0, 1, 'a'}),           // past MAX PLU
        byteList({'L', 1, 5, 0, 13, 1, 'a'}),            // unknown field
        byteList({'J', 1, 5, 0, 1, 2, 3}),               // price and tare cut short
        byteList({'@', 0, 0, 1, 'a'}),                   // PLU 0
        byteList({'L', 1, 5}),                           // no field at all
    };
    for (const QByteArray& reply : hostile) {
        EXPECT_THROW(StorePluReply(*table, PluLayout::B, replyOf(FrameCoding::Escape, reply), kCyrNone), UserError)
            << reply.toHex().toStdString();
        // The whole table is compared, so a partial write made before the throw would fail here.
        EXPECT_TRUE(table->Records == before.Records);
    }
    // 'H' is not a PLU reply, so nothing is stored and false comes back.
    EXPECT_FALSE(StorePluReply(*table, PluLayout::B, replyOf(FrameCoding::Escape, byteList({'H', 0, 1})), kCyrNone));
}

TEST(ArticleReplies, ReportModeQuestionAndTableData)
{
    // 'P' read: state 'D', last report 14-12-26 09:05, counter 258.
    const ScaleReply report = replyOf(FrameCoding::Escape, byteList({'P', 1, 'D', 0, 0x14, 0x12, 0x26, 0x09, 0x05, 2, 1}));
    const ReportModeState state = ReadReportMode(report);
    EXPECT_EQ(state.State, 'D');
    // The counter comes from the last two bytes, low byte first: 2 + 1 × 256 = 258.
    EXPECT_EQ(state.Counter, 258);
    EXPECT_EQ(state.Question, QStringLiteral("\"Z\"counter=258 / Last report:14-12-26 09:05\r\nREPORT MODE is DISABLED!\r\n"
                                             "YES-enable, NO-cancel, ALL-enable and clear Z report counter?"));
    // The count at index 4 is 3, and the three bytes after it are returned.
    EXPECT_EQ(ReadTableData(replyOf(FrameCoding::Nibble, byteList({'O', 0, 40, 0, 3, 7, 8, 9}))), byteList({7, 8, 9}));
    // A count of 4 with only three bytes left is a short read.
    EXPECT_THROW(ReadTableData(replyOf(FrameCoding::Escape, byteList({'O', 0, 40, 0, 4, 7, 8, 9}))), ShortReadError);
}
