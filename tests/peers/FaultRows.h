#pragma once

#include "peers/SimScaleCore.h"
#include "peers/SimulatedScale.h"
#include "shared/link/ScaleLink.h"

#include <QList>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace lc::sim {

// How what the scale sends reaches the link under test: through the event loop, as a port would
// deliver it.
using SendToLink = std::function<void(const QList<SimAnswer>&)>;

// Runs one row of a fault table. Its faults count their frames from the first of the transfer
// that `run` starts and waits for (false when it never ended), and name no times: a doubled or
// garbled answer's copy comes when the scale receives the next frame, ahead of that frame's answer;
// a late answer comes then after it (see ReplyFault). So each lands between the same two frames
// however slow the machine. Where no next frame comes (a window that sends a frame once has given
// it up), what the scale still holds comes once the transfer has ended, which shows the time-out
// ran out. The link awaits nothing then and must drop each: no status, no end, no frame, gauge and
// buttons as they were, the queue as it was; the row's own checks then find the window's data as
// the transfer left it. Returns what went wrong, empty when nothing did.
std::string runFaultRow(SimScaleCore& scale, const SendToLink& send, ScaleLink& link,
                        const QList<ReplyFault>& faults, const std::function<bool()>& run);
// The same over a SimulatedScale, which sends the way the last frame came.
std::string runFaultRow(SimulatedScale& scale, ScaleLink& link, const QList<ReplyFault>& faults,
                        const std::function<bool()>& run);

// The reply time-out of a row for a window that sends a frame once unless its reply was garbled,
// where a reply slowed by a loaded machine would end the transfer: a short one for a row that must
// end unanswered; for a row that garbles a reply (noise, or a scale that sums its own way), which
// the window waits out before it sends the frame again, one that a loaded machine seldom outlasts;
// for any other row, as long as a stalled machine needs (kHangGuardMs).
inline constexpr int kUnansweredRowTimeoutMs = 400;
inline constexpr int kGarbledRowTimeoutMs = 1000;
int rowReplyTimeout(bool endsUnanswered, const QList<ReplyFault>& faults);

// A row of the garbled-reply table that every window's reads run.
struct GarbledRow {
    const char* name;
    QList<ReplyFault> faults;
};
// The rows: the reply to frame `frame` garbled on the line (its byte `byte` changed, the sum left
// as it was); the same, and the line delivers it twice, the copy while the resend's own answer is
// lost; and a scale that sums its own way from the transfer's last two frames on (the last read and
// the closing [1,'<'], frame `lastFrame`). Each ends with the scale's data.
std::vector<GarbledRow> garbledRows(int frame, qsizetype byte, int lastFrame);
inline void PrintTo(const GarbledRow& row, std::ostream* os)
{
    *os << row.name;
}

} // namespace lc::sim
