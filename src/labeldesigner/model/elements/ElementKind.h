#pragma once

#include <cstdint>

namespace lc {

// The kind byte that names an element's class in the label file, the clipboard and the element
// list window.
enum ElementKind : std::uint8_t {
    ekLine = 1,
    ekText = 2,
    ekBarCode = 3,
    ekRect = 4,
    ekSymbol = 5,
    ekAddText = 6,
    ekImage = 7,
    ekParagraph = 8,
};

inline constexpr std::uint8_t kFirstElementKind = ekLine;
inline constexpr std::uint8_t kLastElementKind = ekParagraph;

} // namespace lc
