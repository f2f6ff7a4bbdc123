#pragma once

#include "labeldesigner/model/elements/ElementPainter.h"
#include "labeldesigner/model/settings/PackedPrintSettings.h"

#include <QByteArrayView>

#include <utility>

class QPainter;

namespace lc {

class LabelPixelMap;
class TextPreviewCaches;
class TPLDataText;
class TPLElement;

// The label control's element painter: the painter is set up in 0.01 mm with the label's corner
// at the request's offset. Every element it paints also records where it stands on the screen
// (Bounds, in control pixels), which hit tests and the selection rely on. Each kind draws through
// its own picture function, which the printer and the preview use as well.
class ScreenElementPainter final : public ElementPainter {
public:
    // The print variables give printer-font texts their cell widening and glyph table. With
    // preview caches, printer-font texts and fields keep their pictures there between drawings.
    ScreenElementPainter(QPainter& painter, const LabelPixelMap& lab, PrintVariables print = {},
                         TextPreviewCaches* previews = nullptr)
        : m_painter(painter), m_lab(lab), m_print(std::move(print)), m_previews(previews)
    {
    }

    void PaintLine(TPLLine& element, const DrawRequest& request) override;
    void PaintText(TPLText& element, const DrawRequest& request) override;
    void PaintBarCode(TPLBarCode& element, const DrawRequest& request) override;
    void PaintRect(TPLRect& element, const DrawRequest& request) override;
    void PaintSymbol(TPLSymbol& element, const DrawRequest& request) override;
    void PaintAddText(TPLAddText& element, const DrawRequest& request) override;
    void PaintImage(TPLImage& element, const DrawRequest& request) override;
    void PaintParagraph(TPLParagraph& element, const DrawRequest& request) override;

    QPainter& painter() { return m_painter; }

    // The elements whose drawing ran out of memory (a picture or a list that could not be had) in
    // this painter's passes. Each is left as an outlined box where it stood, and the rest of the
    // label is drawn; the label itself is unchanged.
    int ElementsShortOfMemory() const { return m_shortOfMemory; }

private:
    template <typename Paint>
    void surviving(TPLElement& element, Paint&& paint);
    void placeOnScreen(TPLElement& element) const;
    // A printer-font text or field: its printed bytes previewed in its font, stretched into its
    // place on the screen.
    void paintPrinterText(TPLDataText& element, QByteArrayView printed);

    QPainter& m_painter;
    const LabelPixelMap& m_lab;
    PrintVariables m_print;
    TextPreviewCaches* m_previews;
    int m_shortOfMemory = 0;
};

} // namespace lc
