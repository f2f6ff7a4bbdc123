#include "peers/EventLoopWait.h"
#include "peers/FaultRows.h"
#include "peers/LinkProbe.h"
#include "peers/SimScaleCore.h"
#include "peers/TestLinkPolicy.h"
#include "shared/core/UserError.h"
#include "shared/link/LinkTexts.h"
#include "shared/link/MemoryTransport.h"
#include "shared/link/ScaleLink.h"
#include "shared/link/ScaleMessage.h"
#include "support/CaseNames.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

using namespace lc;
using sim::waitUntil;

namespace {

// One link window's engine over memory, answered by the simulated scale.
struct EngineParts {
    explicit EngineParts(const LinkPolicy& p) : policy(p), engine(p) {}

    LinkPolicy policy;
    ScaleLink engine;
    MemoryTransport transport;
    sim::SimScaleCore scale;
    bool answering = true;
};

struct Rig : EngineParts, sim::LinkProbe {
    explicit Rig(const LinkPolicy& p) : EngineParts(p), sim::LinkProbe(engine)
    {
        engine.setTransport(&transport);
        transport.setResponder([this](const QByteArray& frame) -> std::optional<QByteArray> {
            if (answering) {
                send(scale.handleFrame(frame));
            }
            return std::nullopt;
        });
    }

    // Whatever the scale sends, a copy or a late answer too, comes through the event loop in the
    // scale's order, as a port would deliver it.
    void send(const QList<sim::SimAnswer>& answers)
    {
        for (const sim::SimAnswer& answer : answers) {
            QTimer::singleShot(answer.delayMs, &transport, [this, raw = answer.frame] { transport.deliver(raw); });
        }
    }

    // Runs a row of a fault table on a transfer of these messages.
    std::string runRow(const QList<sim::ReplyFault>& faults, const QByteArray& messages, bool readRequested)
    {
        return sim::runFaultRow(
            scale, [this](const QList<sim::SimAnswer>& answers) { send(answers); }, link, faults,
            [&] { return run(messages, readRequested); });
    }
};

QByteArray writeMessage(char cmd, std::uint8_t slot, std::uint16_t offset, const QByteArray& data)
{
    return sim::memoryWriteMessage(cmd, slot, offset, data);
}

QByteArray twoWrites()
{
    return writeMessage('G', 1, 0, QByteArrayLiteral("abc")) + writeMessage('G', 1, 3, QByteArrayLiteral("def"));
}

QList<char> wrapped(const LinkPolicy& policy, QList<char> inner)
{
    QList<char> out;
    if (policy.wrapper == TransferWrapper::ResetFirst) {
        out.append('<');
    }
    out.append('6');
    out.append(inner);
    out.append('<');
    return out;
}

FrameCoding expectedCoding(const LinkPolicy& policy)
{
    if (policy.coding == CodingRule::NibbleOnly ||
        (policy.coding == CodingRule::ByPlatformCheck && !policy.platformCheckedInitially)) {
        return FrameCoding::Nibble;
    }
    return FrameCoding::Escape;
}

// Sends of one frame before "No connection ...".
int sendsBeforeGivingUp(const LinkPolicy& policy)
{
    return policy.maxSends * (policy.nibbleFallback ? 2 : 1);
}

// While the first frame is out and the scale keeps quiet, what arrives changes nothing; the real
// answer, once the scale gives it, still completes the transfer.
void expectNoAnswerBeforeTheAnswer(Rig& rig, const QByteArrayList& noAnswers)
{
    const QByteArray queueBefore = rig.link.MessageQueue();
    for (const QByteArray& raw : noAnswers) {
        rig.transport.deliver(raw);
    }
    EXPECT_EQ(rig.link.MessageQueue(), queueBefore);
    EXPECT_TRUE(rig.link.busy());
    rig.answering = true;
    rig.transport.deliver(rig.scale.handleFrame(rig.transport.sentFrames().first()).value(0).frame);
    EXPECT_TRUE(rig.waitForEnd());
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
}

class EveryWindowTest : public ::testing::TestWithParam<LinkWindow> {
protected:
    LinkPolicy policy() const { return sim::testPolicy(GetParam()); }
};

} // namespace

TEST_P(EveryWindowTest, FramesGoInOrderInsideTheWrapperAndEndReady)
{
    Rig rig(policy());
    ASSERT_TRUE(rig.run(twoWrites()));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    EXPECT_EQ(rig.scale.commands(), wrapped(rig.policy, {'G', 'G'}));
    for (const sim::SimRecord& r : rig.scale.records()) {
        EXPECT_EQ(r.coding, expectedCoding(rig.policy));
    }
    EXPECT_EQ(rig.scale.memory('G', 1), QByteArrayLiteral("abcdef"));
    EXPECT_EQ(rig.scale.badFrames(), 0);
    EXPECT_EQ(rig.status, linktext::ready());
    EXPECT_EQ(rig.statusTone, StatusTone::Info);
    EXPECT_EQ(rig.progress.last(), 100);
    EXPECT_FALSE(rig.gaugeVisible);
    EXPECT_TRUE(rig.buttonsEnabled);
    EXPECT_FALSE(rig.link.busy());
    // The wrapper's replies come before QueueTotal's bytes are used, so the gauge starts at 0.
    EXPECT_EQ(rig.progress.first(), 0);
    for (qsizetype i = 1; i < rig.progress.size(); ++i) {
        EXPECT_GE(rig.progress[i], rig.progress[i - 1]);
    }
}

TEST_P(EveryWindowTest, TheFrameAfterTransferOpenWaitsForThePause)
{
    Rig rig(policy());
    ASSERT_TRUE(rig.run(twoWrites()));
    const qsizetype openIndex = rig.policy.wrapper == TransferWrapper::ResetFirst ? 1 : 0;
    ASSERT_GT(rig.sendTimes.size(), openIndex + 1);
    EXPECT_GE(rig.sendTimes[openIndex + 1] - rig.sendTimes[openIndex], rig.policy.timings.pauseAfterOpen);
}

TEST_P(EveryWindowTest, ATimeOutEndsWithNoConnectionAndALateReplyIsIgnored)
{
    Rig rig(policy());
    rig.answering = false;
    ASSERT_TRUE(rig.run(twoWrites()));
    EXPECT_EQ(*rig.outcome, TransferOutcome::NoConnection);
    EXPECT_EQ(rig.status, linktext::noConnection());
    EXPECT_EQ(rig.statusTone, StatusTone::Failure);
    EXPECT_EQ(rig.transport.sentFrames().size(), sendsBeforeGivingUp(rig.policy));
    EXPECT_TRUE(rig.link.transferStopped());
    EXPECT_FALSE(rig.gaugeVisible);
    EXPECT_TRUE(rig.buttonsEnabled);
    // The queue keeps its messages for the next command.
    EXPECT_EQ(firstMessageSize(rig.link.MessageQueue()), 2);

    // The scale wakes up and answers the first frame after all.
    const QByteArray queueBefore = rig.link.MessageQueue();
    const QList<sim::SimAnswer> late = rig.scale.handleFrame(rig.transport.sentFrames().first());
    ASSERT_EQ(late.size(), 1);
    rig.transport.deliver(late.first().frame);
    EXPECT_EQ(rig.link.MessageQueue(), queueBefore);
    EXPECT_EQ(rig.status, linktext::noConnection());
    EXPECT_FALSE(rig.link.busy());
}

TEST_P(EveryWindowTest, ARefusalShowsErrorAndTheFailureStaysVisible)
{
    Rig rig(policy());
    rig.scale.refuse('G', 7);
    ASSERT_TRUE(rig.run(twoWrites()));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Refused);
    EXPECT_EQ(rig.statusTone, StatusTone::Failure);
    EXPECT_FALSE(rig.gaugeVisible);
    EXPECT_TRUE(rig.buttonsEnabled);
    EXPECT_TRUE(rig.link.MessageQueue().isEmpty());
    QList<char> expected = wrapped(rig.policy, {'G'});
    if (rig.policy.refusal == RefusalRule::CloseWithCode) {
        // The transfer is closed, and "Ready ..." does not hide the refusal.
        EXPECT_EQ(rig.status, linktext::error() + QStringLiteral("7"));
        EXPECT_FALSE(rig.statusHistory.contains(linktext::ready()));
    } else {
        expected.removeLast();
        EXPECT_EQ(rig.status, linktext::error());
        EXPECT_TRUE(rig.link.transferStopped());
    }
    EXPECT_EQ(rig.scale.commands(), expected);
}

// A scale that sums its own way: every reply comes with the same wrong sum. Where the window ends
// a transfer on a bad sum, that is "CKS Error ..."; elsewhere a bad sum counts as no reply, the
// frame is sent again, and the bytes that answer three of its sends alike are taken.
TEST_P(EveryWindowTest, EveryReplyWithTheSameWrongSum)
{
    Rig rig(policy());
    rig.scale.setCorruptSums(true);
    ASSERT_TRUE(rig.run(twoWrites()));
    if (rig.policy.badSum == BadSumRule::EndTransfer) {
        EXPECT_EQ(*rig.outcome, TransferOutcome::SumError);
        EXPECT_EQ(rig.status, linktext::sumError());
        EXPECT_EQ(rig.transport.sentFrames().size(), 1);
        return;
    }
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    EXPECT_EQ(rig.scale.memory('G', 1), QByteArrayLiteral("abcdef"));
    EXPECT_EQ(rig.transport.sentFrames().size(), 3 * wrapped(rig.policy, {'G', 'G'}).size());
}

namespace {

// What goes wrong with the answer to the first of two memory reads, and what the line does after.
struct GarbledReadCase {
    const char* name;
    QList<sim::ReplyFault::Kind> after; // the answers to the sends after the first, in turn
    int sends; // of the first read, where a bad sum counts as no reply
};

void PrintTo(const GarbledReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class GarbledReadTest : public ::testing::TestWithParam<std::tuple<LinkWindow, GarbledReadCase>> {};

} // namespace

// Noise on the line garbles a data byte of a read's answer and leaves the sum as it was. Where the
// window ends a transfer on a bad sum, that is "CKS Error ...", and a copy that comes after the end
// changes nothing. In every other window, also those that otherwise send a frame once, the answer
// counts as not received and the read is sent again: noise costs one resend. When the line
// delivers the garbled answer twice, its copy late while the resend's own answer is lost or late,
// the two alike are still no scale's own way of summing: the read goes a third time, and the data
// read is the scale's.
TEST_P(GarbledReadTest, EndsWithTheScalesDataOrCksError)
{
    const auto& [window, c] = GetParam();
    Rig rig(sim::testPolicy(window));
    rig.scale.setMemory('G', 2, QByteArrayLiteral("01234567"));
    const int firstRead = rig.policy.wrapper == TransferWrapper::ResetFirst ? 3 : 2;
    QList<sim::ReplyFault> faults{
        {c.after.isEmpty() ? sim::ReplyFault::Kind::LineNoise : sim::ReplyFault::Kind::GarbledTwice, firstRead, 0, 6}};
    for (int k = 0; k < c.after.size(); ++k) {
        faults.append({c.after[k], firstRead + 1 + k});
    }
    QByteArray read;
    rig.link.ProcessReply = [&](const ScaleReply& reply) {
        if (reply.cmd() == 'G') {
            read += reply.data();
        }
    };
    ASSERT_EQ(rig.runRow(faults, sim::memoryReadMessage('G', 2, 0, 4) + sim::memoryReadMessage('G', 2, 4, 4), true), "");
    if (rig.policy.badSum == BadSumRule::EndTransfer) {
        EXPECT_EQ(*rig.outcome, TransferOutcome::SumError);
        EXPECT_EQ(rig.status, linktext::sumError());
        EXPECT_TRUE(read.isEmpty());
        return;
    }
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready) << rig.status.toStdString();
    EXPECT_EQ(read, QByteArrayLiteral("01234567"));
    EXPECT_EQ(rig.scale.commands().count('G'), c.sends + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GarbledReadTest,
    ::testing::Combine(::testing::ValuesIn(sim::allLinkWindows()),
                       ::testing::Values(GarbledReadCase{"garbled", {}, 2},
                                         GarbledReadCase{"garbledTwiceResendLost", {sim::ReplyFault::Kind::Drop}, 3},
                                         GarbledReadCase{"garbledTwiceResendLate", {sim::ReplyFault::Kind::Late}, 3})),
    [](const auto& row) {
        return sim::windowClassName(std::get<0>(row.param)) + "_" + std::get<1>(row.param).name;
    });

// Something that is no reply at all is dropped; when nothing good follows, the failure says a bad
// reply came rather than none where the window tests sums, and "No connection ..." where it knows
// no sums (a dropped oversized datagram is no reply). Windows that send again recover with the
// next send.
TEST_P(EveryWindowTest, HostileRepliesAreRefusedNeverThrown)
{
    const QList<QByteArray> hostile = {QByteArray(300, 0x44), QByteArray("\x04\x0D\x14\x10\x03", 5),
                                       QByteArray("\x02\x40\x50\x03", 4), QByteArray("\x03", 1)};
    for (const QByteArray& raw : hostile) {
        Rig rig(policy());
        rig.scale.queueHostileReply(raw);
        ASSERT_TRUE(rig.run(twoWrites()));
        if (rig.policy.maxSends > 1) {
            EXPECT_EQ(*rig.outcome, TransferOutcome::Ready) << raw.toHex().toStdString();
            EXPECT_EQ(rig.transport.sentFrames().size(), 1 + 5);
        } else if (rig.policy.badSum == BadSumRule::EndTransfer) {
            EXPECT_EQ(*rig.outcome, TransferOutcome::BadReply) << raw.toHex().toStdString();
            EXPECT_EQ(rig.status, linktext::sumError());
            EXPECT_EQ(rig.transport.sentFrames().size(), 1);
        } else {
            EXPECT_EQ(*rig.outcome, TransferOutcome::NoConnection) << raw.toHex().toStdString();
            EXPECT_EQ(rig.status, linktext::noConnection());
            EXPECT_EQ(rig.transport.sentFrames().size(), 1);
        }
        EXPECT_FALSE(rig.link.busy());
    }
}

TEST_P(EveryWindowTest, AReplyToAnotherCommandDoesNotShiftTheQueue)
{
    Rig rig(policy());
    rig.answering = false;
    rig.link.startTransfer(twoWrites(), false);
    ASSERT_EQ(rig.transport.sentFrames().size(), 1);
    // A late duplicate answering 'G' while the first wrapper message is out.
    sim::SimScaleCore other;
    const QList<sim::SimAnswer> stray =
        other.handleFrame(encodeFrame(expectedCoding(rig.policy), 0, writeMessage('G', 1, 0, "x")));
    ASSERT_EQ(stray.size(), 1);
    expectNoAnswerBeforeTheAnswer(rig, {stray.first().frame});
}

TEST_P(EveryWindowTest, ReadRepliesReachTheHook)
{
    Rig rig(policy());
    rig.scale.setMemory('G', 2, QByteArrayLiteral("0123456789"));
    QList<QByteArray> data;
    rig.link.ProcessReply = [&](const ScaleReply& reply) {
        if (reply.cmd() == 'G') {
            data.append(reply.data());
        }
    };
    const QByteArray read = sim::memoryReadMessage('G', 2, 4, 3);
    ASSERT_TRUE(rig.run(read, true));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    EXPECT_EQ(data, QList<QByteArray>{QByteArrayLiteral("456")});
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryWindowTest,
                         ::testing::ValuesIn(sim::allLinkWindows()),
                         [](const auto& row) { return sim::windowClassName(row.param); });

TEST(ScaleLinkResendTest, TheArticleEditorSurvivesThreeLostFrames)
{
    for (LinkWindow w : {LinkWindow::ArticlesZukJov, LinkWindow::ArticlesQax}) {
        Rig rig(sim::testPolicy(w));
        rig.scale.dropFirst(3);
        ASSERT_TRUE(rig.run(twoWrites()));
        EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
        EXPECT_EQ(rig.transport.sentFrames().size(), 3 + 5);
        EXPECT_FALSE(rig.link.nibbleMode());
    }
}

// A write is answered late, after it has gone again and the second send's answer came; the frame
// after it is lost on the line. The late answer echoes nothing but its letter, so it must not stand
// for the lost frame's: that frame is sent again and lands.
TEST(ScaleLinkResendTest, ALateAcknowledgementDoesNotStandForTheNextFrame)
{
    for (LinkWindow w : {LinkWindow::ArticlesZukJov, LinkWindow::ArticlesQax}) {
        LinkPolicy policy = sim::testPolicy(w);
        policy.timings.replyTimeout = 400;
        Rig rig(policy);
        // Frames 1 and 2 are the opening reset and TransferOpen, 3 the first write and 4 its
        // resend; 5 is the second write.
        ASSERT_EQ(rig.runRow({{sim::ReplyFault::Kind::Late, 3}, {sim::ReplyFault::Kind::Drop, 5}}, twoWrites(), false),
                  "");
        EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
        EXPECT_EQ(rig.scale.memory('G', 1), QByteArrayLiteral("abcdef"));
        EXPECT_EQ(rig.scale.commands(), wrapped(policy, {'G', 'G', 'G', 'G'}));
    }
}

// Line noise may reach a reply and then the line may deliver it twice: the copies are alike, yet
// they answer one send, and a scale's own way of summing would show in the answers to two.
TEST(ScaleLinkResendTest, ANoisyReplyDeliveredTwiceIsStillNoReply)
{
    Rig rig(sim::answeredPolicy(LinkWindow::ArticlesQax));
    rig.answering = false;
    rig.link.startTransfer(twoWrites(), false);
    ASSERT_EQ(rig.transport.sentFrames().size(), 1);
    sim::SimScaleCore noisy;
    noisy.addFault({sim::ReplyFault::Kind::LineNoise, 1, 0, 2}); // status 1, a refusal
    const QList<sim::SimAnswer> garbled = noisy.handleFrame(rig.transport.sentFrames().first());
    ASSERT_EQ(garbled.size(), 1);
    expectNoAnswerBeforeTheAnswer(rig, {garbled.first().frame, garbled.first().frame});
    EXPECT_EQ(rig.scale.memory('G', 1), QByteArrayLiteral("abcdef"));
}

TEST(ScaleLinkResendTest, ZukJovTriesFiveEscapeThenFiveNibbleFrames)
{
    Rig rig(sim::testPolicy(LinkWindow::ArticlesZukJov));
    int fallbacks = 0;
    rig.link.onNibbleFallback = [&] { ++fallbacks; };
    rig.answering = false;
    ASSERT_TRUE(rig.run(twoWrites()));
    EXPECT_EQ(*rig.outcome, TransferOutcome::NoConnection);
    ASSERT_EQ(rig.transport.sentFrames().size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(rig.transport.sentFrames()[i][0], i < 5 ? frame::kEscapeStart : frame::kNibbleStart) << i;
    }
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(rig.status, linktext::noConnection());
}

TEST(ScaleLinkResendTest, AnOldScaleAnswersTheNibbleFramesAfterTheFallback)
{
    Rig rig(sim::testPolicy(LinkWindow::ArticlesZukJov));
    rig.scale.dropFirst(5);
    ASSERT_TRUE(rig.run(twoWrites()));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    EXPECT_TRUE(rig.link.nibbleMode());
    EXPECT_EQ(rig.scale.records().last().coding, FrameCoding::Nibble);
}

TEST(ScaleLinkEngineTest, SendDialogTellsTheConnectingAddressOnlyWhereTheWindowDoes)
{
    Rig rig(sim::testPolicy(LinkWindow::ArticlesZukJov));
    rig.link.setScaleNumber(12);
    ASSERT_TRUE(rig.run(twoWrites()));
    EXPECT_TRUE(rig.statusHistory.contains(QStringLiteral("Connect to 18 ...")));
    Rig plain(sim::testPolicy(LinkWindow::SendZuk));
    ASSERT_TRUE(plain.run(twoWrites()));
    EXPECT_EQ(plain.statusHistory, QStringList{linktext::ready()});
}

TEST(ScaleLinkEngineTest, AQueueLongerThan65535BytesKeepsAnHonestGauge)
{
    LinkPolicy policy = sim::testPolicy(LinkWindow::TotalsJovQax);
    policy.timings.pauseAfterOpen = 0;
    Rig rig(policy);
    QByteArray messages;
    for (int i = 0; messages.size() <= 70000; ++i) {
        messages += writeMessage('G', 3, static_cast<std::uint16_t>(i * 240), QByteArray(240, 'x'));
    }
    ASSERT_TRUE(rig.run(messages));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    EXPECT_EQ(rig.link.QueueTotal(), messages.size());
    for (qsizetype i = 1; i < rig.progress.size(); ++i) {
        ASSERT_GE(rig.progress[i], rig.progress[i - 1]);
        ASSERT_LE(rig.progress[i], 100);
    }
    EXPECT_EQ(rig.progress.last(), 100);
}

TEST(ScaleLinkEngineTest, AMessageTooLongForNibbleCodingIsRefusedBeforeAnythingIsSent)
{
    Rig rig(sim::testPolicy(LinkWindow::TotalsZuk));
    EXPECT_THROW(rig.link.startTransfer(scaleMessage('G', QByteArray(130, 'x')), false), RangeError);
    EXPECT_TRUE(rig.transport.sentFrames().isEmpty());
    EXPECT_THROW(rig.link.startTransfer(QByteArray("\x05G", 2), false), RangeError);
}

TEST(ScaleLinkEngineTest, EscapeFramesFlushThePortWhereThePolicySays)
{
    Rig rig(sim::testPolicy(LinkWindow::SendZuk));
    ASSERT_TRUE(rig.run(twoWrites()));
    EXPECT_EQ(rig.transport.flushes(), rig.transport.sentFrames().size());
    rig.link.setPlatformChecked(false);
    rig.transport.clear();
    ASSERT_TRUE(rig.run(twoWrites()));
    EXPECT_EQ(rig.transport.flushes(), 0);
}

TEST(ScaleLinkEngineTest, StopRequestEndsAtTheNextAcceptedReply)
{
    Rig rig(sim::testPolicy(LinkWindow::ArticlesQax));
    rig.link.ProcessReply = [](const ScaleReply&) {};
    rig.link.startTransfer(twoWrites(), false);
    rig.link.requestStop();
    ASSERT_TRUE(rig.waitForEnd());
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    EXPECT_EQ(rig.scale.commands(), QList<char>{'<'});
}

TEST(ScaleLinkEngineTest, ARefusalTheWindowExcusesGoesOn)
{
    Rig rig(sim::testPolicy(LinkWindow::ArticlesZukJov));
    rig.scale.refuse('H', 1);
    bool warned = false;
    rig.link.onRefusal = [&](const ScaleReply&, char cmd) { return warned = cmd == 'H'; };
    ASSERT_TRUE(rig.run(scaleMessage('H') + twoWrites(), true));
    EXPECT_TRUE(warned);
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    EXPECT_EQ(rig.scale.commands(), wrapped(rig.policy, {'H', 'G', 'G'}));
}

TEST(ScaleLinkEngineTest, ASendFailureIsShownAndStopsTheTransfer)
{
    Rig rig(sim::testPolicy(LinkWindow::SendZuk));
    rig.transport.setSendFailure(QStringLiteral("port closed"));
    rig.link.startTransfer(twoWrites(), false);
    ASSERT_TRUE(rig.outcome.has_value());
    EXPECT_EQ(*rig.outcome, TransferOutcome::SendFailed);
    EXPECT_EQ(rig.status, QStringLiteral("port closed"));
    EXPECT_FALSE(rig.link.busy());
}

TEST(ScaleLinkEngineTest, AReadThatRebuildsItsQueueFromTheHeaderReply)
{
    // The send dialog's read: the header first, opened but not closed; the header's reply gives
    // the length, the hook queues the data reads and closes the transfer itself.
    Rig rig(sim::testPolicy(LinkWindow::SendZuk));
    rig.scale.setMemory('>', 5, QByteArray("\x07\x00\x00", 3) + QByteArray("FORM"));
    QByteArray received;
    rig.link.ProcessReply = [&](const ScaleReply& reply) {
        if (reply.cmd() != '>') {
            return;
        }
        const QByteArray data = reply.data();
        if (reply.dataAddress() == 0 && data.size() == 3) {
            rig.link.MessageQueue() = sim::memoryReadMessage('>', 5, 3, 2) + sim::memoryReadMessage('>', 5, 5, 2);
            rig.link.SendPayload(2);
            return;
        }
        received += data;
    };
    ASSERT_TRUE(rig.run(sim::memoryReadMessage('>', 5, 0, 3), true, 1));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    EXPECT_EQ(received, QByteArray("FORM"));
    EXPECT_EQ(rig.scale.commands(), (QList<char>{'<', '6', '>', '>', '>', '<'}));
}

TEST(ScaleLinkEngineTest, AReplyTheWindowCannotUseEndsTheTransferVisibly)
{
    Rig rig(sim::testPolicy(LinkWindow::Abbreviations));
    rig.link.ProcessReply = [](const ScaleReply& reply) { (void)reply.data(); };
    ASSERT_TRUE(rig.run(scaleMessage('E', QByteArray(1, '\x01')), true));
    EXPECT_EQ(*rig.outcome, TransferOutcome::BadReply);
    EXPECT_EQ(rig.statusTone, StatusTone::Failure);
    // The user is told which reply could not be used.
    EXPECT_TRUE(rig.status.startsWith(QStringLiteral("The scale's reply 'E' needs"))) << rig.status.toStdString();
    EXPECT_FALSE(rig.link.busy());
}

// What the engine makes of each kind of reply to one outstanding message (no wrapper), in the send
// dialog's row: sums tested, a read accepted from seven decoded bytes whatever its status.
struct EngineReplyCase {
    const char* name;
    FrameCoding coding;
    bool read;
    QByteArray reply; // the decoded bytes after the address, sum added by the coder
    bool corruptSum;
    std::optional<TransferOutcome> outcome; // none: still waiting
    const char* status;
};

class EngineReplyTableTest : public ::testing::TestWithParam<EngineReplyCase> {};

TEST_P(EngineReplyTableTest, Outcome)
{
    const EngineReplyCase& c = GetParam();
    Rig rig(sim::testPolicy(LinkWindow::SendZuk));
    rig.answering = false;
    rig.link.setPlatformChecked(c.coding == FrameCoding::Escape);
    rig.link.recomputeCoding();
    rig.link.setReadRequested(c.read);
    rig.link.MessageQueue() = scaleMessage('A', QByteArray(1, '\x01'));
    rig.link.SendPayload(0);
    ASSERT_EQ(rig.transport.sentFrames().size(), 1);

    QByteArray raw = c.reply.isEmpty() ? QByteArray("\x04\x0D\x14\x55\x10\x4A\x03", 7)
                                       : encodeFrame(c.coding, 0, scaleMessage(c.reply[0], c.reply.mid(1)));
    if (c.corruptSum) {
        raw[raw.size() - 2] = static_cast<char>(raw[raw.size() - 2] ^ 0x01);
    }
    rig.transport.deliver(raw);
    if (c.outcome) {
        rig.waitForEnd(); // "Ready ..." follows the dialog's short pause
    }
    EXPECT_EQ(rig.outcome, c.outcome);
    EXPECT_EQ(rig.link.busy(), !c.outcome.has_value() || rig.transport.sentFrames().size() > 1);
    if (c.status) {
        EXPECT_EQ(rig.status, QString::fromUtf8(c.status));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, EngineReplyTableTest,
    ::testing::Values(
        EngineReplyCase{"accepted", FrameCoding::Escape, false, QByteArray("A\0", 2), false, TransferOutcome::Ready,
                        "Ready ..."},
        EngineReplyCase{"badSum", FrameCoding::Escape, false, QByteArray("A\0", 2), true, TransferOutcome::SumError,
                        "CKS Error ..."},
        // The refusal closes the transfer first; the outcome comes with the close's reply.
        EngineReplyCase{"refused", FrameCoding::Escape, false, QByteArray("A\x05", 2), false, std::nullopt,
                        "Error ...5"},
        // Seven decoded bytes with the address and the sum: a read whatever the status says.
        EngineReplyCase{"longRead", FrameCoding::Escape, true, QByteArray("A\x05\x01\x02\x03", 5), false,
                        TransferOutcome::Ready, "Ready ..."},
        EngineReplyCase{"shortRead", FrameCoding::Escape, true, QByteArray("A\x05\x01\x02", 4), false, std::nullopt,
                        "Error ...5"},
        EngineReplyCase{"otherCommand", FrameCoding::Escape, false, QByteArray("B\0", 2), false, std::nullopt, nullptr},
        EngineReplyCase{"malformed", FrameCoding::Escape, false, QByteArray(), false, TransferOutcome::BadReply,
                        "CKS Error ..."},
        EngineReplyCase{"nibbleAccepted", FrameCoding::Nibble, false, QByteArray("A\0", 2), false,
                        TransferOutcome::Ready, "Ready ..."},
        EngineReplyCase{"nibbleLongRead", FrameCoding::Nibble, true, QByteArray("A\x05\x01\x02", 4), false,
                        TransferOutcome::Ready, "Ready ..."},
        EngineReplyCase{"nibbleShortRead", FrameCoding::Nibble, true, QByteArray("A\x05", 2), false, std::nullopt,
                        "Error ...5"},
        EngineReplyCase{"nibbleBadSum", FrameCoding::Nibble, false, QByteArray("A\0", 2), true,
                        TransferOutcome::SumError, "CKS Error ..."}),
    lc::testing::RowName{});

TEST(ScaleLinkEngineTest, ANewTransferIsNotEndedByThePauseOfTheLastOne)
{
    // The pause is long enough that no stall of a loaded machine lets it run out before the new
    // transfer starts, and the new transfer waits for its reply twice as long, so a pause left
    // running would always end it first.
    LinkPolicy policy = sim::testPolicy(LinkWindow::SendZuk);
    policy.timings.readyPause = 1000;
    policy.timings.replyTimeout = 2 * policy.timings.readyPause;
    Rig rig(policy);
    rig.link.startTransfer(twoWrites(), false);
    ASSERT_TRUE(waitUntil([&] { return rig.transport.sentFrames().size() == 5; }));
    // The last reply is in and the pause before "Ready ..." runs; a new command starts now.
    ASSERT_TRUE(waitUntil([&] { return !rig.gaugeVisible; }));
    rig.answering = false;
    rig.link.startTransfer(twoWrites(), false);
    ASSERT_TRUE(rig.waitForEnd());
    EXPECT_EQ(*rig.outcome, TransferOutcome::NoConnection);
    EXPECT_FALSE(rig.statusHistory.contains(linktext::ready()));
}

TEST(ScaleLinkEngineTest, TheTimeOutCountsFromTheFrameThatWaits)
{
    // The first write is answered late, though well within the time-out; the second is never
    // answered. Its time-out runs from when it went out, not from the frame before it.
    LinkPolicy policy = sim::testPolicy(LinkWindow::SendZuk);
    policy.timings.replyTimeout = 1000;
    Rig rig(policy);
    const int timeout = policy.timings.replyTimeout;
    // Frames 1 and 2 are the opening reset and TransferOpen.
    rig.scale.addFault({sim::ReplyFault::Kind::Slow, 3, timeout / 2});
    rig.scale.addFault({sim::ReplyFault::Kind::Drop, 4});
    qint64 endedAt = -1;
    QObject::connect(&rig.link, &ScaleLink::transferEnded, [&] { endedAt = rig.clock.elapsed(); });
    ASSERT_TRUE(rig.run(twoWrites()));
    EXPECT_EQ(*rig.outcome, TransferOutcome::NoConnection);
    ASSERT_EQ(rig.sendTimes.size(), 4);
    // Counted from the frame before, it would end half a time-out sooner. The bound leaves room for
    // what a loaded machine puts between starting the timer and sending the frame, and for a timer
    // that ends a little early.
    EXPECT_GE(endedAt - rig.sendTimes[3], timeout * 9 / 10);
}

TEST(ScaleLinkEngineTest, ADamagedReplyIsACksErrorAtOnceNotALostOne)
{
    // The scale's answer to the opening reset, its command byte damaged on the way: the sum no
    // longer fits, and the transfer ends without waiting for the time-out.
    Rig rig(sim::answeredPolicy(LinkWindow::SendZuk));
    rig.answering = false;
    rig.link.startTransfer(twoWrites(), false);
    ASSERT_EQ(rig.transport.sentFrames().size(), 1);
    QByteArray damaged = encodeFrame(FrameCoding::Escape, 0, scaleMessage('<', QByteArray(1, '\0')));
    ASSERT_EQ(damaged[3], '<' + 20); // 04 0D, the address, then Cmd, each 20 above its value
    damaged[3] = char('=' + 20);
    rig.transport.deliver(damaged);
    ASSERT_TRUE(rig.outcome.has_value());
    EXPECT_EQ(*rig.outcome, TransferOutcome::SumError);
    EXPECT_EQ(rig.status, linktext::sumError());
    EXPECT_FALSE(rig.link.busy());
}

TEST(ScaleLinkEngineTest, AReplySentTwiceDoesNotShiftTheReads)
{
    // Every answer arrives twice: the second copy comes while the next read with the same letter
    // is out, and carries the address and count of the read before.
    Rig rig(sim::answeredPolicy(LinkWindow::SendZuk));
    QByteArray memory;
    for (int i = 0; i < 64; ++i) {
        memory += char(i);
    }
    rig.scale.setMemory('>', 3, memory);
    rig.transport.setResponder([&](const QByteArray& frame) -> std::optional<QByteArray> {
        const QList<sim::SimAnswer> answers = rig.scale.handleFrame(frame);
        if (answers.isEmpty()) {
            return std::nullopt;
        }
        QTimer::singleShot(0, &rig.transport, [&rig, raw = answers.first().frame] { rig.transport.deliver(raw); });
        return answers.first().frame;
    });
    QList<std::uint16_t> addresses;
    QByteArray read;
    rig.link.ProcessReply = [&](const ScaleReply& reply) {
        if (reply.cmd() == '>') {
            addresses.append(reply.dataAddress());
            read += reply.data();
        }
    };
    QByteArray reads;
    for (std::uint16_t offset : {0, 16, 32, 48}) {
        reads += sim::memoryReadMessage('>', 3, offset, 16);
    }
    ASSERT_TRUE(rig.run(reads, true));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    EXPECT_EQ(addresses, (QList<std::uint16_t>{0, 16, 32, 48}));
    EXPECT_EQ(read, memory);
}

TEST(ScaleLinkEngineTest, ATransferWithNothingAfterTheOpeningEnds)
{
    for (const std::uint8_t flags : {0, 1, 3}) {
        Rig rig(sim::answeredPolicy(LinkWindow::SendZuk));
        ASSERT_TRUE(rig.run(QByteArray(), false, flags)) << int(flags);
        EXPECT_EQ(*rig.outcome, TransferOutcome::Ready) << int(flags);
        EXPECT_TRUE(rig.buttonsEnabled) << int(flags);
        EXPECT_EQ(rig.status, linktext::ready());
    }
}

// One reply of a run of memory reads goes wrong. The transfer ends either with every byte read and
// in its place, or with a failure and only the bytes before the fault read: never "Ready ..." with
// a read missing or shifted. A window that sends again recovers from a lost, late, stray or garbled
// reply; the send dialog ends at a garbled one with "CKS Error ...". A reply that answers the read
// but does not fit ends the transfer, naming the reply.
struct ReadFaultCase {
    const char* name;
    sim::ReplyFault::Kind kind;
    qsizetype byte;
    TransferOutcome once;    // the send dialog: one send per frame
    TransferOutcome resent;  // the QAX article editor: five sends per frame
    const char* failure;     // the status of a reply that does not fit
    // The answer to the read after the faulty one's second send is lost, so that read is still
    // awaited when a late answer comes.
    bool nextReadLost = false;
};

void PrintTo(const ReadFaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadFaultTest : public ::testing::TestWithParam<ReadFaultCase> {};

TEST_P(ReadFaultTest, EndsWholeOrTellsWhy)
{
    const ReadFaultCase& c = GetParam();
    for (const LinkWindow window : {LinkWindow::SendZuk, LinkWindow::ArticlesQax}) {
        // A lost read is waited for this long; an answer that comes is in long before it.
        LinkPolicy policy = sim::testPolicy(window);
        policy.timings.replyTimeout = 400;
        Rig rig(policy);
        QByteArray memory;
        for (int i = 0; i < 64; ++i) {
            memory += char(0x40 + i);
        }
        rig.scale.setMemory('>', 3, memory);
        QByteArray reads;
        for (std::uint16_t offset : {0, 16, 32, 48}) {
            reads += sim::memoryReadMessage('>', 3, offset, 16);
        }
        // Frames 1 and 2 are the opening reset and TransferOpen; frame 4 is the read at 16. A
        // doubled answer's copy comes with the read at 32 (frame 5), while that read is awaited. A
        // late one comes after the answer to the read at 16 sent again (frame 5), while the read
        // at 32 (frame 6) is awaited; in the send dialog, which sends the read once, when the
        // transfer has ended "No connection ...".
        QList<sim::ReplyFault> faults{{c.kind, 4, 0, c.byte}};
        if (c.nextReadLost) {
            faults.append({sim::ReplyFault::Kind::Drop, 6});
        }
        QByteArray read;
        rig.link.ProcessReply = [&](const ScaleReply& reply) {
            if (reply.cmd() == '>') {
                EXPECT_EQ(reply.dataAddress(), read.size());
                read += reply.data();
            }
        };
        ASSERT_EQ(rig.runRow(faults, reads, true), "") << sim::windowClassName(window);
        const TransferOutcome expected = window == LinkWindow::SendZuk ? c.once : c.resent;
        EXPECT_EQ(*rig.outcome, expected) << rig.status.toStdString();
        if (expected == TransferOutcome::Ready) {
            EXPECT_EQ(read, memory);
            EXPECT_EQ(rig.status, linktext::ready());
        } else {
            EXPECT_EQ(read, memory.first(16)) << "only the read before the fault";
            EXPECT_FALSE(rig.statusHistory.contains(linktext::ready()));
        }
        if (c.failure) {
            EXPECT_EQ(rig.status.toStdString(), c.failure);
        }
        EXPECT_FALSE(rig.link.busy());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReadFaultTest,
    ::testing::Values(
        ReadFaultCase{"duplicated", sim::ReplyFault::Kind::Duplicate, 0, TransferOutcome::Ready, TransferOutcome::Ready,
                      nullptr},
        ReadFaultCase{"dropped", sim::ReplyFault::Kind::Drop, 0, TransferOutcome::NoConnection, TransferOutcome::Ready,
                      nullptr},
        ReadFaultCase{"lateBeyondTheTimeOut", sim::ReplyFault::Kind::Late, 0, TransferOutcome::NoConnection,
                      TransferOutcome::Ready, nullptr, true},
        ReadFaultCase{"otherAddress", sim::ReplyFault::Kind::ChangeByte, 3, TransferOutcome::NoConnection,
                      TransferOutcome::Ready, nullptr},
        // Another count: the answer to another read of the address.
        ReadFaultCase{"otherCount", sim::ReplyFault::Kind::ChangeByte, 5, TransferOutcome::NoConnection,
                      TransferOutcome::Ready, nullptr},
        // Noise on the line: the sum no longer matches, wherever the byte stands.
        ReadFaultCase{"noiseInTheAddress", sim::ReplyFault::Kind::LineNoise, 3, TransferOutcome::SumError,
                      TransferOutcome::Ready, nullptr},
        ReadFaultCase{"noiseInTheCount", sim::ReplyFault::Kind::LineNoise, 5, TransferOutcome::SumError,
                      TransferOutcome::Ready, nullptr},
        ReadFaultCase{"noiseInTheData", sim::ReplyFault::Kind::LineNoise, 6 + 9, TransferOutcome::SumError,
                      TransferOutcome::Ready, nullptr},
        ReadFaultCase{"noiseInTheSum", sim::ReplyFault::Kind::LineNoise, 6 + 16, TransferOutcome::SumError,
                      TransferOutcome::Ready, nullptr},
        ReadFaultCase{"withoutData", sim::ReplyFault::Kind::NoData, 0, TransferOutcome::BadReply,
                      TransferOutcome::BadReply,
                      "The scale's reply '>' for address 16 needs 6 bytes before its sum, it holds 3"}),
    lc::testing::RowName{});

// A reply whose layout is short for what the window reads from it names the reply that failed,
// in every window that reads PLUs: the letter and what it was asked for.
TEST(ScaleLinkEngineTest, AReplyTooShortForTheWindowNamesWhatItAnswers)
{
    Rig rig(sim::testPolicy(LinkWindow::ArticlesZukJov));
    rig.scale.setCommandHandler('L', [](const QByteArray& m) { return m.mid(3, 3) + QByteArray(1, '\x05') + "ab"; });
    rig.link.ProcessReply = [](const ScaleReply& reply) {
        if (reply.cmd() == 'L') {
            (void)reply.byte(6 + 5); // five characters announced, two came
        }
    };
    ASSERT_TRUE(rig.run(scaleMessage('L', QByteArray("\x01\x07\x00\x03", 4)), true));
    EXPECT_EQ(*rig.outcome, TransferOutcome::BadReply);
    EXPECT_EQ(rig.status.toStdString(),
              "The scale's reply 'L' for PLU 7, field 3 needs 12 bytes before its sum, it holds 9");
}
