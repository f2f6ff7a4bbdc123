// A full repaint of the label control: both rulers, the label with its grid, the element list's
// drawing passes, and the copy of the off-screen image to the window. The label is 56 x 25 mm at
// "200 %" with a 1 mm grid shown and 200 elements of every kind. The elements take their screen
// places but draw no picture of their own yet, so the figure is the renderer plus the DrawAll
// dispatch.
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/elements/ElementKind.h"
#include "labeldesigner/model/elements/SampleElements.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
