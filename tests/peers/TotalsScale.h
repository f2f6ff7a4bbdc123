#pragma once

#include "peers/SimScaleCore.h"

#include <QByteArray>
#include <QMap>

#include <cstdint>

namespace lc::sim {

// One record of the totals a scale keeps.
struct SimTotals {
    std::uint64_t amount = 0; // in cents
    std::uint32_t grams = 0;
    std::uint16_t count = 0; // JOV/QAX only
};

// The totals windows' side of the simulated scale: the ZUK reads 'K' (by record) and '9' (by
// record, the older firmware), the ZUK clear-all 'D', the JOV/QAX read and clear 'K', and the
// scale-info answer 'H'. Records not set read as zeros.
class TotalsScale {
public:
    enum class Model { Zuk, JovQax };

    TotalsScale(SimScaleCore& core, Model model);

    QMap<int, SimTotals> records;
    std::uint16_t maxPlu = 4;
    std::uint8_t modeByte = 0x05; // MODE 1, label memory 1
    std::uint8_t memoryKb = 64;
    // The older ZUK firmware's short 'H' answer (nibble coding only), without mode and memory.
    bool shortInfo = false;
    int clears = 0; // 'D' messages and JOV/QAX clears received

private:
    QByteArray zukRead(const QByteArray& message) const;
    QByteArray zukOldRead(const QByteArray& message) const;
    QByteArray jvTotals(const QByteArray& message);
    QByteArray scaleInfo() const;

    Model m_model;
};

// The packed BCD bytes of a number, low byte first, as the scales send amounts and ZUK weights.
QByteArray bcdBytes(std::uint64_t value, int size);

} // namespace lc::sim
