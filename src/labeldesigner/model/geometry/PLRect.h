#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>

namespace lc {

// A rectangle of control pixels or of 0.01 mm with exclusive right and bottom edges, as the
// label model has always measured them: the width is Right - Left. QRect counts its right edge
// as inside, so the two meet only through toQRect/fromQRect.
struct PixelRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    std::int64_t Width() const { return std::int64_t(Right) - Left; }
    std::int64_t Height() const { return std::int64_t(Bottom) - Top; }
    bool Contains(QPoint p) const { return p.x() >= Left && p.x() < Right && p.y() >= Top && p.y() < Bottom; }

    QRect toQRect() const { return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)); }
    static PixelRect fromQRect(const QRect& r) { return PixelRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

PixelRect MakeRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom);

// Puts the corners in order (Left <= Right, Top <= Bottom) and widens the rectangle to at least
// 8 x 8 by moving Right and Bottom, so that a selection is never too small to grab.
PixelRect NormRect(PixelRect r);

// Moves the rectangle so that its top-left corner is (X, Y), keeping its size.
void MoveRectTo(PixelRect& r, std::int32_t X, std::int32_t Y);

// One side each, while a handle is dragged.
void SetRectLeft(PixelRect& r, std::int32_t value);
void SetRectRight(PixelRect& r, std::int32_t value);
void SetRectTop(PixelRect& r, std::int32_t value);
void SetRectBottom(PixelRect& r, std::int32_t value);

// Turns P about C by 0, 90, 180 or 270 degrees in screen coordinates (y grows downward, so 90
// turns a point right of the centre to above it). Any other angle sets P to (0, 0). A result
// outside 32 bits throws lc::RangeError.
void RotatePoint(QPoint& P, QPoint C, int Angle);

} // namespace lc
