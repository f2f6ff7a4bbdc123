/*
 * Builds the small handle rectangles a selection shows: four side handles centred on a box, one
 * handle round each line end, and the way back from an end handle to its pixel. Offsets are worked
 * out in 64 bits and clamped back to 32, so handles of a box near the limits stop at them instead
 * of wrapping.
 */
#include "labeldesigner/model/control/EditOverlay.h"

#include <algorithm>
#include <limits>

namespace lc {

namespace {

// Bounds of an element far off the label still fit 32 bits; its handles stop at the limits.
std::int32_t px(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

PixelRect rect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    return PixelRect{px(left), px(top), px(right), px(bottom)};
}

} // namespace

std::array<PixelRect, 4> SideHandlesOf(const PixelRect& box)
{
    const std::int64_t cx = box.Left + box.Width() / 2;
    const std::int64_t cy = box.Top + box.Height() / 2;
    std::array<PixelRect, 4> handles{};
    handles[shLeft] = rect(std::int64_t(box.Left) - 6, cy - 3, box.Left, cy + 4);
    handles[shRight] = rect(box.Right, cy - 3, std::int64_t(box.Right) + 6, cy + 4);
    handles[shTop] = rect(cx - 3, std::int64_t(box.Top) - 6, cx + 4, box.Top);
    handles[shBottom] = rect(cx - 3, box.Bottom, cx + 4, std::int64_t(box.Bottom) + 6);
    return handles;
}

PixelRect EndHandleAt(QPoint end)
{
    // Left and top are end-3, right and bottom end+4, so EndHandleCentre's Left+3 returns the end:
    // end (10,20) gives the handle (7,17)-(14,24).
    return rect(std::int64_t(end.x()) - 3, std::int64_t(end.y()) - 3, std::int64_t(end.x()) + 4, std::int64_t(end.y()) + 4);
}

QPoint EndHandleCentre(const PixelRect& handle)
{
    return QPoint(handle.Left + 3, handle.Top + 3);
}

} // namespace lc
