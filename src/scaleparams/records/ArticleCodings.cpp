#include "scaleparams/records/ArticleCodings.h"

#include "shared/core/Rounding.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace lc {

std::uint8_t ByteToBcd(std::uint8_t value)
{
    return static_cast<std::uint8_t>(((value / 10) << 4) | (value % 10));
}

std::uint8_t BcdToByte(std::uint8_t bcd)
{
    return static_cast<std::uint8_t>((bcd >> 4) * 10 + (bcd & 0x0F));
}

void WriteBcdAmount(std::span<char, 3> bytes, std::uint32_t amount)
{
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
    return static_cast<std::uint8_t>(bits | (std::popcount(bits) % 2 == 1 ? 0x80 : 0x40));
}

std::uint8_t MinByte(std::uint8_t a, std::uint8_t b)
{
    return std::min(a, b);
}

std::optional<double> ParseDecimal(QByteArrayView text)
{
    QByteArray kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.') {
            kept.append(c);
        } else if (c == ',') {
            kept.append('.');
        }
    }
    bool ok = false;
    const double value = kept.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> ScaledAmount(double value, int decimals)
{
    const double scaled = value * std::pow(10.0, decimals);
    if (!(scaled >= 0) || scaled > kMaxBcdAmount + 0.5) {
        return std::nullopt;
    }
    const std::int32_t amount = roundHalfEven(scaled);
    if (amount > std::int32_t(kMaxBcdAmount)) {
        return std::nullopt;
    }
    return std::uint32_t(amount);
}

QByteArray FormatAmount(std::uint32_t amount, int decimals, char separator)
{
    std::uint32_t unit = 1;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10;
    }
    QByteArray text = QByteArray::number(amount / unit);
    QByteArray fraction = QByteArray::number(amount % unit).rightJustified(decimals, '0');
    while (!fraction.isEmpty() && fraction.endsWith('0')) {
        fraction.chop(1);
    }
    if (!fraction.isEmpty()) {
        text += separator + fraction;
    }
    return text;
}

} // namespace lc
