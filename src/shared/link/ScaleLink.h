#pragma once

#include "shared/link/FrameCodec.h"
#include "shared/link/LinkPolicy.h"
#include "shared/link/LinkTransport.h"
#include "shared/link/ScaleReply.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace lc {

enum class StatusTone { Info, Failure }; // blue, red

// How a transfer ended.
enum class TransferOutcome { Ready, Refused, SumError, BadReply, NoConnection, SendFailed };

// The stop-and-wait engine every link window owns: a queue of ScaleMessage records goes out one
// frame at a time, each frame waits for its reply, and each reply is checked before the next frame.
// The window's row of the policy table says where its link differs; its hooks handle reply data.
class ScaleLink : public QObject {
    Q_OBJECT
public:
    explicit ScaleLink(LinkPolicy policy, QObject* parent = nullptr);
    ~ScaleLink() override;

    const LinkPolicy& policy() const { return m_policy; }

    // Not owned; the window switches between serial and UDP by handing another transport.
    void setTransport(LinkTransport* transport);
    LinkTransport* transport() const { return m_transport; }

    // ScaleNoChange.
    void setScaleNumber(int scaleNumber) { m_address = ScaleAddress(scaleNumber); }
    void setScaleAddress(std::uint8_t address) { m_address = address; }
    std::uint8_t scaleAddress() const { return m_address; }

    // PlatformCheck; takes effect at the next transfer (or recomputeCoding).
    void setPlatformChecked(bool checked) { m_platformChecked = checked; }
    bool platformChecked() const { return m_platformChecked; }
    // NibbleMode := the coding the policy and PlatformCheck give.
    void recomputeCoding();
    bool nibbleMode() const { return m_nibble; }
    void setNibbleMode(bool nibble) { m_nibble = nibble; }
    FrameCoding coding() const { return m_nibble ? FrameCoding::Nibble : FrameCoding::Escape; }

    QByteArray& MessageQueue() { return m_queue; }
    const QByteArray& MessageQueue() const { return m_queue; }
    qsizetype QueueTotal() const { return m_queueTotal; }
    void setQueueTotal(qsizetype total) { m_queueTotal = total; }

    bool readRequested() const { return m_readRequested; }
    void setReadRequested(bool on) { m_readRequested = on; }
    bool transferStopped() const { return m_stopped; }
    int retryCount() const { return m_sends > 0 ? m_sends - 1 : 0; }

    // A window command: the queue, QueueTotal before the wrapper, the gauge at 0, the buttons
    // disabled, then SendPayload (the whole wrapper by default; the send dialog's reads open with
    // flags 1 and close later). Throws RangeError for a damaged queue or a message too long for
    // the coding; nothing is sent then.
    void startTransfer(const QByteArray& messages, bool readRequested, std::uint8_t payloadFlags = 3);

    // Flags bit 0: the opening wrapper in front; bit 1: [1,'<'] at the end. Then the coding is
    // taken and the first frame sent.
    void SendPayload(std::uint8_t flags);
    // Codes and writes the first queued message.
    void TransmitFrame();
    // One reply as it arrived from the transport.
    void ReceiveData(const QByteArray& raw);

    // StopcomBtn: the next accepted reply ends the transfer as if the queue were done.
    void requestStop() { m_stopRequested = true; }
    // A frame is out, or a pause before the next one is running.
    bool busy() const;
    // FormClose: timers stopped, nothing more goes out, late replies are ignored.
    void halt();

    // What the last failed transfer showed on the status line; the windows that also tell a reply
    // they could not use in a message box take its text from here.
    const QString& failureText() const { return m_failureText; }

    // Shown through statusChanged, for the window's own texts (bind failures and the like).
    void showStatus(const QString& text, StatusTone tone);

    // Reply data hook, called with each accepted reply while ReadRequested is set. When it starts
    // a frame itself (TransmitFrame), the engine sends nothing more for this reply.
    std::function<void(const ScaleReply&)> ProcessReply;
    // The reply to a TransferClose arrived (the send dialog closes its read file here).
    std::function<void()> onTransferCloseReply;
    // A refusal: return true to go on with the next frame (the article editors' older-software
    // answer to 'H'); false lets the policy's refusal rule run.
    std::function<bool(const ScaleReply&, char cmd)> onRefusal;
    // The time-out fallback switched to nibble coding (the article editor's ScaleMode 4).
    std::function<void()> onNibbleFallback;
    // The transfer ended, whichever way.
    std::function<void(TransferOutcome)> onTransferEnd;

signals:
    void statusChanged(const QString& text, lc::StatusTone tone);
    void progressChanged(int percent);
    void gaugeVisibleChanged(bool visible);
    void buttonsEnabledChanged(bool enabled);
    void frameSent(const QByteArray& frame);
    void transferEnded(lc::TransferOutcome outcome);
    // A window command starts a transfer; nothing is queued or sent yet.
    void transferStarting();

private:
    void armReplyTimer();
    void onReplyTimer();
    void onReplyTimeout();
    void onPauseElapsed();
    void accept(const ScaleReply& reply);
    void refuse(const ScaleReply& reply, char cmd);
    // A reply whose sum does not match: true when it is taken all the same.
    bool takeDespiteItsSum(const ScaleReply& reply);
    // The send out now got a reply with a bad sum.
    bool badSumThisSend() const;
    void forgetBadSumReplies();
    void sendNextOrFinish();
    void transmitOrFinish();
    void finishQueue();
    void completeReady();
    void fail(const QString& text, TransferOutcome outcome);
    void end(TransferOutcome outcome);
    void updateProgress();
    void setButtonsEnabled(bool enabled);
    bool readAccepted(const ScaleReply& reply) const;
    char outstandingCmd() const;

    LinkPolicy m_policy;
    QPointer<LinkTransport> m_transport;
    QMetaObject::Connection m_transportConnection;

    std::uint8_t m_address = 0;
    bool m_platformChecked = true;
    bool m_nibble = false;

    QByteArray m_queue;
    qsizetype m_queueTotal = 0;
    int m_percentShown = 0; // what progressChanged last said

    bool m_stopped = false;        // TransferStopped
    bool m_readRequested = false;  // ReadRequested
    bool m_awaiting = false;       // a frame is out and its reply not yet in
    bool m_stopRequested = false;
    bool m_refusalShown = false;   // the closing TransferClose of a refused transfer is out
    bool m_badReplySeen = false;   // something undecodable came while the frame was out
    int m_sends = 0;               // sends of the frame at the head of the queue
    bool m_headResent = false;     // the frame at the head of the queue went out more than once
    bool m_quietFirst = false;     // the line is left quiet before the next frame
    qint64 m_framesSent = 0;       // every frame this link sent
    // The replies with a bad sum to the frame at the head of the queue: each one's bytes, how many
    // sends it answered, and the last of them.
    struct BadSumReply {
        QByteArray bytes;
        int sends = 0;
        qint64 lastSend = 0;
    };
    QList<BadSumReply> m_badSumReplies;
    QString m_failureText;

    QTimer m_replyTimer; // Comport1Timer
    QDeadlineTimer m_replyDeadline; // when the frame out is given up
    QTimer m_pauseTimer; // Timer1 outside discovery
    QTimer m_readyTimer;
};

} // namespace lc
