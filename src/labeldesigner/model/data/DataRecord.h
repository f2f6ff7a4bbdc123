#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace lc {

// The current record of the table a label is printed from.
class DataRecord {
public:
    virtual ~DataRecord() = default;

    // The field's value as stored bytes; none when the table has no such field or its value
    // cannot be read.
    virtual std::optional<QByteArray> FieldValue(QByteArrayView fieldName) const = 0;
};

// A field value read as a Boolean: true for a logical field's T or Y, and for a text or number that
// reads as a non-zero number, "T", "Y", "true" or "yes" (any case, blanks around it ignored).
bool ReadsAsTrue(QByteArrayView value);

} // namespace lc
