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

    // How many PLUs the editor lists, loads, exports and exchanges; the scale's answer sets it.
    std::uint16_t MaxPluCount = Count;
    std::vector<Record> Records = std::vector<Record>(Count);

    // The PLUs 1..ListedPluCount(): MaxPluCount, but never past the table.
    int ListedPluCount() const { return std::min<int>(MaxPluCount, Count); }

    Record& Plu(int number) { return Records.at(checkedIndex(number)); }
    const Record& Plu(int number) const { return Records.at(checkedIndex(number)); }

private:
    static size_t checkedIndex(int number)
    {
        if (number < 1 || number > Count) {
            throw RangeError(QStringLiteral("PLU %1 is outside 1..%2").arg(number).arg(Count));
        }
        return size_t(number - 1);
    }
};

} // namespace lc
