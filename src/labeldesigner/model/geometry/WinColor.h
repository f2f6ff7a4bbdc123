#pragma once

#include <cstdint>

namespace lc {

// Colours stay Windows colour values (0x00BBGGRR) in the model and in the label file; they are
// converted only where something is painted.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;

} // namespace lc
