#pragma once

#include <cstdint>

namespace lc {

// Conversions from millimetres and pixel fractions to whole numbers. Each takes a double so that
// a float length is promoted before it is scaled (pass the float straight in); each throws
// lc::RangeError for NaN or a result outside 32 bits.

// Hundredths of a millimetre, the logical unit of every drawing target: Round(mm x 100), halves to
// the even neighbour (0.125 mm -> 12, 0.375 mm -> 38).
std::int32_t MmTo100(double mm);

// The ceiling of x.
std::int32_t RoundUp(double x);

// The floor of x.
std::int32_t RoundDown(double x);

// Halves round up, but a negative x is truncated toward zero (2.5 -> 3, -2.5 -> -2, -2.7 -> -2):
// the ruler and zoom code was written for positive values and its results depend on this.
std::int32_t RoundHalfUp(double x);

} // namespace lc
