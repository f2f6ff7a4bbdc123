/*
 * Reads and writes counted texts (a length byte followed by the characters) inside a record's
 * bytes. Each call first checks that the whole field, length byte and full capacity, lies inside
 * the record.
 */
#include "scaleparams/records/ArticleFields.h"

#include <algorithm>
#include <stdexcept>

namespace lc {

void ThrowNoSuchArticleField()
{
    throw std::logic_error("the record layout has no such field");
}

QByteArrayView CountedTextView(std::span<const char> record, CountedField field)
{
    CheckArticleField(record, field.Offset, 1 + field.Capacity);
    // A length byte above the capacity is cut, so 200 in a 31-character field reads as 31 bytes.
    const auto length = MinByte(static_cast<std::uint8_t>(record[size_t(field.Offset)]), field.Capacity);
    return QByteArrayView(record.data() + field.Offset + 1, length);
}

QByteArray ReadCountedText(std::span<const char> record, CountedField field)
{
    return CountedTextView(record, field).toByteArray();
}

void WriteCountedText(std::span<char> record, CountedField field, QByteArrayView text)
{
    CheckArticleField(record, field.Offset, 1 + field.Capacity);
    // A longer text is cut, so 40 bytes written into a 31-character field store length 31 and the
    // first 31 bytes.
    const auto length = static_cast<std::uint8_t>(std::min<qsizetype>(text.size(), field.Capacity));
    record[size_t(field.Offset)] = static_cast<char>(length);
    std::copy_n(text.data(), length, record.data() + field.Offset + 1);
}

} // namespace lc
