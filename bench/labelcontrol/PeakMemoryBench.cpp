// Peak memory of Labelcraft's label control with a label of 1,000 and one of 10,000 elements, the
// nine element kinds in turn (the mixed labels of tools/samplelabel, as make_sample_label writes
// them), opened at "100 %" or "400 %" and painted page by page over the whole label, as a user
// scrolling through it would see it.
//
// Every case runs in a fresh process (this program started again with "--open-and-paint"), which
// reports its peak resident memory (getrusage, ru_maxrss) when it ends; "peak_mb" is that figure,
// "empty_mb" the same for the control with no label (the bare baseline), "target_mb" the bound the
// label's size must keep to (100 MB for 1,000 elements, 200 MB for 10,000). Built with the
// sanitizers, as the tests run it, the figures include their shadow memory and say nothing.
#include "support/BenchHarness.h"
#include "labeldesigner/app/TPLLab.h"
#include "samplelabel/SampleLabels.h"
#include "shared/core/UserError.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

using namespace lc;

namespace {

constexpr char kChildFlag[] = "--open-and-paint";

// Pages painted at the most, spread evenly over the label. Under the sanitizers, whose figures say
// nothing, the first and the last page keep the tests' short run short.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kPages = 2;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kPages = 2;
#else
constexpr int kPages = 24;
#endif
#else
constexpr int kPages = 24;
#endif

// The scroll positions of the pages that cover the label, in rows; at most kPages of them, the
// first and the last always among them.
std::vector<std::pair<int, int>> pagesOf(const TPLLab& lab)
{
    const auto steps = [](const ScrollAxis& axis, int page) {
        std::vector<int> positions;
        for (int p = axis.Min; p < axis.Max; p += std::max(page, 1)) {
            positions.push_back(p);
        }
        positions.push_back(axis.Max);
        return positions;
    };
    const int width = lab.viewport()->width() - 48;
    const int height = lab.viewport()->height() - 48;
    std::vector<std::pair<int, int>> pages;
    for (const int y : steps(lab.Geometry().Vertical(), height)) {
        for (const int x : steps(lab.Geometry().Horizontal(), width)) {
            pages.emplace_back(x, y);
        }
    }
    if (pages.size() <= std::size_t(kPages)) {
        return pages;
    }
    std::vector<std::pair<int, int>> spread;
    for (int i = 0; i < kPages; ++i) {
        spread.push_back(pages[std::size_t(i) * (pages.size() - 1) / (kPages - 1)]);
    }
    return spread;
}

// The fresh process: opens the label ("-" for none) in a control set up as the main window's, at
// the zoom, paints every page, and prints its peak resident memory in KiB and the number of
// messages the control showed.
int openAndPaint(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc != 4) {
        return 2;
    }
    int told = 0;
    TPLLab lab;
    lab.SetErrorReporter([&](const UserError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        ++told;
    });
    lab.LoadMainWindowDefaults();
    lab.show();
    lab.resize(1024, 768);
    lab.SetZoom(std::strcmp(argv[3], "400") == 0 ? zm400 : zm100);
    if (std::strcmp(argv[2], "-") != 0) {
        lab.LoadFromFile(QString::fromLocal8Bit(argv[2]));
    }
    for (const auto& [x, y] : pagesOf(lab)) {
        // Each scroll paints the label; a bar already in place is left alone.
        if (x != lab.Geometry().Horizontal().Position) {
            lab.Scroll(Qt::Horizontal, ScrollRequest::ThumbPosition, x);
        }
        if (y != lab.Geometry().Vertical().Position) {
            lab.Scroll(Qt::Vertical, ScrollRequest::ThumbPosition, y);
        }
        QApplication::processEvents();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld %d\n", usage.ru_maxrss, told);
    return 0;
}

struct ChildPeak {
    double Mb = 0;
    int Told = 0;
    bool Ok = false;
};

ChildPeak runChild(const QString& label, int zoom)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kChildFlag), label, QString::number(zoom)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        return {};
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().simplified().split(' ');
    if (figures.size() != 2) {
        return {};
    }
    return ChildPeak{figures[0].toDouble() / 1024, figures[1].toInt(), true};
}

// The labels, written once per run.
QString labelOf(int elements)
{
    static QTemporaryDir dir;
    static std::map<int, QString> written;
    if (const auto found = written.find(elements); found != written.end()) {
        return found->second;
    }
    try {
        return written[elements] = samples::WriteMixedLabel(QDir(dir.path()), elements);
    } catch (const UserError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return {};
    }
}

void BM_PeakMemory(benchmark::State& state)
{
    const int elements = int(state.range(0));
    const int zoom = int(state.range(1));
    const QString label = labelOf(elements);
    if (label.isEmpty()) {
        state.SkipWithError("the mixed label could not be written");
        return;
    }
    ChildPeak peak;
    ChildPeak empty;
    for (auto _ : state) {
        peak = runChild(label, zoom);
        empty = runChild(QStringLiteral("-"), zoom);
    }
    if (!peak.Ok || !empty.Ok) {
        state.SkipWithError("the label could not be opened and painted in a fresh process");
        return;
    }
    state.counters["peak_mb"] = peak.Mb;
    state.counters["empty_mb"] = empty.Mb;
    state.counters["target_mb"] = elements <= 1000 ? 100 : 200;
    state.counters["told"] = peak.Told;
    state.counters["elements"] = elements;
}
BENCHMARK(BM_PeakMemory)
    ->ArgNames({"elements", "zoom"})
    ->Args({1000, 100})
    ->Args({1000, 400})
    ->Args({10000, 100})
    ->Args({10000, 400})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) {
        return openAndPaint(argc, argv);
    }
    return bench::runBenchmarks<QApplication>(argc, argv);
}
