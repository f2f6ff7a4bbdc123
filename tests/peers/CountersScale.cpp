/*
 * Simulates the counters side of a scale on top of ScaleIdentity, handling 'J', 'R', 'Z' and '\'
 * on the core. A write stores its bytes as received in public members that tests read. A read
 * answers 1, the PLU bytes as sent, then the stored data. A message too short for its fields gets
 * an empty answer.
 */
#include "peers/CountersScale.h"

namespace lc::sim {

namespace {

constexpr char kRead = 1;

int messagePlu(const QByteArray& message)
{
    // Low byte first: bytes 0xF4 and 0x01 give PLU 500.
    return static_cast<std::uint8_t>(message.at(3)) | (static_cast<std::uint8_t>(message.at(4)) << 8);
}

// Answers a read with the direction byte as status, then the PLU and the data.
QByteArray readAnswer(const QByteArray& message, const QByteArray& data)
{
    // The two PLU bytes are echoed exactly as the message carried them.
    return QByteArray(1, kRead) + message.mid(3, 2) + data;
}

// Stores the data of a write [Len, Cmd, 0, P lo, P hi, data...] or answers its read.
QByteArray recordAnswer(QHash<int, QByteArray>& records, const QByteArray& message, qsizetype size)
{
    if (message.size() < 5) {
        return {};
    }
    const int plu = messagePlu(message);
    if (message.at(2) == kRead) {
        // A PLU never written reads as `size` zero bytes.
        return readAnswer(message, records.value(plu, QByteArray(size, '\0')));
    }
    // A short write stores fewer than `size` bytes, and reads then return that shorter data.
    records[plu] = message.mid(5, size);
    return {};
}

} // namespace

CountersScale::CountersScale(SimScaleCore& core) : ScaleIdentity(core)
{
    // Set before the handlers are installed, so the identity answers report this model.
    Version = "ZK6P6400";
    MaxPlu = 500;
    ModeByte = 0x05; // MODE 1, label memory 1
    core.setStatusHandler('J', [this](const QByteArray& m) { return price(m); });
    core.setStatusHandler('R', [this](const QByteArray& m) { return unitWeight(m); });
    core.setStatusHandler('Z', [this](const QByteArray& m) { return scaleData(m); });
    core.setStatusHandler('\\', [this](const QByteArray& m) { return pluLabel(m); });
}

QByteArray CountersScale::price(const QByteArray& message)
{
    return recordAnswer(priceBytes, message, 6);
}

QByteArray CountersScale::unitWeight(const QByteArray& message)
{
    return recordAnswer(unitWeightBytes, message, 4);
}

QByteArray CountersScale::scaleData(const QByteArray& message)
{
    if (message.size() < 4) {
        return {};
    }
    const char item = message.at(3);
    // Any direction other than 1 counts as a write, and only item 'B' (the clock) stores anything.
    if (message.at(2) != kRead) {
        if (item == 'B') {
            clock = message.mid(4, 6);
        }
        return {};
    }
    if (item == 'B') {
        return QByteArray(1, kRead) + 'B' + clock;
    }
    // Any item other than 'B' reads as 'A', a zero byte, then the 3 net bytes and the 3 tare
    // bytes.
    return QByteArray(1, kRead) + 'A' + '\0' + net + tare;
}

QByteArray CountersScale::pluLabel(const QByteArray& message)
{
    if (message.size() < 6) {
        return {};
    }
    const int plu = messagePlu(message);
    if (message.at(2) == kRead) {
        // A PLU never given a label reads as label 0.
        return readAnswer(message, QByteArray(1, static_cast<char>(labels.value(plu, 0))));
    }
    labels[plu] = static_cast<std::uint8_t>(message.at(5));
    return {};
}

} // namespace lc::sim
