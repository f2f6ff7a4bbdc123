#pragma once

#include "shared/core/ByteStream.h"
#include "shared/core/UserError.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace lc {

// Which layout the element records follow. Labels of the old format lack the fields added later
// (the font multipliers, a field's DataRef, a barcode's two references). The caller that opens a
// label chooses it; nothing remembers it between labels.
enum class RecordFormat : std::uint8_t { Current, Old };

// Damaged record data: the text says what is wrong and where (the field and its byte offset).
class RecordError : public UserError {
public:
    using UserError::UserError;
};

// Reads the fields of element records (and of the label file around them). Every read names the
// field it is for, so that a short or hostile file is refused with a message saying which field at
// which byte was wrong.
class RecordReader {
public:
    RecordReader(ByteReader& bytes, RecordFormat format) : m_bytes(bytes), m_format(format) {}

    RecordFormat format() const { return m_format; }
    bool isOld() const { return m_format == RecordFormat::Old; }
    qsizetype pos() const { return m_bytes.pos(); }
    qsizetype remaining() const { return m_bytes.remaining(); }

    std::uint8_t u8(const char* field);
    std::uint16_t u16(const char* field);
    std::int32_t i32(const char* field);
    std::uint32_t u32(const char* field);
    // A float that must be a number: NaN and infinities are refused.
    float f32(const char* field);
    // A 32-bit signed length, then that many bytes; the length must fit in the bytes left.
    QByteArray countedString(const char* field);

    [[noreturn]] void fail(const char* field, qsizetype at, const QString& problem) const;

private:
    template <typename Read>
    auto read(const char* field, Read&& r);

    ByteReader& m_bytes;
    RecordFormat m_format;
};

// Writes the same fields in the same layout.
class RecordWriter {
public:
    RecordWriter(ByteWriter& bytes, RecordFormat format) : m_bytes(bytes), m_format(format) {}

    RecordFormat format() const { return m_format; }
    bool isOld() const { return m_format == RecordFormat::Old; }

    void u8(std::uint8_t v) { m_bytes.u8(v); }
    void u16(std::uint16_t v) { m_bytes.u16(v); }
    void i32(std::int32_t v) { m_bytes.i32(v); }
    void u32(std::uint32_t v) { m_bytes.u32(v); }
    void f32(float v) { m_bytes.f32(v); }
    void countedString(const QByteArray& v);

private:
    ByteWriter& m_bytes;
    RecordFormat m_format;
};

} // namespace lc
