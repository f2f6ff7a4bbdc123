/*
 * Keeps one scroll bar's range, position and steps, and turns scroll requests into positions
 * clamped into the range.
 */
#include "labeldesigner/model/control/ScrollAxis.h"

#include "shared/core/UserError.h"

#include <algorithm>

namespace lc {

void ScrollAxis::SetRange(std::int32_t min, std::int32_t max)
{
    // The check comes before anything is stored, so a refused range leaves the axis unchanged.
    if (min > max) {
        throw lc::UserError(QStringLiteral("Scrollbar property out of range"));
    }
    Min = min;
    Max = max;
    SetPosition(Position);
}

bool ScrollAxis::SetPosition(std::int64_t position)
{
    // Clamped in 64 bits, so a position far beyond the 32-bit range ends at Min or Max instead of
    // wrapping.
    const auto clamped = static_cast<std::int32_t>(std::clamp<std::int64_t>(position, Min, Max));
    const bool changed = clamped != Position;
    Position = clamped;
    return changed;
}

std::int32_t ScrollAxis::Requested(ScrollRequest request, std::int32_t thumb) const
{
    // Summed in 64 bits, so Position plus a step cannot overflow before the clamp.
    std::int64_t next = Position;
    switch (request) {
    case ScrollRequest::LineBack: next -= LineStep; break;
    case ScrollRequest::LineForward: next += LineStep; break;
    case ScrollRequest::PageBack: next -= PageStep; break;
    case ScrollRequest::PageForward: next += PageStep; break;
    case ScrollRequest::ThumbPosition:
    case ScrollRequest::ThumbTrack: next = thumb; break;
    case ScrollRequest::ToStart: next = Min; break;
    case ScrollRequest::ToEnd: next = Max; break;
    case ScrollRequest::EndScroll: break;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, Min, Max));
}

} // namespace lc
