#pragma once

#include "peers/ScaleIdentity.h"

#include <QByteArray>
#include <QHash>

#include <cstdint>
#include <utility>

namespace lc::sim {

// The handler set of the ZUK/JOV article editor: a scale that tells its identity ('H'), takes a
// memory layout ('M') into its mode byte, and keeps each PLU's price and fields as the editor's
// 'J', 'I', 'L', 'B', 'A' and '@' messages write them, answering their reads; report mode 'P';
// the raw table 'O' comes from the core's memory of 'O', slot 0.
class ZukJovArticleScale : public ScaleIdentity {
public:
    explicit ZukJovArticleScale(SimScaleCore& core);

    // Report mode.
    char ReportState = 'D';
    std::uint16_t ReportCounter = 0;

    // The six price and tare bytes of a PLU, and a field's bytes from its length byte on.
    QByteArray price(int plu) const { return m_prices.value(plu, QByteArray(6, '\0')); }
    QByteArray field(int plu, int field) const { return m_fields.value({plu, field}); }
    int writes() const { return m_writes; }

private:
    void storePrice(int plu, const QByteArray& bytes);

    QHash<int, QByteArray> m_prices;
    QHash<std::pair<int, int>, QByteArray> m_fields;
    int m_writes = 0;
};

} // namespace lc::sim
