// A label of 1,000 elements of every kind, as real labels mix them: printer-font texts (every font,
// multiplier and quarter turn), scale parameter fields, barcodes, vertical and horizontal lines,
// rectangles, images that share three picture files, symbols and paragraphs. The label is built
// and saved through the model, then opened in the label control as the main window opens a label.
//
// BM_MixedLabelOpen: reading the file, loading the pictures and the first paint at "100 %"; the
// target is at most 100 ms.
// BM_MixedLabelRepaint/100 and /400: repainting the label at "100 %" and "400 %" (the whole label,
// as a change to the label or a drag does), against a bare QPainter drawing in the same run what
// the label shows: the same lines, rectangles and bars, the glyph strokes of the texts and fields
// as one-pixel lines in their screen rectangles, the pictures stretched into their boxes, and the
// symbols' and paragraphs' text. The counter "ratio" is the repaint over the bare drawing; the
// target is at most 2.
#include "support/BenchHarness.h"
#include "support/HersheyStrokes.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/drawing/BarCodeLayout.h"
#include "labeldesigner/model/drawing/DrawingUnits.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/drawing/TextFontSetup.h"
#include "labeldesigner/model/drawing/TextPreview.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/fonts/FontSubstitution.h"
#include "labeldesigner/model/geometry/MmUnits.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryDir>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

using namespace lc;

namespace {

constexpr int kElements = 1000;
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
QString writeMixedLabel(const QTemporaryDir& dir)
{
    writePictures(dir);
    TPLLab source;
    source.SetErrorReporter([](const UserError& e) { qFatal("%s", qPrintable(e.text())); });
    TPLMeasure::Fields measure = source.Measure().fields();
    measure.Width = kLabelMm;
    measure.Height = kLabelMm;
    source.Measure().loadFields(measure);
    for (int i = 0; i < kElements; ++i) {
        source.Elements().Add(mixedElement(i));
    }
    const QString path = dir.filePath(QStringLiteral("mixed.eti"));
    SaveLabelFile(path, source.Document());
    if (source.Elements().Count() != kElements) {
        qFatal("the save dropped elements");
    }
    return path;
}

// The label control as the main window holds it, with the mixed label open at `zoom`.
struct MixedLabel {
    explicit MixedLabel(TPLZoom zoom)
    {
        lab.SetErrorReporter([](const UserError& e) { qFatal("%s", qPrintable(e.text())); });
        lab.LoadMainWindowDefaults();
        lab.show();
        lab.resize(1024, 768);
        lab.SetZoom(zoom);
        path = writeMixedLabel(dir);
        lab.LoadFromFile(path);
    }

    QTemporaryDir dir;
    QString path;
    TPLLab lab;
};

void BM_MixedLabelOpen(benchmark::State& state)
{
    MixedLabel label(zm100);
    for (auto _ : state) {
        label.lab.LoadFromFile(label.path);
        benchmark::DoNotOptimize(label.lab.Image().constBits());
    }
    state.counters["elements"] = kElements;
}
BENCHMARK(BM_MixedLabelOpen)->Unit(benchmark::kMillisecond);

// What the label shows, as bare QPainter calls on the control's image. Everything is worked out
// once from the label as the control drew it; each run only draws.
class BareLabel {
public:
    explicit BareLabel(TPLLab& lab)
        : m_clip(QPoint(48, 48), QPoint(lab.Image().width() - 1, lab.Image().height() - 1))
    {
        const double unitsToPixels = double(lab.Geometry().LabelWidthPx()) / MmTo100(lab.Measure().Width());
        m_transform = QTransform::fromScale(unitsToPixels, unitsToPixels);
        m_origin = TPLPoint{-lab.PixToMmX(0), -lab.PixToMmY(0)};
        m_label = QRectF(QPointF(MmTo100(m_origin.X), MmTo100(m_origin.Y)),
                         QPointF(MmTo100(m_origin.X + lab.Measure().Width()), MmTo100(m_origin.Y + lab.Measure().Height())));
        const QByteArray codeTable = lab.DerivedPrintVariables().CodeTableText;
        const std::uint8_t normalPrint = lab.DerivedPrintVariables().NormalPrint;
        // Printer-font texts and fields go on top, as the control draws them.
        for (int pass = 0; pass < 2; ++pass) {
            for (auto it = lab.Elements().end(); it != lab.Elements().begin();) {
                TPLElement& element = **--it;
                const bool printerFont = element.Kind() == ekText || element.Kind() == ekAddText;
                if (printerFont == (pass == 1)) {
                    add(element, codeTable, normalPrint);
                }
            }
        }
    }

    void draw(QImage& image) const
    {
        image.fill(Qt::gray);
        QPainter painter(&image);
        painter.setClipRect(m_clip);
        painter.setTransform(m_transform);
        painter.fillRect(m_label, Qt::white);
        for (const auto& step : m_steps) {
            step(painter);
        }
    }

private:
    QPointF at(float x, float y) const
    {
        return QPointF(MmTo100(double(m_origin.X) + x), MmTo100(double(m_origin.Y) + y));
    }

    void add(TPLElement& element, const QByteArray& codeTable, std::uint8_t normalPrint)
    {
        const QRectF box = QRectF(at(element.X1, element.Y1), at(element.X2, element.Y2)).normalized();
        const QColor ink = toQColor(element.Color);
        const double pen = MmTo100(element.PenWidth);
        switch (element.Kind()) {
        case ekLine:
            m_steps.push_back([=](QPainter& p) {
                p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawLine(box.topLeft(), box.bottomRight());
            });
            break;
        case ekRect: {
            const bool filled = element.Transparent != 1;
            const QColor back = toQColor(element.BackColor);
            m_steps.push_back([=](QPainter& p) {
                if (filled) {
                    p.fillRect(box, back);
                }
                p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                p.setBrush(Qt::NoBrush);
                p.drawRect(box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
            });
            break;
        }
        case ekImage: {
            const QImage picture = static_cast<const TPLImage&>(element).Picture;
            m_steps.push_back([=](QPainter& p) { p.drawImage(box, picture); });
            break;
        }
        case ekBarCode: {
            const auto& barcode = static_cast<const TPLBarCode&>(element);
            const BarCodeLayout layout = LayOutBarCode(barcode, barcode.Sample);
            const QPointF corner = at(barcode.X1, barcode.Y1);
            const int turn = barcode.Rotation;
            const QFont font = WindowsFont(barcode.FontName, MmTo100(barcode.TextHeight));
            m_steps.push_back([=](QPainter& p) {
                p.save();
                p.translate(corner);
                p.rotate(-turn);
                for (const QRect& bar : layout.Bars) {
                    p.fillRect(bar, ink);
                }
                p.setFont(font);
                p.setPen(ink);
                for (const BarCodeText& text : layout.Texts) {
                    p.drawText(text.At + QPoint(0, MmTo100(barcode.TextHeight)), QString::fromLatin1(text.Text));
                }
                p.restore();
            });
            break;
        }
        case ekSymbol: {
            const auto& symbol = static_cast<const TPLSymbol&>(element);
            const WindowsTextSetup setup = SetupElementFont(symbol);
            const QString character(cp1251::decodeByte(symbol.SymbolChar));
            const double ascent = QFontMetricsF(setup.Font).ascent();
            m_steps.push_back([=](QPainter& p) {
                p.setFont(setup.Font);
                p.setPen(setup.Color);
                p.drawText(box.topLeft() + QPointF(0, ascent), character);
            });
            break;
        }
        case ekParagraph: {
            const WindowsTextSetup setup = SetupFont(static_cast<const TPLDataText&>(element));
            const QString text = cp1251::decode(static_cast<const TPLDataText&>(element).Text);
            const double inset = pen + 50;
            const QColor frame = toQColor(element.FrameColor);
            m_steps.push_back([=](QPainter& p) {
                p.setPen(QPen(frame, pen));
                p.setBrush(Qt::NoBrush);
                p.drawRect(box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
                p.setFont(setup.Font);
                p.setPen(setup.Color);
                p.drawText(box.adjusted(inset, inset, -inset, -inset), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
            });
            break;
        }
        case ekText:
        case ekAddText: {
            const auto& text = static_cast<const TPLDataText&>(element);
            const QByteArray printed =
                element.Kind() == ekText ? text.Text : static_cast<const TPLAddText&>(element).ShownText();
            const HersheyCell cell = PrinterFontCell(text, normalPrint);
            addStrokes(bench::HersheyStrokes(printed, HersheyTableFor(codeTable), cell), printed.size(), cell,
                       element.Bounds.toQRect());
            break;
        }
        default:
            break;
        }
    }

    // The strokes of the upright picture turned as the element is and laid into its screen
    // rectangle, drawn one pixel wide.
    void addStrokes(std::vector<QLine> strokes, qsizetype length, HersheyCell cell, const QRect& target)
    {
        const double w = double(length) * cell.Width;
        const double h = cell.Height;
        QTransform turn;
        switch (cell.Angle) {
        case 90: turn = QTransform(0, -1, 1, 0, 0, w); break;
        case 180: turn = QTransform(-1, 0, 0, -1, w, h); break;
        case 270: turn = QTransform(0, 1, -1, 0, h, 0); break;
        default: break;
        }
        const bool sideways = cell.Angle == 90 || cell.Angle == 270;
        const QTransform place = turn * QTransform::fromScale(target.width() / (sideways ? h : w), target.height() / (sideways ? w : h)) *
                                 QTransform::fromTranslate(target.left(), target.top());
        std::vector<QLineF> lines;
        lines.reserve(strokes.size());
        for (const QLine& line : strokes) {
            lines.push_back(place.map(QLineF(line)));
        }
        m_steps.push_back([lines = std::move(lines)](QPainter& p) {
            p.save();
            p.resetTransform();
            p.setPen(QPen(Qt::black, 0));
            p.drawLines(lines.data(), int(lines.size()));
            p.restore();
        });
    }

    QRect m_clip;
    QTransform m_transform;
    TPLPoint m_origin;
    QRectF m_label;
    std::vector<std::function<void(QPainter&)>> m_steps;
};

void BM_MixedLabelRepaint(benchmark::State& state)
{
    MixedLabel label(state.range(0) == 400 ? zm400 : zm100);
    const BareLabel bare(label.lab);
    QImage image(label.lab.Image().size(), QImage::Format_RGB32);
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration baseline{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        label.lab.Redraw(false);
        benchmark::DoNotOptimize(label.lab.Image().constBits());
        const auto t1 = Clock::now();
        bare.draw(image);
        benchmark::DoNotOptimize(image.constBits());
        const auto t2 = Clock::now();
        ours += t1 - t0;
        baseline += t2 - t1;
    }
    bench::reportAgainstBare<std::milli>(state, "repaint_ms", ours, "bare_ms", baseline);
    state.counters["elements"] = kElements;
}
BENCHMARK(BM_MixedLabelRepaint)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace
