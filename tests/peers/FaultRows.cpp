/*
 * Runs one row of a fault table. The row's faults are shifted to the scale's running frame count
 * before the transfer. After the transfer, the frames the scale still holds are sent to the link,
 * and the link's signals are watched to report any reaction. rowReplyTimeout picks a row's reply
 * time-out from its faults. garbledRows builds the table of garbled-reply rows.
 */
#include "peers/FaultRows.h"

#include "peers/EventLoopWait.h"
#include "peers/TestLinkPolicy.h"
#include "shared/link/LinkTransport.h"

#include <QObject>
#include <QStringList>

#include <algorithm>

namespace lc::sim {

namespace {

void planFaults(SimScaleCore& scale, const QList<ReplyFault>& faults)
{
    // Frame numbers count on across transfers: what an earlier transfer left held would come out
    // in this one as a fault nobody planned.
    scale.forgetHeld();
    // Faults count from 0 at the coming transfer: with 12 frames received so far, a fault for
    // frame 2 lands on frame 14.
    const int first = scale.framesReceived();
    // Each fault is taken by value, so shifting its frame leaves the caller's list unchanged.
    for (ReplyFault fault : faults) {
        fault.frame += first;
        scale.addFault(fault);
    }
}

// Sends what the scale still holds once the transfer has ended, waits until the link has received
// each, and tells what the link did with them.
QStringList landHeldFrames(SimScaleCore& scale, const SendToLink& send, ScaleLink& link)
{
    const QList<SimAnswer> held = scale.releaseHeld();
    if (held.isEmpty()) {
        return {};
    }
    LinkTransport* const transport = link.transport();
    if (transport == nullptr) {
        return {QStringLiteral("the link has no transport")};
    }
    // Copied before the held frames go out, so any change they cause to the queue can be found
    // afterwards.
    const QByteArray queue = link.MessageQueue();
    QStringList changes;
    qsizetype landed = 0;
    // Connected after the link itself, so each runs once the link has dealt with what came.
    QObject watch;
    QObject::connect(transport, &LinkTransport::frameReceived, &watch, [&landed] { ++landed; });
    QObject::connect(&link, &ScaleLink::statusChanged, &watch, [&changes](const QString& text) {
        changes.append(QStringLiteral("the status became \"%1\"").arg(text));
    });
    QObject::connect(&link, &ScaleLink::transferEnded, &watch,
                     [&changes] { changes.append(QStringLiteral("a transfer ended")); });
    QObject::connect(&link, &ScaleLink::frameSent, &watch,
                     [&changes] { changes.append(QStringLiteral("a frame went out")); });
    QObject::connect(&link, &ScaleLink::progressChanged, &watch, [&changes](int percent) {
        changes.append(QStringLiteral("the gauge moved to %1").arg(percent));
    });
    QObject::connect(&link, &ScaleLink::gaugeVisibleChanged, &watch,
                     [&changes] { changes.append(QStringLiteral("the gauge was shown or hidden")); });
    QObject::connect(&link, &ScaleLink::buttonsEnabledChanged, &watch,
                     [&changes] { changes.append(QStringLiteral("the buttons were enabled or disabled")); });
    send(held);
    // Counts frameReceived signals against the held frames under the default guard. If 1 of 2
    // arrive, the report reads "1 of the 2 frames held reached the link".
    if (!waitUntil([&] { return landed >= held.size(); })) {
        changes.append(QStringLiteral("%1 of the %2 frames held reached the link").arg(landed).arg(held.size()));
    }
    if (link.MessageQueue() != queue) {
        changes.append(QStringLiteral("the queue changed"));
    }
    // Busy after late frames means the link took one of them as the start of a new wait.
    if (link.busy()) {
        changes.append(QStringLiteral("the link awaits a reply or a pause"));
    }
    return changes;
}

} // namespace

std::string runFaultRow(SimScaleCore& scale, const SendToLink& send, ScaleLink& link,
                        const QList<ReplyFault>& faults, const std::function<bool()>& run)
{
    planFaults(scale, faults);
    // A transfer that never ended stops the row here, and its held frames are never sent.
    if (!run()) {
        return "The transfer never ended.";
    }
    const QStringList changes = landHeldFrames(scale, send, link);
    if (changes.isEmpty()) {
        return {};
    }
    // An empty result means the held frames changed nothing. Otherwise each change is listed,
    // separated by "; ".
    return "The frames the scale held, sent after the transfer's end: " + changes.join(QStringLiteral("; ")).toStdString();
}

std::string runFaultRow(SimulatedScale& scale, ScaleLink& link, const QList<ReplyFault>& faults,
                        const std::function<bool()>& run)
{
    // Adapts the core overload by sending the answers through the SimulatedScale itself.
    return runFaultRow(
        scale.core(), [&scale](const QList<SimAnswer>& answers) { scale.send(answers); }, link, faults, run);
}

int rowReplyTimeout(bool endsUnanswered, const QList<ReplyFault>& faults)
{
    // A row that must end unanswered gets the short time-out whatever its faults are.
    if (endsUnanswered) {
        return kUnansweredRowTimeoutMs;
    }
    // Only noise, a double garble and a scale's own summing count as garbling. A row with just
    // drops gets kHangGuardMs.
    const bool garbles = std::any_of(faults.begin(), faults.end(), [](const ReplyFault& fault) {
        return fault.kind == ReplyFault::Kind::LineNoise || fault.kind == ReplyFault::Kind::GarbledTwice ||
               fault.kind == ReplyFault::Kind::OwnSum;
    });
    return garbles ? kGarbledRowTimeoutMs : kHangGuardMs;
}

std::vector<GarbledRow> garbledRows(int frame, qsizetype byte, int lastFrame)
{
    using Kind = ReplyFault::Kind;
    // In the second row frame + 1 is the resend whose answer is lost. In the third, lastFrame 5
    // makes the scale sum its own way from frame 4 on.
    return {
        {"garbled", {{Kind::LineNoise, frame, 0, byte}}},
        {"garbledTwiceResendLost", {{Kind::GarbledTwice, frame, 0, byte}, {Kind::Drop, frame + 1}}},
        {"ownWayOfSumming", {{Kind::OwnSum, lastFrame - 1}}},
    };
}

} // namespace lc::sim
