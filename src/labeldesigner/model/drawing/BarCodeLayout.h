#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>

#include <vector>

namespace lc {

class TPLBarCode;

// A piece of the human-readable text under the bars.
struct BarCodeText {
    QByteArray Text;
    // From the barcode's origin, in 0.01 mm: the text's top-left corner, or its top centre.
    QPoint At;
    bool Centred = false;
};

// A barcode's picture before it is turned, in 0.01 mm from its origin (X1, Y1): the box, the
// bars and the human-readable text.
struct BarCodeLayout {
    QSize Box;
    std::vector<QRect> Bars;
    std::vector<BarCodeText> Texts;
};

// Lays out `sample` as the element's type; the sample must be valid for it (IsValidData).
// Throws lc::RangeError when a size does not fit 0.01 mm units.
BarCodeLayout LayOutBarCode(const TPLBarCode& element, QByteArrayView sample);

// Extra height of the guard bars of EAN and UPC symbols, in mm.
inline constexpr double kGuardExtensionMm = 1.5;
// The placeholder of a barcode whose data its type cannot draw is this wide, in mm.
inline constexpr double kPlaceholderWidthMm = 20.0;

} // namespace lc
