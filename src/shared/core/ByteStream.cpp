/*
 * Implements the little-endian reader and writer. Each multi-byte read pulls its bytes through
 * take, which checks the count against what is left before moving the position. Each multi-byte
 * write is built from smaller writes, low part first. Floats travel as their raw bit patterns, so
 * a value written with f32 or f64 reads back bit for bit.
 */
#include "shared/core/ByteStream.h"

#include "shared/core/UserError.h"

#include <QString>

#include <bit>
#include <cstring>

namespace lc {

const char* ByteReader::take(qsizetype n)
{
    // A negative count is refused too, so bytes and skip can never move the position backwards.
    if (n < 0 || n > remaining()) {
        throw ShortReadError(QStringLiteral("unexpected end of data at byte %1 (%2 bytes needed, %3 left)")
                                 .arg(m_pos)
                                 .arg(n)
                                 .arg(remaining()));
    }
    const char* p = m_data.data() + m_pos;
    m_pos += n;
    return p;
}

std::uint8_t ByteReader::u8()
{
    return static_cast<std::uint8_t>(*take(1));
}

std::uint16_t ByteReader::u16()
{
    const auto* p = reinterpret_cast<const unsigned char*>(take(2));
    // Byte 0 is the low byte: the bytes 34 12 give 0x1234.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ByteReader::u32()
{
    const auto* p = reinterpret_cast<const unsigned char*>(take(4));
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

float ByteReader::f32()
{
    return std::bit_cast<float>(u32());
}

double ByteReader::f64()
{
    // The low word comes first, as f64 in the writer puts it.
    const std::uint64_t lo = u32();
    const std::uint64_t hi = u32();
    return std::bit_cast<double>(lo | (hi << 32));
}

QByteArray ByteReader::bytes(qsizetype n)
{
    const char* p = take(n);
    return QByteArray(p, n);
}

void ByteReader::skip(qsizetype n)
{
    take(n);
}

void ByteWriter::u16(std::uint16_t v)
{
    u8(static_cast<std::uint8_t>(v));
    u8(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::u32(std::uint32_t v)
{
    u16(static_cast<std::uint16_t>(v));
    u16(static_cast<std::uint16_t>(v >> 16));
}

void ByteWriter::f32(float v)
{
    u32(std::bit_cast<std::uint32_t>(v));
}

void ByteWriter::f64(double v)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    u32(static_cast<std::uint32_t>(bits));
    u32(static_cast<std::uint32_t>(bits >> 32));
}

} // namespace lc
