/*
 * Writes sample label files and the pictures they name into a folder: a mixed label of any number
 * of elements that cycle through nine kinds, and a small label with one element of each type. Each
 * label is built in a LabelDocument held by a SilentOwner, sized by SetSize, filled with elements,
 * then serialised by WriteLabelFile and written whole; the path of the written file is returned.
 * The pictures are saved before the label, and any failure is thrown as a UserError to the caller.
 */
#include "samplelabel/SampleLabels.h"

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
#include "shared/core/WholeFile.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <memory>

namespace lc::samples {

namespace {

// The number of cases in MixedElement's switch (kinds 3 and 4 are both lines); each row holds
// kPerRow elements, 5 mm apart, and rows are kRowMm apart.
constexpr int kKinds = 9;
constexpr int kPerRow = 20;
constexpr float kRowMm = 2;
// 20 elements 5 mm apart per row fill 100 mm.
constexpr float kMixedWidthMm = 100;
constexpr int kPictures = 3;

// The document's owner where no control shows it: nothing to redraw; a failure ends the writing.
class SilentOwner : public TPLSettingsOwner {
public:
    // The document keeps this object as its owner, so both live and die together.
    SilentOwner() : document(*this) {}
    const TPLMeasure& Measure() const override { return document.Settings.Measure; }
    void LabelSizeChanged() override {}
    void GridStepChanged() override {}
    void RedrawLabel() override {}
    void AlignLineMoved(TPLRuler) override {}
    void RulersChanged() override {}
    // Throwing stops the writing and hands the failure to the caller of WriteMixedLabel or
    // WriteEveryElementLabel.
    void ReportError(const UserError& error) override { throw error; }

    LabelDocument document;
};

// The paper takes the label's own size, so one label fills the page.
void SetSize(TPLMeasure& measure, float width, float height, const QByteArray& name)
{
    measure.SetWidth(width);
    measure.SetHeight(height);
    measure.SetPaperWidth(width);
    measure.SetPaperHeight(height);
    measure.SetLabelName(name);
    measure.SetDiVer(2); // code table 2: printer-font texts show Cyrillic glyphs
}

QString WriteLabel(const LabelDocument& document, const QString& path)
{
    WriteWholeFile(path, WriteLabelFile(document));
    return path;
}

void SavePicture(const QImage& picture, const QString& path)
{
    if (!picture.save(path)) {
        throw fileError(path, QStringLiteral("cannot be written"));
    }
}

// Three logos of different sizes and depths; the images of the mixed label take them in turn.
void WriteMixedPictures(const QDir& folder)
{
    const QSize sizes[kPictures] = {{480, 240}, {320, 320}, {640, 192}};
    for (int n = 0; n < kPictures; ++n) {
        // Picture 1 is one bit deep and the others 32, so the images of the mixed label come at
        // different depths.
        QImage picture(sizes[n], n == 1 ? QImage::Format_Mono : QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawEllipse(picture.rect().adjusted(4, 4, -4, -4));
        painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("LOGO %1").arg(n));
        painter.end();
        // Saved as logo0.bmp to logo2.bmp, the names MixedElement's images pick by round %
        // kPictures.
        SavePicture(picture, folder.filePath(QStringLiteral("logo%1.bmp").arg(n)));
    }
}

// Element i of the mixed label: its kind is i mod 9, its sizes, turn and number follow i / 9.
std::unique_ptr<TPLElement> MixedElement(int i)
{
    // Worked example, i = 47: round 5, turn 5 % 4 * 90 = 90, kind 47 % 9 = 2 (a bar code), x = 7 *
    // 5 + 0.5 = 35.5, y = 2 * 2 + 0.25 = 4.25.
    const int round = i / kKinds;
    const int turn = round % 4 * 90;
    const float x = float(i % kPerRow) * 5 + 0.5F;
    // Rows are 2 mm apart while boxes are 6 mm tall, so the elements of neighbouring rows overlap.
    const float y = float(i / kPerRow) * kRowMm + 0.25F;
    std::unique_ptr<TPLElement> element;
    switch (i % kKinds) {
    case 0: {
        auto text = std::make_unique<TPLText>();
        text->Text = "\xD1\xE8\xF0\xE5\xED\xE5 " + QByteArray::number(i); // "Сирене " and the number
        // Sizes run 0 to 4, HMul 1 to 4 and VMul 1 to 3 as round grows.
        text->Size = float(round % 5);
        text->HMul = std::uint8_t(1 + round / 5 % 4);
        text->VMul = std::uint8_t(1 + round / 2 % 3);
        text->Rotation = turn;
        element = std::move(text);
        break;
    }
    case 1: {
        auto field = std::make_unique<TPLAddText>();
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
        auto barcode = std::make_unique<TPLBarCode>();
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
        auto line = std::make_unique<TPLLine>();
        line->PenWidth = 0.2F;
        element = std::move(line);
        break;
    }
    case 5: {
        auto rect = std::make_unique<TPLRect>();
        rect->PenWidth = 0.3F;
        // Every other round alternates between 0 and 1.
        rect->Transparent = std::uint8_t(round % 2);
        rect->BackColor = 0x00E0E0E0;
        element = std::move(rect);
        break;
    }
    case 6: {
        auto image = std::make_unique<TPLImage>();
        // Only the file name is set here; no picture is loaded into the element, unlike the image
        // of WriteEveryElementLabel.
        image->FileName = "logo" + QByteArray::number(round % kPictures) + ".bmp";
        image->ObjectNo = std::uint8_t(round % kPictures);
        element = std::move(image);
        break;
    }
    case 7: {
        auto symbol = std::make_unique<TPLSymbol>();
        symbol->FontName = "Arial";
        symbol->Size = 3;
        // The letter runs from A to Z and starts over every 26 rounds.
        symbol->SymbolChar = std::uint8_t('A' + round % 26);
        element = std::move(symbol);
        break;
    }
    default: {
        auto paragraph = std::make_unique<TPLParagraph>();
        paragraph->FontName = "Arial";
        paragraph->Size = 1.5F;
        paragraph->Text = "\xD1\xE8\xF0\xE5\xED\xE5 \xEA\xF0\xE0\xE2\xE5, 1 kg"; // "Сирене краве, 1 kg"
        paragraph->ShowFrame = 1;
        paragraph->PenWidth = 0.2F;
        element = std::move(paragraph);
        break;
    }
    }
    // Boxes of 12 x 6 mm; the lines along one side of theirs.
    element->X1 = x;
    element->Y1 = y;
    // Kind 3 gets a vertical line (X2 equals X1) and kind 4 a horizontal one (Y2 equals Y1).
    element->X2 = i % kKinds == 3 ? x : x + 12;
    element->Y2 = i % kKinds == 4 ? y : y + 6;
    return element;
}

// Makes the element, sets both corners and hands it to the document; the returned reference points
// at the heap object the document now holds, so the caller can go on setting its fields.
template <typename Element>
Element& Place(LabelDocument& document, float x1, float y1, float x2, float y2)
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

// A 120 by 80 picture: a green ellipse with a white one inside it, which leaves a ring.
QImage Logo()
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

// The pictures are written first so the label's image files sit beside it in the folder.
QString WriteMixedLabel(const QDir& folder, int count)
{
    WriteMixedPictures(folder);
    SilentOwner owner;
    LabelDocument& document = owner.document;
    // Rounds count / kPerRow up: count 45 gives 3 rows, so the label is 3 * 2 + 10 = 16 mm tall
    // and is written as elements-45.eti.
    const float rows = float((count + kPerRow - 1) / kPerRow);
    SetSize(document.Settings.Measure, kMixedWidthMm, rows * kRowMm + 10, "MIXED");
    for (int i = 0; i < count; ++i) {
        document.Elements.Add(MixedElement(i));
    }
    return WriteLabel(document, folder.filePath(QStringLiteral("elements-%1.eti").arg(count)));
}

QString WriteEveryElementLabel(const QDir& folder)
{
    const QImage logo = Logo();
    SavePicture(logo, folder.filePath(QStringLiteral("logo.png")));
    SilentOwner owner;
    LabelDocument& document = owner.document;
    SetSize(document.Settings.Measure, 70, 40, "SAMPLE");

    auto& frame = Place<TPLRect>(document, 1, 1, 69, 39);
    frame.PenWidth = 0.5F;
    // Text, price and symbol get zero for their second corner.
    auto& text = Place<TPLText>(document, 4, 3, 0, 0);
    text.Text = "\xd1\xe8\xf0\xe5\xed\xe5 \xea\xf0\xe0\xe2\xe5"; // "Сирене краве"
    text.Size = 3;
    auto& price = Place<TPLAddText>(document, 4, 11, 0, 0);
    price.Text = "12.50";
    price.Prefix = "\xf6\xe5\xed\xe0 "; // "цена "
    price.Suffix = " \xeb\xe2";         // " лв"
    price.Size = 2;
    Place<TPLLine>(document, 3, 18, 67, 18);
    Place<TPLLine>(document, 44, 19, 44, 37);
    auto& barcode = Place<TPLBarCode>(document, 4, 21, 40, 31);
    barcode.Size = 10;
    auto& image = Place<TPLImage>(document, 47, 3, 66, 16);
    image.FileName = "logo.png";
    // The element carries the picture itself as well as the name of the copy saved as logo.png.
    image.Picture = logo;
    auto& symbol = Place<TPLSymbol>(document, 47, 20, 0, 0);
    symbol.Size = 6;
    symbol.SymbolChar = 0xC6; // "Ж"
    auto& paragraph = Place<TPLParagraph>(document, 47, 28, 67, 37);
    paragraph.Size = 2.5F;
    paragraph.Text = "\xcd\xe0\xe9-\xe4\xee\xe1\xf0\xee \xe4\xee: 31.12"; // "Най-добро до: 31.12"

    return WriteLabel(document, folder.filePath(QStringLiteral("every-element.eti")));
}

} // namespace lc::samples
