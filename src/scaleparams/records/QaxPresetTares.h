#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace lc {

// The 50 preset tares of a QAX scale, 11 bytes each: bytes 3..5 the tare in grams as six BCD
// digits, low byte first; the other bytes are zero when built here and kept as the scale sent them
// after a read.
inline constexpr int kTareCount = 50;
inline constexpr int kTareRecordSize = 11;
inline constexpr int kPresetTaresSize = kTareCount * kTareRecordSize; // 550

// Tare n (1..50) in grams.
std::uint32_t TareGrams(const QByteArray& tares, int n);
// The "Tare" cell: kilograms with the shortest decimals ("12.345", "0").
QString TareText(std::uint32_t grams);
// A "Tare" cell typed by the user, in kilograms ("12.345", "12,345", "" is 0); RangeError for a
// tare below 0, of 1000 kg or more, or text that is no number.
std::uint32_t ParseTareText(const QString& text);
// The 550 bytes with the 50 tares of the grid, in grams. A record whose bytes already hold its
// tare keeps them all, so a table read and saved without an edit is unchanged; any other record is
// built with every byte but the tare's zero. Checks every tare before it builds anything.
QByteArray TareTableFromGrams(const QByteArray& tares, const std::vector<std::uint32_t>& grams);

} // namespace lc
