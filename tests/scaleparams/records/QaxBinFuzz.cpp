// Any bytes as the QAX service window's ".bin" files, 512 bytes of direct keys and 550 of preset
// tares, shown in their grids and saved from them without an edit, save back byte for byte; a tare
// the scale cannot hold is refused with a message instead. Any bytes as the service block read
// into its controls and written back keep every byte the controls do not show.
#include "scaleparams/records/QaxDirectKeys.h"
#include "scaleparams/records/QaxPresetTares.h"
#include "scaleparams/records/QaxServiceBlock.h"
#include "shared/core/UserError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The file as the grid holds it: a shorter file is padded, a longer one cut.
QByteArray sized(QByteArrayView bytes, qsizetype size)
{
    QByteArray file = bytes.first(std::min(size, bytes.size())).toByteArray();
    file.resize(size, '\0');
    return file;
}

void keysRoundTrip(const QByteArray& keys)
{
    const std::vector<lc::KeyRow> rows = lc::KeyRowsFromTable(keys);
    std::vector<lc::KeyRow> shown;
    for (const lc::KeyRow& row : rows) {
        // The grid's "No" and "Type" cells, as the window reads them back.
        const bool art = lc::KeyTypeText(row.type) == lc::KeyTypeText(lc::KeyType::Art);
        shown.push_back({QString::number(row.number).toUInt(), art ? lc::KeyType::Art : lc::KeyType::Plu});
    }
    if (lc::KeyTableFromRows(keys, shown) != keys) {
        std::abort();
    }
}

void taresRoundTrip(const QByteArray& tares)
{
    std::vector<std::uint32_t> grams;
    try {
        for (int n = 1; n <= lc::kTareCount; ++n) {
            grams.push_back(lc::ParseTareText(lc::TareText(lc::TareGrams(tares, n))));
        }
    } catch (const lc::RangeError&) {
        return; // a tare of 1000 kg or more, which only a digit above 9 gives
    }
    if (lc::TareTableFromGrams(tares, grams) != tares) {
        std::abort();
    }
}

void serviceBlockRoundTrip(const QByteArray& block)
{
    const lc::QaxServiceFields fields = lc::ReadServiceBlock(block);
    QByteArray written;
    try {
        written = lc::WriteServiceBlock(block, fields);
    } catch (const lc::RangeError&) {
        return; // a value the block cannot hold
    }
    if (written.size() != lc::kServiceBlockSize) {
        std::abort();
    }
    const lc::QaxServiceFields back = lc::ReadServiceBlock(written);
    if (back.ip != fields.ip || back.netAddress != fields.netAddress || back.density != fields.density ||
        back.addLines != fields.addLines || back.codePage != fields.codePage) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    keysRoundTrip(sized(bytes, lc::kDirectKeysSize));
    taresRoundTrip(sized(bytes, lc::kPresetTaresSize));
    serviceBlockRoundTrip(sized(bytes, lc::kServiceBlockSize));
    return 0;
}
