#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <span>

namespace lc {

// The codings of the scales' article records. The ZUK/JOV and the QAX records share them.

// A packed BCD byte: two decimal digits 0..99, the tens in the high nibble.
std::uint8_t ByteToBcd(std::uint8_t value);
// High nibble times ten plus low nibble; a damaged byte reads as up to 165.
std::uint8_t BcdToByte(std::uint8_t bcd);

// The six-digit amounts (price in hundredths, tare in grams) as three BCD bytes, low byte first.
inline constexpr std::uint32_t kMaxBcdAmount = 999999;
void WriteBcdAmount(std::span<char, 3> bytes, std::uint32_t amount); // amount 0..kMaxBcdAmount
std::uint32_t ReadBcdAmount(std::span<const char, 3> bytes);

// Group, department and label numbers: the value 0..63 in bits 0..5, bit 7 set when those bits
// hold an odd number of ones, else bit 6. Readers mask with kParityValueMask.
std::uint8_t AddParityBit(std::uint8_t value);
inline constexpr std::uint8_t kParityValueMask = 63;
inline constexpr std::uint8_t kMaxParityValue = 63;

std::uint8_t MinByte(std::uint8_t a, std::uint8_t b);

// Keeps the digits, '+', '-' and '.', turns every ',' into '.', drops every other character and
// converts what is left; nothing when that is not a number. Price and tare come through here.
std::optional<double> ParseDecimal(QByteArrayView text);

// The price in hundredths or the tare in grams from a decimal value: the value times 10^decimals,
// rounded half to even. Nothing when the value is negative or does not fit six digits.
std::optional<std::uint32_t> ScaledAmount(double value, int decimals);

// The amount of a plain decimal text (digits, at most one '.' or ',' and no more fraction digits
// than `decimals`), read exactly; nothing for any other text. It gives what ParseDecimal and
// ScaledAmount give for such a text, without going through a double.
std::optional<std::uint32_t> PlainAmount(QByteArrayView text, int decimals);

// The shortest decimal form of amount / 10^decimals with the given separator: 1250 with two
// decimals is "12.5", 300 is "3".
QByteArray FormatAmount(std::uint32_t amount, int decimals, char separator);
// The same written at `out`, which has room for kMaxAmountLength characters; returns the end.
inline constexpr int kMaxAmountLength = 12;
char* WriteAmount(char* out, std::uint32_t amount, int decimals, char separator);
// The decimal digits of the value at `out` (room for 10); returns the end.
char* WriteUnsigned(char* out, std::uint32_t value);

inline constexpr int kPriceDecimals = 2;
inline constexpr int kTareDecimals = 3;

} // namespace lc
