/*
 * Converts between cp1251 bytes and Unicode characters. ASCII passes through, 0xC0..0xFF map
 * arithmetically onto one Cyrillic block, and 0x80..0xBF go through a 64-entry table in both
 * directions. decode and encode apply the per-byte and per-character functions across a whole
 * text.
 */
#include "shared/text/Cp1251.h"

#include <array>

namespace lc::cp1251 {
namespace {

// Characters of the bytes 0x80..0xBF; 0xC0..0xFF are the contiguous Cyrillic letters U+0410..U+044F.
constexpr std::array<char16_t, 64> kHighTable = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

} // namespace

QChar decodeByte(unsigned char byte)
{
    if (byte < 0x80) {
        return QChar(char16_t(byte));
    }
    if (byte >= 0xC0) {
        // For example, byte 0xC5 gives U+0410 + 5 = U+0415.
        return QChar(char16_t(0x0410 + (byte - 0xC0)));
    }
    return QChar(kHighTable[byte - 0x80]);
}

std::optional<unsigned char> encodeChar(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80) {
        return static_cast<unsigned char>(u);
    }
    if (u >= 0x0410 && u <= 0x044F) {
        return static_cast<unsigned char>(0xC0 + (u - 0x0410));
    }
    // The reverse lookup is a linear search, and the position i is the byte's offset from 0x80.
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == u) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

QString decode(QByteArrayView bytes)
{
    QString text;
    // Each byte yields exactly one character, so the reservation is exact.
    text.reserve(bytes.size());
    for (char c : bytes) {
        text.append(decodeByte(static_cast<unsigned char>(c)));
    }
    return text;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // A surrogate pair is one character outside the code page: one '?', not two.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            bytes.append('?');
            continue;
        }
        const auto byte = encodeChar(ch);
        bytes.append(byte ? static_cast<char>(*byte) : '?');
    }
    return bytes;
}

} // namespace lc::cp1251
