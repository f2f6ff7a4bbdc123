#pragma once

#include "shared/link/LinkTransport.h"

#include <QList>

#include <functional>
#include <optional>

namespace lc {

// A transport that keeps the frames it is given and hands replies back through the event loop,
// never from inside sendFrame, so that the engine sees them as it would from a port.
class MemoryTransport : public LinkTransport {
    Q_OBJECT
public:
    // Given a frame, the reply to it, if any.
    using Responder = std::function<std::optional<QByteArray>(const QByteArray& frame)>;

    using LinkTransport::LinkTransport;

    QString sendFrame(const QByteArray& frame, bool flushFirst) override;

    void setResponder(Responder responder) { m_responder = std::move(responder); }
    void setReplyDelay(int ms) { m_replyDelay = ms; }
    // Every later send fails with this text; empty to send again.
    void setSendFailure(QString why) { m_sendFailure = std::move(why); }

    // A reply arriving now, as if from the port.
    void deliver(const QByteArray& raw) { emit frameReceived(raw); }

    const QList<QByteArray>& sentFrames() const { return m_sent; }
    int flushes() const { return m_flushes; }
    void clear() { m_sent.clear(); m_flushes = 0; }

private:
    Responder m_responder;
    int m_replyDelay = 0;
    QString m_sendFailure;
    QList<QByteArray> m_sent;
    int m_flushes = 0;
};

} // namespace lc
