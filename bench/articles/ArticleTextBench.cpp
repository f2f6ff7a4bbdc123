// Import and export of a 9,000-line QAX Standard file with every field filled, against a bare
// split of the same bytes into lines and ';' fields. The import and the export each run beside the
// bare split in the same iterations and report the counter "ratio", their time over the split's.
// Target: each at most 2.

#include "support/BenchHarness.h"
#include "scaleparams/records/ArticleTextFile.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

lc::QaxPluTable fullTable()
{
    lc::QaxPluTable table;
    for (int plu = 1; plu <= lc::QaxPluTable::kPluCount; ++plu) {
        const lc::ArticleFields f = table.Plu(plu).Fields();
        for (int n = 1; n <= f.Layout().NameCount; ++n) {
            const int capacity = f.Layout().Names[size_t(n - 1)].Capacity;
            f.SetName(n, ("\xC8\xEC\xE5 " + QByteArray::number(plu * 100 + n)).leftJustified(capacity, 'x'));
        }
        f.SetShelfLife(std::uint8_t(plu % 4), std::uint8_t(plu % 256));
        f.SetParameter5(QByteArray::number(10000000 + plu));
        f.SetPriceAmount(std::uint32_t(plu * 2731 % 1000000));
        f.SetTareAmount(std::uint32_t(plu * 977 % 1000000));
        f.SetGroupNo(std::uint8_t(plu % 64));
        f.SetDeptNo(std::uint8_t(plu * 3 % 64));
        f.SetLabelNo(std::uint8_t(plu * 5 % 64));
    }
    return table;
}

const QByteArray& fullText()
{
    static const QByteArray text = lc::ExportQaxTxt(fullTable(), lc::ArticleTextLayout::Standard, '.');
    return text;
}

// The least any reader of the file does: find every line and every field in it.
void bareSplit(QByteArrayView text)
{
    qsizetype fields = 0;
    qsizetype fieldBytes = 0;
    for (qsizetype pos = 0; pos < text.size();) {
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0) {
            end = text.size();
        }
        QByteArrayView line = text.sliced(pos, end - pos);
        pos = end + 1;
        for (qsizetype semicolon = line.indexOf(';'); semicolon >= 0; semicolon = line.indexOf(';')) {
            ++fields;
            fieldBytes += semicolon;
            line = line.sliced(semicolon + 1);
        }
    }
    benchmark::DoNotOptimize(fields);
    benchmark::DoNotOptimize(fieldBytes);
}

void BM_BareSplit(benchmark::State& state)
{
    const QByteArrayView text = fullText();
    for (auto _ : state) {
        bareSplit(text);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_BareSplit)->Unit(benchmark::kMillisecond);

// Runs `measured` and the bare split of the file in turn, each timed on its own.
template <typename Measured>
void againstBareSplit(benchmark::State& state, const char* name, Measured measured)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        measured();
        const auto t1 = Clock::now();
        bareSplit(fullText());
        const auto t2 = Clock::now();
        ours += t1 - t0;
        bare += t2 - t1;
    }
    lc::bench::reportAgainstBare<std::milli>(state, name, ours, "bare_ms", bare);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * fullText().size());
}

void BM_QaxImport(benchmark::State& state)
{
    const QByteArray& text = fullText();
    lc::QaxPluTable table;
    againstBareSplit(state, "import_ms", [&] {
        benchmark::DoNotOptimize(lc::ImportQaxTxt(table, text, lc::ArticleTextLayout::Standard));
    });
}
BENCHMARK(BM_QaxImport)->Unit(benchmark::kMillisecond);

void BM_QaxExport(benchmark::State& state)
{
    const lc::QaxPluTable table = fullTable();
    againstBareSplit(state, "export_ms", [&] {
        benchmark::DoNotOptimize(lc::ExportQaxTxt(table, lc::ArticleTextLayout::Standard, '.'));
    });
}
BENCHMARK(BM_QaxExport)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
