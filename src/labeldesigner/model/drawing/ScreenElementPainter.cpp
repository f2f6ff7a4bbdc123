/*
 * Paints each label element into the label control and records its place in control pixels in
 * Bounds for hit tests. Lines, rectangles, images and paragraphs take Bounds from their corners
 * through placeOnScreen before drawing. Barcodes and symbols take it from the size their picture
 * function reports, so for them it is set after drawing. Every drawing runs inside surviving,
 * which turns an out-of-memory failure into a counted placeholder box instead of stopping the
 * label. Printer-font texts and fields are rendered as dot pictures, kept per element when preview
 * caches were given.
 */
#include "labeldesigner/model/drawing/ScreenElementPainter.h"

#include "labeldesigner/model/drawing/BarCodePicture.h"
#include "labeldesigner/model/drawing/DrawingUnits.h"
#include "labeldesigner/model/drawing/ImageDrawing.h"
#include "labeldesigner/model/drawing/LineDrawing.h"
#include "labeldesigner/model/drawing/ParagraphDrawing.h"
#include "labeldesigner/model/drawing/RectDrawing.h"
#include "labeldesigner/model/drawing/SymbolDrawing.h"
#include "labeldesigner/model/drawing/TextPreview.h"
#include "labeldesigner/model/drawing/TextPreviewCache.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/hershey/HersheyGlyphs.h"
#include "labeldesigner/model/imaging/PictureAllocation.h"
#include "shared/core/UserError.h"

#include <QPainter>

#include <algorithm>
#include <new>

namespace lc {

template <typename Paint>
void ScreenElementPainter::surviving(TPLElement& element, Paint&& paint)
{
    // Taken before painting so the transform can be put back if the drawing is cut off by an
    // exception.
    const QTransform drawingUnits = m_painter.transform();
    bool shortOfMemory = false;
    try {
        paint();
    } catch (const OutOfMemoryError&) {
        shortOfMemory = true;
    } catch (const std::bad_alloc&) {
        shortOfMemory = true;
    }
    if (!shortOfMemory) {
        return;
    }
    // Counted once per element that failed; ElementsShortOfMemory reports the total.
    ++m_shortOfMemory;
    m_painter.setTransform(drawingUnits); // a drawing broken off may not have set it back
    try {
        // The placeholder sits at whatever Bounds holds at this point.
        DrawScreenPlaceholder(m_painter, element.Bounds.toQRect());
    } catch (const std::bad_alloc&) {
        // Not even the box: the element stays blank, the count above still tells it.
    }
}

void ScreenElementPainter::placeOnScreen(TPLElement& element) const
{
    try {
        const std::int32_t x1 = m_lab.MmToPixX(element.X1);
        const std::int32_t x2 = m_lab.MmToPixX(element.X2);
        const std::int32_t y1 = m_lab.MmToPixY(element.Y1);
        const std::int32_t y2 = m_lab.MmToPixY(element.Y2);
        // min and max put the corners in order, so an element stored with X2 left of X1 still gets
        // left <= right; with X1 = 30 mm and X2 = 10 mm, the left edge comes from X2.
        element.Bounds = PixelRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    } catch (const RangeError&) {
        // Too far off the label for screen pixels: it has no place on the screen, so nothing
        // can hit it, and the rest of the label is still drawn.
        element.Bounds = PixelRect{};
    }
}

void ScreenElementPainter::PaintLine(TPLLine& element, const DrawRequest& request)
{
    placeOnScreen(element);
    // DrawUnlessOutOfRange sits inside surviving, so range failures and memory failures are
    // handled at separate levels.
    surviving(element, [&] { DrawUnlessOutOfRange([&] { DrawLine(m_painter, element, request.Offset); }); });
}

void ScreenElementPainter::PaintText(TPLText& element, const DrawRequest&)
{
    paintPrinterText(element, element.Text);
}

void ScreenElementPainter::paintPrinterText(TPLDataText& element, QByteArrayView printed)
{
    const HersheyCell cell = PrinterFontCell(element, m_print.NormalPrint);
    // Runs before placeOnScreen, which reads the element as PlacePrinterText leaves it.
    PlacePrinterText(element, printed.size(), cell);
    placeOnScreen(element);
    // The picture goes into the control pixels of its corners, not the painter's 0.01 mm. Its dots
    // are rendered only when some of it shows.
    const QRect target = element.Bounds.toQRect();
    // Bounds is already set, so an element scrolled out of view still answers hit tests without
    // its dots being rendered.
    if (!ShowsOnScreen(m_painter, target)) {
        return;
    }
    // A text whose dot picture is too large for HersheyImageFits gets the placeholder directly,
    // and its dots are not rendered.
    if (!HersheyImageFits(printed.size(), cell)) {
        DrawScreenPlaceholder(m_painter, target);
        return;
    }
    surviving(element, [&] {
        // The cache is asked for this element's dots; without caches, MyPrint renders them afresh
        // on every paint.
        const QImage dots = m_previews != nullptr
                                ? m_previews->Dots(&element, printed, m_print.CodeTableText, cell)
                                : MyPrint(HersheyGlyphs::Shared(), printed, m_print.CodeTableText, cell);
        DrawScreenDots(m_painter, target, dots);
    });
}

void ScreenElementPainter::PaintBarCode(TPLBarCode& element, const DrawRequest& request)
{
    surviving(element, [&] {
        try {
            // The bounds come from the footprint the drawing reports, so they follow what was
            // drawn rather than the stored corners.
            const BarCodeFootprint footprint =
                PaintBarCodePicture(m_painter, element, request.Offset, DrawnSample(element, request));
            element.Bounds = BarCodeScreenBounds(element, footprint, m_lab);
        } catch (const RangeError&) {
            // Too far off the label for drawing units or screen pixels, like any other element.
            element.Bounds = PixelRect{};
        }
    });
}

void ScreenElementPainter::PaintRect(TPLRect& element, const DrawRequest& request)
{
    placeOnScreen(element);
    surviving(element, [&] { DrawUnlessOutOfRange([&] { DrawRect(m_painter, element, request.Offset); }); });
}

void ScreenElementPainter::PaintSymbol(TPLSymbol& element, const DrawRequest& request)
{
    surviving(element, [&] {
        try {
            // DrawSymbol returns the unturned cell, so the bounds stay upright even for a rotated
            // symbol.
            element.Bounds = SymbolScreenBounds(element, DrawSymbol(m_painter, element, request.Offset), m_lab);
        } catch (const RangeError&) {
            element.Bounds = PixelRect{};
        }
    });
}

void ScreenElementPainter::PaintAddText(TPLAddText& element, const DrawRequest&)
{
    paintPrinterText(element, element.ShownText());
}

void ScreenElementPainter::PaintImage(TPLImage& element, const DrawRequest& request)
{
    placeOnScreen(element);
    surviving(element, [&] { DrawUnlessOutOfRange([&] { DrawImage(m_painter, element, request.Offset); }); });
}

void ScreenElementPainter::PaintParagraph(TPLParagraph& element, const DrawRequest& request)
{
    placeOnScreen(element);
    surviving(element, [&] {
        DrawUnlessOutOfRange(
            [&] { DrawParagraph(m_painter, element, request.Offset, DrawnParagraphText(element, request)); });
    });
}

} // namespace lc
