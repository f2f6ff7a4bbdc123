#pragma once

#include "shared/link/FrameCodec.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

namespace lc::sim {

// Data command messages in the layout the simulated memory serves:
// [Len, Cmd, Dir, slot, offset lo, offset hi, count, data...].
QByteArray memoryWriteMessage(char cmd, std::uint8_t slot, std::uint16_t offset, const QByteArray& data);
QByteArray memoryReadMessage(char cmd, std::uint8_t slot, std::uint16_t offset, std::uint8_t count);

// A frame the scale sends, and how long after the frame that brought it out it waits first.
struct SimAnswer {
    QByteArray frame;
    int delayMs = 0;
};

// Sends the answers through `send` in order, each when it is due (at once when it waits for nothing).
void sendAnswers(const QList<SimAnswer>& answers, QObject* context,
                 const std::function<void(const QByteArray&)>& send);

// What goes wrong with the answer to one frame.
struct ReplyFault {
    // A copy or a late answer is placed by the frames the scale receives, not by a time, so that
    // it lands between the same two frames however late a loaded machine runs the link's timers.
    enum class Kind {
        // The answer comes twice: the copy when the scale receives the next frame, ahead of that
        // frame's answer, so it lands while the next frame is awaited.
        Duplicate,
        Drop, // no answer
        // The answer comes after its own time-out: when the scale receives the next frame (the
        // resend that shows the time-out ran out), after that frame's answer; where the window
        // sends no frame after it, once the transfer has ended (see releaseHeld).
        Late,
        Slow, // the answer comes `delayMs` late, a slow scale within the time-out
        // The reply's byte `byte` (0 = the address, the last one the sum) is one more than it
        // should be: with the sum made to match (a scale that sends a wrong value), or with the
        // sum left as it was (noise on the line).
        ChangeByte,
        LineNoise,
        // Noise as LineNoise, and the line delivers the garbled reply twice, the copy as a
        // Duplicate's: while the resend is awaited.
        GarbledTwice,
        NoData,     // status 0 and nothing after it, as if a write had been acknowledged
        // From this frame on every answer has the same wrong sum: a scale that sums its own way.
        OwnSum,
    };
    Kind kind = Kind::Drop;
    int frame = 1; // the answer to this frame, counting every frame the core received from 1
    int delayMs = 0;
    qsizetype byte = 0;
};

// One message as the scale received it.
struct SimRecord {
    FrameCoding coding;
    std::uint8_t address;
    QByteArray message; // [Len, Cmd, ...] as the sender queued it
};

// The scale's side of the protocol, free of any port: a frame goes in, the answer comes out.
// Data commands [Len, Cmd, Dir, slot, offset lo, offset hi, count, data...] read and write a memory
// per command letter and slot; other commands are acknowledged. Tests make it misbehave.
class SimScaleCore {
public:
    // Reply body after the status byte for a command, given the received message; for commands
    // whose layout the generic memory does not fit.
    using CommandHandler = std::function<QByteArray(const QByteArray& message)>;
    // The status byte and the body after it, for answers whose first data byte stands where the
    // status would (the ZUK totals read '9', the article editor's '@' read).
    using StatusHandler = std::function<QByteArray(const QByteArray& message)>;

    // What the line brings back for the frame, in order: the copies held back to come ahead of its
    // answer, the answer, and the late answers held back to follow it (see ReplyFault).
    QList<SimAnswer> handleFrame(const QByteArray& frame);
    // Discovery probes ('X', "FIND"): the answer datagram, or none for anything else.
    std::optional<QByteArray> handleDiscovery(const QByteArray& datagram) const;

    // Answer only frames for this scale number (default: every address).
    void setScaleNumber(int number);
    void setDiscoveryAnswer(QByteArray answer) { m_discoveryAnswer = std::move(answer); }

    QByteArray memory(char cmd, std::uint8_t slot) const { return m_memory.value(key(cmd, slot)); }
    void setMemory(char cmd, std::uint8_t slot, QByteArray bytes) { m_memory[key(cmd, slot)] = std::move(bytes); }
    void setCommandHandler(char cmd, CommandHandler handler) { m_handlers[cmd] = std::move(handler); }
    void setStatusHandler(char cmd, StatusHandler handler) { m_statusHandlers[cmd] = std::move(handler); }
    // What memory that was never written reads as (0 by default).
    void setErasedByte(char byte) { m_erased = byte; }
    // Only frames in this coding are answered (the older firmware knows only nibble coding).
    void setAnsweredCoding(std::optional<FrameCoding> coding) { m_answeredCoding = coding; }

    // Faults.
    void dropFirst(int frames) { m_dropLeft = frames; }
    void setReplyDelay(int ms) { m_delayMs = ms; }
    // Messages with this Cmd are answered with the status (times < 0: every time).
    void refuse(char cmd, std::uint8_t status, int times = -1);
    // The next answers are these raw bytes instead of the real ones, in order.
    void queueHostileReply(QByteArray raw) { m_hostile.append(std::move(raw)); }
    // Answers with a bad sum from now on.
    void setCorruptSums(bool on) { m_corruptSums = on; }
    // One answer goes wrong; the frames before and after it are answered as they should be.
    void addFault(const ReplyFault& fault) { m_faults.append(fault); }
    // The frames held back for a frame that has not come, in the order they were held; none is
    // held after. A transfer's end brings them out where no frame follows (a late answer whose
    // window gave up on the frame it answers and sends no other).
    QList<SimAnswer> releaseHeld();
    // Nothing held for one transfer comes out in another.
    void forgetHeld() { m_held.clear(); }

    const QList<SimRecord>& records() const { return m_records; }
    QList<char> commands() const;
    int framesReceived() const { return m_framesReceived; }
    // Frames that could not be decoded or whose sum was wrong; they get no answer.
    int badFrames() const { return m_badFrames; }
    void clearRecords() { m_records.clear(); }

private:
    static int key(char cmd, std::uint8_t slot) { return (static_cast<std::uint8_t>(cmd) << 8) | slot; }
    QByteArray answerBody(const QByteArray& message, std::uint8_t& status);
    // The scale's own answer to the frame just received, faults included.
    std::optional<SimAnswer> answerFrame(const QByteArray& frame);
    enum class Comes { AheadOfTheAnswer, AfterTheAnswer };
    // The frames held back for the frame just received that come ahead of its answer, or after it.
    QList<SimAnswer> takeHeld(Comes comes, int delayMs);
    // The fault planned for the frame just received, if any.
    std::optional<ReplyFault> faultNow() const;

    std::optional<std::uint8_t> m_address;
    QByteArray m_discoveryAnswer = QByteArrayLiteral("ZUK");
    QHash<int, QByteArray> m_memory;
    QHash<char, CommandHandler> m_handlers;
    QHash<char, StatusHandler> m_statusHandlers;
    char m_erased = '\0';
    std::optional<FrameCoding> m_answeredCoding;
    struct Refusal {
        std::uint8_t status;
        int times;
    };
    QHash<char, Refusal> m_refusals;
    int m_dropLeft = 0;
    int m_delayMs = 0;
    bool m_corruptSums = false;
    QList<QByteArray> m_hostile;
    QList<ReplyFault> m_faults;
    // An answer, or a copy of one, that the line delivers when the scale receives frame `until`.
    struct HeldFrame {
        QByteArray frame;
        int until = 0;
        Comes comes = Comes::AheadOfTheAnswer;
    };
    QList<HeldFrame> m_held;
    QList<SimRecord> m_records;
    int m_framesReceived = 0;
    int m_badFrames = 0;
};

} // namespace lc::sim
