/*
 * Reads a label's parts or a logo back from a scale as a queue of read messages whose replies must
 * come back in the same order. Start clears all state and asks for the first part's 3-byte header.
 * ProcessReply checks each reply against the oldest entry of m_expected and keeps the data that
 * lies past the header offset. A header reply queues that part's data reads, plus the execute
 * header after a form part. m_phase starts at 1 or 2 and goes up by one at each header reply;
 * FileBytes turns the gathered bytes into the file at the end.
 */
#include "shared/send/FormReadBack.h"

#include "shared/core/UserError.h"
#include "shared/link/ScaleReply.h"
#include "shared/printer/FormCodePage.h"
#include "shared/send/FormObject.h"

#include <algorithm>

namespace lc {

namespace {

// An execute part alone is read from slots above this.
constexpr std::uint8_t kLastFormSlot = 90;
// A length whose high byte is this or more marks a slot that holds no object.
constexpr int kEmptySlotHighByte = 8;

} // namespace

void FormReadBack::Reset()
{
    m_phase = 0;
    m_open = false;
    m_expected.clear();
    m_bytes.clear();
}

QByteArray FormReadBack::ask(char cmd, std::uint16_t offset, std::uint8_t count, bool header)
{
    m_expected.push_back({cmd, offset, count, header});
    return ReadMessage(cmd, m_number, offset, count);
}

QByteArray FormReadBack::Start(Kind kind, std::uint8_t number)
{
    Reset();
    m_kind = kind;
    m_number = number;
    char cmd = kind == Kind::Image ? cmdImage : cmdLabelForm;
    m_phase = 1;
    // Numbers above 90 skip the form part: the execute header is asked for first and the phase
    // starts at 2, so its header reply takes it to 3.
    if (number > kLastFormSlot) {
        cmd = cmdLabelExec;
        m_phase = 2;
    }
    return ask(cmd, 0, kHeaderReadCount, true);
}

QByteArray FormReadBack::partReads(char cmd, qsizetype objectLength)
{
    QByteArray reads;
    for (qsizetype offset = 0; offset < objectLength; offset += kRecordBytes) {
        // The last read is cut short: a 35-byte object gives reads at offsets 0, 16 and 32 of 16,
        // 16 and 3 bytes.
        const auto count = std::uint8_t(std::min(kRecordBytes, objectLength - offset));
        reads += ask(cmd, std::uint16_t(offset), count, false);
    }
    return reads;
}

QByteArray FormReadBack::FileBytes(TCyrCodePage fallback) const
{
    return m_kind == Kind::Image ? m_bytes : DosFormToWin(m_bytes, fallback);
}

std::optional<QByteArray> FormReadBack::ProcessReply(const ScaleReply& reply)
{
    // A '<' reply, or any reply while no read is outstanding, changes nothing and leaves the queue
    // as it is.
    if (reply.cmd() == '<' || m_expected.empty()) {
        return std::nullopt;
    }
    const Expected asked = m_expected.front();
    const QByteArray data = reply.data();
    if (reply.cmd() != asked.cmd || reply.dataAddress() != asked.offset || data.size() != asked.count) {
        throw ShortReadError(QStringLiteral("The scale answered the read of %1 bytes at %2 with %3 bytes at %4")
                                 .arg(asked.count)
                                 .arg(asked.offset)
                                 .arg(data.size())
                                 .arg(reply.dataAddress()));
    }
    m_expected.pop_front();
    if (!asked.header) {
        // Data reads start at offset 0 and so repeat the header; the first read of 16 bytes keeps
        // 13, and reads at offset 3 or more keep everything.
        const qsizetype skipped = std::clamp<qsizetype>(kObjectHeaderSize - asked.offset, 0, data.size());
        m_bytes.append(QByteArrayView(data).sliced(skipped));
        return std::nullopt;
    }

    ++m_phase;
    const auto high = static_cast<std::uint8_t>(data[2]);
    // An empty slot clears the outstanding reads and returns an empty queue, which ends the read
    // with nothing kept.
    if (high >= kEmptySlotHighByte) {
        m_expected.clear();
        return QByteArray();
    }
    // Below the mark the object is at most 2050 bytes long, well within the upload buffer.
    const qsizetype total = (static_cast<std::uint8_t>(data[1]) | (high << 8)) + kObjectHeaderSize;
    QByteArray queue = partReads(asked.cmd, total);
    // The execute header is asked for after the form part's data reads, so its reply arrives only
    // once those reads are answered.
    if (asked.cmd == cmdLabelForm) {
        queue += ask(cmdLabelExec, 0, kHeaderReadCount, true);
    }
    m_open = true;
    return queue;
}

} // namespace lc
