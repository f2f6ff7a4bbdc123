// The mixed label (MixedLabel.h) with everything it shows already made once, as a user meets it
// after the first paint.
//
// BM_MixedLabelOpen: reading the file, loading the pictures and the paint at "100 %" again in the
// process that opened it before; the target is at most 100 ms.
// BM_MixedLabelRepaint/100 and /400: repainting the label at "100 %" and "400 %" (the whole label,
// as a change to the label or a drag does), against a bare QPainter drawing in the same run of what
// the label shows (BareLabel.h, strokes laid out once). The counter "ratio" is the repaint over the
// bare drawing; the target is at most 2.
#include "labelcontrol/BareLabel.h"
#include "labelcontrol/MixedLabel.h"
#include "support/BenchHarness.h"

#include <benchmark/benchmark.h>

using namespace lc;
using namespace lc::bench;

namespace {

void BM_MixedLabelOpen(benchmark::State& state)
{
    MixedLabel label(zm100);
    for (auto _ : state) {
        label.lab.LoadFromFile(label.path);
        benchmark::DoNotOptimize(label.lab.Image().constBits());
    }
    state.counters["elements"] = kMixedElements;
}
BENCHMARK(BM_MixedLabelOpen)->Unit(benchmark::kMillisecond);

void BM_MixedLabelRepaint(benchmark::State& state)
{
    MixedLabel label(state.range(0) == 400 ? zm400 : zm100);
    const BareLabel bare(label.lab, BareStrokes::Kept);
    PaintAgainstBare(state, "repaint_ms", label.lab, bare, [] {}, [&] { label.lab.Redraw(false); });
    state.counters["elements"] = kMixedElements;
}
BENCHMARK(BM_MixedLabelRepaint)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace
