#pragma once

#include "peers/SimScaleCore.h"

#include <QByteArray>

#include <cstdint>

namespace lc::sim {

// What a ZUK, JOV or QAX scale says about itself ('H') and how it takes a memory layout ('M'
// [2,'M',b] into its mode byte). The handler sets of the windows that ask 'H' build on it.
class ScaleIdentity {
public:
    explicit ScaleIdentity(SimScaleCore& core);

    // What 'H' answers.
    QByteArray Version = "JV31";
    std::uint16_t MaxPlu = 4000;
    std::uint8_t ModeByte = 0x06; // mode 2, label memory 1
    std::uint16_t MemoryKb = 64;
    // The older firmware: only nibble frames are answered, and 'H' with bytes 0..12 alone.
    void setOldFirmware(bool on);
    bool oldFirmware() const { return m_oldFirmware; }

protected:
    SimScaleCore& m_core;

private:
    QByteArray scaleInfo() const;

    bool m_oldFirmware = false;
};

} // namespace lc::sim
