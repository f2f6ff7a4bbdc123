/*
 * Simulates the KZ parameters side of a scale with three status handlers on the core. 'Y' keeps
 * table 5 in SlotList and every other table in m_values, keyed by table, entry and part. 'F' keeps
 * label texts per slot, and 'Z' keeps the counters. Writes are answered with a single zero byte,
 * and reads with stored data or a default.
 */
#include "peers/KzParameterScale.h"
#include "peers/MessageBytes.h"

namespace lc::sim {

namespace {

using lc::testing::byteList;

constexpr char kWrite = 0;
constexpr int kSlotListTable = 5;

const QByteArray kOk(1, '\0');

} // namespace

KzParameterScale::KzParameterScale(SimScaleCore& core)
{
    // [Len,'Y',Dir,t,e,part,count,data...]; the answer repeats t, e and part.
    core.setStatusHandler('Y', [this](const QByteArray& m) {
        const int table = at(m, 3);
        if (table == kSlotListTable) {
            if (m[2] == kWrite) {
                // Takes the 65 slot bytes from index 7, padding a short write with zeros and
                // cutting a longer one.
                SlotList = m.mid(7, 65).leftJustified(65, '\0');
                return kOk;
            }
            return kOk + byteList({kSlotListTable, 0, 0, 65}) + SlotList;
        }
        // Packs one byte each into an int: table 2, entry 3, part 1 gives 0x020301.
        const int key = valueKey(table, at(m, 4), at(m, 5));
        if (m[2] == kWrite) {
            // Stores everything from the count byte at index 6 on.
            m_values[key] = m.mid(6);
            return kOk;
        }
        // An entry never written reads as count 1 and a zero byte.
        const QByteArray stored = m_values.value(key, byteList({1, 0}));
        return kOk + m.mid(3, 3) + stored;
    });
    // [35,'F',0,'F'+k,n,31 characters] and [3,'F',1,'F'+k]: the answer's status byte names the slot.
    core.setStatusHandler('F', [this](const QByteArray& m) {
        // The slot is sent as 'F' plus its number, so 'G' is slot 1.
        const int slot = at(m, 3) - 'F';
        if (m[2] == kWrite) {
            m_slotTexts[slot] = m.mid(4);
            return kOk;
        }
        // A slot never written reads as length 0 and 31 spaces.
        const QByteArray stored = m_slotTexts.value(slot, QByteArray(1, '\0') + QByteArray(31, ' '));
        return QByteArray(1, static_cast<char>(at(m, 3))) + stored;
    });
    // [25,'Z',0,0,0,0,18, 18 bytes, 0] and [5,'Z',1,0,0,0].
    core.setStatusHandler('Z', [this](const QByteArray& m) {
        if (m[2] == kWrite) {
            // Same padding rule as SlotList, for 18 bytes from index 7.
            Counters = m.mid(7, 18).leftJustified(18, '\0');
            return kOk;
        }
        return kOk + byteList({0, 0, 0, 18}) + Counters;
    });
}

} // namespace lc::sim
