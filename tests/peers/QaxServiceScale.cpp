/*
 * Installs status handlers that keep the QAX service data in the core's memory at slot 0 of each
 * command, and reads that memory back for tests. Each handler answers with one status byte first:
 * 0 after a write, 1 before read data, and 0xFF for a message that is too short or out of range.
 * memoryOf pads or cuts the stored bytes to the block's size, so a block that was never written
 * reads as zeros.
 */
#include "peers/QaxServiceScale.h"

namespace lc::sim {

namespace {

constexpr qsizetype kBlockBytes = 30;
constexpr qsizetype kPasswordBytes = 3;
constexpr qsizetype kKeyBytes = 512;
constexpr qsizetype kTareBytes = 11;
constexpr int kTareCount = 50;

const char kStatusOk = 0;
const char kStatusData = 1;
const char kStatusRefused = char(0xFF);

QByteArray memoryOf(const SimScaleCore& core, char cmd, qsizetype size)
{
    QByteArray memory = core.memory(cmd, 0);
    memory.resize(size, '\0');
    return memory;
}

// [Len, Cmd, Dir, data...]: a write stores `size` bytes at 0, a read answers them.
SimScaleCore::StatusHandler wholeBlock(SimScaleCore& core, char cmd, qsizetype size)
{
    return [&core, cmd, size](const QByteArray& message) -> QByteArray {
        if (message.size() < 3) {
            return QByteArray(1, kStatusRefused);
        }
        // Dir 0 writes; any other Dir byte reads.
        if (message[2] == 0) {
            // A write shorter than the block is refused whole, so the stored block is never partly
            // replaced.
            if (message.size() < 3 + size) {
                return QByteArray(1, kStatusRefused);
            }
            core.setMemory(cmd, 0, message.mid(3, size));
            return QByteArray(1, kStatusOk);
        }
        return QByteArray(1, kStatusData) + memoryOf(core, cmd, size);
    };
}

// The little-endian 16-bit value at positions at and at+1; the callers check the message size
// first, so both bytes exist.
int le16(const QByteArray& message, int at)
{
    return static_cast<std::uint8_t>(message[at]) | (static_cast<std::uint8_t>(message[at + 1]) << 8);
}

} // namespace

void installQaxServiceHandlers(SimScaleCore& core)
{
    core.setStatusHandler(':', wholeBlock(core, ':', kBlockBytes));
    core.setStatusHandler('Q', wholeBlock(core, 'Q', kPasswordBytes));
    core.setStatusHandler('T', qaxDirectKeysHandler(core));
    // [4,'U',1,n] / [15,'U',0,n,11 bytes]
    core.setStatusHandler('U', [&core](const QByteArray& message) -> QByteArray {
        if (message.size() < 5) {
            return QByteArray(1, kStatusRefused);
        }
        // n numbers the tares from 1, so tare 3 stands at bytes 22..32 of the 550.
        const int n = le16(message, 3);
        if (n < 1 || n > kTareCount) {
            return QByteArray(1, kStatusRefused);
        }
        QByteArray tares = memoryOf(core, 'U', kTareCount * kTareBytes);
        if (message[2] == 0) {
            // A short write is padded with zeros to 11 bytes, so it clears the rest of that tare.
            tares.replace((n - 1) * kTareBytes, kTareBytes, message.mid(5, kTareBytes).leftJustified(kTareBytes, '\0'));
            core.setMemory('U', 0, tares);
            return QByteArray(1, kStatusOk);
        }
        // The read answer repeats the two number bytes before the tare.
        return QByteArray(1, kStatusData) + message.mid(3, 2) + tares.mid((n - 1) * kTareBytes, kTareBytes);
    });
}

SimScaleCore::StatusHandler qaxDirectKeysHandler(SimScaleCore& core)
{
    // [6,'T',1,0,offset,count] / [134,'T',0,0,offset,count,data]
    return [&core](const QByteArray& message) -> QByteArray {
        if (message.size() < 7) {
            return QByteArray(1, kStatusRefused);
        }
        // The offset is bytes 4 and 5; byte 3 is not read.
        const int offset = le16(message, 4);
        const int count = static_cast<std::uint8_t>(message[6]);
        // Offset 500 with count 12 fits exactly; offset 500 with count 13 is refused.
        if (offset + count > kKeyBytes) {
            return QByteArray(1, kStatusRefused);
        }
        QByteArray keys = memoryOf(core, 'T', kKeyBytes);
        if (message[2] == 0) {
            keys.replace(offset, count, message.mid(7, count).leftJustified(count, '\0'));
            core.setMemory('T', 0, keys);
            return QByteArray(1, kStatusOk);
        }
        return QByteArray(1, kStatusData) + message.mid(4, 2) + QByteArray(1, char(count)) + keys.mid(offset, count);
    };
}

QByteArray qaxServiceBlock(const SimScaleCore& core)
{
    return memoryOf(core, ':', kBlockBytes);
}

QByteArray qaxPassword(const SimScaleCore& core)
{
    return memoryOf(core, 'Q', kPasswordBytes);
}

QByteArray qaxDirectKeys(const SimScaleCore& core)
{
    return memoryOf(core, 'T', kKeyBytes);
}

QByteArray qaxPresetTares(const SimScaleCore& core)
{
    return memoryOf(core, 'U', kTareCount * kTareBytes);
}

void setQaxDirectKeys(SimScaleCore& core, const QByteArray& keys)
{
    core.setMemory('T', 0, keys.leftJustified(kKeyBytes, '\0', true));
}

} // namespace lc::sim
