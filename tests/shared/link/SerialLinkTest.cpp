#include "peers/EventLoopWait.h"
#include "peers/LinkProbe.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "shared/link/LinkTexts.h"
#include "shared/link/ScaleLink.h"
#include "shared/link/SerialTransport.h"

#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace lc;
using sim::waitUntil;

namespace {

struct SerialParts {
    explicit SerialParts(const LinkPolicy& p) : policy(p), engine(policy) {}

    LinkPolicy policy;
    ScaleLink engine;
    SerialTransport transport;
    sim::SimulatedScale scale;
};

struct SerialRig : SerialParts, sim::LinkProbe {
    explicit SerialRig(const LinkPolicy& p) : SerialParts(p), sim::LinkProbe(engine)
    {
        device = scale.openSerial();
        engine.setTransport(&transport);
        QObject::connect(&transport, &LinkTransport::frameReceived, [this](const QByteArray&) { ++replies; });
    }

    QString device;
    int replies = 0;
};

QByteArray threeWrites()
{
    return sim::memoryWriteMessage('>', 2, 0, "first ") + sim::memoryWriteMessage('>', 2, 6, "second ") +
           sim::memoryWriteMessage('>', 2, 13, QByteArray(40, '\xF5'));
}

} // namespace

TEST(SerialLinkTest, ATransferOverAPseudoTerminalInEitherCoding)
{
    for (bool escape : {true, false}) {
        SerialRig rig(sim::answeredPolicy(LinkWindow::SendZuk));
        if (rig.device.isEmpty()) {
            GTEST_SKIP() << sim::kNoPseudoTerminal;
        }
        ASSERT_EQ(rig.transport.open(rig.device, 9600, rig.policy.serialXonXoff), QString());
        rig.link.setPlatformChecked(escape);
        ASSERT_TRUE(rig.run(threeWrites()));
        EXPECT_EQ(*rig.outcome, TransferOutcome::Ready) << rig.status.toStdString();
        EXPECT_EQ(rig.scale.core().memory('>', 2), QByteArray("first second ") + QByteArray(40, '\xF5'));
        EXPECT_EQ(rig.scale.core().records().first().coding, escape ? FrameCoding::Escape : FrameCoding::Nibble);
    }
}

TEST(SerialLinkTest, AReplySplitAcrossTwoReadsIsHandledOnceAfterItsEndByte)
{
    SerialRig rig(sim::answeredPolicy(LinkWindow::ArticlesQax));
    if (rig.device.isEmpty()) {
        GTEST_SKIP() << sim::kNoPseudoTerminal;
    }
    rig.scale.setSplitSerialReplies(20);
    ASSERT_EQ(rig.transport.open(rig.device, 9600, false), QString());
    ASSERT_TRUE(rig.run(threeWrites()));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    // One reply per frame: neither half alone was taken for a reply.
    EXPECT_EQ(rig.replies, rig.scale.core().framesReceived());
    EXPECT_EQ(rig.scale.core().commands(), (QList<char>{'<', '6', '>', '>', '>', '<'}));
}

// A doubled reply's copy comes with the next frame's answer, both split on the line: each comes
// whole, its second half before the other's first, so the answer is not lost in a mix of the two.
TEST(SerialLinkTest, TwoSplitRepliesForOneFrameComeOneAfterTheOther)
{
    SerialRig rig(sim::answeredPolicy(LinkWindow::SendZuk));
    if (rig.device.isEmpty()) {
        GTEST_SKIP() << sim::kNoPseudoTerminal;
    }
    rig.scale.setSplitSerialReplies(20);
    const QByteArray memory = QByteArrayLiteral("0123456789abcdefghijklmnopqrstuv");
    rig.scale.core().setMemory('>', 3, memory);
    // Frames 1 and 2 are the reset and TransferOpen, 3 the read at 0: its copy comes ahead of the
    // answer to the read at 16.
    rig.scale.core().addFault({sim::ReplyFault::Kind::Duplicate, 3});
    QByteArray read;
    rig.link.ProcessReply = [&](const ScaleReply& reply) {
        if (reply.cmd() == '>') {
            read += reply.data();
        }
    };
    ASSERT_EQ(rig.transport.open(rig.device, 9600, rig.policy.serialXonXoff), QString());
    ASSERT_TRUE(rig.run(sim::memoryReadMessage('>', 3, 0, 16) + sim::memoryReadMessage('>', 3, 16, 16), true));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready) << rig.status.toStdString();
    EXPECT_EQ(read, memory);
    EXPECT_EQ(rig.replies, rig.scale.core().framesReceived() + 1);
}

TEST(SerialLinkTest, BytesWithoutAnEndAreRefusedNotWaitedFor)
{
    SerialRig rig(sim::badReplyPolicy(LinkWindow::SendZuk));
    if (rig.device.isEmpty()) {
        GTEST_SKIP() << sim::kNoPseudoTerminal;
    }
    rig.scale.core().queueHostileReply(QByteArray(300, 'A'));
    ASSERT_EQ(rig.transport.open(rig.device, 9600, true), QString());
    ASSERT_TRUE(rig.run(threeWrites()));
    EXPECT_EQ(*rig.outcome, TransferOutcome::BadReply);
    EXPECT_EQ(rig.status, linktext::sumError());
}

namespace {

// The terminal settings belong to the device, so a second descriptor on it sees what the link set.
std::optional<termios> settingsOf(const QString& device)
{
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    termios tio{};
    const bool read = ::tcgetattr(fd, &tio) == 0;
    ::close(fd);
    return read ? std::optional<termios>(tio) : std::nullopt;
}

} // namespace

TEST(SerialLinkTest, XonXoffIsStrictOnlyWhenThePolicyAsksForIt)
{
    for (bool xonXoff : {true, false}) {
        SerialRig rig(sim::answeredPolicy(LinkWindow::SendZuk));
        if (rig.device.isEmpty()) {
            GTEST_SKIP() << sim::kNoPseudoTerminal;
        }
        ASSERT_EQ(rig.transport.open(rig.device, 9600, xonXoff), QString());
        const std::optional<termios> tio = settingsOf(rig.device);
        ASSERT_TRUE(tio.has_value());
        EXPECT_EQ((tio->c_iflag & IXON) != 0, xonXoff);
        EXPECT_EQ((tio->c_iflag & IXOFF) != 0, xonXoff);
        // Only XON resumes held output: a scale's reply must not release it.
        EXPECT_EQ(tio->c_iflag & IXANY, 0u);
        if (xonXoff) {
            EXPECT_EQ(tio->c_cc[VSTART], 0x11);
            EXPECT_EQ(tio->c_cc[VSTOP], 0x13);
        }
    }
}

TEST(SerialLinkTest, APortThatAnotherProgramHoldsIsSaidToBeInUse)
{
    SerialRig rig(sim::answeredPolicy(LinkWindow::SendZuk));
    if (rig.device.isEmpty()) {
        GTEST_SKIP() << sim::kNoPseudoTerminal;
    }
    ASSERT_EQ(rig.transport.open(rig.device, 9600, false), QString());
    SerialTransport second;
    EXPECT_EQ(second.open(rig.device, 9600, false),
              QStringLiteral("%1 is in use by another program").arg(rig.device));
    // Once the first lets it go, the port opens.
    rig.transport.close();
    EXPECT_EQ(second.open(rig.device, 9600, false), QString());
}

namespace {

class HungUpLineTest : public ::testing::TestWithParam<LinkWindow> {};

} // namespace

// The scale's line hangs up (a cable or USB adapter pulled) while a transfer runs: what the scale
// never acknowledged is never reported done. Each window ends as its rule for a frame without an
// answer says, or at once when the port can no longer take the frame.
TEST_P(HungUpLineTest, EndsTheTransferWithoutReady)
{
    SerialRig rig(sim::testPolicy(GetParam()));
    if (rig.device.isEmpty()) {
        GTEST_SKIP() << sim::kNoPseudoTerminal;
    }
    ASSERT_EQ(rig.transport.open(rig.device, 9600, rig.policy.serialXonXoff), QString());
    rig.scale.core().dropFirst(1000); // what came before the hang-up is never answered
    rig.link.startTransfer(threeWrites(), false);
    ASSERT_TRUE(waitUntil([&] { return rig.scale.core().framesReceived() >= 1; }));
    rig.scale.hangUp();
    ASSERT_TRUE(rig.waitForEnd());
    EXPECT_TRUE(*rig.outcome == TransferOutcome::NoConnection || *rig.outcome == TransferOutcome::SendFailed)
        << rig.status.toStdString();
    EXPECT_EQ(rig.statusTone, StatusTone::Failure);
    EXPECT_FALSE(rig.statusHistory.contains(linktext::ready()));
    EXPECT_FALSE(rig.link.busy());
}

INSTANTIATE_TEST_SUITE_P(Rows, HungUpLineTest, ::testing::ValuesIn(sim::allLinkWindows()),
                         [](const auto& row) { return sim::windowClassName(row.param); });

TEST(SerialLinkTest, AMissingPortSaysSoAndSendsNothing)
{
    SerialTransport transport;
    const QString why = transport.open(QStringLiteral("/dev/nonexistent-scale-port"), 9600, false);
    EXPECT_TRUE(why.startsWith(QStringLiteral("Cannot open serial port /dev/nonexistent-scale-port"))) << why.toStdString();
    EXPECT_FALSE(transport.sendFrame("x", false).isEmpty());
}
