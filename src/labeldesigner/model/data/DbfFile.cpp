/*
 * Parses a dBase table held whole in memory. Parse reads the record count, header length and
 * record length from the 32-byte header, then one 32-byte descriptor per field until the 0x0D
 * mark, and gives each field its offset within the record. Every size is checked against the
 * buffer before it is kept, so IsDeleted and Value can later index the bytes with plain
 * arithmetic.
 */
#include "labeldesigner/model/data/DbfFile.h"

#include "shared/core/ByteStream.h"
#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"

namespace lc {

namespace {

constexpr qsizetype kHeaderSize = 32;
constexpr qsizetype kDescriptorSize = 32;
constexpr char kHeaderEnd = 0x0D;

[[noreturn]] void damaged(const QString& path, const QString& what, qsizetype offset)
{
    throw fileError(path, QStringLiteral("%1 at byte %2").arg(what).arg(offset));
}

} // namespace

DataFieldType DbfFieldType(char type)
{
    switch (type) {
    case 'C': return DataFieldType::Text;
    case 'N':
    case 'F': return DataFieldType::Number;
    case 'L': return DataFieldType::Boolean;
    case 'D': return DataFieldType::Date;
    default: return DataFieldType::Other;
    }
}

DbfFile DbfFile::Read(const QString& path)
{
    return Parse(ReadWholeFile(path, kMaxFileSize), path);
}

DbfFile DbfFile::Parse(QByteArray bytes, const QString& path)
{
    DbfFile file;
    // The header plus at least one byte for the end mark must be present before any header field
    // is read.
    if (bytes.size() < kHeaderSize + 1) {
        damaged(path, QStringLiteral("no dBase header"), bytes.size());
    }
    ByteReader header(bytes);
    header.skip(4); // version and date of the last change
    const std::uint32_t recordCount = header.u32();
    const std::uint16_t headerLength = header.u16();
    const std::uint16_t recordLength = header.u16();
    if (headerLength < kHeaderSize + 1 || headerLength > bytes.size()) {
        damaged(path, QStringLiteral("header length %1 does not fit the file").arg(headerLength), 8);
    }
    qsizetype offset = kHeaderSize;
    // Offsets start at 1 because byte 0 of each record holds the deletion mark. Fields of lengths
    // 10 and 5 get offsets 1 and 11, and fieldsEnd ends at 16.
    qsizetype fieldsEnd = 1; // the deletion mark
    while (offset < headerLength && bytes[offset] != kHeaderEnd) {
        if (offset + kDescriptorSize > headerLength) {
            damaged(path, QStringLiteral("field descriptor cut off by the header's end"), offset);
        }
        ByteReader descriptor(QByteArrayView(bytes).sliced(offset, kDescriptorSize));
        QByteArray name = descriptor.bytes(11);
        const qsizetype nul = name.indexOf('\0');
        if (nul >= 0) {
            name.truncate(nul);
        }
        Field field;
        field.Name = name.trimmed();
        // After the 11 name bytes come the type letter, 4 skipped bytes, and the length byte at
        // offset 16 of the descriptor, which is the offset the error names.
        field.Type = static_cast<char>(descriptor.u8());
        descriptor.skip(4);
        field.Length = descriptor.u8();
        field.Offset = fieldsEnd;
        if (field.Name.isEmpty()) {
            damaged(path, QStringLiteral("field without a name"), offset);
        }
        if (field.Length == 0) {
            damaged(path, QStringLiteral("field %1 of no length").arg(QString::fromLatin1(field.Name)), offset + 16);
        }
        fieldsEnd += field.Length;
        file.m_fields.append(field);
        offset += kDescriptorSize;
    }
    // Reaching the header length means the 0x0D mark was not found inside the header.
    if (offset >= headerLength) {
        damaged(path, QStringLiteral("the field list has no end mark"), offset);
    }
    if (file.m_fields.isEmpty()) {
        damaged(path, QStringLiteral("table without fields"), offset);
    }
    if (fieldsEnd > recordLength) {
        damaged(path, QStringLiteral("fields of %1 bytes in records of %2").arg(fieldsEnd).arg(recordLength), 10);
    }
    // This is computed in 64 bits because a record count near 2^32 times a record length up to
    // 65535 would overflow 32 bits.
    const qint64 needed = qint64(headerLength) + qint64(recordCount) * qint64(recordLength);
    if (needed > bytes.size()) {
        damaged(path, QStringLiteral("%1 records of %2 bytes do not fit the file").arg(recordCount).arg(recordLength), 4);
    }
    file.m_headerLength = headerLength;
    file.m_recordLength = recordLength;
    file.m_recordCount = static_cast<qsizetype>(recordCount);
    file.m_bytes = std::move(bytes);
    return file;
}

bool DbfFile::IsDeleted(qsizetype record) const
{
    // Record n starts at headerLength + n * recordLength, and its first byte is '*' when the
    // record is deleted.
    return m_bytes.at(m_headerLength + record * m_recordLength) == '*';
}

QByteArray DbfFile::Value(qsizetype record, const Field& field) const
{
    const QByteArrayView value = QByteArrayView(m_bytes).sliced(m_headerLength + record * m_recordLength + field.Offset, field.Length);
    if (field.Type == 'C') {
        qsizetype end = value.size();
        // Character fields keep their leading blanks and lose only trailing blanks and NULs;
        // fields of other types are trimmed at both ends.
        while (end > 0 && (value[end - 1] == ' ' || value[end - 1] == '\0')) {
            --end;
        }
        return value.first(end).toByteArray();
    }
    return value.toByteArray().trimmed();
}

} // namespace lc
