// The mixed label (MixedLabel.h) on the paths where what it shows must be made afresh, each beside
// its bare baseline in the same run.
//
// BM_MixedLabelRepaintAfterTextChange/100 and /400: every printer-font text and field changed,
// then the whole label repainted, against the bare drawing of BareLabel.h that lays out every
// text's strokes again; "ratio", target at most 1.5.
// BM_MixedLabelZoomTo400: from "100 %" to "400 %", the first paint at the new zoom included,
// against the same bare drawing at "400 %"; "ratio", target at most 2.
// BM_MixedLabelFirstOpen: the label opened in a process that has opened nothing before (a fresh
// start of this program), reading, pictures and the first paint at "100 %" ("first_open_ms",
// target at most 100 ms), and a second open in that process beside it ("again_open_ms").
#include "labelcontrol/BareLabel.h"
#include "labelcontrol/MixedLabel.h"
#include "support/BenchHarness.h"

#include <QApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string_view>

using namespace lc;
using namespace lc::bench;

namespace {

using Clock = std::chrono::steady_clock;

void BM_MixedLabelRepaintAfterTextChange(benchmark::State& state)
{
    MixedLabel label(state.range(0) == 400 ? zm400 : zm100);
    const BareLabel bare(label.lab, BareStrokes::Rebuilt);
    PaintAgainstBare(
        state, "repaint_ms", label.lab, bare, [&] { ChangeEveryPrinterText(label.lab); },
        [&] { label.lab.Redraw(false); });
    state.counters["elements"] = kMixedElements;
}
BENCHMARK(BM_MixedLabelRepaintAfterTextChange)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_MixedLabelZoomTo400(benchmark::State& state)
{
    MixedLabel label(zm400);
    const BareLabel bare(label.lab, BareStrokes::Rebuilt);
    PaintAgainstBare(
        state, "zoom_ms", label.lab, bare, [&] { label.lab.SetZoom(zm100); }, [&] { label.lab.SetZoom(zm400); });
    state.counters["elements"] = kMixedElements;
}
BENCHMARK(BM_MixedLabelZoomTo400)->Unit(benchmark::kMillisecond);

constexpr char kFirstOpenArgument[] = "--first-open";

void BM_MixedLabelFirstOpen(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = WriteMixedLabel(dir);
    double first = 0;
    double again = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kFirstOpenArgument), path});
        if (!child.waitForFinished(300'000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the fresh process did not open the label");
            return;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 2) {
            state.SkipWithError("the fresh process gave no figures");
            return;
        }
        first += figures[0].toDouble();
        again += figures[1].toDouble();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_open_ms"] = first / n;
    state.counters["again_open_ms"] = again / n;
    state.counters["elements"] = kMixedElements;
}
BENCHMARK(BM_MixedLabelFirstOpen)->Unit(benchmark::kMillisecond);

} // namespace

namespace lc::bench {

int OpenMixedLabelInFreshProcess(int argc, char** argv)
{
    if (argc != 3 || std::string_view(argv[1]) != kFirstOpenArgument) {
        return -1;
    }
    UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    TPLLab lab;
    SetUpAsMainWindow(lab, zm100);
    QCoreApplication::processEvents();
    const QString path = QString::fromLocal8Bit(argv[2]);
    const auto open = [&] {
        const auto start = Clock::now();
        lab.LoadFromFile(path);
        benchmark::DoNotOptimize(lab.Image().constBits());
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const double first = open();
    const double again = open();
    std::printf("%.3f %.3f\n", first, again);
    return 0;
}

} // namespace lc::bench
