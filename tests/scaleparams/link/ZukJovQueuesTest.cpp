/*
 * Checks the byte queues that SendPlus, LoadPlus and their Old variants build from a PluTable and
 * an ExchangeRequest, and the raw table-read queue. Each queue is one byte stream. splitQueue cuts
 * it into messages, each starting with a length byte and then a command byte. summary reduces each
 * message to command, PLU, field and length, so a whole queue compares in one line. The cases vary
 * the scale mode, version, send-all and name-box flags, the selection and the MAX PLU count.
 */
#include "scaleparams/link/ExchangeFixtures.h"
#include "scaleparams/link/ZukJovQueues.h"

#include <gtest/gtest.h>

using namespace lc;
using namespace lc::testing;

namespace {

void name(PluTable& table, int plu, PluLayout layout, QByteArray text)
{
    table.Plu(plu).Fields(layout).SetName(1, text);
}

// Every request carries version "JV31" unless a test overrides it.
ExchangeRequest request(ExchangeChoice what, std::uint8_t mode, bool sendAll, int current = 1)
{
    ExchangeRequest r;
    r.What = what;
    r.ScaleMode = mode;
    r.SendAll = sendAll;
    r.CurrentPlu = current;
    r.ScaleVersion = "JV31";
    return r;
}

// [Cmd, PLU, field, Len] of every message, for comparing whole queues briefly.
struct Sent {
    char cmd;
    int plu;
    // Stays -1 for commands that carry no field byte.
    int field;
    int len;
    bool operator==(const Sent&) const = default;
};

QList<Sent> summary(const QByteArray& queue)
{
    QList<Sent> out;
    for (const QByteArray& m : splitQueue(queue)) {
        // Reads past the end give -1, so a short message shows up in the summary instead of
        // indexing out of range.
        const auto at = [&m](int i) { return i < m.size() ? static_cast<std::uint8_t>(m[i]) : -1; };
        const char cmd = m[1];
        // '@' has a one-byte PLU at index 3 and the field at 4. 'L' has a two-byte PLU, low byte
        // first, at 3 and 4, and the field at 5.
        if (cmd == '@') {
            out.append({cmd, at(3), at(4), at(0)});
        } else if (cmd == 'L') {
            out.append({cmd, at(3) | (at(4) << 8), at(5), at(0)});
        } else {
            // 'A' holds its PLU at index 2 and 'B' a one-byte PLU at 3. Every other command holds
            // a two-byte PLU at 3 and 4.
            out.append({cmd, cmd == 'A' ? at(2) : cmd == 'B' ? at(3) : at(3) | (at(4) << 8), -1, at(0)});
        }
    }
    return out;
}

} // namespace

TEST(ArticleWriteQueue, FieldWritesOfModeTwoCarryTheConvertedNamePaddedToItsField)
{
    auto table = emptyTable(4000);
    name(*table, 5, PluLayout::B, "Apple");
    ExchangeRequest r = request(ExchangeChoice::Article, 2, false, 5);
    const QList<QByteArray> messages = splitQueue(SendPlus(*table, r).Messages);
    // Mode 2 writes all eight fields of the one PLU, fields 0 to 7 in order.
    ASSERT_EQ(messages.size(), 8);
    // The message is length 37, 'L', 0, PLU 5 as 5 and 0, field 0, name length 5 and the letters.
    // 26 zeros pad it to 38 bytes, which is its length byte plus 37.
    EXPECT_EQ(messages[0], byteList({37, 'L', 0, 5, 0, 0, 5, 'A', 'p', 'p', 'l', 'e'}) + QByteArray(26, '\0'));
    for (int field = 0; field < 8; ++field) {
        EXPECT_EQ(messages[field][5], field);
        // Field 4 travels in 8 bytes and field 5 in 14. The other fields use 37.
        EXPECT_EQ(static_cast<std::uint8_t>(messages[field][0]), field == 4 ? 8 : field == 5 ? 14 : 37);
    }

    // Texts leave in the scale's code page: MIK keeps the Cyrillic letters 64 lower.
    name(*table, 5, PluLayout::B, "\xCC\xEB");
    r.CodePage = kCyrMik;
    // After name length 2, 0xCC becomes 0x8C and 0xEB becomes 0xAB, then padding follows.
    EXPECT_EQ(splitQueue(SendPlus(*table, r).Messages)[0].mid(6, 4), byteList({2, 0x8C, 0xAB, 0}));
}

TEST(ArticleWriteQueue, AllPlusWithTheNameBoxSendOnlyTheNamedOnes)
{
    auto table = emptyTable(200);
    name(*table, 7, PluLayout::B, "Milk");
    table->Plu(7).Fields(PluLayout::B).SetPriceAmount(125);
    const QByteArray queue = SendPlus(*table, request(ExchangeChoice::All, 2, true)).Messages;
    const QList<QByteArray> messages = splitQueue(queue);
    // One price message and eight field messages go for PLU 7, the only named one.
    ASSERT_EQ(messages.size(), 9);
    // The price 125 goes as BCD low byte first (0x25 0x01 0), followed by a zero tare.
    EXPECT_EQ(messages[0], byteList({10, 'J', 0, 7, 0, 0x25, 0x01, 0, 0, 0, 0}));
    for (const Sent& s : summary(queue)) {
        EXPECT_EQ(s.plu, 7);
    }

    // Without the name box every PLU goes, named or not.
    ExchangeRequest all = request(ExchangeChoice::Price, 2, true);
    all.WithName = false;
    // Price alone sends one message per PLU, 200 in all.
    EXPECT_EQ(splitQueue(SendPlus(*table, all).Messages).size(), 200);
}

TEST(ArticleWriteQueue, ModeZeroDropsNamesTwoToFourAbovePlu90ForOldVersionsOnly)
{
    auto table = emptyTable(4000);
    name(*table, 91, PluLayout::B, "Bread");
    // The short set keeps fields 0, 4 and 5, and sends field 0 in 29 bytes instead of 37.
    const QList<Sent> shortSet{{'L', 91, 0, 29}, {'L', 91, 4, 8}, {'L', 91, 5, 14}};
    const QList<Sent> fullSet{{'L', 91, 0, 37}, {'L', 91, 1, 37}, {'L', 91, 2, 37},
                              {'L', 91, 3, 29}, {'L', 91, 4, 8},  {'L', 91, 5, 14}};
    const struct {
        QByteArray version;
        QList<Sent> sent;
    } cases[] = {{"xx30", shortSet}, {"JV30", fullSet}, {"xx31", fullSet}};
    for (const auto& c : cases) {
        ExchangeRequest r = request(ExchangeChoice::Article, 0, false, 91);
        r.ScaleVersion = c.version;
        EXPECT_EQ(summary(SendPlus(*table, r).Messages), c.sent) << c.version.toStdString();
        // Reads leave out the same fields.
        QList<Sent> reads;
        for (const Sent& s : c.sent) {
            // Each read asks for one field in a 5-byte message.
            reads.append({'L', 91, s.field, 5});
        }
        EXPECT_EQ(summary(LoadPlus(*table, r).Messages), reads) << c.version.toStdString();
    }

    // A version without a number in its third and fourth characters ends the command unsent.
    ExchangeRequest bad = request(ExchangeChoice::All, 0, true);
    bad.ScaleVersion = "xxAB";
    bad.WithName = false;
    const ExchangeQueue q = SendPlus(*table, bad);
    EXPECT_TRUE(q.Messages.isEmpty());
    EXPECT_EQ(q.Error, QStringLiteral("'AB' is not a valid integer value"));
}

TEST(ArticleWriteQueue, ModeOneSendsName1ShelfLifeAndArticleNumberOfTheSelectedPlus)
{
    auto table = emptyTable(4000);
    ExchangeRequest r = request(ExchangeChoice::Article, 1, false, 9);
    r.WithName = false;
    // Selected PLUs go out in ascending order, 3 before 12, whatever order they were given in.
    r.Selected = {12, 3};
    EXPECT_EQ(summary(SendPlus(*table, r).Messages),
              (QList<Sent>{{'L', 3, 0, 37}, {'L', 3, 4, 8}, {'L', 3, 5, 14}, {'L', 12, 0, 37}, {'L', 12, 4, 8}, {'L', 12, 5, 14}}));
    // Nothing selected: the current PLU.
    r.Selected.clear();
    r.What = ExchangeChoice::PriceOnly;
    // The 'I' message for PLU 9 has length 7 and a zero price.
    EXPECT_EQ(SendPlus(*table, r).Messages, byteList({7, 'I', 0, 9, 0, 0, 0, 0}));
}

TEST(ArticleWriteQueue, OlderFirmwareAt90PlusUsesOneBytePluMessages)
{
    auto table = emptyTable(90);
    for (int n = 1; n <= 90; ++n) {
        table->Plu(n).Fields(PluLayout::A).SetPriceAmount(static_cast<std::uint32_t>(n));
    }
    ExchangeRequest r = request(ExchangeChoice::PriceOnly, 4, true);
    const QList<QByteArray> messages = splitQueue(SendPlusOld(*table, r).Messages);
    ASSERT_EQ(messages.size(), 90);
    for (int n = 1; n <= 90; ++n) {
        // Price n goes as two BCD digits. For PLU 47, (47 / 10) × 16 + 47 % 10 gives 0x47.
        EXPECT_EQ(messages[n - 1], byteList({5, 'A', n, (n / 10) * 16 + n % 10, 0, 0}));
    }

    // The full set of one PLU: six '@' writes, 162 bytes, with the stored width as it stands.
    table->Plu(3).Fields(PluLayout::A).SetName(1, "Tea");
    table->Plu(3).Fields(PluLayout::A).SetShelfLife(1, 5);
    r = request(ExchangeChoice::Article, 4, false, 3);
    const QByteArray fullSet = SendPlusOld(*table, r).Messages;
    // The messages take 36 × 3 + 28 + 7 + 13 = 156 bytes, and their six length bytes bring the
    // total to 162.
    EXPECT_EQ(fullSet.size(), 162);
    EXPECT_EQ(summary(fullSet), (QList<Sent>{{'@', 3, 0, 36}, {'@', 3, 1, 36}, {'@', 3, 2, 36},
                                             {'@', 3, 3, 28}, {'@', 3, 4, 7},  {'@', 3, 5, 13}}));
    // Field 0 carries name width 3 and then "Tea".
    EXPECT_EQ(splitQueue(fullSet)[0].first(9), byteList({36, '@', 0, 3, 0, 3, 'T', 'e', 'a'}));
    EXPECT_EQ(splitQueue(fullSet)[4], byteList({7, '@', 0, 3, 4, 2, 1, 5}));

    // Price and tare of the current PLU.
    r.What = ExchangeChoice::Price;
    // 'B' carries the one-byte PLU 3 at index 3, then a zero price and tare, length 9.
    EXPECT_EQ(SendPlusOld(*table, r).Messages, byteList({9, 'B', 0, 3, 3, 0, 0, 0, 0, 0}));
}

TEST(ArticleWriteQueue, OlderFirmwareAbove90PlusSendsTheShortSetAboveThem)
{
    auto table = emptyTable(120);
    name(*table, 2, PluLayout::A, "A");
    name(*table, 100, PluLayout::A, "B");
    ExchangeRequest r = request(ExchangeChoice::Article, 4, true);
    const QByteArray queue = SendPlusOld(*table, r).Messages;
    const QList<Sent> sent = summary(queue);
    // PLU 2 is at or below 90 and gets six '@' writes. PLU 100 is above 90 and gets three 'L'
    // writes.
    ASSERT_EQ(sent.size(), 9);
    EXPECT_EQ(sent[0], (Sent{'@', 2, 0, 36}));
    EXPECT_EQ(sent.mid(6), (QList<Sent>{{'L', 100, 0, 30}, {'L', 100, 4, 8}, {'L', 100, 5, 14}}));
    // The 'L' set of PLU 100 adds 31 + 9 + 15 = 55 bytes, with its name field 30 long.
    EXPECT_EQ(queue.size(), 162 + 55);

    // The current PLU above 90 alone gets the short set; price and tare go as 'J'.
    r = request(ExchangeChoice::All, 4, false, 100);
    EXPECT_EQ(summary(SendPlusOld(*table, r).Messages),
              (QList<Sent>{{'J', 100, -1, 10}, {'L', 100, 0, 30}, {'L', 100, 4, 8}, {'L', 100, 5, 14}}));
}

TEST(ArticleReadQueue, OlderFirmwareReadsPriceOnlyAbove90PlusAndSaysSoOtherwise)
{
    auto table = emptyTable(90);
    for (const ExchangeChoice what : {ExchangeChoice::Price, ExchangeChoice::PriceOnly}) {
        const ExchangeQueue q = LoadPlusOld(*table, request(what, 4, true));
        EXPECT_TRUE(q.Unsupported);
        EXPECT_TRUE(q.Messages.isEmpty());
    }
    // Price and fields: the fields are still read.
    const ExchangeQueue both = LoadPlusOld(*table, request(ExchangeChoice::All, 4, false, 4));
    EXPECT_TRUE(both.Unsupported);
    EXPECT_EQ(summary(both.Messages), (QList<Sent>{{'@', 4, 0, 4}, {'@', 4, 1, 4}, {'@', 4, 2, 4},
                                                   {'@', 4, 3, 4}, {'@', 4, 4, 4}, {'@', 4, 5, 4}}));

    table->MaxPluCount = 95;
    ExchangeQueue above = LoadPlusOld(*table, request(ExchangeChoice::All, 4, true));
    EXPECT_FALSE(above.Unsupported);
    const QList<Sent> sent = summary(above.Messages);
    // First come 95 'J' price reads, then six '@' reads for each of PLU 1 to 90, then three 'L'
    // reads for each of PLU 91 to 95.
    ASSERT_EQ(sent.size(), 95 + 90 * 6 + 5 * 3);
    EXPECT_EQ(sent[0], (Sent{'J', 1, -1, 4}));
    EXPECT_EQ(sent[95], (Sent{'@', 1, 0, 4}));
    EXPECT_EQ(sent.back(), (Sent{'L', 95, 5, 5}));
    EXPECT_EQ(LoadPlusOld(*table, request(ExchangeChoice::PriceOnly, 4, false, 94)).Messages,
              byteList({4, 'I', 1, 94, 0}));
}

TEST(ArticleReadQueue, RawTableReadComesInPiecesOf40)
{
    const QList<QByteArray> pieces = splitQueue(ReadTableQueue(90));
    // Six pieces of 40 cover 240 bytes, and the seventh asks for the last 33.
    ASSERT_EQ(pieces.size(), 7); // 273 bytes
    // Offset 0 is written low byte first at indexes 4 and 5, and count 40 at 6. The last piece
    // starts at offset 240.
    EXPECT_EQ(pieces[0], byteList({6, 'O', 1, 0, 0, 0, 40}));
    EXPECT_EQ(pieces[6], byteList({6, 'O', 1, 0, 240, 0, 33}));
}
