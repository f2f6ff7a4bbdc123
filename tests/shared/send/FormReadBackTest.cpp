#include "shared/core/UserError.h"
#include "shared/link/ScaleReply.h"
#include "shared/send/FormReadBack.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::byteList;

namespace {

// An accepted data reply as the link decodes it: address, Cmd, Status 0, the address, Count, the
// data and the sum.
ScaleReply dataReply(char cmd, std::uint16_t offset, const QByteArray& data)
{
    QByteArray reply = byteList({0, cmd, 0, offset & 0xFF, offset >> 8, int(data.size())}) + data;
    unsigned sum = 0;
    for (const char c : reply) {
        sum += std::uint8_t(c);
    }
    reply.append(char(sum));
    return ScaleReply(FrameCoding::Escape, QByteArray(), reply);
}

ScaleReply header(char cmd, int length)
{
    return dataReply(cmd, 0, byteList({0xAA, length & 0xFF, length >> 8}));
}

} // namespace

TEST(FormReadBackTest, ALabelIsReadFormFirstThenItsExecutePart)
{
    FormReadBack read;
    EXPECT_EQ(read.Start(FormReadBack::Kind::Label, 7), byteList({6, '>', 1, 7, 0, 0, 3}));
    EXPECT_EQ(read.ReadPhase(), 1);
    EXPECT_FALSE(read.Open());

    // L = 35: reads at 0, 16 and 32 of 16, 16 and 6 bytes, then the execute header.
    const std::optional<QByteArray> queue = read.ProcessReply(header('>', 35));
    ASSERT_TRUE(queue.has_value());
    EXPECT_EQ(*queue, byteList({6, '>', 1, 7, 0, 0, 16, 6, '>', 1, 7, 16, 0, 16, 6, '>', 1, 7, 32, 0, 6,
                             6, '?', 1, 7, 0, 0, 3}));
    EXPECT_EQ(read.ReadPhase(), 2);
    EXPECT_TRUE(read.Open());

    // The object's own 3 header bytes are skipped; the rest is kept as the scale sent it.
    EXPECT_FALSE(read.ProcessReply(dataReply('>', 0, byteList({0xAA, 35, 0, '^', 'R', '1', 0x80, 0xF8, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}))));
    EXPECT_FALSE(read.ProcessReply(dataReply('>', 16, QByteArray(16, 'x'))));
    EXPECT_FALSE(read.ProcessReply(dataReply('>', 32, QByteArray(6, 'y'))));
    const std::optional<QByteArray> execute = read.ProcessReply(header('?', 2));
    ASSERT_TRUE(execute.has_value());
    EXPECT_EQ(*execute, byteList({6, '?', 1, 7, 0, 0, 5}));
    EXPECT_EQ(read.ReadPhase(), 3);
    EXPECT_FALSE(read.ProcessReply(dataReply('?', 0, byteList({0xAA, 2, 0, 'P', '1'}))));
    EXPECT_EQ(read.Bytes(), "^R1" + byteList({0x80, 0xF8}) + "abcdefgh" + QByteArray(16, 'x') + QByteArray(6, 'y') + "P1");
    // The file gets them once through DosToWin, in the code page the window hands in when the form
    // names none (MIK 0x80 = 'А').
    EXPECT_EQ(read.FileBytes(kCyrMik),
              "^R1" + byteList({0xC0, 0xB0}) + "abcdefgh" + QByteArray(16, 'x') + QByteArray(6, 'y') + "P1");
}

TEST(FormReadBackTest, NumbersAbove90ReadOnlyTheExecutePart)
{
    FormReadBack read;
    EXPECT_EQ(read.Start(FormReadBack::Kind::Label, 95), byteList({6, '?', 1, 95, 0, 0, 3}));
    EXPECT_EQ(read.ReadPhase(), 2);
    EXPECT_EQ(read.ProcessReply(header('?', 13)), byteList({6, '?', 1, 95, 0, 0, 16}));
    EXPECT_EQ(read.ReadPhase(), 3);
}

TEST(FormReadBackTest, ImagesAreKeptAsTheyAre)
{
    FormReadBack read;
    EXPECT_EQ(read.Start(FormReadBack::Kind::Image, 2), byteList({6, 'G', 1, 2, 0, 0, 3}));
    EXPECT_EQ(read.ProcessReply(header('G', 2)), byteList({6, 'G', 1, 2, 0, 0, 5}));
    read.ProcessReply(dataReply('G', 0, byteList({0xBB, 2, 0, 0x80, 0xF8})));
    EXPECT_EQ(read.Bytes(), byteList({0x80, 0xF8}));
    EXPECT_EQ(read.FileBytes(kCyrMik), byteList({0x80, 0xF8}));
}

TEST(FormReadBackTest, AHeaderWithHighByte8OrMoreQueuesNoReads)
{
    for (const int length : {0x0800, 0xFFFF}) {
        FormReadBack read;
        read.Start(FormReadBack::Kind::Label, 1);
        EXPECT_EQ(read.ProcessReply(header('>', length)), QByteArray());
        EXPECT_FALSE(read.Open());
    }
}

TEST(FormReadBackTest, RepliesThatDoNotAnswerTheReadAreRefused)
{
    struct Case {
        const char* what;
        ScaleReply reply;
    };
    const Case cases[] = {
        {"a count other than asked", dataReply('>', 0, byteList({0xAA, 0}))},
        {"another address", dataReply('>', 4, byteList({0xAA, 0, 0}))},
        {"a count past the reply", ScaleReply(FrameCoding::Escape, {}, byteList({0, '>', 0, 0, 0, 3, 0xAA, 0}))},
    };
    for (const Case& c : cases) {
        FormReadBack read;
        read.Start(FormReadBack::Kind::Label, 1);
        EXPECT_THROW(read.ProcessReply(c.reply), UserError) << c.what;
    }
    // The longest object a header can announce: 0x7FF + 3 bytes, read in 129 pieces and the
    // execute header.
    FormReadBack read;
    read.Start(FormReadBack::Kind::Label, 1);
    EXPECT_EQ(read.ProcessReply(header('>', 0x07FF))->size(), 130 * 7);
}
