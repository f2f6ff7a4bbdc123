/*
 * Paints each label element onto a printer or preview page by handing it to the shared picture
 * function of its kind, every drawing wrapped in DrawUnlessOutOfRange. Printer-font texts and
 * fields both go through paintPrinterText, which previews their printed bytes with the print
 * variables held since construction. Data-bound content is chosen per request: DrawnSample for
 * barcodes, DrawnParagraphText for paragraphs, and SymbolPrinted for whether a symbol appears at
 * all. No element's Bounds is touched here.
 */
#include "labeldesigner/model/drawing/PageElementPainter.h"

#include "labeldesigner/model/drawing/BarCodePicture.h"
#include "labeldesigner/model/drawing/DrawingUnits.h"
#include "labeldesigner/model/drawing/ImageDrawing.h"
#include "labeldesigner/model/drawing/LineDrawing.h"
#include "labeldesigner/model/drawing/ParagraphDrawing.h"
#include "labeldesigner/model/drawing/RectDrawing.h"
#include "labeldesigner/model/drawing/SymbolDrawing.h"
#include "labeldesigner/model/drawing/TextPreview.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLText.h"

namespace lc {

void PageElementPainter::PaintLine(TPLLine& element, const DrawRequest& request)
{
    DrawUnlessOutOfRange([&] { DrawLine(m_painter, element, request.Offset); });
}

void PageElementPainter::PaintText(TPLText& element, const DrawRequest& request)
{
    // A plain text prints its stored Text bytes; PaintAddText below passes ShownText instead, and
    // both share the same preview path.
    paintPrinterText(element, element.Text, request);
}

void PageElementPainter::paintPrinterText(TPLDataText& element, QByteArrayView printed, const DrawRequest& request)
{
    DrawUnlessOutOfRange([&] {
        // The preview is built with m_print, so the cell widening and glyph table come from the
        // print variables given at construction.
        const TextPreview preview = PreviewPrinterText(element, printed, m_print);
        DrawTextPreview(m_painter, PrinterTextRect100(element, request.Offset), preview);
    });
}

void PageElementPainter::PaintBarCode(TPLBarCode& element, const DrawRequest& request)
{
    DrawUnlessOutOfRange([&] { PaintBarCodePicture(m_painter, element, request.Offset, DrawnSample(element, request)); });
}

void PageElementPainter::PaintRect(TPLRect& element, const DrawRequest& request)
{
    DrawUnlessOutOfRange([&] { DrawRect(m_painter, element, request.Offset); });
}

void PageElementPainter::PaintSymbol(TPLSymbol& element, const DrawRequest& request)
{
    // A bound symbol whose field is missing or does not read as true is left off the page
    // entirely.
    if (SymbolPrinted(element, request)) {
        DrawUnlessOutOfRange([&] { DrawSymbol(m_painter, element, request.Offset); });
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
    DrawUnlessOutOfRange([&] { DrawImage(m_painter, element, request.Offset); });
}

void PageElementPainter::PaintParagraph(TPLParagraph& element, const DrawRequest& request)
{
    DrawUnlessOutOfRange([&] { DrawParagraph(m_painter, element, request.Offset, DrawnParagraphText(element, request)); });
}

} // namespace lc
