/*
 * Simulates the scale's 'E' command over 200 bytes of abbreviation memory, which the core keeps
 * under command 'E' and index 0. A write copies the carried bytes into that memory at the
 * message's address. A read answers the 10-byte slot at the address, led by the address and 10, or
 * by 10 alone when the last recorded frame was nibble-coded and the handler was made with Counted.
 */
#include "peers/AbbreviationScale.h"

namespace lc::sim {

namespace {

constexpr char kCmd = 'E';
constexpr qsizetype kSlotBytes = 10;
constexpr qsizetype kMemoryBytes = 20 * kSlotBytes;

QByteArray memoryOf(const SimScaleCore& core)
{
    QByteArray memory = core.memory(kCmd, 0);
    // Pads with zeros or cuts to 200 bytes, so a core that never stored 'E' memory reads as 200
    // zeros.
    memory.resize(kMemoryBytes, '\0');
    return memory;
}

} // namespace

QByteArray abbreviationMemory(const SimScaleCore& core)
{
    return memoryOf(core);
}

void installAbbreviationHandlers(SimScaleCore& core, AbbrevNibbleReplies nibbleReplies)
{
    core.setStatusHandler(kCmd, abbreviationHandler(core, nibbleReplies));
}

SimScaleCore::StatusHandler abbreviationHandler(SimScaleCore& core, AbbrevNibbleReplies nibbleReplies)
{
    return [&core, nibbleReplies](const QByteArray& message) -> QByteArray {
        // [Len, 'E', Dir, address, ...]
        if (message.size() < 5) {
            // A message too short to hold an address or count gets the single byte 0xFF.
            return QByteArray(1, char(0xFF));
        }
        const auto address = static_cast<std::uint8_t>(message[3]);
        QByteArray memory = memoryOf(core);
        if (message[2] == 0) {
            // [14,'E',0,address,count,length,9 letters]: count bytes from the length on.
            const qsizetype count = std::min<qsizetype>(static_cast<std::uint8_t>(message[4]), message.size() - 5);
            // Clamps the write at the end of memory: address 195 with count 10 stores only 5
            // bytes, and an address past 200 gives a negative fit and stores nothing.
            const qsizetype fits = std::min<qsizetype>(count, kMemoryBytes - address);
            if (fits > 0) {
                memory.replace(address, fits, message.mid(5, fits));
            }
            // Stored even when nothing fit, so the core then holds the padded 200 bytes.
            core.setMemory(kCmd, 0, memory);
            return QByteArray(1, '\0');
        }
        // Near the end mid returns fewer than 10 bytes: address 195 gives 5 bytes, and the resize
        // adds 5 zeros.
        QByteArray slot = memory.mid(address, kSlotBytes);
        slot.resize(kSlotBytes, '\0');
        // With no records yet the reply takes the form that repeats the address.
        const bool nibble = !core.records().isEmpty() && core.records().last().coding == FrameCoding::Nibble;
        if (nibble && nibbleReplies == AbbrevNibbleReplies::Counted) {
            return QByteArray(1, char(kSlotBytes)) + slot;
        }
        return QByteArray(1, static_cast<char>(address)) + QByteArray(1, char(kSlotBytes)) + slot;
    };
}

} // namespace lc::sim
