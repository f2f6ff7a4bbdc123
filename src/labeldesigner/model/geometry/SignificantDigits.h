#pragma once

namespace lc {

// Rounds a length to a number of significant decimal digits the way the label's size fields
// always have: the value's exact decimal expansion is cut, and a tie goes away from zero
// (12.125 -> 12.13, where printf's "%.4g" gives 12.12). The result is the float nearest to the
// rounded decimal. Independent of the locale. Zero, NaN and infinities come back unchanged; a
// float so large that it rounds past the float range becomes an infinity.
float RoundToSignificantDigits(float value, int digits);

} // namespace lc
