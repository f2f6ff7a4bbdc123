#include "shared/link/ScaleLink.h"

#include "shared/core/Rounding.h"
#include "shared/core/UserError.h"
#include "shared/core/VectorUpperHalves.h"
#include "shared/link/LinkTexts.h"
#include "shared/link/LinkTransport.h"
#include "shared/link/ReplyLayouts.h"
#include "shared/link/ScaleMessage.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

namespace lc {

namespace {

// Garbled replies to one frame kept to compare the next ones with.
constexpr qsizetype kMaxBadSumReplies = 8;

} // namespace

ScaleLink::ScaleLink(LinkPolicy policy, QObject* parent)
    : QObject(parent), m_policy(std::move(policy)), m_platformChecked(m_policy.platformCheckedInitially)
{
    for (QTimer* timer : {&m_replyTimer, &m_pauseTimer, &m_readyTimer}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_replyTimer, &QTimer::timeout, this, &ScaleLink::onReplyTimer);
    connect(&m_pauseTimer, &QTimer::timeout, this, &ScaleLink::onPauseElapsed);
    connect(&m_readyTimer, &QTimer::timeout, this, &ScaleLink::completeReady);
    recomputeCoding();
}

ScaleLink::~ScaleLink() = default;

void ScaleLink::setTransport(LinkTransport* transport)
{
    disconnect(m_transportConnection);
    m_transport = transport;
    if (transport) {
        m_transportConnection = connect(transport, &LinkTransport::frameReceived, this, &ScaleLink::ReceiveData);
    }
}

void ScaleLink::recomputeCoding()
{
    switch (m_policy.coding) {
    case CodingRule::ByPlatformCheck:
        m_nibble = !m_platformChecked;
        break;
    case CodingRule::EscapeOnly:
        m_nibble = false;
        break;
    case CodingRule::NibbleOnly:
        m_nibble = true;
        break;
    }
}

void ScaleLink::startTransfer(const QByteArray& messages, bool readRequested, std::uint8_t payloadFlags)
{
    checkMessageQueue(messages);
    recomputeCoding();
    for (QByteArrayView rest(messages); !rest.isEmpty();) {
        const QByteArrayView message = rest.first(firstMessageSize(rest));
        requireFitsCoding(coding(), message);
        rest = rest.sliced(message.size());
    }
    // The window's controls hand in what they hold now (a typed address not yet confirmed).
    emit transferStarting();
    m_queue = messages;
    m_queueTotal = messages.size();
    m_readRequested = readRequested;
    m_percentShown = 0;
    emit progressChanged(0);
    emit gaugeVisibleChanged(true);
    setButtonsEnabled(false);
    SendPayload(payloadFlags);
}

void ScaleLink::SendPayload(std::uint8_t flags)
{
    if (flags & 1) {
        QByteArray opening = transferOpenMessage();
        if (m_policy.wrapper == TransferWrapper::ResetFirst) {
            opening.prepend(transferCloseMessage());
        }
        m_queue.prepend(opening);
    }
    if (flags & 2) {
        m_queue.append(transferCloseMessage());
    }
    // A transfer started over the end of another must not be ended by the old one's timers.
    m_replyTimer.stop();
    m_readyTimer.stop();
    m_awaiting = false;
    m_stopRequested = false;
    m_refusalShown = false;
    m_sends = 0;
    m_headResent = false;
    m_quietFirst = false;
    forgetBadSumReplies();
    recomputeCoding();
    transmitOrFinish();
}

void ScaleLink::TransmitFrame()
{
    m_pauseTimer.stop();
    const qsizetype size = firstMessageSize(m_queue);
    if (size == 0) {
        m_queue.clear();
        return;
    }
    if (!m_transport) {
        fail(linktext::noConnection(), TransferOutcome::SendFailed);
        return;
    }
    QByteArray frame;
    try {
        frame = encodeFrame(coding(), m_address, QByteArrayView(m_queue).first(size));
    } catch (const UserError& e) {
        fail(e.text(), TransferOutcome::SendFailed);
        return;
    }
    m_stopped = false;
    m_awaiting = true;
    m_quietFirst = false;
    m_badReplySeen = false;
    ++m_sends;
    ++m_framesSent;
    armReplyTimer();
    switch (m_policy.sendingStatus) {
    case SendingStatus::Unchanged:
        break;
    case SendingStatus::ConnectTo:
        showStatus(linktext::connectTo(), StatusTone::Info);
        break;
    case SendingStatus::ConnectToAddress:
        showStatus(linktext::connectTo() + QString::number(m_address) + QStringLiteral(" ..."), StatusTone::Info);
        break;
    }
    const QString error = m_transport->sendFrame(frame, m_policy.flushBeforeEscapeFrame && !m_nibble);
    if (!error.isEmpty()) {
        fail(error, TransferOutcome::SendFailed);
        return;
    }
    emit frameSent(frame);
}

char ScaleLink::outstandingCmd() const
{
    return firstMessageSize(m_queue) >= 2 ? m_queue[1] : '\0';
}

bool ScaleLink::readAccepted(const ScaleReply& reply) const
{
    if (reply.coding() == FrameCoding::Nibble) {
        return reply.raw().size() > 10;
    }
    return reply.bytes().size() >= m_policy.minReadBytes;
}

void ScaleLink::ReceiveData(const QByteArray& raw)
{
    // The window's last repaint may have left the vector registers in the state that makes the
    // frame's work pay a transition at every copy (see clearVectorUpperHalves).
    clearVectorUpperHalves();
    // Nothing is waited for while idle, stopped or pausing: whatever arrives then is dropped.
    if (!m_awaiting) {
        return;
    }
    const ReplyDecoding decoded = decodeReply(coding(), raw);
    if (!decoded.reply) {
        // Not a reply at all (a late answer to discovery, line noise, a hostile datagram): it
        // must not end the transfer, but if no good reply follows, the failure says a bad one came.
        m_badReplySeen = true;
        return;
    }
    const ScaleReply& reply = *decoded.reply;
    // A damaged frame from the scale the frame went to may be the awaited answer with a damaged
    // command byte: it is dealt with before any other check.
    if (!reply.sumMatches() && !takeDespiteItsSum(reply)) {
        return;
    }
    const char cmd = outstandingCmd();
    // The message is read below after it has left the queue. Its Len is one byte, so a copy on the
    // stack holds it, without an allocation for every reply.
    std::array<char, kMaxMessageBody + 1> messageBytes;
    const qsizetype messageSize = firstMessageSize(m_queue);
    std::copy_n(m_queue.constData(), messageSize, messageBytes.data());
    const QByteArrayView message(messageBytes.data(), messageSize);
    // A late duplicate of an earlier frame, a reply sent twice, or an answer to something else
    // must not take the place of the reply still awaited: the awaited one may still come, or the
    // frame is sent again when the time-out runs out.
    if (reply.cmd() != cmd) {
        return;
    }
    const bool ok = reply.status() == 0 || (m_readRequested && readAccepted(reply));
    const ReplyExpectation expected = expectedReply(m_policy.window, message, coding());
    // A refusal echoes nothing; only a reply that carries data can answer another read.
    if (ok && !echoesMessage(expected, message, reply)) {
        return;
    }
    // The reply timer may run on: it finds nothing awaited, or the deadline of a later frame.
    m_awaiting = false;
    m_queue.remove(0, message.size());
    m_sends = 0;
    forgetBadSumReplies();
    // A frame sent again may yet get the answer to its earlier send. Where answers echo nothing
    // but their letter, that answer would stand for the next frame's if the next frame were lost:
    // the line is left quiet first, so that it comes while nothing is awaited.
    m_quietFirst = std::exchange(m_headResent, false) && !expected.echoesMore();
    updateProgress();
    // The scale answered this read, but not in its layout: nothing of it is stored, and the
    // transfer ends with what is wrong rather than "Ready ..." with a field missing.
    if (ok && expected.carriesData()) {
        if (const std::optional<QString> misfit = replyMisfit(expected, message, reply)) {
            fail(linktext::replyFault(replyName(expected, message), *misfit), TransferOutcome::BadReply);
            return;
        }
    }

    if (cmd == cmdTransferOpen && (ok || !m_policy.refusedOpenStops)) {
        const LinkTimings& t = m_policy.timings;
        m_pauseTimer.start(std::exchange(m_quietFirst, false) ? std::max(t.pauseAfterOpen, t.quietAfterResend())
                                                              : t.pauseAfterOpen);
        return;
    }
    try {
        if (cmd == cmdTransferClose && onTransferCloseReply) {
            onTransferCloseReply();
        }
        if (cmd == cmdTransferClose || ok) {
            accept(reply);
        } else {
            refuse(reply, cmd);
        }
    } catch (const ReplyTooShortError& e) {
        // A window's reply handling read past the reply's end (a text longer than what came).
        fail(linktext::replyFault(replyName(expected, message), e.fault()), TransferOutcome::BadReply);
    } catch (const UserError& e) {
        // A window's reply handling found the reply unusable (a value out of range).
        fail(e.text(), TransferOutcome::BadReply);
    } catch (const std::exception& e) {
        fail(QString::fromLocal8Bit(e.what()), TransferOutcome::BadReply);
    }
}

void ScaleLink::accept(const ScaleReply& reply)
{
    if (m_readRequested && ProcessReply) {
        if (m_policy.recomputeCodingOnRead) {
            recomputeCoding();
        }
        ProcessReply(reply);
        // The hook sent the next frame itself, or its failure (or a closing window) ended the
        // transfer.
        if (m_awaiting || m_stopped) {
            return;
        }
    }
    if (m_stopRequested) {
        m_queue.clear();
    }
    sendNextOrFinish();
}

bool ScaleLink::takeDespiteItsSum(const ScaleReply& reply)
{
    if (m_policy.badSum == BadSumRule::EndTransfer) {
        m_replyTimer.stop();
        m_awaiting = false;
        fail(linktext::sumError(), TransferOutcome::SumError);
        return false;
    }
    // The same bytes, wrong sum and all, in answer to so many sends of this frame: the scale's own
    // habit, not the line's noise. Copies that come during one send count once.
    const auto same = std::find_if(m_badSumReplies.begin(), m_badSumReplies.end(),
                                   [&](const BadSumReply& seen) { return seen.bytes == reply.bytes(); });
    if (same == m_badSumReplies.end()) {
        // Each is kept only until the frame is answered; a line that keeps sending other garbled
        // replies does not make the list grow.
        if (m_badSumReplies.size() == kMaxBadSumReplies) {
            m_badSumReplies.removeFirst();
        }
        m_badSumReplies.append({reply.bytes(), 1, m_framesSent});
        return m_policy.ownSumSends <= 1;
    }
    if (same->lastSend != m_framesSent) {
        ++same->sends;
        same->lastSend = m_framesSent;
    }
    return same->sends >= m_policy.ownSumSends;
}

bool ScaleLink::badSumThisSend() const
{
    return std::any_of(m_badSumReplies.begin(), m_badSumReplies.end(),
                       [this](const BadSumReply& seen) { return seen.lastSend == m_framesSent; });
}

void ScaleLink::forgetBadSumReplies()
{
    m_badSumReplies.clear();
}

void ScaleLink::sendNextOrFinish()
{
    if (m_queue.isEmpty()) {
        finishQueue();
    } else if (std::exchange(m_quietFirst, false)) {
        m_pauseTimer.start(m_policy.timings.quietAfterResend());
    } else {
        TransmitFrame();
    }
}

void ScaleLink::transmitOrFinish()
{
    // Nothing queued after the opening message (or a wrapper alone): the transfer ends as an
    // emptied queue does, instead of waiting for a frame that never goes out.
    if (firstMessageSize(m_queue) == 0) {
        m_queue.clear();
        finishQueue();
        return;
    }
    TransmitFrame();
}

void ScaleLink::refuse(const ScaleReply& reply, char cmd)
{
    // The window's excuse decides alone what else changes (the ZUK/JOV editor also clears
    // ReadRequested and hides the gauge; the QAX editor does not).
    if (onRefusal && onRefusal(reply, cmd)) {
        sendNextOrFinish();
        return;
    }
    emit gaugeVisibleChanged(false);
    m_readRequested = false;
    setButtonsEnabled(true);
    if (m_policy.refusal == RefusalRule::CloseWithCode) {
        showStatus(linktext::error() + QString::number(reply.status()), StatusTone::Failure);
        // The failure stays on the status line after the scale answers the closing message.
        m_refusalShown = true;
        m_queue = transferCloseMessage();
        TransmitFrame();
        return;
    }
    showStatus(linktext::error(), StatusTone::Failure);
    m_stopped = true;
    m_queue.clear();
    end(TransferOutcome::Refused);
}

void ScaleLink::finishQueue()
{
    m_replyTimer.stop();
    emit gaugeVisibleChanged(false);
    if (m_policy.timings.readyPause > 0) {
        m_readyTimer.start(m_policy.timings.readyPause);
    } else {
        completeReady();
    }
}

void ScaleLink::completeReady()
{
    setButtonsEnabled(true);
    if (m_policy.clearReadRequestedAtEnd) {
        m_readRequested = false;
    }
    if (m_refusalShown) {
        end(TransferOutcome::Refused);
        return;
    }
    showStatus(linktext::ready(), StatusTone::Info);
    end(TransferOutcome::Ready);
}

void ScaleLink::armReplyTimer()
{
    // Stopping and starting a timer for every frame costs more than the rest of the frame's work
    // on a fast link. The deadline moves instead; a timer still running for an earlier frame runs
    // out before it, and is armed again for the rest.
    m_replyDeadline.setRemainingTime(m_policy.timings.replyTimeout, Qt::PreciseTimer);
    if (!m_replyTimer.isActive()) {
        m_replyTimer.start(m_policy.timings.replyTimeout);
    }
}

void ScaleLink::onReplyTimer()
{
    if (!m_awaiting) {
        return; // the frame it was armed for was answered
    }
    if (const qint64 rest = m_replyDeadline.remainingTime(); rest > 0) {
        m_replyTimer.start(static_cast<int>(rest));
        return;
    }
    onReplyTimeout();
}

void ScaleLink::onReplyTimeout()
{
    m_awaiting = false;
    m_headResent = true; // unless the transfer ends below, when it no longer matters
    // A send answered with a bad sum is sent again until so many sends could show the scale's own
    // way of summing; one that got nothing at all follows the window's own rule.
    const int sends = badSumThisSend() ? std::max(m_policy.maxSends, m_policy.ownSumSends) : m_policy.maxSends;
    if (m_sends < sends) {
        m_pauseTimer.start(m_policy.timings.pauseAfterOpen);
        return;
    }
    if (m_policy.nibbleFallback && !m_nibble) {
        m_nibble = true;
        m_sends = 0;
        if (onNibbleFallback) {
            onNibbleFallback();
        }
        m_pauseTimer.start(m_policy.timings.pauseAfterOpen);
        return;
    }
    // Windows that take a bad sum for no reply know no "CKS Error ...": what they dropped is no
    // reply at all.
    if (m_badReplySeen && m_policy.badSum == BadSumRule::EndTransfer) {
        fail(linktext::sumError(), TransferOutcome::BadReply);
        return;
    }
    // The queue keeps its messages; the next command rebuilds it.
    fail(linktext::noConnection(), TransferOutcome::NoConnection);
}

void ScaleLink::onPauseElapsed()
{
    transmitOrFinish();
}

void ScaleLink::fail(const QString& text, TransferOutcome outcome)
{
    halt();
    if (outcome == TransferOutcome::SumError || outcome == TransferOutcome::BadReply) {
        m_readRequested = false;
    }
    emit gaugeVisibleChanged(false);
    setButtonsEnabled(true);
    m_failureText = text;
    showStatus(text, StatusTone::Failure);
    end(outcome);
}

void ScaleLink::end(TransferOutcome outcome)
{
    if (onTransferEnd) {
        onTransferEnd(outcome);
    }
    emit transferEnded(outcome);
}

void ScaleLink::halt()
{
    m_replyTimer.stop();
    m_pauseTimer.stop();
    m_readyTimer.stop();
    m_awaiting = false;
    m_stopped = true;
}

bool ScaleLink::busy() const
{
    return m_awaiting || m_pauseTimer.isActive() || m_readyTimer.isActive();
}

void ScaleLink::showStatus(const QString& text, StatusTone tone)
{
    emit statusChanged(text, tone);
}

void ScaleLink::updateProgress()
{
    int percent = 100;
    if (!m_queue.isEmpty()) {
        const double left = m_queueTotal > 0 ? double(m_queue.size()) / double(m_queueTotal) : 1.0;
        percent = std::clamp(roundHalfEven((1.0 - left) * 100.0), 0, 100);
    }
    // A transfer of hundreds of frames moves the gauge by a percent every few frames.
    if (percent != m_percentShown) {
        m_percentShown = percent;
        emit progressChanged(percent);
    }
}

void ScaleLink::setButtonsEnabled(bool enabled)
{
    if (!m_policy.buttonsStayEnabled) {
        emit buttonsEnabledChanged(enabled);
    }
}

} // namespace lc
