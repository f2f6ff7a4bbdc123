/*
 * Converts amounts between text, doubles and three-byte BCD, and derives single bytes (BCD digits,
 * parity, minimum) for article records. Parsing comes in a lenient form (ParseDecimal then
 * ScaledAmount) and a strict one (PlainAmount); WriteAmount and FormatAmount turn a scaled amount
 * back into the shortest text.
 */
#include "scaleparams/records/ArticleCodings.h"

#include "shared/core/Rounding.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace lc {

namespace {

// 10^decimals for the amounts' 0..6 decimals.
std::uint32_t decimalUnit(int decimals)
{
    // Example: 3 gives 1000; 0 or a negative count gives 1.
    std::uint32_t unit = 1;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10;
    }
    return unit;
}

} // namespace

std::uint8_t ByteToBcd(std::uint8_t value)
{
    // 42 gives 0x42; only inputs 0..99 give valid BCD.
    return static_cast<std::uint8_t>(((value / 10) << 4) | (value % 10));
}

std::uint8_t BcdToByte(std::uint8_t bcd)
{
    return static_cast<std::uint8_t>((bcd >> 4) * 10 + (bcd & 0x0F));
}

void WriteBcdAmount(std::span<char, 3> bytes, std::uint32_t amount)
{
    // Lowest digit pair first: 123456 gives 0x56, 0x34, 0x12; digits above the sixth are dropped.
    bytes[0] = static_cast<char>(ByteToBcd(static_cast<std::uint8_t>(amount % 100)));
    bytes[1] = static_cast<char>(ByteToBcd(static_cast<std::uint8_t>(amount / 100 % 100)));
    bytes[2] = static_cast<char>(ByteToBcd(static_cast<std::uint8_t>(amount / 10000 % 100)));
}

std::uint32_t ReadBcdAmount(std::span<const char, 3> bytes)
{
    const auto digits = [&](int i) { return std::uint32_t(BcdToByte(static_cast<std::uint8_t>(bytes[size_t(i)]))); };
    return digits(2) * 10000 + digits(1) * 100 + digits(0);
}

std::uint8_t AddParityBit(std::uint8_t value)
{
    const std::uint8_t bits = value & kParityValueMask;
    // Only the masked bits are kept; bit 7 is set for an odd count of ones, bit 6 for an even one.
    return static_cast<std::uint8_t>(bits | (std::popcount(bits) % 2 == 1 ? 0x80 : 0x40));
}

std::uint8_t MinByte(std::uint8_t a, std::uint8_t b)
{
    return std::min(a, b);
}

std::optional<double> ParseDecimal(QByteArrayView text)
{
    // All characters except digits, signs and points are dropped, and commas become points. "12,50
    // lv" reads as 12.5, while "1,234.5" becomes "1.234.5" and fails on the second point. Empty
    // text fails.
    QVarLengthArray<char, 32> kept;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.') {
            kept.append(c);
        } else if (c == ',') {
            kept.append('.');
        }
    }
    const char* begin = kept.begin();
    if (begin != kept.end() && *begin == '+') {
        ++begin; // from_chars reads no plus sign
    }
    double value = 0;
    const auto [end, error] = std::from_chars(begin, kept.end(), value, std::chars_format::fixed);
    if (error != std::errc() || end != kept.end() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> ScaledAmount(double value, int decimals)
{
    const double scaled = value * decimalUnit(decimals);
    // Negative values and NaN fail the first test, and the half-unit margin keeps the double in
    // range for rounding. Rounding can still land above the maximum, hence the second check.
    // Example: 12.345 at 2 decimals scales to 1234.5 and rounds to 1234.
    if (!(scaled >= 0) || scaled > kMaxBcdAmount + 0.5) {
        return std::nullopt;
    }
    const std::int32_t amount = roundHalfEven(scaled);
    if (amount > std::int32_t(kMaxBcdAmount)) {
        return std::nullopt;
    }
    return std::uint32_t(amount);
}

// Strict form: only digits and at most one point or comma. Nine digits at most, and no more
// fraction digits than `decimals`. Example at 2 decimals: "12.5" gives 125, then times 10 gives
// 1250. "12." gives 1200; "12.345" and "." fail.
std::optional<std::uint32_t> PlainAmount(QByteArrayView text, int decimals)
{
    std::uint64_t amount = 0;
    int fractionDigits = -1; // -1 before the separator
    int digits = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (++digits > 9 || fractionDigits == decimals) {
                return std::nullopt;
            }
            amount = amount * 10 + std::uint64_t(c - '0');
            if (fractionDigits >= 0) {
                ++fractionDigits;
            }
        } else if ((c == '.' || c == ',') && fractionDigits < 0) {
            fractionDigits = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    amount *= decimalUnit(decimals - std::max(fractionDigits, 0));
    if (amount > kMaxBcdAmount) {
        return std::nullopt;
    }
    return std::uint32_t(amount);
}

char* WriteUnsigned(char* out, std::uint32_t value)
{
    return std::to_chars(out, out + 10, value).ptr;
}

// Trailing fraction zeros are dropped, and a zero fraction drops the separator. Example at 2
// decimals: 1250 gives "12" plus ",5"; 1200 gives "12". Fraction digits are filled from the right.
char* WriteAmount(char* out, std::uint32_t amount, int decimals, char separator)
{
    const std::uint32_t unit = decimalUnit(decimals);
    out = WriteUnsigned(out, amount / unit);
    std::uint32_t fraction = amount % unit;
    if (fraction == 0) {
        return out;
    }
    int digits = decimals;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    *out++ = separator;
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = char('0' + fraction % 10);
        fraction /= 10;
    }
    return out + digits;
}

QByteArray FormatAmount(std::uint32_t amount, int decimals, char separator)
{
    // Builds into a stack buffer and copies only the characters written.
    char text[kMaxAmountLength];
    return QByteArray(text, WriteAmount(text, amount, decimals, separator) - text);
}

} // namespace lc
