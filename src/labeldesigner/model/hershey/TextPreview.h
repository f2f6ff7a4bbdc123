#pragma once

#include "labeldesigner/model/geometry/PLtypes.h"
#include "labeldesigner/model/hershey/HersheyPrint.h"
#include "labeldesigner/model/settings/PackedPrintSettings.h"

#include <QByteArrayView>
#include <QImage>
#include <QRect>

class QPainter;

namespace lc {

class TPLDataText;

// The preview cell of a printer font (PaintHershey): by font number, 2 dots wider and higher when
// NormalPrint is 1, times the multipliers, turned by the element's rotation. A font number outside
// 0..4 takes the nearest defined cell.
HersheyCell PrinterFontCell(const TPLDataText& element, std::uint8_t normalPrint);

// What a printer-font text or field shows: its picture in printer dots, or, past the preview's
// bound, only the size of one (Placeholder).
struct TextPreview {
    QImage Image;
    HersheyDots Dots;
    bool Placeholder = false;
};

// Renders the printed bytes (a text's Text, a field's prefix, value and suffix) in the element's
// printer font with the label's code table, and moves X2, Y2 to the far corner of the picture at 8
// dots per millimetre.
TextPreview PreviewPrinterText(TPLDataText& element, QByteArrayView printed, const PrintVariables& print);

// Draws the preview stretched into the target rectangle: black strokes, the rest transparent; a
// placeholder is an outlined box.
void DrawTextPreview(QPainter& painter, const QRect& target, const TextPreview& preview);

// Where a printer-font text lands on the printer and the preview, in 0.01 mm: the label's origin
// plus its corners, like every other element there.
QRect PrinterTextRect100(const TPLDataText& element, TPLPoint origin);

} // namespace lc
