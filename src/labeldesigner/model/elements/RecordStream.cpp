/*
 * Reads and writes the fields of element records so that any failed read becomes a RecordError
 * naming the field and the byte where that field began. Each RecordReader method routes its read
 * through the read template, which turns the byte reader's ShortReadError into that message.
 * Callers must read fields in exactly the order the writer wrote them, because nothing in the
 * stream marks where a field starts.
 */
#include "labeldesigner/model/elements/RecordStream.h"

#include <cmath>
#include <limits>

namespace lc {

template <typename Read>
auto RecordReader::read(const char* field, Read&& r)
{
    // The offset is taken before the read, so the message points at the field's first byte rather
    // than at where the data ran out.
    const qsizetype at = m_bytes.pos();
    try {
        return r();
    } catch (const ShortReadError&) {
        // fail never returns, so read ends either with a value or with a RecordError.
        fail(field, at, QStringLiteral("the data ends (%1 bytes left)").arg(m_bytes.remaining()));
    }
}

void RecordReader::fail(const char* field, qsizetype at, const QString& problem) const
{
    throw RecordError(QStringLiteral("%1 at byte %2: %3").arg(QLatin1StringView(field)).arg(at).arg(problem));
}

std::uint8_t RecordReader::u8(const char* field)
{
    return read(field, [this] { return m_bytes.u8(); });
}

std::uint16_t RecordReader::u16(const char* field)
{
    return read(field, [this] { return m_bytes.u16(); });
}

std::int32_t RecordReader::i32(const char* field)
{
    return read(field, [this] { return m_bytes.i32(); });
}

std::uint32_t RecordReader::u32(const char* field)
{
    return read(field, [this] { return m_bytes.u32(); });
}

float RecordReader::f32(const char* field)
{
    // This offset is captured here because the one read takes is internal to it, so a NaN or
    // infinity is still reported at the float's first byte.
    const qsizetype at = m_bytes.pos();
    const float v = read(field, [this] { return m_bytes.f32(); });
    if (!std::isfinite(v)) {
        fail(field, at, QStringLiteral("not a number"));
    }
    return v;
}

QByteArray RecordReader::countedString(const char* field)
{
    const qsizetype at = m_bytes.pos();
    const std::int32_t length = read(field, [this] { return m_bytes.i32(); });
    // A damaged count is refused here, naming the field, before any bytes are taken: for example a
    // length of 50 with 10 bytes left, or any negative length.
    if (length < 0 || length > m_bytes.remaining()) {
        fail(field, at, QStringLiteral("length %1 does not fit the %2 bytes left").arg(length).arg(m_bytes.remaining()));
    }
    return m_bytes.bytes(length);
}

void RecordWriter::countedString(const QByteArray& v)
{
    // QByteArray sizes are qsizetype and can exceed the 32-bit count, so without this check the
    // cast below would wrap.
    if (v.size() > std::numeric_limits<std::int32_t>::max()) {
        throw RangeError(QStringLiteral("A text of %1 bytes is too long for a label file.").arg(v.size()));
    }
    m_bytes.i32(static_cast<std::int32_t>(v.size()));
    m_bytes.bytes(v);
}

} // namespace lc
