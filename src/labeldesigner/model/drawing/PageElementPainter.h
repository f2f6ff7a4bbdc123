#pragma once

#include "labeldesigner/model/elements/ElementPainter.h"
#include "labeldesigner/model/settings/PackedPrintSettings.h"

#include <QByteArrayView>

class QPainter;

namespace lc {

class TPLDataText;

// The element painter of the printer's pages and the preview's pages: the painter is set up in
// 0.01 mm from the printable area's corner, and each element draws through the same picture
// function as on the screen, at the request's offset. Nothing is stored in the elements for hit
// tests.
class PageElementPainter final : public ElementPainter {
public:
    // The print variables give printer-font texts their cell widening and glyph table.
    PageElementPainter(QPainter& painter, PrintVariables print) : m_painter(painter), m_print(std::move(print)) {}

    void PaintLine(TPLLine& element, const DrawRequest& request) override;
    void PaintText(TPLText& element, const DrawRequest& request) override;
    void PaintBarCode(TPLBarCode& element, const DrawRequest& request) override;
    void PaintRect(TPLRect& element, const DrawRequest& request) override;
    void PaintSymbol(TPLSymbol& element, const DrawRequest& request) override;
    void PaintAddText(TPLAddText& element, const DrawRequest& request) override;
    void PaintImage(TPLImage& element, const DrawRequest& request) override;
    void PaintParagraph(TPLParagraph& element, const DrawRequest& request) override;

private:
    // A printer-font text or field: its printed bytes previewed in its font, in its place on the page.
    void paintPrinterText(TPLDataText& element, QByteArrayView printed, const DrawRequest& request);

    QPainter& m_painter;
    PrintVariables m_print;
};

} // namespace lc
