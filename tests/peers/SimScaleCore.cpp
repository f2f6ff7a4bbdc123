/*
 * Answers decoded scale frames for tests and records each one. handleFrame counts the frame, sends
 * any held frames due ahead of the answer, answers through answerFrame, then sends the held frames
 * due after it. answerFrame checks the sum, address and coding, applies the configured faults and
 * refusals, and then asks answerBody. answerBody prefers a status handler, then a command handler,
 * then the built-in slot memory. sendAnswers turns the returned list into writes, either at once
 * or after each delay.
 */
#include "peers/SimScaleCore.h"

#include "peers/FrameBytes.h"
#include "shared/link/ScaleMessage.h"
#include "shared/link/ScaleReply.h"

#include <QTimer>

#include <utility>

namespace lc::sim {

namespace {

QByteArray memoryMessage(char cmd, std::uint8_t dir, std::uint8_t slot, std::uint16_t offset, std::uint8_t count,
                         const QByteArray& data)
{
    // The body after Cmd is Dir (0 write, 1 read), slot, offset low byte first, count, then the
    // data.
    QByteArray body;
    body.append(static_cast<char>(dir));
    body.append(static_cast<char>(slot));
    body.append(static_cast<char>(offset & 0xFF));
    body.append(static_cast<char>(offset >> 8));
    body.append(static_cast<char>(count));
    return scaleMessage(cmd, body + data);
}

// The FrameSum of the bytes a frame carries before its sum.
char sumOf(QByteArrayView bytes)
{
    // The cast takes the sum modulo 256: bytes 0x80 and 0x90 sum to 0x10.
    unsigned sum = 0;
    for (const char c : bytes) {
        sum += static_cast<std::uint8_t>(c);
    }
    return static_cast<char>(sum);
}

} // namespace

QByteArray memoryWriteMessage(char cmd, std::uint8_t slot, std::uint16_t offset, const QByteArray& data)
{
    // count is the data's size cut to 8 bits, so a 300-byte write announces 44.
    return memoryMessage(cmd, 0, slot, offset, static_cast<std::uint8_t>(data.size()), data);
}

QByteArray memoryReadMessage(char cmd, std::uint8_t slot, std::uint16_t offset, std::uint8_t count)
{
    return memoryMessage(cmd, 1, slot, offset, count, {});
}

void sendAnswers(const QList<SimAnswer>& answers, QObject* context, const std::function<void(const QByteArray&)>& send)
{
    for (const SimAnswer& answer : answers) {
        if (answer.delayMs > 0) {
            QTimer::singleShot(answer.delayMs, context, [send, frame = answer.frame] { send(frame); });
        } else {
            send(answer.frame);
        }
    }
}

void SimScaleCore::setScaleNumber(int number)
{
    m_address = ScaleAddress(number);
}

void SimScaleCore::refuse(char cmd, std::uint8_t status, int times)
{
    // A new refusal replaces any earlier one for the same command; negative times refuse without
    // end, because answerFrame counts down only positive times.
    m_refusals[cmd] = {status, times};
}

QList<char> SimScaleCore::commands() const
{
    QList<char> out;
    for (const SimRecord& r : m_records) {
        out.append(r.message.size() > 1 ? r.message[1] : '\0');
    }
    return out;
}

std::optional<QByteArray> SimScaleCore::handleDiscovery(const QByteArray& datagram) const
{
    if (datagram == QByteArrayLiteral("X") || datagram == QByteArrayLiteral("FIND")) {
        return m_discoveryAnswer;
    }
    return std::nullopt;
}

QByteArray SimScaleCore::answerBody(const QByteArray& message, std::uint8_t& status)
{
    const char cmd = message[1];
    if (const auto handler = m_statusHandlers.find(cmd); handler != m_statusHandlers.end()) {
        const QByteArray answer = (*handler)(message);
        // The first byte of a status handler's answer is the status and the rest is the body; an
        // empty answer means status 0 with no body.
        status = answer.isEmpty() ? 0 : static_cast<std::uint8_t>(answer[0]);
        return answer.mid(1);
    }
    if (const auto handler = m_handlers.find(cmd); handler != m_handlers.end()) {
        return (*handler)(message);
    }
    // [Len, Cmd, Dir, slot, offset lo, offset hi, count, data...]
    if (message.size() < 7 || (message[2] != 0 && message[2] != 1)) {
        return {};
    }
    const auto slot = static_cast<std::uint8_t>(message[3]);
    const int offset = static_cast<std::uint8_t>(message[4]) | (static_cast<std::uint8_t>(message[5]) << 8);
    const int count = static_cast<std::uint8_t>(message[6]);
    // Memory is kept per command and slot; operator[] creates an empty block on first use, even
    // for a read.
    QByteArray& memory = m_memory[key(cmd, slot)];
    if (message[2] == 0) {
        const QByteArray data = message.mid(7, count);
        if (memory.size() < offset + data.size()) {
            // Growth fills with the erased byte, so a write at offset 10 into empty memory leaves
            // bytes 0..9 erased.
            memory.resize(offset + data.size(), m_erased);
        }
        memory.replace(offset, data.size(), data);
        return {};
    }
    QByteArray data = memory.mid(offset, count);
    data.resize(count, m_erased);
    // A read whose data plus 7 bytes of framing exceeds kMaxMessageBody is answered with status
    // 0xFF and nothing else.
    if (data.size() + 4 + 3 > kMaxMessageBody) {
        status = 0xFF;
        return {};
    }
    return message.mid(4, 2) + QByteArray(1, static_cast<char>(count)) + data;
}

std::optional<ReplyFault> SimScaleCore::faultNow() const
{
    for (const ReplyFault& fault : m_faults) {
        // The count is raised before answerFrame runs, so a fault matches the frame being
        // answered.
        if (fault.frame == m_framesReceived) {
            return fault;
        }
    }
    return std::nullopt;
}

QList<SimAnswer> SimScaleCore::handleFrame(const QByteArray& frame)
{
    if (frame.isEmpty()) {
        return {};
    }
    ++m_framesReceived;
    QList<SimAnswer> sent = takeHeld(Comes::AheadOfTheAnswer, 0);
    const std::optional<SimAnswer> answer = answerFrame(frame);
    if (answer) {
        sent.append(*answer);
    }
    // What follows the answer does not overtake it.
    sent.append(takeHeld(Comes::AfterTheAnswer, answer ? answer->delayMs : 0));
    return sent;
}

QList<SimAnswer> SimScaleCore::takeHeld(Comes comes, int delayMs)
{
    QList<SimAnswer> due;
    m_held.removeIf([&](const HeldFrame& held) {
        if (held.until != m_framesReceived || held.comes != comes) {
            return false;
        }
        due.append({held.frame, delayMs});
        return true;
    });
    return due;
}

QList<SimAnswer> SimScaleCore::releaseHeld()
{
    QList<SimAnswer> held;
    for (const HeldFrame& frame : std::exchange(m_held, {})) {
        held.append({frame.frame, 0});
    }
    return held;
}

std::optional<SimAnswer> SimScaleCore::answerFrame(const QByteArray& frame)
{
    const FrameCoding coding = frame[0] == frame::kNibbleStart ? FrameCoding::Nibble : FrameCoding::Escape;
    const std::optional<QByteArray> decoded = decodeFrameBytes(coding, frame);
    const QByteArray bytes = decoded.value_or(QByteArray());
    // A frame that fails to decode becomes empty and is counted as bad, like a short one.
    if (bytes.size() < 3) {
        ++m_badFrames;
        return std::nullopt;
    }
    if (!frameSumMatches(bytes)) {
        ++m_badFrames; // a scale does not answer a frame whose sum is wrong
        return std::nullopt;
    }
    const auto address = static_cast<std::uint8_t>(bytes[0]);
    // The message drops the address and the sum and gets its own length in front, so it matches
    // the [Len, Cmd, ...] that handlers read: address 1, then 'H', then the sum gives [1,'H'].
    QByteArray message = bytes.mid(1, bytes.size() - 2);
    message.prepend(static_cast<char>(message.size()));
    // Recorded before any drop or address check, so the records list every well-formed frame.
    m_records.append({coding, address, message});

    if (m_dropLeft > 0) {
        --m_dropLeft;
        return std::nullopt;
    }
    if (m_address && *m_address != address) {
        return std::nullopt;
    }
    // Hostile frames go out in order, whatever the coding and faults, one per frame.
    if (!m_hostile.isEmpty()) {
        return SimAnswer{m_hostile.takeFirst(), m_delayMs};
    }
    if (m_answeredCoding && *m_answeredCoding != coding) {
        return std::nullopt;
    }
    const std::optional<ReplyFault> fault = faultNow();
    if (fault && fault->kind == ReplyFault::Kind::OwnSum) {
        // OwnSum sets a lasting flag, so the sum of every later reply is flipped too.
        m_corruptSums = true;
    }
    if (fault && fault->kind == ReplyFault::Kind::Drop) {
        return std::nullopt;
    }
    const char cmd = message[1];
    QByteArray answer;
    if (auto refusal = m_refusals.find(cmd); refusal != m_refusals.end() && refusal->times != 0) {
        answer = QByteArray(1, static_cast<char>(refusal->status));
        if (refusal->times > 0) {
            --refusal->times;
        }
    } else {
        std::uint8_t status = 0;
        const QByteArray body = answerBody(message, status);
        answer = QByteArray(1, static_cast<char>(status)) + body;
    }
    if (fault && fault->kind == ReplyFault::Kind::NoData) {
        answer = QByteArray(1, '\0');
    }
    // Address, Cmd, the answer and the sum, as the frame carries them.
    QByteArray reply;
    reply.append(static_cast<char>(address)).append(cmd).append(answer);
    reply.append(sumOf(reply));
    if (fault) {
        switch (fault->kind) {
        case ReplyFault::Kind::GarbledTwice:
        case ReplyFault::Kind::ChangeByte:
        case ReplyFault::Kind::LineNoise:
            if (fault->byte < reply.size()) {
                // The chosen byte is raised by one; ChangeByte then recomputes the sum so that the
                // frame stays valid.
                reply[fault->byte] = static_cast<char>(reply[fault->byte] + 1);
            }
            if (fault->kind == ReplyFault::Kind::ChangeByte) {
                reply.back() = sumOf(reply.chopped(1));
            }
            break;
        case ReplyFault::Kind::Duplicate:
        case ReplyFault::Kind::Drop:
        case ReplyFault::Kind::Late:
        case ReplyFault::Kind::Slow:
        case ReplyFault::Kind::NoData:
        case ReplyFault::Kind::OwnSum:
            break;
        }
    }
    if (m_corruptSums) {
        reply.back() = static_cast<char>(reply.back() ^ 0x01);
    }
    const int delayMs = fault && fault->kind == ReplyFault::Kind::Slow ? fault->delayMs : m_delayMs;
    const SimAnswer sent{encodeFrameBytes(coding, reply), delayMs};
    if (fault && (fault->kind == ReplyFault::Kind::Duplicate || fault->kind == ReplyFault::Kind::GarbledTwice)) {
        // Duplicate and GarbledTwice send this reply now, and again ahead of the next frame's
        // answer.
        m_held.append({sent.frame, m_framesReceived + 1, Comes::AheadOfTheAnswer});
    }
    if (fault && fault->kind == ReplyFault::Kind::Late) {
        m_held.append({sent.frame, m_framesReceived + 1, Comes::AfterTheAnswer});
        // Late sends nothing now; the reply goes out after the next frame's answer.
        return std::nullopt;
    }
    return sent;
}

} // namespace lc::sim
