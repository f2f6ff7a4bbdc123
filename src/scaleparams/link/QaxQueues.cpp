/*
 * Turns the QAX article editor's request into one concatenated queue of messages, either writes
 * built from the table's records or reads, PLU by PLU in the order the selection lists them. Both
 * directions share the same filtering of PLUs and fields, and the field list is computed once per
 * call.
 */
#include "scaleparams/link/QaxQueues.h"

#include <algorithm>

namespace lc {

namespace {

QList<int> chosenPlus(const QaxPluTable& table, const QaxExchangeRequest& request)
{
    // An empty selection means the current PLU alone; numbers outside 1..ListedPluCount() are
    // dropped without error.
    const QList<int> chosen = request.Selected.isEmpty() ? QList<int>{request.CurrentPlu} : request.Selected;
    QList<int> plus;
    for (const int plu : chosen) {
        if (plu >= 1 && plu <= table.ListedPluCount()) {
            plus.append(plu);
        }
    }
    return plus;
}

// The checked fields that travel, up to PluFieldCount.
QList<int> chosenFields(const QaxExchangeRequest& request)
{
    QList<int> fields;
    // The bound is inclusive: a PluFieldCount of 12 covers fields 0..12, and fields without a
    // place in the record are left out even when checked.
    for (int field = 0; field <= std::min(request.PluFieldCount, kQaxLastField); ++field) {
        if (request.Fields[size_t(field)] && QaxFieldOf(field).Offset >= 0) {
            fields.append(field);
        }
    }
    return fields;
}

} // namespace

std::array<bool, kQaxFieldCount> QaxDefaultFields()
{
    std::array<bool, kQaxFieldCount> fields{};
    fields[0] = true;
    fields[kFieldShelfLife] = true;
    fields[kFieldParameter5] = true;
    return fields;
}

QByteArray QaxSendPlus(const QaxPluTable& table, const QaxExchangeRequest& request)
{
    const QList<int> fields = chosenFields(request);
    QByteArray queue;
    for (const int plu : chosenPlus(table, request)) {
        const QaxPluRecord& record = table.Plu(plu);
        // Checked only for writes, so an unnamed PLU sends nothing at all, not even its price.
        if (request.WithName && record.Fields().NameView(1).isEmpty()) {
            continue;
        }
        if (request.Tare) {
            queue += QaxPriceWrite(record, plu);
        }
        if (request.Price) {
            queue += QaxPriceOnlyWrite(record, plu);
        }
        for (const int field : fields) {
            queue += QaxFieldWrite(record, plu, field, request.CodePage, request.Recipe);
        }
    }
    return queue;
}

QByteArray QaxLoadPlus(const QaxPluTable& table, const QaxExchangeRequest& request)
{
    const QList<int> fields = chosenFields(request);
    QByteArray queue;
    for (const int plu : chosenPlus(table, request)) {
        if (request.Price || request.Tare) {
            queue += request.Tare ? PluPriceRead(plu) : PluPriceOnlyRead(plu);
        }
        for (const int field : fields) {
            queue += PluFieldRead(plu, field);
        }
    }
    return queue;
}

} // namespace lc
