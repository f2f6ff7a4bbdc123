#include "peers/FaultRows.h"

#include "peers/TestLinkPolicy.h"

#include <algorithm>

namespace lc::sim {

void planFaults(SimScaleCore& scale, const QList<ReplyFault>& faults)
{
    const int first = scale.framesReceived();
    for (ReplyFault fault : faults) {
        fault.frame += first;
        scale.addFault(fault);
    }
}

int rowReplyTimeout(bool endsUnanswered, const QList<ReplyFault>& faults)
{
    if (endsUnanswered) {
        return kUnansweredRowTimeoutMs;
    }
    const bool garbles = std::any_of(faults.begin(), faults.end(), [](const ReplyFault& fault) {
        return fault.kind == ReplyFault::Kind::LineNoise || fault.kind == ReplyFault::Kind::GarbledTwice ||
               fault.kind == ReplyFault::Kind::OwnSum;
    });
    return garbles ? kGarbledRowTimeoutMs : kHangGuardMs;
}

std::vector<GarbledRow> garbledRows(int frame, qsizetype byte, int lastFrame)
{
    using Kind = ReplyFault::Kind;
    return {
        {"garbled", {{Kind::LineNoise, frame, 0, byte}}},
        {"garbledTwiceResendLost", {{Kind::GarbledTwice, frame, 0, byte}, {Kind::Drop, frame + 1}}},
        {"ownWayOfSumming", {{Kind::OwnSum, lastFrame - 1}}},
    };
}

} // namespace lc::sim
