#pragma once

#include <QByteArray>

#include <cstdint>

namespace lc {

class TPLElement;

// Printer positions and lengths of an element at 8 dots per millimetre, every value the Trunc
// of millimetres x 8. The corners are taken from the smaller coordinates, whichever end was
// drawn first, so that lengths are never negative.
struct ElementDots {
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    std::int32_t Width = 0; // Trunc((right - left) x 8), not X2 - X1
    std::int32_t Height = 0;
    double WidthMm = 0;
    double HeightMm = 0;
};

// Throws lc::RangeError for a corner beyond 32-bit dots.
ElementDots DotsOf(const TPLElement& element);

// A stored pen width as the thickness the commands take: negative widths count as 0.
double PenMm(const TPLElement& element);

// The thickness of a line or box in the EPL and Samsung commands: Trunc(mm x 10).
std::int32_t PenTenths(const TPLElement& element);

// The pen width that a command's thickness of `tenths` (0.1 mm steps) is stored as, so that the
// commands write it back as `tenths`: the float nearest to tenths / 10 may lie a hair below it
// (0.7 is 0.69999999), and Trunc would make it one less. The float taken instead is the next one
// up, which is still tenths / 10 to drawing and to every other command.
float PenWidthOfTenths(std::int32_t tenths);

inline QByteArray Num(std::int64_t value)
{
    return QByteArray::number(static_cast<qlonglong>(value));
}

} // namespace lc
