/*
 * Records each frame and counts the flushes it asks for. A responder's reply goes out through a
 * single-shot timer, so it arrives only after sendFrame has returned.
 */
#include "shared/link/MemoryTransport.h"

#include <QTimer>

namespace lc {

QString MemoryTransport::sendFrame(const QByteArray& frame, bool flushFirst)
{
    // A set failure refuses the frame before it is recorded, so sentFrames holds only frames that
    // went out.
    if (!m_sendFailure.isEmpty()) {
        return m_sendFailure;
    }
    m_sent.append(frame);
    if (flushFirst) {
        ++m_flushes;
    }
    if (m_responder) {
        if (std::optional<QByteArray> reply = m_responder(frame)) {
            QTimer::singleShot(m_replyDelay, this, [this, raw = *reply] { emit frameReceived(raw); });
        }
    }
    return {};
}

} // namespace lc
