/*
 * Builds the read and clear message queues for a JOV/QAX scale's totals, and lays out the stored
 * texts as list and file lines. The base store holds N + 44 records: the total, N PLUs, free
 * sales, 21 groups and 21 departments. The 'K' replies fill these records by the record number
 * each carries. Every queue is a series of whole messages joined together, built from the record
 * count at the time of the call.
 */
#include "scaleparams/totals/JvTotals.h"

#include "scaleparams/totals/TotalsMessages.h"

#include <algorithm>

namespace lc {

namespace {

constexpr int kSummaryRecords = 1 + JvTotals::kGroups + JvTotals::kDepartments; // N + 1 .. N + 43

QString numberOrName(int number, const char* zeroName)
{
    // Number 0 takes the given name instead; other numbers are right-aligned in three places, so
    // group 5 shows as "GRP  5:".
    return number == 0 ? QString::fromLatin1(zeroName) : QStringLiteral("%1").arg(number, 3);
}

} // namespace

JvTotals::JvTotals(QChar decimalSeparator) : TotalsModel(kSummaryRecords), m_separator(decimalSeparator) {}

QByteArray JvTotals::ReadAllQueue() const
{
    QByteArray queue;
    for (int record = 0; record < RecordCount(); ++record) {
        queue += JvTotalsRead(static_cast<std::uint16_t>(record));
    }
    return queue;
}

QByteArray JvTotals::ClearAllQueue()
{
    // The store is emptied before the messages are built; it shows nothing until later reads
    // refill it.
    Clear();
    QByteArray queue;
    for (int record = 0; record < RecordCount(); ++record) {
        queue += JvTotalsClear(static_cast<std::uint16_t>(record));
    }
    return queue;
}

QByteArray JvTotals::SelectedQueue(const QList<int>& lines, bool clear)
{
    QList<int> records = lines;
    // Sorting sends the messages in record order whatever the selection order; duplicate lines are
    // kept and repeat their messages.
    std::sort(records.begin(), records.end());
    if (clear) {
        Clear();
    }
    QByteArray queue;
    for (const int record : records) {
        // A list built before N last changed may show lines that are no record now.
        if (record < 0 || record >= RecordCount()) {
            continue;
        }
        if (clear) {
            queue += JvTotalsClear(static_cast<std::uint16_t>(record));
        }
        queue += JvTotalsRead(static_cast<std::uint16_t>(record));
    }
    return queue;
}

void JvTotals::StoreTotals(const ScaleReply& reply)
{
    // Only 'K' replies carry totals here; any other reply reaching this point is ignored.
    if (reply.cmd() == cmdTotals) {
        TotalsReading reading = ReadJvTotals(reply, m_separator);
        Store(reading.Record, std::move(reading.Totals));
    }
}

QString JvTotals::Fields(int record, const QString& separator) const
{
    const TotalsRecord& r = Record(record);
    // An empty separator selects the list form "weight kg| amount EUR| count"; any other separator
    // joins the three bare texts.
    if (separator.isEmpty()) {
        return WeightAndAmount(record) + QStringLiteral("| ") + r.Count;
    }
    return r.Weight + separator + r.Amount + separator + r.Count;
}

QStringList JvTotals::ListLines() const
{
    const int n = PluCount();
    QStringList lines;
    lines.append(QStringLiteral("TOTAL: ") + Fields(0, {}));
    for (int plu = 1; plu <= n; ++plu) {
        lines.append(QStringLiteral("%1. ").arg(plu, 5) + Fields(plu, {}));
    }
    lines.append(QStringLiteral("TFREE: ") + Fields(n + 1, {}));
    for (int g = 0; g < kGroups; ++g) {
        // Groups take records N + 2 .. N + 22 and departments N + 23 .. N + 43, so line i of the
        // list keeps showing record i.
        lines.append(QStringLiteral("GRP") + numberOrName(g, "UPS") + u':' + Fields(n + 2 + g, {}));
    }
    for (int d = 0; d < kDepartments; ++d) {
        lines.append(QStringLiteral("DEP") + numberOrName(d, "ART") + u':' + Fields(n + 23 + d, {}));
    }
    return lines;
}

QStringList JvTotals::FileLines() const
{
    const int n = PluCount();
    const QString tab = QStringLiteral("\t");
    QStringList lines;
    lines.append(QStringLiteral("PLUS\tKG\tPRICE\tCOUNT"));
    for (int plu = 1; plu <= n; ++plu) {
        lines.append(QString::number(plu) + tab + Fields(plu, tab));
    }
    lines.append(QStringLiteral("TFREE\t") + Fields(n + 1, tab));
    // The file puts the total after free sales, whereas the list starts with it.
    lines.append(QStringLiteral("TOTAL\t") + Fields(0, tab));
    lines.append(QStringLiteral("GROUPS\tKG\tPRICE\tCOUNT"));
    for (int g = 0; g < kGroups; ++g) {
        lines.append(QString::number(g) + tab + Fields(n + 2 + g, tab));
    }
    lines.append(QStringLiteral("DEPARTAMENTS\tKG\tPRICE\tCOUNT"));
    for (int d = 0; d < kDepartments; ++d) {
        lines.append(QString::number(d) + tab + Fields(n + 23 + d, tab));
    }
    return lines;
}

} // namespace lc
