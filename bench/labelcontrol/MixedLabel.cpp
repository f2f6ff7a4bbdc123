#include "labelcontrol/MixedLabel.h"

#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/elements/ElementKind.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "shared/core/UserError.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace lc::bench {

namespace {

constexpr int kKinds = 9;
constexpr float kLabelMm = 100;

// Three logos of different sizes and depths; the images of the label take them in turn.
void writePictures(const QTemporaryDir& dir)
{
    const QSize sizes[] = {{480, 240}, {320, 320}, {640, 192}};
    for (int n = 0; n < 3; ++n) {
        QImage picture(sizes[n], n == 1 ? QImage::Format_Mono : QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawEllipse(picture.rect().adjusted(4, 4, -4, -4));
        painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("LOGO %1").arg(n));
        painter.end();
        if (!picture.save(dir.filePath(QStringLiteral("logo%1.bmp").arg(n)))) {
            qFatal("cannot write the pictures");
        }
    }
}

std::unique_ptr<TPLElement> mixedElement(int i)
{
    const float x = float(i % 20) * 5 + 0.5f;
    const float y = float(i / 20) * 2 + 0.25f;
    const int turn = (i / kKinds) % 4 * 90;
    std::unique_ptr<TPLElement> element;
    switch (i % kKinds) {
    case 0: {
        auto text = std::make_unique<TPLText>();
        text->Text = "\xD1\xE8\xF0\xE5\xED\xE5 123"; // "Сирене 123"
        text->Size = float(i / kKinds % 5);
        text->HMul = std::uint8_t(1 + i / 45 % 4);
        text->VMul = std::uint8_t(1 + i / 18 % 3);
        text->Rotation = turn;
        element = std::move(text);
        break;
    }
    case 1: {
        auto field = std::make_unique<TPLAddText>();
        field->Text = "12.50";
        field->Prefix = "\xD6\xE5\xED\xE0: "; // "Цена: "
        field->Suffix = " \xEB\xE2";          // " лв"
        field->DataRef = "D00,8,R,\"ZUK00\"";
        field->FieldIndex = 0x0000;
        field->Size = float(i / kKinds % 5);
        field->HMul = std::uint8_t(1 + i / 27 % 3);
        field->VMul = std::uint8_t(1 + i / 36 % 3);
        field->Rotation = turn;
        element = std::move(field);
        break;
    }
    case 2: {
        auto barcode = std::make_unique<TPLBarCode>();
        barcode->Sample = "8410894000109";
        barcode->DataCode = "^A3^p0";
        barcode->Size = 8;
        barcode->ModuleWidth = 0.25f;
        barcode->TextHeight = 2;
        barcode->Rotation = turn;
        element = std::move(barcode);
        break;
    }
    case 3:
    case 4: {
        auto line = std::make_unique<TPLLine>();
        line->PenWidth = 0.2f;
        element = std::move(line);
        break;
    }
    case 5: {
        auto rect = std::make_unique<TPLRect>();
        rect->PenWidth = 0.3f;
        rect->Transparent = std::uint8_t(i % 2);
        rect->BackColor = 0x00E0E0E0;
        element = std::move(rect);
        break;
    }
    case 6: {
        auto image = std::make_unique<TPLImage>();
        image->FileName = "logo" + QByteArray::number(i / kKinds % 3) + ".bmp";
        image->ObjectNo = std::uint8_t(i / kKinds % 3);
        element = std::move(image);
        break;
    }
    case 7: {
        auto symbol = std::make_unique<TPLSymbol>();
        symbol->FontName = "Arial";
        symbol->Size = 3;
        symbol->SymbolChar = std::uint8_t('A' + i % 26);
        element = std::move(symbol);
        break;
    }
    default: {
        auto paragraph = std::make_unique<TPLParagraph>();
        paragraph->FontName = "Arial";
        paragraph->Size = 1.5f;
        paragraph->Text = "\xD1\xE8\xF0\xE5\xED\xE5 \xEA\xF0\xE0\xE2\xE5, 1 kg"; // "Сирене краве, 1 kg"
        paragraph->ShowFrame = 1;
        paragraph->PenWidth = 0.2f;
        element = std::move(paragraph);
        break;
    }
    }
    element->X1 = x;
    element->Y1 = y;
    // Lines: every fourth kind vertical, every fifth horizontal; boxes 12 x 6 mm.
    element->X2 = i % kKinds == 3 ? x : x + 12;
    element->Y2 = i % kKinds == 4 ? y : y + 6;
    return element;
}

// The label file of the benchmark, written through the model's own save.
} // namespace

QString WriteMixedLabel(const QTemporaryDir& dir)
{
    writePictures(dir);
    TPLLab source;
    source.SetErrorReporter([](const UserError& e) { qFatal("%s", qPrintable(e.text())); });
    TPLMeasure::Fields measure = source.Measure().fields();
    measure.Width = kLabelMm;
    measure.Height = kLabelMm;
    source.Measure().loadFields(measure);
    for (int i = 0; i < kMixedElements; ++i) {
        source.Elements().Add(mixedElement(i));
    }
    const QString path = dir.filePath(QStringLiteral("mixed.eti"));
    SaveLabelFile(path, source.Document());
    if (source.Elements().Count() != kMixedElements) {
        qFatal("the save dropped elements");
    }
    return path;
}


void SetUpAsMainWindow(TPLLab& lab, TPLZoom zoom)
{
    lab.SetErrorReporter([](const UserError& e) { qFatal("%s", qPrintable(e.text())); });
    lab.LoadMainWindowDefaults();
    lab.show();
    lab.resize(1024, 768);
    lab.SetZoom(zoom);
}

void ChangeEveryPrinterText(TPLLab& lab)
{
    for (const auto& element : lab.Elements()) {
        if (element->Kind() == ekText || element->Kind() == ekAddText) {
            QByteArray& text = static_cast<TPLDataText&>(*element).Text;
            text[text.size() - 1] = static_cast<char>(text.back() ^ 1); // '3' <-> '2', '0' <-> '1'
        }
    }
}

} // namespace lc::bench
