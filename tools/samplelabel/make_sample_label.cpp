// Writes "every-element.eti" and its logo "logo.png" into the folder given: a 70 x 40 mm label
// with a printer-font text, a price field, a barcode, two lines, a rectangle, a logo, a symbol and
// a paragraph, as scripts/screenshot-labelcraft.sh shows it.

#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/settings/TPLSettingsOwner.h"
#include "shared/core/UserError.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

class SilentOwner : public lc::TPLSettingsOwner {
public:
    SilentOwner() : document(*this) {}
    const lc::TPLMeasure& Measure() const override { return document.Settings.Measure; }
    void LabelSizeChanged() override {}
    void GridStepChanged() override {}
    void RedrawLabel() override {}
    void AlignLineMoved(lc::TPLRuler) override {}
    void RulersChanged() override {}
    void ReportError(const lc::UserError& error) override { std::fprintf(stderr, "%s\n", qPrintable(error.text())); }

    lc::LabelDocument document;
};

template <typename Element>
Element& place(lc::LabelDocument& document, float x1, float y1, float x2, float y2)
{
    auto element = std::make_unique<Element>();
    element->X1 = x1;
    element->Y1 = y1;
    element->X2 = x2;
    element->Y2 = y2;
    Element& placed = *element;
    document.Elements.Add(std::move(element));
    return placed;
}

QImage logo()
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 110, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(10, 5, 100, 70));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(35, 22, 50, 36));
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_label FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!logo().save(folder.filePath(QStringLiteral("logo.png")))) {
        std::fprintf(stderr, "cannot write the logo\n");
        return 1;
    }

    SilentOwner owner;
    lc::LabelDocument& document = owner.document;
    lc::TPLMeasure& measure = document.Settings.Measure;
    measure.SetWidth(70);
    measure.SetHeight(40);
    measure.SetPaperWidth(70);
    measure.SetPaperHeight(40);
    measure.SetLabelName("SAMPLE");
    measure.SetDiVer(2); // code table 2: printer-font texts show Cyrillic glyphs

    auto& frame = place<lc::TPLRect>(document, 1, 1, 69, 39);
    frame.PenWidth = 0.5F;
    auto& text = place<lc::TPLText>(document, 4, 3, 0, 0);
    text.Text = "\xd1\xe8\xf0\xe5\xed\xe5 \xea\xf0\xe0\xe2\xe5"; // "Сирене краве"
    text.Size = 3;
    auto& price = place<lc::TPLAddText>(document, 4, 11, 0, 0);
    price.Text = "12.50";
    price.Prefix = "\xf6\xe5\xed\xe0 "; // "цена "
    price.Suffix = " \xeb\xe2"; // " лв"
    price.Size = 2;
    place<lc::TPLLine>(document, 3, 18, 67, 18);
    place<lc::TPLLine>(document, 44, 19, 44, 37);
    auto& barcode = place<lc::TPLBarCode>(document, 4, 21, 40, 31);
    barcode.Size = 10;
    auto& image = place<lc::TPLImage>(document, 47, 3, 66, 16);
    image.FileName = "logo.png";
    image.Picture = logo();
    auto& symbol = place<lc::TPLSymbol>(document, 47, 20, 0, 0);
    symbol.Size = 6;
    symbol.SymbolChar = 0xC6; // "Ж"
    auto& paragraph = place<lc::TPLParagraph>(document, 47, 28, 67, 37);
    paragraph.Size = 2.5F;
    paragraph.Text = "\xcd\xe0\xe9-\xe4\xee\xe1\xf0\xee \xe4\xee: 31.12"; // "Най-добро до: 31.12"

    QFile out(folder.filePath(QStringLiteral("every-element.eti")));
    if (!out.open(QIODevice::WriteOnly) || out.write(lc::WriteLabelFile(document)) < 0) {
        std::fprintf(stderr, "cannot write the label\n");
        return 1;
    }
    return 0;
}
