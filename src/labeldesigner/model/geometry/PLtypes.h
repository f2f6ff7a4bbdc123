#pragma once

#include <cstdint>

namespace lc {

// The small vocabulary every part of the label model shares. The enumerations are one byte each
// and keep the order of their values, which the label file and the dialogs' item indexes rely on.

enum TPLZoom : std::uint8_t { zm50, zm75, zm100, zm125, zm150, zm175, zm200, zm300, zm400 };

// No frame, one rectangle, two rectangles ("Doble" is the stored name).
enum TPLFrameStyle : std::uint8_t { maNot, maSingle, maDoble };

enum TPLSnap : std::uint8_t { snPoint, snGrid, snNone };

// What a click or a dragged rectangle on the label creates.
enum TPLDrawTool : std::uint8_t {
    dwLine,
    dwRect,
    dwText,
    dwBarCode,
    dwSelection,
    dwSymbol,
    dwAddText,
    dwImage,
    dwParagraph,
};

// A point in millimetres: the label's origin in drawing coordinates, or the paste offset.
struct TPLPoint {
    float X = 0;
    float Y = 0;

    friend bool operator==(const TPLPoint&, const TPLPoint&) = default;
};

constexpr TPLPoint PLPoint(float X, float Y)
{
    return TPLPoint{X, Y};
}

} // namespace lc
