/*
 * Answers the totals windows' reads and clears from a map of SimTotals, encoding each record as
 * the scale would: packed BCD amounts, and little-endian or BCD weights and counts. The
 * constructor binds handlers to the core's command letters. The core calls them with the received
 * message and sends their result after the status byte, or, for '9', as the status byte and what
 * follows it.
 */
#include "peers/TotalsScale.h"

namespace lc::sim {

namespace {

QByteArray littleEndian(std::uint64_t value, int size)
{
    QByteArray out;
    for (int k = 0; k < size; ++k) {
        // Low byte first; bits beyond size bytes are dropped, so 0x1234 in 2 bytes gives 0x34,
        // 0x12.
        out.append(static_cast<char>((value >> (8 * k)) & 0xFF));
    }
    return out;
}

int recordOf(const QByteArray& message, qsizetype low)
{
    return static_cast<std::uint8_t>(message.at(low)) | (static_cast<std::uint8_t>(message.at(low + 1)) << 8);
}

} // namespace

QByteArray bcdBytes(std::uint64_t value, int size)
{
    QByteArray out;
    for (int k = 0; k < size; ++k) {
        const int low = static_cast<int>(value % 10);
        value /= 10;
        const int high = static_cast<int>(value % 10);
        value /= 10;
        // Two decimal digits go in each byte, the lower one in the low nibble: 12345 in 3 bytes
        // gives 0x45, 0x23, 0x01, and digits past size*2 are dropped.
        out.append(static_cast<char>((high << 4) | low));
    }
    return out;
}

TotalsScale::TotalsScale(SimScaleCore& core, Model model) : m_model(model)
{
    core.setCommandHandler('H', [this](const QByteArray&) { return scaleInfo(); });
    if (model == Model::Zuk) {
        core.setCommandHandler('K', [this](const QByteArray& m) { return zukRead(m); });
        core.setStatusHandler('9', [this](const QByteArray& m) { return zukOldRead(m); });
        core.setCommandHandler('D', [this](const QByteArray&) {
            records.clear();
            ++clears;
            return QByteArray();
        });
    } else {
        core.setCommandHandler('K', [this](const QByteArray& m) { return jvTotals(m); });
    }
}

QByteArray TotalsScale::zukRead(const QByteArray& message) const
{
    // The record number is the two bytes after Dir, low byte first, and the answer echoes them
    // ahead of the amount and weight.
    const int record = recordOf(message, 3);
    const SimTotals totals = records.value(record);
    return message.mid(3, 2) + bcdBytes(totals.amount, 5) + bcdBytes(totals.grams, 4);
}

QByteArray TotalsScale::zukOldRead(const QByteArray& message) const
{
    // The amount begins where the status would stand.
    const SimTotals totals = records.value(static_cast<std::uint8_t>(message.at(2)));
    return bcdBytes(totals.amount, 5) + bcdBytes(totals.grams, 5);
}

QByteArray TotalsScale::jvTotals(const QByteArray& message)
{
    const int record = recordOf(message, 4);
    // A Dir byte of 0 clears the record first, so the answer to a clear reads zeros.
    if (message.at(2) == 0) {
        records.remove(record);
        ++clears;
    }
    const SimTotals totals = records.value(record);
    return QByteArray(1, '\0') + message.mid(4, 2) + QByteArray(1, '\0') + littleEndian(totals.grams, 4) +
           bcdBytes(totals.amount, 4) + littleEndian(totals.count, 2);
}

QByteArray TotalsScale::scaleInfo() const
{
    // Bytes 3..10 the version, 11..12 MAX PLU, 18 the mode byte, 23..24 memory.
    QByteArray answer = m_model == Model::Zuk ? QByteArray("\x00\x01\x03\x00....", 8) : QByteArray("JV31abcd");
    answer += littleEndian(maxPlu, 2);
    if (shortInfo) {
        // The short answer ends after MAX PLU at 10 bytes; the full one runs to 22.
        return answer;
    }
    answer += QByteArray(5, '\0');
    answer.append(static_cast<char>(modeByte));
    answer += QByteArray(4, '\0');
    answer.append(static_cast<char>(memoryKb));
    answer.append('\0');
    return answer;
}

} // namespace lc::sim
