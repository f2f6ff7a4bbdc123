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

// The bytes the label shows for a printer-font text or field: a text's Text, a field's prefix,
// value and suffix (TPLAddText::ShownText).
QByteArray ShownPrinterText(const TPLDataText& element);

// Moves X2, Y2 of the element to the far corner of the picture of a printed text of `length`
// characters in this cell, at 8 dots per millimetre; returns the picture's size in dots.
HersheyDots PlacePrinterText(TPLDataText& element, qsizetype length, HersheyCell cell);

// Renders the printed bytes (a text's Text, a field's prefix, value and suffix) in the element's
// printer font with the label's code table, and places the element (PlacePrinterText).
TextPreview PreviewPrinterText(TPLDataText& element, QByteArrayView printed, const PrintVariables& print);

// Draws the preview stretched into the target rectangle: black strokes, the rest transparent; a
// placeholder is an outlined box. The printer and the print preview draw the dots so.
void DrawTextPreview(QPainter& painter, const QRect& target, const TextPreview& preview);

// Whether any pixel of the target rectangle (device pixels) can change on the painter's device:
// a text that shows nowhere needs no picture.
bool ShowsOnScreen(QPainter& painter, const QRect& target);

// Draws a printer's dot picture (MyPrint) on the screen into the target rectangle of device pixels
// (the painter's transform is not used): every dot stays visible at every zoom (ScreenStrokes), in
// black, the rest untouched. Only the pixels that show are made, and on an image of 32-bit pixels
// they are set straight from the dots, with no picture of the screen size in between.
void DrawScreenDots(QPainter& painter, const QRect& target, const QImage& dots);

// A text too large to preview, or one whose picture the memory could not hold: an outlined box.
void DrawScreenPlaceholder(QPainter& painter, const QRect& target);

// Where a printer-font text lands on the printer and the preview, in 0.01 mm: the label's origin
// plus its corners, like every other element there.
QRect PrinterTextRect100(const TPLDataText& element, TPLPoint origin);

} // namespace lc
