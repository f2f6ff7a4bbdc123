#pragma once

#include "peers/ScaleIdentity.h"

#include <QByteArray>
#include <QHash>

#include <cstdint>

namespace lc::sim {

// The handler set of the QAX article editor: a "VN" scale that tells its identity ('H', with the
// memory's high byte) and keeps a 631-byte record per PLU, written and read by price ('J', 'I')
// and field by field number ('L'); recipes ('V') are written into records of their own.
class QaxArticleScale : public ScaleIdentity {
public:
    // "VN12", 9000 PLUs, MODE 2 with sub-mode 2, 515 kB.
    explicit QaxArticleScale(SimScaleCore& core);

    static constexpr int kRecordSize = 631;
    QByteArray record(int plu) const { return m_records.value(plu, QByteArray(kRecordSize, '\0')); }
    QByteArray recipe(int plu) const { return m_recipes.value(plu, QByteArray(kRecordSize, '\0')); }
    void setRecord(int plu, QByteArray bytes) { m_records[plu] = std::move(bytes); }

private:
    using Records = QHash<int, QByteArray>;
    QByteArray field(const QByteArray& message, Records& records);

    Records m_records;
    Records m_recipes;
};

} // namespace lc::sim
