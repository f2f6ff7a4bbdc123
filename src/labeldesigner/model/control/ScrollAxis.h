#pragma once

#include <cstdint>

namespace lc {

// What a scroll bar asks for, in the order of the window system's scroll codes.
enum class ScrollRequest : std::uint8_t {
    LineBack,    // line left / up
    LineForward, // line right / down
    PageBack,
    PageForward,
    ThumbPosition,
    ThumbTrack,
    ToStart,
    ToEnd,
    EndScroll, // the user let go: nothing moves
};

// One scroll bar of the label control: its range, position and steps.
struct ScrollAxis {
    std::int32_t Position = 0;
    std::int32_t Min = 0;
    std::int32_t Max = 100;
    std::int16_t LineStep = 1;
    std::int16_t PageStep = 10;

    // Sets the range; the position is clamped into it. Throws lc::UserError
    // "Scrollbar property out of range" when min exceeds max.
    void SetRange(std::int32_t min, std::int32_t max);
    // Clamps into the range and stores; true when the position changed.
    bool SetPosition(std::int64_t position);
    // The position a request leads to, clamped into the range. The thumb requests carry the
    // position the user dragged to; the others ignore it.
    std::int32_t Requested(ScrollRequest request, std::int32_t thumb) const;

    friend bool operator==(const ScrollAxis&, const ScrollAxis&) = default;
};

} // namespace lc
