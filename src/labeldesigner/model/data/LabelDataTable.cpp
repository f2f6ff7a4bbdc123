/*
 * Holds the behaviour every label data table shares. Open checks the filter's field names after
 * the subclass opens the table. First and Next wrap the subclass's row moves with skipRejected, so
 * callers only ever stop on records the filter accepts or at the end.
 */
#include "labeldesigner/model/data/LabelDataTable.h"

#include "shared/core/UserError.h"

namespace lc {

const DataField* FindField(const QList<DataField>& fields, QByteArrayView name)
{
    for (const DataField& field : fields) {
        if (field.Name.compare(name, Qt::CaseInsensitive) == 0) {
            return &field;
        }
    }
    return nullptr;
}

void LabelDataTable::Open()
{
    OpenTable();
    if (!m_filter) {
        return;
    }
    const QList<DataField> fields = Fields();
    for (const FilterFieldUse& use : FilterFields(*m_filter)) {
        // A filter that names an absent field is refused here, once, rather than failing or
        // matching nothing on every record.
        if (!FindField(fields, use.Name)) {
            Close();
            throw UserError(FilterErrorText(use.Position, QStringLiteral("the table has no field %1").arg(QString::fromLatin1(use.Name))));
        }
    }
}

void LabelDataTable::SetFilter(const QByteArray& text)
{
    // ParseFilter runs before either member is set, so when it throws, both keep their old values.
    m_filter = ParseFilter(text);
    m_filterText = text;
}

void LabelDataTable::First()
{
    FirstRow();
    skipRejected();
}

void LabelDataTable::Next()
{
    if (AtEnd()) {
        return;
    }
    NextRow();
    skipRejected();
}

void LabelDataTable::skipRejected()
{
    while (!AtEnd() && !accepted()) {
        // This calls NextRow, not Next, so the skip loop does not recurse.
        NextRow();
    }
}

bool LabelDataTable::accepted() const
{
    if (!m_filter) {
        return true;
    }
    const QList<DataField> fields = Fields();
    return FilterAccepts(*m_filter, [&](QByteArrayView name) -> std::optional<FilterFieldValue> {
        const DataField* field = FindField(fields, name);
        if (!field) {
            return std::nullopt;
        }
        return FilterFieldValue{FieldValue(name).value_or(QByteArray()), field->Type == DataFieldType::Number};
    });
}

QByteArray LabelDataTable::FieldText(QByteArrayView fieldName) const
{
    if (AtEnd()) {
        return {};
    }
    return FieldValue(fieldName).value_or(QByteArray());
}

bool LabelDataTable::FieldBoolean(QByteArrayView fieldName) const
{
    return ReadsAsTrue(FieldText(fieldName));
}

} // namespace lc
