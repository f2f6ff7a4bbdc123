#include "labeldesigner/model/control/PageElementPainter.h"

#include "labeldesigner/model/barcode/BarCodePicture.h"
#include "labeldesigner/model/elements/ImageDrawing.h"
#include "labeldesigner/model/elements/LineDrawing.h"
#include "labeldesigner/model/elements/ParagraphDrawing.h"
#include "labeldesigner/model/elements/RectDrawing.h"
#include "labeldesigner/model/elements/SymbolDrawing.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/hershey/TextPreview.h"
#include "shared/core/UserError.h"

namespace lc {

namespace {

// An element too far off the label for 0.01 mm units leaves no mark; the rest of the label is
// still printed.
template <typename Draw>
void drawUnlessOutOfRange(Draw&& draw)
{
    try {
        draw();
    } catch (const RangeError&) {
    }
}

} // namespace

void PageElementPainter::PaintLine(TPLLine& element, const DrawRequest& request)
{
    drawUnlessOutOfRange([&] { DrawLine(m_painter, element, request.Offset); });
}

void PageElementPainter::PaintText(TPLText& element, const DrawRequest& request)
{
    paintPrinterText(element, element.Text, request);
}

void PageElementPainter::paintPrinterText(TPLDataText& element, QByteArrayView printed, const DrawRequest& request)
{
    drawUnlessOutOfRange([&] {
        const TextPreview preview = PreviewPrinterText(element, printed, m_print);
        DrawTextPreview(m_painter, PrinterTextRect100(element, request.Offset), preview);
    });
}

void PageElementPainter::PaintBarCode(TPLBarCode& element, const DrawRequest& request)
{
    drawUnlessOutOfRange([&] { PaintBarCodePicture(m_painter, element, request.Offset, DrawnSample(element, request)); });
}

void PageElementPainter::PaintRect(TPLRect& element, const DrawRequest& request)
{
    drawUnlessOutOfRange([&] { DrawRect(m_painter, element, request.Offset); });
}

void PageElementPainter::PaintSymbol(TPLSymbol& element, const DrawRequest& request)
{
    if (SymbolPrinted(element, request)) {
        drawUnlessOutOfRange([&] { DrawSymbol(m_painter, element, request.Offset); });
    }
}

void PageElementPainter::PaintAddText(TPLAddText& element, const DrawRequest& request)
{
    paintPrinterText(element, element.ShownText(), request);
}

void PageElementPainter::PaintImage(TPLImage& element, const DrawRequest& request)
{
    // An image whose picture could not be read (told once when the label was opened) prints
    // nothing: the crossed box that marks it on the screen is not part of the label.
    if (element.Picture.isNull()) {
        return;
    }
    drawUnlessOutOfRange([&] { DrawImage(m_painter, element, request.Offset); });
}

void PageElementPainter::PaintParagraph(TPLParagraph& element, const DrawRequest& request)
{
    drawUnlessOutOfRange([&] { DrawParagraph(m_painter, element, request.Offset, DrawnParagraphText(element, request)); });
}

} // namespace lc
