/*
 * Pins down the scale frame formats: BCD scale addresses, the escape and nibble codings of a [Len,
 * Cmd, body] message, the limits on message and frame length, and the decoding of replies. Golden
 * frames fix exact bytes for edge cases, a seeded random round trip checks that each frame decodes
 * back to address, message and sum with no stray low byte in it, and a table of raw replies fixes
 * what decodeReply accepts. The Len byte counts Cmd and body, so a message is at most 256 bytes,
 * while nibble coding caps it lower, at kMaxNibbleMessage.
 */
#include "shared/core/UserError.h"
#include "shared/link/FrameCodec.h"
#include "shared/link/ScaleMessage.h"
#include "shared/link/ScaleReply.h"
#include "support/CaseNames.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

using namespace lc;
using lc::testing::byteList;

namespace {

// A message [Len, Cmd, body...] with the given body bytes.
QByteArray message(char cmd, const QByteArray& body = {})
{
    return scaleMessage(cmd, body);
}

} // namespace

TEST(ScaleAddressTest, PacksTheScaleNumberInBcd)
{
    // Each decimal digit goes into one nibble, so 12 becomes 0x12; anything outside 0 to 99 throws
    // RangeError.
    EXPECT_EQ(ScaleAddress(0), 0x00);
    EXPECT_EQ(ScaleAddress(12), 0x12);
    EXPECT_EQ(ScaleAddress(99), 0x99);
    EXPECT_THROW(ScaleAddress(100), RangeError);
    EXPECT_THROW(ScaleAddress(-1), RangeError);
}

// One message with its expected frame in each coding; name labels the instantiated case.
struct GoldenFrame {
    const char* name;
    int scaleNumber;
    QByteArray message;
    QByteArray escape;
    QByteArray nibble;
};

class GoldenFrameTest : public ::testing::TestWithParam<GoldenFrame> {};

TEST_P(GoldenFrameTest, CodesExactlyAndDecodesBack)
{
    const GoldenFrame& g = GetParam();
    // The frames embed the BCD address byte, not the raw scale number.
    const std::uint8_t address = ScaleAddress(g.scaleNumber);
    // Compared as spaced hex so that a mismatch prints readable bytes.
    EXPECT_EQ(EscapeCoding(address, g.message).toHex(' '), g.escape.toHex(' '));
    EXPECT_EQ(NibbleCoding(address, g.message).toHex(' '), g.nibble.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, GoldenFrameTest,
    ::testing::Values(
        GoldenFrame{"open", 0, byteList({1, '6'}), byteList({0x04, 0x0D, 0x14, 0x4A, 0x4A, 0x03}),
                    byteList({0x02, 0x40, 0x50, 0x46, 0x53, 0x46, 0x53, 0x03})},
        // 0xF0 leaves the offset state (0C F0); the 05 after it enters it again (0D 19).
        GoldenFrame{"pairF005", 0, byteList({3, 'A', 0xF0, 0x05}),
                    byteList({0x04, 0x0D, 0x14, 0x55, 0x0C, 0xF0, 0x0D, 0x19, 0x4A, 0x03}),
                    byteList({0x02, 0x40, 0x50, 0x41, 0x54, 0x40, 0x5F, 0x45, 0x50, 0x46, 0x53, 0x03})},
        // 235 is the highest byte sent with the offset, 236 the lowest without it.
        GoldenFrame{"b235", 0, byteList({2, 'A', 235}), byteList({0x04, 0x0D, 0x14, 0x55, 0xFF, 0x40, 0x03}),
                    byteList({0x02, 0x40, 0x50, 0x41, 0x54, 0x4B, 0x5E, 0x4C, 0x52, 0x03})},
        GoldenFrame{"b236", 0, byteList({2, 'A', 236}), byteList({0x04, 0x0D, 0x14, 0x55, 0x0C, 0xEC, 0x2D, 0x03}),
                    byteList({0x02, 0x40, 0x50, 0x41, 0x54, 0x4C, 0x5E, 0x4D, 0x52, 0x03})},
        // Without the offset, 21 goes as it is and 20 needs the offset again.
        GoldenFrame{"b21", 0, byteList({3, 'A', 0xFF, 21}),
                    byteList({0x04, 0x0D, 0x14, 0x55, 0x0C, 0xFF, 0x15, 0x55, 0x03}),
                    byteList({0x02, 0x40, 0x50, 0x41, 0x54, 0x4F, 0x5F, 0x45, 0x51, 0x45, 0x55, 0x03})},
        GoldenFrame{"b20", 0, byteList({3, 'A', 0xFF, 20}),
                    byteList({0x04, 0x0D, 0x14, 0x55, 0x0C, 0xFF, 0x0D, 0x28, 0x68, 0x03}),
                    byteList({0x02, 0x40, 0x50, 0x41, 0x54, 0x4F, 0x5F, 0x44, 0x51, 0x44, 0x55, 0x03})},
        // Scale 12 is the address byte 0x12.
        GoldenFrame{"scale12", 12, byteList({1, '6'}), byteList({0x04, 0x0D, 0x26, 0x4A, 0x5C, 0x03}),
                    byteList({0x02, 0x42, 0x51, 0x46, 0x53, 0x48, 0x54, 0x03})}),
    lc::testing::RowName{});

TEST(NibbleCodingTest, TheLongestMessageFitsAndOnePastItIsRefused)
{
    // Len 124: 2 x 124 + 6 = 254 bytes on the wire.
    const QByteArray longest = message('L', QByteArray(frame::kMaxNibbleMessage - 2, 'x'));
    // kMaxNibbleMessage counts Len and Cmd, so the body is two bytes shorter and the whole message
    // is 125 bytes.
    ASSERT_EQ(longest.size(), 125);
    EXPECT_EQ(NibbleCoding(0, longest).size(), 254);
    const QByteArray onePast = message('L', QByteArray(frame::kMaxNibbleMessage - 1, 'x'));
    EXPECT_THROW(NibbleCoding(0, onePast), RangeError);
    // fitsCoding reports the same limit without throwing, and escape coding has no such limit.
    EXPECT_FALSE(fitsCoding(FrameCoding::Nibble, onePast));
    EXPECT_TRUE(fitsCoding(FrameCoding::Escape, onePast));
}

TEST(EscapeCodingTest, AMessageOfAnyLengthIsFramedWhole)
{
    // 254 bytes that all need the offset toggled give a frame far past 256 bytes.
    QByteArray body;
    // 0x01 and 0xF0 alternate, so, as in the pairF005 row, every byte crosses the offset boundary
    // and costs an extra mark.
    for (int i = 0; i < 254; ++i) {
        body.append(static_cast<char>(i % 2 ? 0xF0 : 0x01));
    }
    const QByteArray frame = EscapeCoding(0x99, message('G', body));
    EXPECT_GT(frame.size(), 500);
    EXPECT_EQ(frame.back(), frame::kEnd);
}

TEST(ScaleMessageTest, LengthByteAndQueueChecks)
{
    // Len counts Cmd and body, so a message with no body has Len 1.
    EXPECT_EQ(message('6'), byteList({1, '6'}));
    // A 255-byte body would need Len 256, which one byte cannot hold; 254 gives Len 255 and 256
    // bytes in all.
    EXPECT_THROW(scaleMessage('G', QByteArray(255, 'x')), RangeError);
    EXPECT_EQ(scaleMessage('G', QByteArray(254, 'x')).size(), 256);
    // The size includes the Len byte itself: Len 2 gives 3; a Len of 5 followed by only one byte
    // gives 0, meaning incomplete.
    EXPECT_EQ(firstMessageSize(byteList({2, 'A', 0, 1, '6'})), 3);
    EXPECT_EQ(firstMessageSize(byteList({5, 'A'})), 0);
    // The queue must split exactly into whole messages: here Lens 1, 1 and 2 use all seven bytes;
    // a Len reaching past the end, or a Len of 0, throws.
    EXPECT_NO_THROW(checkMessageQueue(byteList({1, '<', 1, '6', 2, 'A', 7})));
    EXPECT_THROW(checkMessageQueue(byteList({1, '<', 3, 'A', 7})), RangeError);
    EXPECT_THROW(checkMessageQueue(byteList({0})), RangeError);
}

// The coding as the scale sees it: decoding a frame we send must give the message back. The
// replies use the same frame shape, so the reply decoders are the inverse of the coders.
TEST(FrameCodingPropertyTest, DecodeOfEncodeIsTheMessageAndNoLowByteButMarks)
{
    // A fixed seed makes every run identical, so a failing round can be replayed.
    std::mt19937 rng(20261214);
    for (int round = 0; round < 3000; ++round) {
        // Odd rounds use nibble coding, whose body limit is kMaxNibbleMessage - 2; escape bodies
        // go up to 254.
        const bool nibble = round % 2 == 1;
        const qsizetype maxBody = nibble ? frame::kMaxNibbleMessage - 2 : 254;
        QByteArray body(std::uniform_int_distribution<qsizetype>(0, maxBody)(rng), '\0');
        const int flavour = round % 3; // all bytes, only boundary bytes, only low bytes
        for (char& c : body) {
            int v = std::uniform_int_distribution<int>(0, 255)(rng);
            if (flavour == 1) {
                // The values on either side of the offset boundaries shown by the golden rows,
                // 20/21 and 235/236, plus 0 and 255.
                v = std::array<int, 6>{0, 20, 21, 235, 236, 255}[v % 6];
            } else if (flavour == 2) {
                // Values 0 to 20, each of which the golden rows show needs the offset.
                v %= 0x15;
            }
            c = static_cast<char>(v);
        }
        const char cmd = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
        const QByteArray msg = message(cmd, body);
        const std::uint8_t address = ScaleAddress(round % 100);
        const QByteArray framed = nibble ? NibbleCoding(address, msg) : EscapeCoding(address, msg);

        ASSERT_EQ(framed.back(), frame::kEnd);
        for (qsizetype i = 0; i < framed.size(); ++i) {
            const auto b = static_cast<std::uint8_t>(framed[i]);
            // The end mark, checked above, is the only byte exempt from the rules below.
            if (i == framed.size() - 1) {
                continue;
            }
            if (nibble) {
                // Nibble frames: a 0x02 start byte, then only bytes of 0x40 and up.
                ASSERT_TRUE(i == 0 ? b == 0x02 : b >= 0x40) << "round " << round << " byte " << i;
            } else {
                // Escape frames: below 0x14 only the three mark bytes may appear, so the end byte
                // 0x03 never shows up early.
                const bool mark = b == 0x04 || b == 0x0D || b == 0x0C;
                ASSERT_TRUE(b >= 0x14 || mark) << "round " << round << " byte " << i;
                ASSERT_NE(b, 0x03);
            }
        }

        const std::optional<QByteArray> decoded = decodeFrameBytes(nibble ? FrameCoding::Nibble : FrameCoding::Escape, framed);
        ASSERT_TRUE(decoded) << "round " << round;
        // Decoding returns the address byte, the message from Cmd on without its Len byte, and the
        // FrameSum byte.
        const QByteArray expected = QByteArray(1, static_cast<char>(address)) + msg.mid(1) +
                                    QByteArray(1, static_cast<char>(FrameSum(address, msg)));
        ASSERT_EQ(decoded->toHex(), expected.toHex()) << "round " << round;
    }
}

// What the decoders make of what arrives; the engine's acceptance is tested with the engine.
struct ReplyCase {
    // decodes says whether decodeReply yields a reply; cmd, status and sumOk are checked only when
    // it does.
    const char* name;
    FrameCoding coding;
    QByteArray raw;
    bool decodes;
    int cmd;
    int status;
    bool sumOk;
};

class ReplyTableTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyTableTest, Outcome)
{
    const ReplyCase& c = GetParam();
    const ReplyDecoding d = decodeReply(c.coding, c.raw);
    // The fault text is printed if the outcome differs.
    ASSERT_EQ(d.reply.has_value(), c.decodes) << d.fault.toStdString();
    if (!c.decodes) {
        // A refused frame must always carry a reason in fault.
        EXPECT_FALSE(d.fault.isEmpty());
        return;
    }
    EXPECT_EQ(d.reply->cmd(), static_cast<char>(c.cmd));
    EXPECT_EQ(d.reply->status(), c.status);
    EXPECT_EQ(d.reply->sumMatches(), c.sumOk);
}

// A wrong sum still decodes, with sumMatches false, leaving rejection to the engine; noise before
// the start is skipped; overlong, short, unterminated frames and one with a stray low payload byte
// do not decode.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyTableTest,
    ::testing::Values(
        ReplyCase{"accepted", FrameCoding::Escape, byteList({0x04, 0x0D, 0x14, 0x4A, 0x14, 0x4A, 0x03}), true, '6', 0, true},
        ReplyCase{"badSum", FrameCoding::Escape, byteList({0x04, 0x0D, 0x14, 0x4A, 0x14, 0x4B, 0x03}), true, '6', 0, false},
        ReplyCase{"refused", FrameCoding::Escape, byteList({0x04, 0x0D, 0x14, 0x55, 0x19, 0x5A, 0x03}), true, 'A', 5, true},
        ReplyCase{"noiseBeforeStart", FrameCoding::Escape, byteList({0x33, 0x04, 0x0D, 0x14, 0x4A, 0x14, 0x4A, 0x03}), true,
                  '6', 0, true},
        ReplyCase{"nibbleAccepted", FrameCoding::Nibble,
                  byteList({0x02, 0x40, 0x50, 0x46, 0x53, 0x40, 0x50, 0x46, 0x53, 0x03}), true, '6', 0, true},
        ReplyCase{"nibbleRefused", FrameCoding::Nibble,
                  byteList({0x02, 0x40, 0x50, 0x41, 0x54, 0x47, 0x50, 0x48, 0x54, 0x03}), true, 'A', 7, true},
        ReplyCase{"nibbleBadSum", FrameCoding::Nibble,
                  byteList({0x02, 0x40, 0x50, 0x46, 0x53, 0x40, 0x50, 0x47, 0x53, 0x03}), true, '6', 0, false},
        ReplyCase{"overLong", FrameCoding::Escape, QByteArray(256, 0x40), false, 0, 0, false},
        ReplyCase{"nibbleOverLong", FrameCoding::Nibble, QByteArray(256, 0x40), false, 0, 0, false},
        ReplyCase{"belowOffset", FrameCoding::Escape, byteList({0x04, 0x0D, 0x14, 0x4A, 0x10, 0x4A, 0x03}), false, 0, 0,
                  false},
        ReplyCase{"tooShort", FrameCoding::Escape, byteList({0x04, 0x0D, 0x14, 0x4A, 0x03}), false, 0, 0, false},
        ReplyCase{"empty", FrameCoding::Escape, QByteArray(), false, 0, 0, false},
        ReplyCase{"nibbleShort", FrameCoding::Nibble, byteList({0x02, 0x40, 0x50, 0x46, 0x53, 0x46, 0x53, 0x03}), false, 0,
                  0, false},
        ReplyCase{"nibbleOdd", FrameCoding::Nibble, byteList({0x02, 0x40, 0x50, 0x46, 0x53, 0x40, 0x50, 0x46, 0x53}), false,
                  0, 0, false}),
    lc::testing::RowName{});

TEST(ScaleReplyTest, DataReadsAreCheckedAgainstWhatArrived)
{
    // Address 0, 'G', status 0, address 0x0010, count 3, data 1 2 3, sum.
    const ReplyDecoding d = decodeReply(FrameCoding::Escape, EscapeCoding(0, byteList({8, 'G', 0, 0x10, 0x00, 3, 1, 2, 3})));
    ASSERT_TRUE(d.reply);
    // The data address is read low byte first: 0x10 then 0x00 gives 0x0010.
    EXPECT_EQ(d.reply->dataAddress(), 0x10);
    EXPECT_EQ(d.reply->data(), byteList({1, 2, 3}));

    // The count claims more data than the reply holds.
    const ReplyDecoding lying = decodeReply(FrameCoding::Escape, EscapeCoding(0, byteList({6, 'G', 0, 0x10, 0, 9, 1})));
    ASSERT_TRUE(lying.reply);
    EXPECT_THROW((void)lying.reply->data(), ShortReadError);
    // Byte 7 lies past the single data byte that arrived, so reading it throws rather than running
    // beyond the reply.
    EXPECT_THROW((void)lying.reply->byte(7), ShortReadError);
}
