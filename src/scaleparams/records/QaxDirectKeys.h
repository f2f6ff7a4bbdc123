#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace lc {

// The direct-selection keys of a QAX scale: 128 entries of 4 bytes, a 24-bit number low byte
// first (bit 23 the type, bits 0..22 the PLU or article number) and the 8-bit sum of the three.
// FF FF FF is an empty key.
inline constexpr int kKeyEntrySize = 4;
inline constexpr int kKeyCount = 128;
inline constexpr int kDirectKeysSize = kKeyCount * kKeyEntrySize; // 512
inline constexpr int kKeyRowCount = 44;
inline constexpr std::uint32_t kMaxKeyNumber = (1U << 23) - 1;

enum class KeyType { Plu, Art };

struct KeyRow {
    std::uint32_t number = 0;
    KeyType type = KeyType::Plu;
    friend bool operator==(const KeyRow&, const KeyRow&) = default;
};

// The key index that grid row 1..44 stands for.
int KeyOfRow(int row);
// The "Button" cell of a row: its number, and for the scale's programmable keys " (P1)" .. " (P12)".
QString KeyButtonCaption(int row);
QString KeyTypeText(KeyType type); // "PLU" / "ART"

// Entry k as the grid shows it; an empty key shows as PLU 0.
KeyRow ReadKey(const QByteArray& keys, int k);
// The four bytes of a key; RangeError for a number of 2^23 or more.
QByteArray KeyEntry(const KeyRow& row);

// Rows 1..44 (index 0 = row 1) from the table.
std::vector<KeyRow> KeyRowsFromTable(const QByteArray& keys);
// The table with the keys of rows 1..44 set from `rows`; the other keys keep their bytes, and so
// does a key whose row shows what its bytes already hold (an empty key stays empty). Checks every
// row before it changes anything.
QByteArray KeyTableFromRows(const QByteArray& keys, const std::vector<KeyRow>& rows);

} // namespace lc
