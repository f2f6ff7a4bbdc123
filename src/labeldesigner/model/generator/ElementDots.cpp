/*
 * Converts an element's millimetre coordinates and pen width into the integer dots and tenths that
 * the printer commands take, and back from tenths to a stored pen width.
 */
#include "labeldesigner/model/generator/ElementDots.h"

#include "labeldesigner/model/elements/TPLElement.h"
#include "shared/core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lc {

ElementDots DotsOf(const TPLElement& e)
{
    const double left = std::min(e.X1, e.X2);
    const double right = std::max(e.X1, e.X2);
    const double top = std::min(e.Y1, e.Y2);
    const double bottom = std::max(e.Y1, e.Y2);
    ElementDots dots;
    dots.X1 = truncToInt(left * 8);
    dots.Y1 = truncToInt(top * 8);
    dots.X2 = truncToInt(right * 8);
    dots.Y2 = truncToInt(bottom * 8);
    dots.WidthMm = right - left;
    dots.HeightMm = bottom - top;
    // Width is truncated from the millimetre difference, so it can differ from X2 - X1: left 0.1
    // and right 0.3 give X1 0 and X2 2, but Width trunc(1.6) = 1.
    dots.Width = truncToInt(dots.WidthMm * 8);
    dots.Height = truncToInt(dots.HeightMm * 8);
    return dots;
}

double PenMm(const TPLElement& element)
{
    return std::max(0.0, double(element.PenWidth));
}

namespace {

std::int32_t tenthsOf(double mm)
{
    return truncToInt(mm * 10);
}

} // namespace

std::int32_t PenTenths(const TPLElement& element)
{
    return tenthsOf(PenMm(element));
}

float PenWidthOfTenths(std::int32_t tenths)
{
    float mm = static_cast<float>(tenths) / 10.0f;
    // Steps up one float at a time until truncation of tenths gives back the asked value; it
    // usually stops after zero or one step.
    while (tenthsOf(mm) < tenths) {
        mm = std::nextafter(mm, std::numeric_limits<float>::infinity());
    }
    return mm;
}

} // namespace lc
