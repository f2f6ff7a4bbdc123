/*
 * Converts millimetres and fractional values to 32-bit integers, with lc::truncToInt doing the
 * range checks.
 */
#include "labeldesigner/model/geometry/MmUnits.h"

#include "shared/core/Rounding.h"

#include <cmath>

namespace lc {

std::int32_t MmTo100(double mm)
{
    return lc::roundHalfEven(mm * 100.0);
}

std::int32_t RoundUp(double x)
{
    return lc::truncToInt(std::ceil(x));
}

std::int32_t RoundDown(double x)
{
    return lc::truncToInt(std::floor(x));
}

std::int32_t RoundHalfUp(double x)
{
    double whole = std::trunc(x);
    // The fraction left after truncation is negative for a negative x, so a negative x never
    // rounds.
    if (x - whole >= 0.5) {
        whole += 1.0;
    }
    return lc::truncToInt(whole);
}

} // namespace lc
