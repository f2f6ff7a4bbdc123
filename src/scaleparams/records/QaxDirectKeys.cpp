/*
 * Converts between the 512-byte direct-key table and the 44-row grid. Reads map each row through
 * KeyOfRow to an entry index and decode its 24-bit number. Writes build every row's four bytes
 * first, then copy only those whose decoded value differs, so untouched and empty keys keep their
 * bytes.
 */
#include "scaleparams/records/QaxDirectKeys.h"

#include "shared/core/UserError.h"

namespace lc {

namespace {

// Grid row r (1..44) stands for the key kRowKeys[r - 1]; keys 32..35 and 48..127 have no row.
constexpr std::array<int, kKeyRowCount> kRowKeys = {
    36, 42, 44, 46, 37, 43, 45, 47, 38, 21, 22, 23, 12, 7,  8,  9,  16, 39, 24, 25, 26, 13,
    4,  5,  6,  17, 40, 27, 28, 29, 14, 1,  2,  3,  18, 41, 30, 31, 20, 15, 0,  10, 11, 19,
};

constexpr std::uint32_t kTypeBit = 1U << 23;
constexpr std::uint32_t kEmptyKey = 0xFFFFFF;

// Assembles the three number bytes, low first, and ignores the sum byte; an entry past the end of
// a short table reads as 0, which shows as PLU 0.
std::uint32_t keyNumber(const QByteArray& keys, int k)
{
    const int at = k * kKeyEntrySize;
    if (at + 3 > keys.size()) {
        return 0;
    }
    return static_cast<std::uint8_t>(keys[at]) | (static_cast<std::uint8_t>(keys[at + 1]) << 8) |
           (std::uint32_t(static_cast<std::uint8_t>(keys[at + 2])) << 16);
}

} // namespace

int KeyOfRow(int row)
{
    if (row < 1 || row > kKeyRowCount) {
        throw RangeError(QStringLiteral("Key row %1 is not within 1..44").arg(row));
    }
    return kRowKeys[std::size_t(row - 1)];
}

QString KeyButtonCaption(int row)
{
    // Only the twelve rows listed here get a P suffix: row 10 gives "10 (P1)", row 2 just "2".
    static const std::array<std::pair<int, int>, 12> programmable = {{
        {10, 1}, {11, 2}, {12, 3}, {19, 4}, {20, 5}, {21, 6}, {28, 7}, {29, 8}, {30, 9}, {1, 10}, {5, 11}, {9, 12},
    }};
    QString caption = QString::number(row);
    for (const auto& [r, p] : programmable) {
        if (r == row) {
            caption += QStringLiteral(" (P%1)").arg(p);
        }
    }
    return caption;
}

QString KeyTypeText(KeyType type)
{
    return type == KeyType::Art ? QStringLiteral("ART") : QStringLiteral("PLU");
}

KeyRow ReadKey(const QByteArray& keys, int k)
{
    const std::uint32_t number = keyNumber(keys, k);
    if (number == kEmptyKey) {
        return {};
    }
    // Bytes 05 00 80 give 0x800005: bit 23 is set, so ART with number 5.
    return {number & kMaxKeyNumber, (number & kTypeBit) != 0 ? KeyType::Art : KeyType::Plu};
}

QByteArray KeyEntry(const KeyRow& row)
{
    if (row.number > kMaxKeyNumber) {
        throw RangeError(QStringLiteral("Key number %1 is not within 0..%2").arg(row.number).arg(kMaxKeyNumber));
    }
    const std::uint32_t number = row.number | (row.type == KeyType::Art ? kTypeBit : 0U);
    QByteArray entry(kKeyEntrySize, '\0');
    entry[0] = static_cast<char>(number & 0xFF);
    entry[1] = static_cast<char>((number >> 8) & 0xFF);
    entry[2] = static_cast<char>(number >> 16);
    // The sum byte wraps modulo 256: ART 5 gives 05 00 80, and 05 + 00 + 80 = 85.
    entry[3] = static_cast<char>(static_cast<std::uint8_t>(entry[0]) + static_cast<std::uint8_t>(entry[1]) +
                                 static_cast<std::uint8_t>(entry[2]));
    return entry;
}

std::vector<KeyRow> KeyRowsFromTable(const QByteArray& keys)
{
    std::vector<KeyRow> rows;
    rows.reserve(kKeyRowCount);
    for (int row = 1; row <= kKeyRowCount; ++row) {
        rows.push_back(ReadKey(keys, KeyOfRow(row)));
    }
    return rows;
}

QByteArray KeyTableFromRows(const QByteArray& keys, const std::vector<KeyRow>& rows)
{
    if (rows.size() != std::size_t(kKeyRowCount)) {
        throw RangeError(QStringLiteral("The key grid has %1 rows, not 44").arg(rows.size()));
    }
    std::vector<QByteArray> entries;
    entries.reserve(rows.size());
    for (const KeyRow& row : rows) {
        entries.push_back(KeyEntry(row));
    }
    // A shorter input is padded with zero bytes to 512 and a longer one is cut, so each row's
    // entry offset lies inside the table.
    QByteArray table = keys.left(kDirectKeysSize);
    table.resize(kDirectKeysSize, '\0');
    for (int row = 1; row <= kKeyRowCount; ++row) {
        const int k = KeyOfRow(row);
        // Comparing decoded values keeps FF FF FF when the row shows PLU 0, and keeps the old sum
        // byte of an unchanged key.
        if (ReadKey(table, k) == rows[std::size_t(row - 1)]) {
            continue;
        }
        table.replace(k * kKeyEntrySize, kKeyEntrySize, entries[std::size_t(row - 1)]);
    }
    return table;
}

} // namespace lc
