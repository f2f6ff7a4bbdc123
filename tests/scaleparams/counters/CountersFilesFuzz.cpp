// Any bytes as the counting file or the PLU-to-label file load or are refused with a message naming
// the line, leaving the store as it was; what a store or list saves reads back and saves again to
// the same bytes, with either decimal separator.
#include "scaleparams/counters/CountingStore.h"
#include "scaleparams/counters/PluLabelTable.h"
#include "shared/core/UserError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The highest PLU the file gave a value, so that a save need not write all 9000 lines.
int lastPluSet(const lc::CountingStore& store)
{
    for (int plu = lc::kLastCounterPlu; plu >= lc::kFirstCounterPlu; --plu) {
        if (store.Record(plu) != lc::CountingRecord{}) {
            return plu;
        }
    }
    return 0;
}

void countingFile(QByteArrayView bytes)
{
    lc::CountingStore store;
    store.Record(1) = {1.5, 0.25, 3};
    const lc::CountingStore before = store;
    try {
        lc::ReadCountingFile(bytes, store);
    } catch (const lc::UserError& e) {
        if (!(store == before) || !e.text().startsWith(QStringLiteral("Line "))) {
            std::abort();
        }
        return;
    }
    const int lastPlu = lastPluSet(store);
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        const QByteArray saved = lc::WriteCountingFile(store, lastPlu, separator);
        lc::CountingStore back;
        lc::ReadCountingFile(saved, back); // what we write always reads
        if (lc::WriteCountingFile(back, lastPlu, separator) != saved) {
            std::abort();
        }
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
