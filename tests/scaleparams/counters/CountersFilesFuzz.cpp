// Any bytes as the counting file or the PLU-to-label file load or are refused with a message naming
// the line, leaving the store as it was; what a store or list saves reads back and saves again to
// the same bytes, with either decimal separator.
#include "scaleparams/counters/CountingStore.h"
#include "scaleparams/counters/PluLabelTable.h"
#include "shared/core/UserError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// A saved line stands for one PLU whatever the others hold, so the records the bytes gave go
// through a file as PLUs 1..n, in order, and one empty record after them, without the thousands of
// empty lines between them.
void requireRoundTrip(const std::vector<lc::CountingRecord>& records, QChar separator)
{
    // Zero past the records of the run, as a new store; each run puts back the zeros.
    static lc::CountingStore given;
    static lc::CountingStore back;
    const int count = int(records.size()) + 1;
    for (int k = 0; k < count - 1; ++k) {
        given.Record(k + 1) = records[std::size_t(k)];
    }
    const QByteArray saved = lc::WriteCountingFile(given, count, separator);
    lc::ReadCountingFile(saved, back); // what we write always reads
    if (lc::WriteCountingFile(back, count, separator) != saved) {
        std::abort();
    }
    for (int plu = 1; plu <= count; ++plu) {
        given.Record(plu) = back.Record(plu) = {};
    }
}

void countingFile(QByteArrayView bytes)
{
    static const lc::CountingStore marked = [] {
        lc::CountingStore store;
        store.Record(1) = {1.5, 0.25, 3};
        return store;
    }();
    static lc::CountingStore store;
    store = marked;
    try {
        lc::ReadCountingFile(bytes, store);
    } catch (const lc::UserError& e) {
        if (!(store == marked) || !e.text().startsWith(QStringLiteral("Line "))) {
            std::abort();
        }
        return;
    }
    std::vector<lc::CountingRecord> records;
    for (int plu = lc::kFirstCounterPlu; plu <= lc::kLastCounterPlu; ++plu) {
        if (store.Record(plu) != lc::CountingRecord{}) {
            records.push_back(store.Record(plu));
        }
    }
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        requireRoundTrip(records, separator);
    }
}

void pluLabelFile(QByteArrayView bytes)
{
    const QStringList lines = lc::ReadPluLabelFile(bytes);
    for (const QString& line : lines) {
        if (!lc::LinePlu(line)) {
            std::abort(); // every line loaded stands for a PLU
        }
    }
    const QByteArray saved = lc::WritePluLabelFile(lines);
    if (lc::ReadPluLabelFile(saved) != lines || lc::WritePluLabelFile(lc::ReadPluLabelFile(saved)) != saved) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    countingFile(bytes);
    pluLabelFile(bytes);
    return 0;
}
