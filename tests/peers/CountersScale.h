#pragma once

#include "peers/ScaleIdentity.h"

#include <QByteArray>
#include <QHash>

#include <cstdint>

namespace lc::sim {

// The counters window's side of the simulated scale: counting records ('J' count and tare, 'R' base
// weight), the clock and the live weight ('Z'), the label of each PLU ('\') and the identity ('H').
// What the scale holds is kept as the bytes it received, so tests see what was sent; reads are
// answered with the direction byte 1 in the status place, as the scales do.
class CountersScale : public ScaleIdentity {
public:
    // Installs the handlers on the core; the scale must outlive it.
    explicit CountersScale(SimScaleCore& core);

    // Per PLU: count (3 BCD bytes) and tare (3), and the base weight (4 BCD bytes).
    QHash<int, QByteArray> priceBytes;
    QHash<int, QByteArray> unitWeightBytes;
    QHash<int, std::uint8_t> labels;
    QByteArray clock = QByteArray(6, '\0'); // hour, minute, second, day, month, year in BCD
    QByteArray net = QByteArray(3, '\0');   // 6 BCD digits, low byte first
    QByteArray tare = QByteArray(3, '\0');

private:
    QByteArray price(const QByteArray& message);
    QByteArray unitWeight(const QByteArray& message);
    QByteArray scaleData(const QByteArray& message);
    QByteArray pluLabel(const QByteArray& message);
};

} // namespace lc::sim
