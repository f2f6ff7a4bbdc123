// The printer-font preview of a long text: MyPrint of 40 Cyrillic characters in font 4 with
// multipliers 2 (68 x 100-dot cells with NormalPrint) turned by 90 or 270 degrees (the argument),
// against a bare QPainter drawing the same strokes into an image of the upright picture's size. The counter "ratio" is
// MyPrint's time over the bare drawing's in the same run; the target is at most 2.
#include "support/BenchHarness.h"
#include "support/HersheyStrokes.h"
#include "labeldesigner/model/hershey/HersheyGlyphs.h"
#include "labeldesigner/model/hershey/HersheyPrint.h"

#include <QGuiApplication>
#include <QLine>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using namespace lc;

namespace {

constexpr HersheyCell kUpright{68, 100, 0};

QByteArray cyrillicText()
{
    QByteArray text;
    for (int i = 0; i < 40; ++i) {
        text += static_cast<char>(0xC0 + (i * 7) % 64);
    }
    return text;
}

void BM_MyPrintAgainstBareQPainter(benchmark::State& state)
{
    const QByteArray text = cyrillicText();
    HersheyCell cell = kUpright;
    cell.Angle = static_cast<std::int16_t>(state.range(0));
    const std::vector<QLine> lines = bench::HersheyStrokes(text, HersheyTable::Cyrillic, kUpright);
    const QSize size(static_cast<int>(text.size()) * kUpright.Width, kUpright.Height);
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const QImage picture = MyPrint(HersheyGlyphs::Shared(), text, "1", cell);
        benchmark::DoNotOptimize(picture.constBits());
        const auto t1 = Clock::now();
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        const auto t2 = Clock::now();
        ours += t1 - t0;
        bare += t2 - t1;
    }
    bench::reportAgainstBare<std::micro>(state, "myprint_us", ours, "bare_us", bare);
}
BENCHMARK(BM_MyPrintAgainstBareQPainter)->Arg(90)->Arg(270)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
