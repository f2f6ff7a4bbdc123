#pragma once

// The baseline of the link benchmarks: the frames of a transfer sent to the simulated scale as a
// bare QUdpSocket ping-pong, each datagram after the answer to the one before, with nothing of the
// engine in between.

#include "peers/SimulatedScale.h"
#include "shared/link/FrameCodec.h"
#include "shared/link/ScaleMessage.h"

#include <QEventLoop>
#include <QList>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace lc::bench {

// The escape-coded frames a reset-first transfer of these messages sends to scale 0.
inline QList<QByteArray> transferFrames(const QByteArray& messages)
{
    QList<QByteArray> frames{EscapeCoding(0, transferCloseMessage()), EscapeCoding(0, transferOpenMessage())};
    for (qsizetype pos = 0; pos < messages.size();) {
        const qsizetype size = firstMessageSize(QByteArrayView(messages).sliced(pos));
        frames.append(EscapeCoding(0, QByteArrayView(messages).sliced(pos, size)));
        pos += size;
    }
    frames.append(EscapeCoding(0, transferCloseMessage()));
    return frames;
}

class BareUdpRoundTrip {
public:
    explicit BareUdpRoundTrip(QList<QByteArray> frames) : m_frames(std::move(frames))
    {
        m_client.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&m_client, &QUdpSocket::readyRead, &m_loop, [this] {
            while (m_client.hasPendingDatagrams()) {
                (void)m_client.receiveDatagram();
                if (++m_next < m_frames.size()) {
                    m_client.writeDatagram(m_frames[m_next], m_scale.address(), m_scale.port());
                } else {
                    m_loop.quit();
                }
            }
        });
    }

    // Every frame out and its answer in, once.
    void run()
    {
        m_next = 0;
        m_client.writeDatagram(m_frames[0], m_scale.address(), m_scale.port());
        m_loop.exec();
        m_scale.core().clearRecords();
    }

    qsizetype frames() const { return m_frames.size(); }

private:
    QList<QByteArray> m_frames;
    sim::SimulatedScale m_scale;
    QUdpSocket m_client;
    QEventLoop m_loop;
    qsizetype m_next = 0;
};

} // namespace lc::bench
