#pragma once

#include "scaleparams/totals/TotalsModel.h"

namespace lc {

// The ZUK scale's totals: weight and amount of PLUs 1 .. N, with record N + 1 ("TS") and record 0
// ("TO", the total). Scales with at most 90 PLUs (the older firmware) are read with '9', which
// names no record: its replies fill the records in the order they come.
class ZukTotals : public TotalsModel {
public:
    ZukTotals();

    // One read per record 0 .. N + 1: 'K' when N > 90, '9' otherwise.
    QByteArray ReadAllQueue();
    static QByteArray ClearAllQueue();

    // 1 .. N as " 1. weight kg| amount EUR", a rule, then "TS:  " and "TO:  ".
    QStringList ListLines() const;
    // "weight|amount" of 1 .. N, N + 1, then 0.
    QStringList FileLines() const;

    // The '9' replies taken since the read began: the record the next one fills.
    int OldRepliesTaken() const { return m_oldReplies; }

    bool operator==(const ZukTotals&) const = default;

protected:
    void StoreTotals(const ScaleReply& reply) override;

private:
    int m_oldReplies = 0; // '9' replies since the read began
};

} // namespace lc
