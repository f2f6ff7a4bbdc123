#pragma once

#include "peers/SimScaleCore.h"

#include <QList>

#include <ostream>
#include <vector>

namespace lc::sim {

// Plans one row of a fault table for the transfer about to start. A row counts its frames from the
// transfer's first and names no times: a doubled or garbled answer's copy comes when the scale
// receives the next frame, ahead of that frame's answer; a late answer comes then after it (see
// ReplyFault). So each lands between the same two frames however slow the machine.
void planFaults(SimScaleCore& scale, const QList<ReplyFault>& faults);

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
