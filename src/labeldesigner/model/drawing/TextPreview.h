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
class TextPreviewCache;

// What a printer-font text or field shows: its picture in printer dots, or, past the preview's
// bound, only the size of one (Placeholder).
struct TextPreview {
    QImage Image;
    HersheyDots Dots;
    bool Placeholder = false;
};

// The preview cell of a printer font (PaintHershey): by font number, 2 dots wider and higher when
// NormalPrint is 1, times the multipliers, turned by the element's rotation. A font number outside
// 0..4 takes the nearest defined cell.
HersheyCell PrinterFontCell(const TPLDataText& element, std::uint8_t normalPrint);

// Renders the printed bytes (a text's Text, a field's prefix, value and suffix) in the element's
// printer font with the label's code table, and moves X2, Y2 to the far corner of the picture at 8
// dots per millimetre. With a cache, a picture made from the same bytes, code table and cell is
// taken from it.
TextPreview PreviewPrinterText(TPLDataText& element, QByteArrayView printed, const PrintVariables& print,
                               TextPreviewCache* cache = nullptr);

// Draws the preview stretched into the target rectangle: black strokes, the rest transparent; a
// placeholder is an outlined box. The printer and the print preview draw the dots so.
void DrawTextPreview(QPainter& painter, const QRect& target, const TextPreview& preview);

// Draws the preview on the screen into the target rectangle of device pixels (the painter's
// transform is not used): every dot of the printer's picture stays visible at every zoom
// (ScreenStrokes), in black, the rest transparent; a placeholder is an outlined box. The cache, when
// given, holds the last preview made with it and keeps the laid-out picture for the next drawing.
void DrawScreenTextPreview(QPainter& painter, const QRect& target, const TextPreview& preview,
                           TextPreviewCache* cache = nullptr);

// Where a printer-font text lands on the printer and the preview, in 0.01 mm: the label's origin
// plus its corners, like every other element there.
QRect PrinterTextRect100(const TPLDataText& element, TPLPoint origin);

} // namespace lc
