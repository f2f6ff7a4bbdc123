/*
 * Free functions that build, normalise, move and edit PixelRect values and turn points by quarter
 * turns. Sums are done in 64 bits and narrowed through truncToInt, so an overflow throws instead
 * of wrapping.
 */
#include "labeldesigner/model/geometry/PLRect.h"

#include "shared/core/Rounding.h"

#include <utility>

namespace lc {

namespace {

constexpr std::int64_t kMinimumSide = 8;

// Coordinates are computed in 64 bits so that a far-off point gives a range error, not a wrap.
std::int32_t toInt32(std::int64_t value)
{
    return lc::truncToInt(static_cast<double>(value));
}

} // namespace

PixelRect MakeRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom)
{
    return PixelRect{Left, Top, Right, Bottom};
}

PixelRect NormRect(PixelRect r)
{
    if (r.Left > r.Right) {
        std::swap(r.Left, r.Right);
    }
    if (r.Top > r.Bottom) {
        std::swap(r.Top, r.Bottom);
    }
    // Example: Left 10 and Right 12 give a width of 2, so Right becomes 18. The swap runs first,
    // so the width is never negative here.
    if (r.Width() < kMinimumSide) {
        r.Right = toInt32(r.Left + kMinimumSide);
    }
    if (r.Height() < kMinimumSide) {
        r.Bottom = toInt32(r.Top + kMinimumSide);
    }
    return r;
}

void MoveRectTo(PixelRect& r, std::int32_t X, std::int32_t Y)
{
    // Width and Height are 64-bit, so X + Width is summed in 64 bits before it is narrowed.
    const PixelRect moved{X, Y, toInt32(X + r.Width()), toInt32(Y + r.Height())};
    r = moved;
}

void SetRectLeft(PixelRect& r, std::int32_t value)
{
    // Sets the side exactly as given, without reordering or widening.
    r.Left = value;
}

void SetRectRight(PixelRect& r, std::int32_t value)
{
    r.Right = value;
}

void SetRectTop(PixelRect& r, std::int32_t value)
{
    r.Top = value;
}

void SetRectBottom(PixelRect& r, std::int32_t value)
{
    r.Bottom = value;
}

void RotatePoint(QPoint& P, QPoint C, int Angle)
{
    const std::int64_t px = P.x();
    const std::int64_t py = P.y();
    const std::int64_t cx = C.x();
    const std::int64_t cy = C.y();
    switch (Angle) {
    case 0:
        return;
    case 90:
        // Example: with C at (0,0), P at (5,0) becomes (0,-5), which is above the centre on
        // screen.
        P = QPoint(toInt32(cx + (py - cy)), toInt32(cy - (px - cx)));
        return;
    case 180:
        P = QPoint(toInt32(2 * cx - px), toInt32(2 * cy - py));
        return;
    case 270:
        P = QPoint(toInt32(cx - (py - cy)), toInt32(cy + (px - cx)));
        return;
    default:
        P = QPoint(0, 0);
        return;
    }
}

} // namespace lc
