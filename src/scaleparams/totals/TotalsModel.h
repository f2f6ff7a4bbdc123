#pragma once

#include "scaleparams/link/ScaleInfo.h"
#include "scaleparams/totals/TotalsReplies.h"
#include "shared/link/ScaleReply.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace lc {

// PLUs read before any scale has told its MAX PLU.
inline constexpr std::uint16_t kTotalsStartPlu = 9000;
// The totals windows read at most this many PLUs, whatever a scale reports.
inline constexpr std::uint16_t kTotalsMaxPlu = 9000;

// What both totals windows keep between openings: the PLU count N, the scale's identity from its
// last 'H' answer and the store of record texts, records 0 .. N + extra (the summary, group and
// department records after the PLUs). A window's model adds its messages, replies, list and file.
class TotalsModel {
public:
    virtual ~TotalsModel() = default;

    std::uint16_t PluCount() const { return m_plu; }
    // Records 0 .. RecordCount() - 1.
    int RecordCount() const { return static_cast<int>(m_store.size()); }
    const TotalsRecord& Record(int record) const;
    // Every record's texts emptied.
    void Clear();

    // Check PLU: N := 90, the version forgotten, the checking mark set; the queue [1,'H'].
    QByteArray StartCheck();
    bool Checking() const { return m_checking; }
    // A refusal while checking: the mark is cleared; true when it was set (the older software).
    bool TakeRefusedCheck();
    const ScaleInfo& Identity() const { return m_identity; }
    // What MaxPlu shows: "MAX PLU = 90" while checking, the identity after the scale's answer.
    QString MaxPluCaption() const { return m_caption; }

    // One accepted reply: 'H' sets N from the scale's MAX PLU, the window's totals replies fill
    // their records. A reply naming a record outside the store, or damaged, throws a UserError
    // before anything is stored.
    void StoreReply(const ScaleReply& reply);
    // Set when the last 'H' reported more PLUs than kTotalsMaxPlu: the number reported.
    std::uint16_t HeldMaxPlu() const { return m_heldMaxPlu; }

    // The whole state, so that a check can tell a reply that changed nothing.
    bool operator==(const TotalsModel&) const = default;

protected:
    explicit TotalsModel(int extraRecords);

    virtual void StoreTotals(const ScaleReply& reply) = 0;
    void Store(int record, TotalsRecord totals);

    // "weight kg| amount EUR", the fields of a list line.
    QString WeightAndAmount(int record) const;

private:
    void SetPluCount(std::uint16_t plu);

    int m_extra;
    std::uint16_t m_plu = kTotalsStartPlu;
    std::vector<TotalsRecord> m_store;
    ScaleInfo m_identity;
    QString m_caption;
    bool m_checking = false;
    std::uint16_t m_heldMaxPlu = 0;
};

// The file's text lines, each ended by CR LF, in the Windows code page.
QByteArray TotalsFileBytes(const QStringList& lines);

} // namespace lc
