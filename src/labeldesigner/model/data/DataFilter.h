#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace lc {

// A parsed filter of a data-bound label, such as
//   Group = 'Fruit' AND (Price >= 2.5 OR NOT Name = 'Ap*')
// Field names (bare, or in square brackets), strings in single or double quotes (a doubled quote
// inside stands for one), numbers, the comparisons = <> < > <= >=, AND, OR, NOT and parentheses.
// A string ending in * compared with = or <> matches (or refuses) every value that starts with the
// rest. The filter is evaluated here, record by record, and never becomes part of a query.
class FilterExpression;

// A field's value as the filter compares it.
struct FilterFieldValue {
    QByteArray Text;
    // The field holds numbers: it is compared with a number by value.
    bool Numeric = false;
};

// The current record's value of a field; none when the record has no such field.
using FilterFieldLookup = std::function<std::optional<FilterFieldValue>(QByteArrayView name)>;

// Throws lc::UserError "Filter error at position N: ..." (N counted in bytes from 1) for a text
// that is not a filter. An empty or blank text gives null: every record passes.
std::shared_ptr<const FilterExpression> ParseFilter(QByteArrayView text);

// The field names the filter compares, each with its position, in the order written.
struct FilterFieldUse {
    QByteArray Name;
    qsizetype Position = 0;
};
QList<FilterFieldUse> FilterFields(const FilterExpression& filter);

// Whether the record passes. A field the lookup does not know compares as an empty text.
bool FilterAccepts(const FilterExpression& filter, const FilterFieldLookup& lookup);

// The error text for a problem at a 1-based position of the filter.
QString FilterErrorText(qsizetype position, const QString& what);

} // namespace lc
