#pragma once

#include "peers/SimScaleCore.h"

#include <QByteArray>
#include <QHash>


namespace lc::sim {

// The handler set of the KZ parameters window: 'Y' keeps the slot list (table 5) and the allowed
// values of tables 0..4, 'F' the texts of the 16 label slots, 'Z' the counters; each answers its
// reads.
class KzParameterScale {
public:
    explicit KzParameterScale(SimScaleCore& core);

    // The 65 bytes of slot data.
    QByteArray SlotList = QByteArray(65, '\0');
    // Per slot 1..16: the length byte and the 31 characters as written.
    QByteArray slotText(int slot) const { return m_slotTexts.value(slot); }
    // From the length byte plus one on, as written.
    QByteArray value(int table, int entry, int part) const { return m_values.value(valueKey(table, entry, part)); }
    // The 18 counter bytes.
    QByteArray Counters = QByteArray(18, '\0');

private:
    static int valueKey(int table, int entry, int part) { return (table << 16) | (entry << 8) | part; }

    QHash<int, QByteArray> m_slotTexts;
    QHash<int, QByteArray> m_values;
};

} // namespace lc::sim
