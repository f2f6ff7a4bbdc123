/*
 * Turns doubles into 32-bit integers, rounding halves to even or truncating, and passes both
 * through one range test that throws RangeError naming the original value.
 */
#include "shared/core/Rounding.h"

#include "shared/core/UserError.h"

#include <QString>

#include <cmath>
#include <limits>

namespace lc {
namespace {

std::int32_t checkedInt32(double integral, double original)
{
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // Written as a negated test so that NaN, which fails every comparison, is refused as well.
    if (!(integral >= lo && integral <= hi)) {
        throw RangeError(QStringLiteral("Range check error: %1 does not fit a 32-bit integer").arg(original));
    }
    return static_cast<std::int32_t>(integral);
}

} // namespace

std::int32_t roundHalfEven(double x)
{
    double integral = std::floor(x);
    const double fraction = x - integral;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(integral, 2.0) != 0.0)) {
        integral += 1.0;
    }
    return checkedInt32(integral, x);
}

std::int32_t truncToInt(double x)
{
    return checkedInt32(std::trunc(x), x);
}

} // namespace lc
