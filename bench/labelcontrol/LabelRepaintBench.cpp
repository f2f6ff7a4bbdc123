// A full repaint of the label control: both rulers, the label with its grid, the element list's
// drawing passes, and the copy of the off-screen image to the window. The label is 56 x 25 mm at
// "200 %" with a 1 mm grid shown and 200 elements of every kind. Another case opens a label far
// larger than any screen.
//
// Lines, rectangles and images: 200 of them at "200 %" drawn by the control's element pass, against
// a bare QPainter drawing the same primitives with the same transform into an image of the same
// size. The element pass should stay within 1.5 times the bare figure.
#include "labelcontrol/MixedLabel.h"
#include "support/BenchHarness.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/drawing/ScreenElementPainter.h"
#include "labeldesigner/model/elements/ElementKind.h"
#include "labeldesigner/model/elements/SampleElements.h"
#include "labeldesigner/model/geometry/MmUnits.h"

#include <QApplication>
#include <QTransform>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace lc;

namespace {

constexpr int kElements = 200;

void fillLabel(TPLLab& lab)
{
    lab.LoadMainWindowDefaults();
    lab.SetZoom(zm200);
    lab.Grid().SetShow(true);
    lab.Frame().SetStyle(maDoble);
    lab.BackSurf().SetShowAlign(true);
    for (int i = 0; i < kElements; ++i) {
        const auto kind = static_cast<std::uint8_t>(1 + i % 8);
        auto element = lc::testing::sampleElement(kind, i % 20);
        lab.Elements().Add(std::move(element));
    }
}

void BM_FullRepaintZoom200Grid200Elements(benchmark::State& state)
{
    TPLLab lab;
    lab.SetErrorReporter([](const lc::UserError&) {});
    fillLabel(lab);
    lab.show();
    lab.resize(1024, 768);
    QImage window(lab.viewport()->size(), QImage::Format_RGB32);

    for (auto _ : state) {
        lab.RenderAll(0);
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 0), lab.Image());
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
    state.counters["elements"] = kElements;
}
BENCHMARK(BM_FullRepaintZoom200Grid200Elements)->Unit(benchmark::kMillisecond);

// Scrolling repaints one ruler and the label.
void BM_ScrollStepZoom400(benchmark::State& state)
{
    TPLLab lab;
    lab.SetErrorReporter([](const lc::UserError&) {});
    fillLabel(lab);
    lab.SetZoom(zm400);
    lab.show();
    lab.resize(800, 400);
    int step = 0;
    for (auto _ : state) {
        lab.Scroll(Qt::Horizontal, ScrollRequest::ThumbTrack, (step++ % 200));
        benchmark::DoNotOptimize(lab.Image().constBits());
    }
}
BENCHMARK(BM_ScrollStepZoom400)->Unit(benchmark::kMillisecond);

// Lines, boxes and images in turn, spread over the 56 x 25 mm label; the images share one picture.
void fillGraphics(TPLLab& lab)
{
    lab.LoadMainWindowDefaults();
    lab.SetZoom(zm200);
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 32; y += 2) {
        std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), 64, qRgb(0, 0, 0));
    }
    for (int i = 0; i < kElements; ++i) {
        const float x = float(i % 10) * 5 + 1;
        const float y = float((i / 10) % 5) * 4.5f + 1;
        std::unique_ptr<TPLElement> element;
        switch (i % 3) {
        case 0:
            element = std::make_unique<TPLLine>();
            element->PenWidth = 0.3f;
            break;
        case 1:
            element = std::make_unique<TPLRect>();
            element->Transparent = static_cast<std::uint8_t>(i % 2);
            element->BackColor = 0x00E0E0E0;
            element->PenWidth = 0.2f;
            break;
        default: {
            auto image = std::make_unique<TPLImage>();
            image->FileName = "logo.bmp";
            image->Picture = picture;
            element = std::move(image);
        }
        }
        element->X1 = x;
        element->Y1 = y;
        element->X2 = x + 4;
        element->Y2 = i % 3 == 0 ? y : y + 3;
        lab.Elements().Add(std::move(element));
    }
}

struct GraphicsScene {
    GraphicsScene()
    {
        lab.SetErrorReporter([](const lc::UserError&) {});
        fillGraphics(lab);
        lab.show();
        lab.resize(1024, 768);
        lab.RenderAll(0);
        const double unitsToPixels = double(lab.Geometry().LabelWidthPx()) / MmTo100(lab.Measure().Width());
        transform = QTransform::fromScale(unitsToPixels, unitsToPixels);
        origin = TPLPoint{-lab.PixToMmX(0), -lab.PixToMmY(0)};
        target = QImage(lab.Image().size(), QImage::Format_RGB32);
    }

    TPLLab lab;
    QTransform transform;
    TPLPoint origin;
    QImage target;
};

// The control's element pass over the label: what a repaint adds for these elements.
void BM_GraphicsElementPassZoom200(benchmark::State& state)
{
    GraphicsScene scene;
    for (auto _ : state) {
        scene.target.fill(Qt::white);
        QPainter painter(&scene.target);
        painter.setTransform(scene.transform);
        ScreenElementPainter elements(painter, scene.lab.Geometry());
        scene.lab.Elements().DrawAll(elements, DrawRequest{scene.origin, dtScreen, false});
        painter.end();
        benchmark::DoNotOptimize(scene.target.constBits());
    }
    state.counters["elements"] = kElements;
}
BENCHMARK(BM_GraphicsElementPassZoom200)->Unit(benchmark::kMicrosecond);

// The same primitives straight through QPainter, the baseline of the figure above.
void BM_BareQPainterGraphicsZoom200(benchmark::State& state)
{
    GraphicsScene scene;
    const auto at = [&](float x, float y) {
        return QPointF(MmTo100(double(scene.origin.X) + x), MmTo100(double(scene.origin.Y) + y));
    };
    for (auto _ : state) {
        scene.target.fill(Qt::white);
        QPainter painter(&scene.target);
        painter.setTransform(scene.transform);
        for (const auto& element : scene.lab.Elements()) {
            const QRectF box = QRectF(at(element->X1, element->Y1), at(element->X2, element->Y2)).normalized();
            const double pen = MmTo100(element->PenWidth);
            switch (element->Kind()) {
            case ekLine:
                painter.setPen(QPen(toQColor(element->Color), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawLine(box.topLeft(), box.topRight());
                break;
            case ekRect:
                if (element->Transparent != 1) {
                    painter.fillRect(box, toQColor(element->BackColor));
                }
                painter.setPen(QPen(toQColor(element->Color), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
                break;
            default:
                painter.drawImage(box, static_cast<const TPLImage&>(*element).Picture);
            }
        }
        painter.end();
        benchmark::DoNotOptimize(scene.target.constBits());
    }
    state.counters["elements"] = kElements;
}
BENCHMARK(BM_BareQPainterGraphicsZoom200)->Unit(benchmark::kMicrosecond);
// An empty label of the given size with a 1 mm grid shown, saved as a label file.
QString writeGridLabel(const QTemporaryDir& dir, const QString& name, float size)
{
    TPLLab source;
    source.SetErrorReporter([](const lc::UserError&) {});
    TPLMeasure::Fields measure = source.Measure().fields();
    measure.Width = size;
    measure.Height = size;
    source.Measure().loadFields(measure);
    TPLGrid::Fields grid = source.Grid().fields();
    grid.IncX = 1;
    grid.IncY = 1;
    grid.Show = true;
    source.Grid().loadFields(grid);
    const QString path = dir.filePath(name);
    lc::SaveLabelFile(path, source.Document());
    return path;
}

// Opening, zooming and repainting a 2e7 x 2e7 mm label with a 1 mm grid, against the same for a
// 56 x 56 mm label in the same run: what the control computes must follow what the window shows,
// not the label's area. The counter "ratio" is the large label's time over the small one's; the
// target is at most 2.
void BM_HugeLabelAgainst56mm(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString huge = writeGridLabel(dir, QStringLiteral("huge.eti"), 2e7f);
    const QString small = writeGridLabel(dir, QStringLiteral("small.eti"), 56);
    TPLLab lab;
    lab.SetErrorReporter([](const lc::UserError& e) { qFatal("%s", qPrintable(e.text())); });
    lab.show();
    lab.resize(1024, 768);
    using Clock = std::chrono::steady_clock;
    const auto openZoomPaint = [&](const QString& path) {
        const auto start = Clock::now();
        lab.LoadFromFile(path);
        lab.SetZoom(zm300);
        lab.SetZoom(zm200);
        lab.RenderAll(0);
        benchmark::DoNotOptimize(lab.Image().constBits());
        return Clock::now() - start;
    };
    Clock::duration large{};
    Clock::duration bare{};
    for (auto _ : state) {
        large += openZoomPaint(huge);
        bare += openZoomPaint(small);
    }
    bench::reportAgainstBare<std::milli>(state, "huge_ms", large, "56mm_ms", bare);
}
BENCHMARK(BM_HugeLabelAgainst56mm)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (const int freshProcess = lc::bench::OpenMixedLabelInFreshProcess(argc, argv); freshProcess >= 0) {
        return freshProcess;
    }
    return lc::bench::runBenchmarks<QApplication>(argc, argv);
}
