// Reading and writing a label of 1,000 mixed elements in memory. Target: each well under 1 ms.

#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/elements/SampleElements.h"

#include <benchmark/benchmark.h>

namespace {

// A single settings owner serves every document both benchmarks build and the reader in
// BM_ParseLabel.
FakeSettingsOwner owner;

std::unique_ptr<lc::LabelDocument> thousandElements()
{
    auto document = std::make_unique<lc::LabelDocument>(owner);
    for (int i = 0; i < 1000; ++i) {
        // The kind cycles through the offsets 0 to kLastElementKind - 1 from kFirstElementKind, so
        // for i = 0 it is kFirstElementKind; the second argument repeats every 20 elements.
        const auto kind = static_cast<std::uint8_t>(lc::kFirstElementKind + i % lc::kLastElementKind);
        document->Elements.Add(lc::testing::sampleElement(kind, i % 20));
    }
    return document;
}

void BM_SerialiseLabel(benchmark::State& state)
{
    // Built once, outside the loop, so only the writing is timed.
    const auto document = thousandElements();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lc::WriteLabelFile(*document));
    }
}
BENCHMARK(BM_SerialiseLabel)->Unit(benchmark::kMicrosecond);

void BM_ParseLabel(benchmark::State& state)
{
    // The bytes are written once, untimed; every iteration parses the same bytes, which
    // SetBytesProcessed turns into a throughput of iterations times their size.
    const QByteArray bytes = lc::WriteLabelFile(*thousandElements());
    for (auto _ : state) {
        benchmark::DoNotOptimize(lc::ReadLabelFile(bytes, lc::RecordFormat::Current, owner));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ParseLabel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
