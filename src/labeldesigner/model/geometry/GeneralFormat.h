#pragma once

#include <QString>

namespace lc {

// A number as the rulers have always printed it: at most `digits` significant digits (ties away
// from zero, as RoundToSignificantDigits), no trailing zeros, fixed notation while the whole part
// has no more than `digits` digits and the value is at least 0.00001, otherwise "1.234E4" and
// "1E-6" (no plus sign, no leading zeros in the exponent). Independent of the locale.
QString FormatGeneral(float value, int digits);

} // namespace lc
