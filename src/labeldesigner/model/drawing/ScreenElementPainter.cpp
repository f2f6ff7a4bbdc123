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
#include "shared/core/UserError.h"

#include <QPainter>

#include <algorithm>

namespace lc {

void ScreenElementPainter::placeOnScreen(TPLElement& element) const
{
    try {
        const std::int32_t x1 = m_lab.MmToPixX(element.X1);
        const std::int32_t x2 = m_lab.MmToPixX(element.X2);
        const std::int32_t y1 = m_lab.MmToPixY(element.Y1);
        const std::int32_t y2 = m_lab.MmToPixY(element.Y2);
        element.Bounds = PixelRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    } catch (const RangeError&) {
        // Too far off the label for screen pixels: it has no place on the screen, so nothing
        // can hit it, and the rest of the label is still drawn.
        element.Bounds = PixelRect{};
    }
}

void ScreenElementPainter::PaintLine(TPLLine& element, const DrawRequest& request)
{
    DrawUnlessOutOfRange([&] { DrawLine(m_painter, element, request.Offset); });
    placeOnScreen(element);
}

void ScreenElementPainter::PaintText(TPLText& element, const DrawRequest&)
{
    paintPrinterText(element, element.Text);
}

void ScreenElementPainter::paintPrinterText(TPLDataText& element, QByteArrayView printed)
{
    TextPreviewCache* cache = m_previews != nullptr ? &m_previews->For(&element) : nullptr;
    const TextPreview preview = PreviewPrinterText(element, printed, m_print, cache);
    placeOnScreen(element);
    // The picture goes into the control pixels of its corners, not the painter's 0.01 mm.
    DrawScreenTextPreview(m_painter, element.Bounds.toQRect(), preview, cache);
}

void ScreenElementPainter::PaintBarCode(TPLBarCode& element, const DrawRequest& request)
{
    try {
        const BarCodeFootprint footprint = PaintBarCodePicture(m_painter, element, request.Offset, DrawnSample(element, request));
        element.Bounds = BarCodeScreenBounds(element, footprint, m_lab);
    } catch (const RangeError&) {
        // Too far off the label for drawing units or screen pixels, like any other element.
        element.Bounds = PixelRect{};
    }
}

void ScreenElementPainter::PaintRect(TPLRect& element, const DrawRequest& request)
{
    DrawUnlessOutOfRange([&] { DrawRect(m_painter, element, request.Offset); });
    placeOnScreen(element);
}

void ScreenElementPainter::PaintSymbol(TPLSymbol& element, const DrawRequest& request)
{
    try {
        element.Bounds = SymbolScreenBounds(element, DrawSymbol(m_painter, element, request.Offset), m_lab);
    } catch (const RangeError&) {
        element.Bounds = PixelRect{};
    }
}

void ScreenElementPainter::PaintAddText(TPLAddText& element, const DrawRequest&)
{
    paintPrinterText(element, element.ShownText());
}

void ScreenElementPainter::PaintImage(TPLImage& element, const DrawRequest& request)
{
    DrawUnlessOutOfRange([&] { DrawImage(m_painter, element, request.Offset); });
    placeOnScreen(element);
}

void ScreenElementPainter::PaintParagraph(TPLParagraph& element, const DrawRequest& request)
{
    DrawUnlessOutOfRange([&] { DrawParagraph(m_painter, element, request.Offset, DrawnParagraphText(element, request)); });
    placeOnScreen(element);
}

} // namespace lc
