/*
 * Sets the core's erased byte to 0xFF, and reads an object back from a slot by the length in its
 * own header.
 */
#include "peers/SendZukScale.h"

namespace lc::sim {

void installSendZukHandlers(SimScaleCore& core)
{
    core.setErasedByte(char(0xFF));
}

QByteArray storedObject(const SimScaleCore& core, char cmd, std::uint8_t slot)
{
    const QByteArray memory = core.memory(cmd, slot);
    if (memory.size() < 3) {
        return {};
    }
    // The length is header bytes 1 and 2, low byte first.
    const qsizetype length = std::uint8_t(memory[1]) | (std::uint8_t(memory[2]) << 8);
    return memory.left(3 + length);
}

} // namespace lc::sim
