#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace lc {

// Reads little-endian fixed-width fields from a byte buffer. Every read checks the bytes left and
// throws ShortReadError naming the offset, so a truncated file or reply can never be read past its
// end.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView data) : m_data(data) {}

    qsizetype pos() const { return m_pos; }
    qsizetype size() const { return m_data.size(); }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    bool atEnd() const { return m_pos >= m_data.size(); }

    std::uint8_t u8();
    std::int8_t i8() { return static_cast<std::int8_t>(u8()); }
    std::uint16_t u16();
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::uint32_t u32();
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    float f32();
    double f64();
    bool boolean() { return u8() != 0; }

    // The next n bytes, copied.
    QByteArray bytes(qsizetype n);
    void skip(qsizetype n);

private:
    const char* take(qsizetype n);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

// Appends little-endian fixed-width fields to a growing byte buffer.
class ByteWriter {
public:
    void u8(std::uint8_t v) { m_data.append(static_cast<char>(v)); }
    void i8(std::int8_t v) { u8(static_cast<std::uint8_t>(v)); }
    void u16(std::uint16_t v);
    void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
    void u32(std::uint32_t v);
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void f32(float v);
    void f64(double v);
    void boolean(bool v) { u8(v ? 1 : 0); }
    void bytes(QByteArrayView v) { m_data.append(v); }
    void zeros(qsizetype n) { m_data.append(n, '\0'); }

    qsizetype size() const { return m_data.size(); }
    const QByteArray& data() const { return m_data; }
    QByteArray take() { return std::move(m_data); }

private:
    QByteArray m_data;
};

} // namespace lc
