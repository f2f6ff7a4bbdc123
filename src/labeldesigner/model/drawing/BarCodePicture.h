#pragma once

#include "labeldesigner/model/elements/ElementPainter.h"
#include "labeldesigner/model/geometry/PLRect.h"

#include <QByteArray>
#include <QSize>

class QPainter;

namespace lc {

class LabelPixelMap;
class TPLBarCode;

// The content a barcode draws: its Sample, or in data mode, when it is bound to a field, the
// current record's value of that field. The element is left as it is, so a later save stores the
// user's Sample and not the last record's value.
QByteArray DrawnSample(const TPLBarCode& element, const DrawRequest& request);

// Where a drawn barcode stands: its box from the origin (X1, Y1) in 0.01 mm before it is turned,
// and the angle it is turned by.
struct BarCodeFootprint {
    QSize Box;
    int Rotation = 0;
};

// Draws the barcode of `sample` on a painter set up in 0.01 mm, the label's corner at `offset`
// millimetres; the screen, the printer and the preview all draw through here. Data that the type
// cannot draw gives the placeholder: a white box 20 mm wide and Size high, crossed in red, never
// turned. The element is not changed.
BarCodeFootprint PaintBarCodePicture(QPainter& painter, const TPLBarCode& element, TPLPoint offset, QByteArrayView sample);

// The drawn box in control pixels, turned about the origin as the picture is.
PixelRect BarCodeScreenBounds(const TPLBarCode& element, const BarCodeFootprint& footprint, const LabelPixelMap& lab);

} // namespace lc
