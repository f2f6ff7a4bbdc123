// Writes "every-element.eti" and its logo "logo.png" into the folder given: a 70 x 40 mm label
// with a printer-font text, a price field, a barcode, two lines, a rectangle, a logo, a symbol and
// a paragraph, as scripts/screenshot-labelcraft.sh shows it.
//
// Given a number of elements as well, it writes "elements-N.eti" instead: N elements with the nine
// kinds in turn (printer-font text, field, barcode, vertical line, horizontal line, rectangle,
// image, symbol, paragraph), twenty to a row of 2 mm on a label 100 mm wide and as long as its rows,
// the texts and fields in every font, multiplier and quarter turn, the images sharing three
// logos. It is the large label that the memory benchmark opens.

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
#include <cstdlib>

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

bool writeLabel(const lc::LabelDocument& document, const QString& path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(lc::WriteLabelFile(document)) < 0) {
        std::fprintf(stderr, "cannot write the label\n");
        return false;
    }
    return true;
}

// Element i of the large label: its kind is i mod 9, its sizes and turn follow i / 9.
std::unique_ptr<lc::TPLElement> cycledElement(int i)
{
    constexpr int kinds = 9;
    const int round = i / kinds;
    const int turn = round % 4 * 90;
    const float x = float(i % 20) * 5 + 0.5F;
    const float y = float(i / 20) * 2 + 0.25F;
    std::unique_ptr<lc::TPLElement> element;
    switch (i % kinds) {
    case 0: {
        auto text = std::make_unique<lc::TPLText>();
        text->Text = "\xD1\xE8\xF0\xE5\xED\xE5 " + QByteArray::number(i); // "Сирене " and the number
        text->Size = float(round % 5);
        text->HMul = std::uint8_t(1 + round / 5 % 4);
        text->VMul = std::uint8_t(1 + round / 2 % 3);
        text->Rotation = turn;
        element = std::move(text);
        break;
    }
    case 1: {
        auto field = std::make_unique<lc::TPLAddText>();
        field->Text = QByteArray::number(round % 100) + ".50";
        field->Prefix = "\xD6\xE5\xED\xE0: "; // "Цена: "
        field->Suffix = " \xEB\xE2";          // " лв"
        field->DataRef = "D00,8,R,\"ZUK00\"";
        field->FieldIndex = 0x0000;
        field->Size = float(round % 5);
        field->HMul = std::uint8_t(1 + round / 3 % 3);
        field->VMul = std::uint8_t(1 + round / 4 % 3);
        field->Rotation = turn;
        element = std::move(field);
        break;
    }
    case 2: {
        auto barcode = std::make_unique<lc::TPLBarCode>();
        barcode->Sample = "8410894000109";
        barcode->DataCode = "^A3^p0";
        barcode->Size = 8;
        barcode->ModuleWidth = 0.25F;
        barcode->TextHeight = 2;
        barcode->Rotation = turn;
        element = std::move(barcode);
        break;
    }
    case 3:
    case 4: {
        auto line = std::make_unique<lc::TPLLine>();
        line->PenWidth = 0.2F;
        element = std::move(line);
        break;
    }
    case 5: {
        auto rect = std::make_unique<lc::TPLRect>();
        rect->PenWidth = 0.3F;
        rect->Transparent = std::uint8_t(round % 2);
        rect->BackColor = 0x00E0E0E0;
        element = std::move(rect);
        break;
    }
    case 6: {
        auto image = std::make_unique<lc::TPLImage>();
        image->FileName = "logo" + QByteArray::number(round % 3) + ".png";
        image->ObjectNo = std::uint8_t(round % 3);
        element = std::move(image);
        break;
    }
    case 7: {
        auto symbol = std::make_unique<lc::TPLSymbol>();
        symbol->FontName = "Arial";
        symbol->Size = 3;
        symbol->SymbolChar = std::uint8_t('A' + round % 26);
        element = std::move(symbol);
        break;
    }
    default: {
        auto paragraph = std::make_unique<lc::TPLParagraph>();
        paragraph->FontName = "Arial";
        paragraph->Size = 1.5F;
        paragraph->Text = "\xD1\xE8\xF0\xE5\xED\xE5 \xEA\xF0\xE0\xE2\xE5, 1 kg"; // "Сирене краве, 1 kg"
        paragraph->ShowFrame = 1;
        paragraph->PenWidth = 0.2F;
        element = std::move(paragraph);
        break;
    }
    }
    element->X1 = x;
    element->Y1 = y;
    element->X2 = i % kinds == 3 ? x : x + 12; // the vertical line
    element->Y2 = i % kinds == 4 ? y : y + 6;  // the horizontal line
    return element;
}

int writeCycledLabel(const QDir& folder, int count)
{
    for (int n = 0; n < 3; ++n) {
        if (!logo().scaled(120 + 60 * n, 80).save(folder.filePath(QStringLiteral("logo%1.png").arg(n)))) {
            std::fprintf(stderr, "cannot write the logos\n");
            return 1;
        }
    }
    SilentOwner owner;
    lc::LabelDocument& document = owner.document;
    lc::TPLMeasure& measure = document.Settings.Measure;
    const float height = float((count + 19) / 20) * 2 + 10;
    measure.SetWidth(100);
    measure.SetHeight(height);
    measure.SetPaperWidth(100);
    measure.SetPaperHeight(height);
    measure.SetLabelName("CYCLED");
    measure.SetDiVer(2); // code table 2: Cyrillic glyphs
    for (int i = 0; i < count; ++i) {
        document.Elements.Add(cycledElement(i));
    }
    return writeLabel(document, folder.filePath(QStringLiteral("elements-%1.eti").arg(count))) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_sample_label FOLDER [ELEMENTS]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (argc == 3) {
        const int count = std::atoi(argv[2]);
        if (count < 1 || count > 1'000'000) {
            std::fprintf(stderr, "the number of elements is 1 to 1000000\n");
            return 2;
        }
        return writeCycledLabel(folder, count);
    }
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

    return writeLabel(document, folder.filePath(QStringLiteral("every-element.eti"))) ? 0 : 1;
}
