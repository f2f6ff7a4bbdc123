// Import and export of a 9,000-line QAX Standard file with every field filled, against a bare
// split of the same bytes into lines and ';' fields. Target: each at most twice the bare split.

#include "scaleparams/records/ArticleTextFile.h"

#include <benchmark/benchmark.h>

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
void BM_BareSplit(benchmark::State& state)
{
    const QByteArrayView text = fullText();
    for (auto _ : state) {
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
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_BareSplit)->Unit(benchmark::kMillisecond);

void BM_QaxImport(benchmark::State& state)
{
    const QByteArray& text = fullText();
    lc::QaxPluTable table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lc::ImportQaxTxt(table, text, lc::ArticleTextLayout::Standard));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_QaxImport)->Unit(benchmark::kMillisecond);

void BM_QaxExport(benchmark::State& state)
{
    const lc::QaxPluTable table = fullTable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lc::ExportQaxTxt(table, lc::ArticleTextLayout::Standard, '.'));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * fullText().size());
}
BENCHMARK(BM_QaxExport)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
