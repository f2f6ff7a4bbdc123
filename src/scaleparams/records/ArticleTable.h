#pragma once

#include "shared/core/UserError.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace lc {

// The bytes of one article record, never cast to a struct: the fields are read through the
// record's layout (ArticleFields).
template <qsizetype Size>
struct ArticleRecord {
    static constexpr qsizetype kSize = Size;
    std::array<char, Size> Bytes{};

    void Clear() { Bytes.fill(0); }
    bool operator==(const ArticleRecord&) const = default;
};

// A scale's whole article memory as the editor holds it: PLU n lives in record n - 1. The table
// starts zeroed.
template <typename Record, int Count>
struct ArticleTable {
    static constexpr int kPluCount = Count;

    ArticleTable() = default;
    // The first `held` PLUs only (at most Count), as a check of a file or of a reply needs them:
    // PLUs past them are outside this table, and it costs no whole scale memory.
    explicit ArticleTable(int held)
        : MaxPluCount(std::uint16_t(std::clamp(held, 0, Count))), Records(size_t(std::clamp(held, 0, Count)))
    {
    }

    // How many PLUs the editor lists, loads, exports and exchanges; the scale's answer sets it.
    std::uint16_t MaxPluCount = Count;
    std::vector<Record> Records = std::vector<Record>(Count);

    // The PLUs 1..ListedPluCount(): MaxPluCount, but never past the table.
    int ListedPluCount() const { return std::min<int>(MaxPluCount, HeldPluCount()); }
    // The PLUs the table holds: Count, unless it was made smaller.
    int HeldPluCount() const { return int(Records.size()); }

    Record& Plu(int number) { return Records.at(checkedIndex(number)); }
    const Record& Plu(int number) const { return Records.at(checkedIndex(number)); }

    bool operator==(const ArticleTable&) const = default;

private:
    size_t checkedIndex(int number) const
    {
        if (number < 1 || number > HeldPluCount()) {
            throw RangeError(QStringLiteral("PLU %1 is outside 1..%2").arg(number).arg(HeldPluCount()));
        }
        return size_t(number - 1);
    }
};

} // namespace lc
