#pragma once

#include "labeldesigner/model/data/DataFilter.h"
#include "labeldesigner/model/data/DataRecord.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <memory>

namespace lc {

// What a field holds, as the field pickers of the dialogs show it.
enum class DataFieldType : std::uint8_t { Text, Number, Boolean, Date, Other };

struct DataField {
    QByteArray Name;
    DataFieldType Type = DataFieldType::Text;

    friend bool operator==(const DataField&, const DataField&) = default;
};

// The table a data-bound label takes its field values from: an SQLite file or a directory of
// dBase files. The label control opens it when data becomes active and keeps it open across
// paints, since reopening a database for every repaint is slow and would lose the current record.
// The current record is what elements draw in data mode; the label's filter, when one is set,
// hides every record it does not accept from First and Next.
class LabelDataTable : public DataRecord {
public:
    // Throws lc::UserError when the table cannot be opened, or when the filter names a field
    // the table does not have (the table is then closed again).
    void Open();
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // The filter the next First applies; an empty text accepts every record. Throws lc::UserError
    // naming the position of a malformed filter (the filter is then left as it was).
    void SetFilter(const QByteArray& text);
    const QByteArray& FilterText() const { return m_filterText; }

    // Moves to the first (next) record that the filter accepts, or to the end.
    void First();
    void Next();
    virtual bool AtEnd() const = 0;

    // The table's fields in their order.
    virtual QList<DataField> Fields() const = 0;

    // The current record's value of the field; empty when there is no such field or no record.
    QByteArray FieldText(QByteArrayView fieldName) const;
    // True for a logical field's T or Y, and for a text or number that reads as a non-zero
    // number, "T", "Y", "true" or "yes" (any case): ReadsAsTrue of its value.
    bool FieldBoolean(QByteArrayView fieldName) const;

protected:
    virtual void OpenTable() = 0;
    virtual void FirstRow() = 0;
    virtual void NextRow() = 0;

private:
    bool accepted() const;
    void skipRejected();

    QByteArray m_filterText;
    std::shared_ptr<const FilterExpression> m_filter;
};

// The field whose name matches, without regard to case, as BDE tables match them; null when none.
const DataField* FindField(const QList<DataField>& fields, QByteArrayView name);

} // namespace lc
