// The KZ parameters' messages as the message table lays them out, and the replies read back into
// the slots, the allowed values and the counters.
#include "scaleparams/link/KzExchange.h"
#include "shared/core/UserError.h"
#include "shared/link/ScaleMessage.h"
#include "shared/link/ScaleReply.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::byteList;

namespace {

// A decoded reply: address 1, then the bytes given, then a sum byte.
ScaleReply reply(const QByteArray& afterAddress)
{
    // The decoded reply is built directly around address byte 1 and a zero sum byte, with no frame
    // encoding or decoding.
    const QByteArray bytes = QByteArray(1, '\x01') + afterAddress + QByteArray(1, '\0');
    return ScaleReply(FrameCoding::Escape, bytes, bytes);
}

// Slots are numbered 1 to 16 but stored from index 0, so slot k sets labels[k - 1].
DocumentLabels checkedSlots(std::initializer_list<int> checked)
{
    DocumentLabels labels;
    for (const int k : checked) {
        labels[k - 1].Checked = true;
    }
    return labels;
}

// The loop stops as soon as firstMessageSize gives zero, whether the queue is empty or the next
// message is not whole.
QList<QByteArray> messagesOf(QByteArray queue)
{
    QList<QByteArray> messages;
    while (const qsizetype size = firstMessageSize(queue)) {
        messages.append(queue.first(size));
        queue.remove(0, size);
    }
    return messages;
}

} // namespace

// The slot list data is 65 bytes: a count, then four bytes per slot (the slot number, 'F' plus the
// slot, two zeros). Slots 2 and 5 give 'H' and 'K', listed in slot order whatever order they were
// checked in. The counters are three 16-bit and three 32-bit values, low byte first, then a
// trailing zero: 2+2+2+4+4+4 = 18 bytes.
TEST(KzMessagesTest, FixedMessagesAsTheTableLaysThemOut)
{
    QByteArray slotData = byteList({2, 2, 0x48, 0, 0, 5, 0x4B, 0, 0}) + QByteArray(56, '\0');
    EXPECT_EQ(SlotListWriteMessage(checkedSlots({5, 2})), byteList({71, 'Y', 0, 5, 0, 0, 65}) + slotData);
    EXPECT_EQ(SlotListReadMessage(), byteList({7, 'Y', 1, 5, 0, 0, 1, 0}));
    EXPECT_EQ(SlotTextReadMessage(16), byteList({3, 'F', 1, 'V'}));
    EXPECT_EQ(AllowedValueReadMessage(2, 99, AllowedValuePart::Text), byteList({7, 'Y', 1, 2, 99, 1, 1, 0}));
    EXPECT_EQ(CountersReadMessage(), byteList({5, 'Z', 1, 0, 0, 0}));
    EXPECT_EQ(CountersWriteMessage({0x1234, 0, 65535, -1, 0x01020304, -2147483648LL}),
              byteList({25, 'Z', 0, 0, 0, 0, 18, 0x34, 0x12, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 0, 0, 0,
                        0x80, 0}));
}

// Slot text commands are 'F' plus the slot number, so slot 1 is 'G' and slot 3 is 'I'.
TEST(KzMessagesTest, SlotTextCarriesTheWholeLengthAndThirtyOneCharacters)
{
    const QByteArray forty = QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");
    ASSERT_EQ(forty.size(), 40);
    EXPECT_EQ(SlotTextWriteMessage(1, forty, TCyrCodePage(1)), byteList({35, 'F', 0, 'G', 40}) + forty.first(31));
    // Shorter texts are filled with blanks; Cyrillic goes through WinToDos ("Аб" = C0 E1 -> 80 A1).
    EXPECT_EQ(SlotTextWriteMessage(3, "\xC0\xE1", TCyrCodePage(1)),
              byteList({35, 'F', 0, 'I', 2, 0x80, 0xA1}) + QByteArray(29, ' '));
    // What no length byte can carry is refused.
    EXPECT_NO_THROW(SlotTextWriteMessage(1, QByteArray(255, 'x'), TCyrCodePage(1)));
    // 256 cannot be held in the length byte, so the message is refused.
    EXPECT_THROW(SlotTextWriteMessage(1, QByteArray(256, 'x'), TCyrCodePage(1)), RangeError);
    // An allowed-value write carries table, entry, part (0 for Code, 1 for Text), a byte one above
    // the length, then the length and the letters. With 8 header bytes, 248 letters make 256 bytes
    // and 249 would overflow the first byte.
    EXPECT_EQ(AllowedValueWriteMessage(0, 7, AllowedValuePart::Code, "AB", TCyrCodePage(1)),
              byteList({9, 'Y', 0, 0, 7, 0, 3, 2, 'A', 'B'}));
    EXPECT_EQ(AllowedValueWriteMessage(4, 0, AllowedValuePart::Text, QByteArray(248, 'x'), TCyrCodePage(1)).size(), 256);
    EXPECT_THROW(AllowedValueWriteMessage(4, 0, AllowedValuePart::Text, QByteArray(249, 'x'), TCyrCodePage(1)), RangeError);
}

// Only slot 2 is checked, but both texts are queued: the list message, then slot 2 ('H') and slot
// 7 ('M'). Slots with no text send nothing.
TEST(KzMessagesTest, QueuesOfTheCommands)
{
    DocumentLabels labels = checkedSlots({2});
    labels[6].Text = QStringLiteral("unchecked but sent");
    labels[1].Text = QStringLiteral("two");
    const QList<QByteArray> written = messagesOf(SlotsWriteQueue(labels, TCyrCodePage(1)));
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[1].first(4), byteList({35, 'F', 0, 'H'}));
    EXPECT_EQ(written[2].first(4), byteList({35, 'F', 0, 'M'}));

    // The read queue is the list read followed by the 16 slot text reads.
    const QList<QByteArray> read = messagesOf(SlotsReadQueue());
    ASSERT_EQ(read.size(), 17);
    EXPECT_EQ(read[0], SlotListReadMessage());
    EXPECT_EQ(read[16], SlotTextReadMessage(16));

    // Table 3: t = 2, each Code before its Text.
    AllowedValueTable table;
    table[0] = {"C0", "T0"};
    // Each of the 100 entries sends Code then Text, giving 200 messages with entry i / 2 and part
    // i % 2. The letters start at offset 8.
    const QList<QByteArray> values = messagesOf(TableWriteQueue(table, 2, TCyrCodePage(1)));
    ASSERT_EQ(values.size(), 200);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(values[i].mid(1, 5), byteList({'Y', 0, 2, i / 2, i % 2})) << i;
    }
    EXPECT_EQ(values[0].mid(8), "C0");
    EXPECT_EQ(values[1].mid(8), "T0");
    EXPECT_EQ(messagesOf(TableReadQueue(2)).size(), 200);
    table[50].Text = QByteArray(249, 'x');
    EXPECT_THROW(TableWriteQueue(table, 2, TCyrCodePage(1)), RangeError);
}

// The reply lists one slot, 'J' ('F' plus 4). Slot 4 becomes checked and slot 1 keeps its earlier
// check.
TEST(KzRepliesTest, SlotListChecksTheSlotsItNamesAndLeavesTheOthers)
{
    KzParameterSet set;
    set.Labels = checkedSlots({1});
    const QByteArray onlyFour = byteList({'Y', 0, 5, 0, 0, 65, 1, 4, 'J', 0, 0}) + QByteArray(60, '\0');
    EXPECT_EQ(ApplyKzReply(reply(onlyFour), set, TCyrCodePage(1)), KzReplyKind::SlotList);
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(set.Labels[k - 1].Checked, k == 1 || k == 4) << k;
    }
    // A list longer than the reply ends the read and changes nothing.
    KzParameterSet untouched;
    // The count says 2 but only one full entry follows, so the reply throws and slot 3 stays
    // unchecked.
    EXPECT_THROW(ApplyKzReply(reply(byteList({'Y', 0, 5, 0, 0, 65, 2, 3, 'I', 0, 0, 7})), untouched, TCyrCodePage(1)),
                 ShortReadError);
    EXPECT_FALSE(untouched.Labels[2].Checked);
}

TEST(KzRepliesTest, ValuesAreCutToEightAndSixteenCharacters)
{
    KzParameterSet set;
    const QByteArray twenty = "ABCDEFGHIJKLMNOPQRST";
    // Table 3 entry 42 gets 20 letters in each part. Code keeps 8 of them and Text keeps 16.
    ApplyKzReply(reply(byteList({'Y', 0, 3, 42, 0, 21, 20}) + twenty), set, TCyrCodePage(1));
    ApplyKzReply(reply(byteList({'Y', 0, 3, 42, 1, 21, 20}) + twenty), set, TCyrCodePage(1));
    EXPECT_EQ(set.Tables[3][42].Code, "ABCDEFGH");
    EXPECT_EQ(set.Tables[3][42].Text, "ABCDEFGHIJKLMNOP");
    // DosToWin: 80 A1 -> "Аб".
    ApplyKzReply(reply(byteList({'Y', 0, 0, 0, 0, 3, 2, 0x80, 0xA1})), set, TCyrCodePage(1));
    EXPECT_EQ(set.Tables[0][0].Code, "\xC0\xE1");
}

TEST(KzRepliesTest, SlotTextAndCounters)
{
    KzParameterSet set;
    // As in escape replies, only the low 6 bits of 0x40|3 give the length 3, and the 28 blanks are
    // not taken.
    ApplyKzReply(reply(byteList({'F', 'F' + 3, 0x40 | 3, 'a', 'b', 'c'}) + QByteArray(28, ' ')), set, TCyrCodePage(1));
    EXPECT_EQ(set.Labels[2].Text, QStringLiteral("abc"));
    // A length beyond the 31 characters that came: what came is taken.
    ApplyKzReply(reply(byteList({'F', 'F' + 16, 40}) + QByteArray(31, 'z')), set, TCyrCodePage(1));
    EXPECT_EQ(set.Labels[15].Text, QString(31, u'z'));

    // The same 18-byte little-endian layout as the counter write, read back into the six counters.
    ApplyKzReply(reply(byteList({'Z', 0, 0, 0, 0, 18, 0x34, 0x12, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 0,
                                 0, 0, 0x80})),
                 set, TCyrCodePage(1));
    EXPECT_EQ(set.Counters, (KzCounters{0x1234, 0, 65535, -1, 0x01020304, -2147483648LL}));
}

// Entry 100 is past 0..99, and slot bytes 'F' and 'F'+17 are past slots 1..16. A second byte of 1
// is not a slot. A length longer than the bytes and cut-short counters also fail. Each case throws
// and leaves the tables and counters at their defaults.
TEST(KzRepliesTest, HostileIndexesEndTheReadUntouched)
{
    const struct {
        const char* what;
        QByteArray reply;
    } cases[] = {
        {"entry 100", byteList({'Y', 0, 0, 100, 0, 2, 1, 'x'})},
        {"slot 0", byteList({'F', 'F', 1, 'x'})},
        {"slot 17", byteList({'F', 'F' + 17, 1, 'x'})},
        {"a refused slot text", byteList({'F', 1, 1, 'x'})},
        {"value longer than the reply", byteList({'Y', 0, 0, 1, 0, 9, 8, 'x'})},
        {"counters cut short", byteList({'Z', 0, 0, 0, 0, 18, 1, 2, 3})},
    };
    for (const auto& c : cases) {
        KzParameterSet set;
        EXPECT_THROW(ApplyKzReply(reply(c.reply), set, TCyrCodePage(1)), UserError) << c.what;
        EXPECT_EQ(set.Tables, KzParameterSet().Tables) << c.what;
        EXPECT_EQ(set.Counters, KzParameterSet().Counters) << c.what;
    }
}

// Edits are rounded before the range check: 65535.4 becomes 65535, 1.5 becomes 2 and 2.5 also
// becomes 2.
TEST(KzCountersTest, EditsOutsideTheirTypeAreRangeErrors)
{
    EXPECT_EQ(CheckedKzCounters({65535.4, 0, 1.5, -2147483648.0, 2147483647.0, 2.5}),
              (KzCounters{65535, 0, 2, -2147483648LL, 2147483647, 2}));
    for (const auto& edits : {std::array<double, 6>{65536, 0, 0, 0, 0, 0}, std::array<double, 6>{0, -1, 0, 0, 0, 0},
                              std::array<double, 6>{0, 0, 0, 2147483648.0, 0, 0},
                              std::array<double, 6>{0, 0, 0, 0, 0, -2147483649.0}}) {
        // The first two counters take 0..65535, so 65536 and -1 fail. The 32-bit ones fail just
        // past -2147483648..2147483647.
        EXPECT_THROW(CheckedKzCounters(edits), RangeError);
    }
}
