/*
 * Builds the read and clear queues for a ZUK scale's totals and lays out its N + 2 records for the
 * list and the file. Reads use the numbered 'K' request when N exceeds 90 and the unnumbered '9'
 * request otherwise. Each '9' reply is placed by a counter that ReadAllQueue resets to 0.
 */
#include "scaleparams/totals/ZukTotals.h"

#include "scaleparams/totals/TotalsMessages.h"

namespace lc {

namespace {

constexpr int kSummaryRecords = 1; // N + 1
constexpr int kOldReadLimit = 90;

} // namespace

ZukTotals::ZukTotals() : TotalsModel(kSummaryRecords) {}

QByteArray ZukTotals::ReadAllQueue()
{
    m_oldReplies = 0;
    const int last = PluCount() + 1;
    QByteArray queue;
    for (int record = 0; record <= last; ++record) {
        // With N = 90 this sends '9' for records 0 .. 91, each of which fits the one-byte record
        // field.
        queue += PluCount() > kOldReadLimit ? ZukTotalsRead(static_cast<std::uint16_t>(record))
                                            : ZukOldTotalsRead(static_cast<std::uint8_t>(record));
    }
    return queue;
}

QByteArray ZukTotals::ClearAllQueue()
{
    // A single 'D' message clears every total on the scale; the local store is left as it is.
    return ZukClearTotals();
}

void ZukTotals::StoreTotals(const ScaleReply& reply)
{
    if (reply.cmd() == cmdTotals) {
        TotalsReading reading = ReadZukTotals(reply);
        Store(reading.Record, std::move(reading.Totals));
    } else if (reply.cmd() == cmdOldTotals) {
        TotalsRecord totals = ReadZukOldTotals(reply);
        // Store throws once the counter passes the last record, and the counter then stays where
        // it was.
        Store(m_oldReplies, std::move(totals));
        ++m_oldReplies;
    }
}

QStringList ZukTotals::ListLines() const
{
    const int n = PluCount();
    QStringList lines;
    for (int plu = 1; plu <= n; ++plu) {
        lines.append(QStringLiteral("%1. ").arg(plu, 2) + WeightAndAmount(plu));
    }
    lines.append(QStringLiteral("-------------------+---------------"));
    lines.append(QStringLiteral("TS:  ") + WeightAndAmount(n + 1));
    lines.append(QStringLiteral("TO:  ") + WeightAndAmount(0));
    return lines;
}

QStringList ZukTotals::FileLines() const
{
    const int n = PluCount();
    QStringList lines;
    const auto add = [&](int record) { lines.append(Record(record).Weight + u'|' + Record(record).Amount); };
    for (int plu = 1; plu <= n + 1; ++plu) {
        add(plu);
    }
    add(0);
    return lines;
}

} // namespace lc
