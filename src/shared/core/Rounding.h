#pragma once

#include <cstdint>

namespace lc {

// The two conversions every coordinate of the system goes through. Lengths are stored as float32;
// they are promoted to double before any arithmetic (pass the float straight in), which is what
// makes 0.015f * 100 round to 1 and 0.025f * 100 to 3.
//
// Both throw RangeError when the value is NaN or its result does not fit a 32-bit signed integer.

// Round to the nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
std::int32_t roundHalfEven(double x);

// Drop the fraction (toward zero).
std::int32_t truncToInt(double x);

} // namespace lc
