// What each window matches its replies on: every read of the windows' reply tables, with a reply
// laid out as the table gives it. The reply fits; each byte it echoes, changed, makes it a reply to
// another request; cut after its status, it no longer fits.
#include "shared/link/ReplyLayouts.h"
#include "support/CaseNames.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace lc;
using lc::testing::byteList;

namespace {

struct LayoutCase {
    const char* name;
    LinkWindow window;
    QByteArray message;           // [Len, Cmd, ...]
    QByteArray reply;             // decoded bytes from Cmd on, without the address and the sum
    std::vector<qsizetype> echoed; // reply bytes (0 = the address) that must repeat the message's
    const char* shown;            // how the user is told of the reply
    qsizetype fixed;              // reply bytes from Cmd on that the layout always holds
    bool needsStatusOne = false;
    qsizetype countAt = 0;        // the Count byte of a data read (echoed as well)
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

ScaleReply replyOf(const QByteArray& fromCmd)
{
    QByteArray bytes = QByteArray(1, '\0') + fromCmd;
    unsigned sum = 0;
    for (const char c : bytes) {
        sum += static_cast<std::uint8_t>(c);
    }
    bytes.append(static_cast<char>(sum));
    return ScaleReply(FrameCoding::Escape, QByteArray(), bytes);
}

QByteArray filler(int n)
{
    return QByteArray(n, 'x');
}

class ReplyLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

} // namespace

TEST_P(ReplyLayoutTest, FitsEchoesAndMisfits)
{
    const LayoutCase& c = GetParam();
    const ReplyExpectation expected = expectedReply(c.window, c.message, FrameCoding::Escape);
    ASSERT_TRUE(expected.carriesData());
    const ScaleReply good = replyOf(c.reply);
    EXPECT_TRUE(echoesMessage(expected, c.message, good));
    EXPECT_EQ(replyMisfit(expected, c.message, good), std::nullopt);
    EXPECT_EQ(replyName(expected, c.message).toStdString(), c.shown);

    for (const qsizetype k : c.echoed) {
        QByteArray other = c.reply;
        other[k - 1] = static_cast<char>(other[k - 1] + 1);
        EXPECT_FALSE(echoesMessage(expected, c.message, replyOf(other))) << "byte " << k;
    }
    // Every other byte may change: the reply still answers this read.
    for (qsizetype k = 3; k <= c.reply.size(); ++k) {
        if (std::find(c.echoed.begin(), c.echoed.end(), k) != c.echoed.end()) {
            continue;
        }
        QByteArray other = c.reply;
        other[k - 1] = static_cast<char>(other[k - 1] + 1);
        EXPECT_TRUE(echoesMessage(expected, c.message, replyOf(other))) << "byte " << k;
    }

    // Acknowledged with status 0 and no data: nothing to compare, and nothing that fits. Where the
    // echo stands in the status place, the 0 names another request (row 0, PLU 0).
    const ScaleReply acknowledged = replyOf(c.reply.first(1) + QByteArray(1, '\0'));
    const bool echoInStatus = std::find(c.echoed.begin(), c.echoed.end(), 2) != c.echoed.end();
    EXPECT_EQ(echoesMessage(expected, c.message, acknowledged), !echoInStatus);
    EXPECT_NE(replyMisfit(expected, c.message, acknowledged), std::nullopt);
    // One byte short of its layout.
    EXPECT_NE(replyMisfit(expected, c.message, replyOf(c.reply.first(c.fixed - 1))), std::nullopt);
    if (!c.countAt) {
        EXPECT_EQ(replyMisfit(expected, c.message, replyOf(c.reply.first(c.fixed))), std::nullopt);
    }
    if (c.countAt) {
        // Another count answers another read of the same address (the echoed bytes above); fewer
        // data bytes than announced do not fit.
        EXPECT_NE(replyMisfit(expected, c.message, replyOf(c.reply.chopped(1))), std::nullopt);
    }
    if (c.needsStatusOne) {
        QByteArray statusZero = c.reply;
        statusZero[1] = 0;
        EXPECT_EQ(replyMisfit(expected, c.message, replyOf(statusZero)),
                  QStringLiteral("has 0 in its status byte, not 1"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ReplyLayoutTest,
    ::testing::Values(
        // The send dialog's data reads: AddrLo and AddrHi, and the Count asked for.
        LayoutCase{"sendDialogRead", LinkWindow::SendZuk, byteList({6, '>', 1, 5, 0x80, 0, 3}),
                   byteList({'>', 0, 0x80, 0, 3, 'a', 'b', 'c'}), {3, 4, 5}, "'>' for address 128", 5, false, 5},
        // ZUK/JOV articles: 'J' and 'I' the PLU, 'L' the PLU and field, '@' the one-byte PLU and field.
        LayoutCase{"zukJovPrice", LinkWindow::ArticlesZukJov, byteList({4, 'J', 1, 5, 1}),
                   byteList({'J', 0, 5, 1}) + filler(6), {3, 4}, "'J' for PLU 261", 10},
        LayoutCase{"zukJovPriceOnly", LinkWindow::ArticlesZukJov, byteList({4, 'I', 1, 5, 0}),
                   byteList({'I', 0, 5, 0}) + filler(3), {3, 4}, "'I' for PLU 5", 7},
        LayoutCase{"zukJovField", LinkWindow::ArticlesZukJov, byteList({5, 'L', 1, 5, 0, 5}),
                   byteList({'L', 0, 5, 0, 5, 3, 'a', 'b', 'c'}), {3, 4, 5}, "'L' for PLU 5, field 5", 6},
        LayoutCase{"zukJovOldField", LinkWindow::ArticlesZukJov, byteList({4, '@', 1, 7, 2}),
                   byteList({'@', 7, 2, 3, 'a', 'b', 'c'}), {2, 3}, "'@' for PLU 7, field 2", 4},
        LayoutCase{"zukJovReportMode", LinkWindow::ArticlesZukJov, byteList({2, 'P', 1}),
                   byteList({'P', 1, 'D', 0, 0x14, 0x12, 0x26, 0x09, 0x05, 3, 0}), {}, "'P'", 11, true},
        LayoutCase{"zukJovTable", LinkWindow::ArticlesZukJov, byteList({6, 'O', 1, 0, 40, 0, 2}),
                   byteList({'O', 0, 40, 0, 2, 7, 8}), {3, 4, 5}, "'O' for address 40", 5, false, 5},
        // QAX articles.
        LayoutCase{"qaxPrice", LinkWindow::ArticlesQax, byteList({4, 'J', 1, 2, 1}),
                   byteList({'J', 0, 2, 1}) + filler(6), {3, 4}, "'J' for PLU 258", 10},
        LayoutCase{"qaxField", LinkWindow::ArticlesQax, byteList({5, 'L', 1, 2, 1, 19}),
                   byteList({'L', 0, 2, 1, 19, 1, 'a'}), {3, 4, 5}, "'L' for PLU 258, field 19", 6},
        // QAX service: the block and the password with Status 1, keys by address and count, tares by number.
        LayoutCase{"serviceBlock", LinkWindow::QaxService, byteList({2, ':', 1}), byteList({':', 1}) + filler(30), {},
                   "':'", 32, true},
        LayoutCase{"password", LinkWindow::QaxService, byteList({2, 'Q', 1}), byteList({'Q', 1, 0x56, 0x34, 0x12}), {},
                   "'Q'", 5, true},
        LayoutCase{"directKeys", LinkWindow::QaxService, byteList({6, 'T', 1, 0, 128, 0, 4}),
                   byteList({'T', 1, 128, 0, 4, 1, 2, 3, 4}), {3, 4, 5}, "'T' for address 128", 5, false, 5},
        LayoutCase{"tare", LinkWindow::QaxService, byteList({4, 'U', 1, 7, 0}), byteList({'U', 1, 7, 0}) + filler(11),
                   {3, 4}, "'U' for tare 7", 15},
        // KZ: the table, entry and part of an allowed value; the slot letter; the counters.
        LayoutCase{"kzSlotList", LinkWindow::KzParameters, byteList({7, 'Y', 1, 5, 0, 0, 1, 0}),
                   byteList({'Y', 0, 5, 0, 0, 4, 1, 'G', 0, 0}), {3}, "'Y' for table 5", 6},
        LayoutCase{"kzAllowedValue", LinkWindow::KzParameters, byteList({7, 'Y', 1, 2, 7, 1, 1, 0}),
                   byteList({'Y', 0, 2, 7, 1, 4, 3, 'a', 'b', 'c'}), {3, 4, 5}, "'Y' for table 2, entry 7, part 1", 7},
        LayoutCase{"kzSlotText", LinkWindow::KzParameters, byteList({3, 'F', 1, 'I'}),
                   byteList({'F', 'I', 3, 'a', 'b', 'c'}), {2}, "'F' for slot 3", 3},
        LayoutCase{"kzCounters", LinkWindow::KzParameters, byteList({5, 'Z', 1, 0, 0, 0}),
                   byteList({'Z', 1, 0, 0, 0, 18}) + filler(18), {3}, "'Z' for slot 0", 24},
        // Common parameters, departments and groups: the row.
        LayoutCase{"commonParameter", LinkWindow::CommonParams, byteList({3, 'F', 1, 4}),
                   byteList({'F', 4, 2, 'a', 'b'}), {2}, "'F' for row 4", 3},
        LayoutCase{"department", LinkWindow::CommonParams, byteList({5, 'R', 1, 3, 0, 0}),
                   byteList({'R', 0, 3, 0, 0, 2, 'a', 'b'}), {3, 4}, "'R' for row 3", 6},
        LayoutCase{"group", LinkWindow::CommonParams, byteList({5, 'S', 1, 20, 0, 0}),
                   byteList({'S', 0, 20, 0, 0, 0}), {3, 4}, "'S' for row 20", 6},
        // Abbreviations: the address 10 x i.
        LayoutCase{"abbreviation", LinkWindow::Abbreviations, byteList({4, 'E', 1, 30, 10}),
                   byteList({'E', 30, 10, 3, 'a', 'b', 'c'}), {2}, "'E' for address 30", 4},
        // Totals: the record ('9' names none).
        LayoutCase{"zukTotals", LinkWindow::TotalsZuk, byteList({4, 'K', 1, 9, 0}),
                   byteList({'K', 0, 9, 0}) + filler(9), {3, 4}, "'K' for record 9", 13},
        LayoutCase{"zukOldTotals", LinkWindow::TotalsZuk, byteList({2, '9', 5}), byteList({'9'}) + filler(10), {},
                   "'9'", 11},
        LayoutCase{"jvTotals", LinkWindow::TotalsJovQax, byteList({5, 'K', 1, 0, 9, 1}),
                   byteList({'K', 0, 0, 9, 1, 0}) + filler(10), {4, 5}, "'K' for record 265", 16},
        LayoutCase{"jvTotalsCleared", LinkWindow::TotalsJovQax, byteList({5, 'K', 0, 0, 9, 0}),
                   byteList({'K', 0, 0, 9, 0, 0}) + filler(10), {4, 5}, "'K' for record 9", 16},
        // Counters: the PLU of a counting record and of a label, the item of a scale data read.
        LayoutCase{"countingPrice", LinkWindow::Counters, byteList({4, 'J', 1, 5, 0}),
                   byteList({'J', 1, 5, 0, 0x12, 0, 0, 0x50, 0x12, 0}), {3, 4}, "'J' for PLU 5", 10},
        LayoutCase{"unitWeight", LinkWindow::Counters, byteList({4, 'R', 1, 5, 0}),
                   byteList({'R', 1, 5, 0, 0x45, 0x23, 0x01, 0}), {3, 4}, "'R' for PLU 5", 8},
        LayoutCase{"clock", LinkWindow::Counters, byteList({3, 'Z', 1, 'B'}),
                   byteList({'Z', 1, 'B', 0x07, 0x05, 0, 0x03, 0x03, 0x09}), {3}, "'Z' for item B", 9, true},
        LayoutCase{"liveWeight", LinkWindow::Counters, byteList({3, 'Z', 1, 'A'}),
                   byteList({'Z', 1, 'A', 0, 0x50, 0x12, 0, 0, 0, 0}), {3}, "'Z' for item A", 10, true},
        LayoutCase{"pluLabel", LinkWindow::Counters, byteList({5, '\\', 1, 5, 0, 0}), byteList({'\\', 1, 5, 0, 12}),
                   {3, 4}, "'\\' for PLU 5", 5, true}),
    lc::testing::RowName{});

// Writes are answered by their letter and a status: nothing more to match them on.
TEST(ReplyLayoutsTest, WritesAndUnknownMessagesAreMatchedByTheirLetterAlone)
{
    const struct {
        LinkWindow window;
        QByteArray message;
    } cases[] = {
        {LinkWindow::ArticlesZukJov, byteList({10, 'J', 0, 5, 0, 1, 2, 3, 4, 5, 6})},
        {LinkWindow::ArticlesZukJov, byteList({1, 'H'})},
        {LinkWindow::QaxService, byteList({5, 'Q', 0, 0x56, 0x34, 0x12})},
        {LinkWindow::Counters, byteList({9, 'Z', 0, 'B', 7, 5, 0, 3, 3, 9})},
        {LinkWindow::TotalsZuk, byteList({1, 'D'})},
        {LinkWindow::SendZuk, byteList({1, '<'})},
    };
    for (const auto& c : cases) {
        const ReplyExpectation expected = expectedReply(c.window, c.message, FrameCoding::Escape);
        EXPECT_FALSE(expected.carriesData()) << c.message.toHex().toStdString();
        EXPECT_TRUE(expected.echoes.empty());
    }
}

// In nibble coding the departments, groups and abbreviations are matched by their letter: their
// replies are not read there, or tell only with the first reply of a read where the index stands.
TEST(ReplyLayoutsTest, NibbleRepliesWithoutAKnownLayoutAreMatchedByTheirLetter)
{
    const auto nibble = [](LinkWindow window, const QByteArray& message) {
        return expectedReply(window, message, FrameCoding::Nibble);
    };
    EXPECT_FALSE(nibble(LinkWindow::CommonParams, byteList({5, 'R', 1, 3, 0, 0})).carriesData());
    EXPECT_FALSE(nibble(LinkWindow::Abbreviations, byteList({4, 'E', 1, 30, 10})).carriesData());
    EXPECT_TRUE(nibble(LinkWindow::CommonParams, byteList({3, 'F', 1, 4})).carriesData());
}
