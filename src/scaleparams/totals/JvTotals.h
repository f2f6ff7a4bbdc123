#pragma once

#include "scaleparams/totals/TotalsModel.h"

#include <QChar>
#include <QList>

namespace lc {

// The JOV/QAX scale's totals: weight, amount and count of record 0 (the total), PLUs 1 .. N,
// N + 1 (free sales), groups 0..20 from N + 2 and departments 0..20 from N + 23. Line i of the list
// shows record i.
class JvTotals : public TotalsModel {
public:
    // The weights are written with the locale's decimal separator.
    explicit JvTotals(QChar decimalSeparator);

    static constexpr int kGroups = 21;
    static constexpr int kDepartments = 21;

    QByteArray ReadAllQueue() const;
    // A clear for every record; the store is emptied.
    QByteArray ClearAllQueue();
    // For each selected line (record) in the store: its read, or its clear then its read. Clearing
    // empties the store first, so only the cleared records hold texts afterwards.
    QByteArray SelectedQueue(const QList<int>& lines, bool clear);

    QStringList ListLines() const;
    // The tab-separated file: PLUs, free sales and the total, then groups and departments, each
    // under its heading.
    QStringList FileLines() const;

    bool operator==(const JvTotals&) const = default;

protected:
    void StoreTotals(const ScaleReply& reply) override;

private:
    QString Fields(int record, const QString& separator) const;

    QChar m_separator;
};

} // namespace lc
