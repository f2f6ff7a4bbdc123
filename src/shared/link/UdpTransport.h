#pragma once

#include "shared/link/LinkTransport.h"

#include <QHostAddress>
#include <QUdpSocket>

#include <cstdint>

namespace lc {

// The link over UDP: one socket per link both sends the frames and receives the replies, as the
// scales answer to the port they were sent from. A reply is taken only from the host and port the
// last frame went to; while discovery listens, every datagram goes to it instead.
class UdpTransport : public LinkTransport {
    Q_OBJECT
public:
    explicit UdpTransport(QHostAddress bindAddress = QHostAddress(QHostAddress::AnyIPv4), QObject* parent = nullptr);

    // Binds the socket (again) to a local port, 0 for any; a socket bound to any port stays as it
    // is when any port is asked for again. Returns an empty string, or the status text that says
    // why the port cannot be had and, below 1024, how to allow it. Until a later bind succeeds,
    // frames are not sent and sendFrame returns that text.
    QString bindLocalPort(std::uint16_t port);
    std::uint16_t localPort() const { return m_socket.localPort(); }
    bool isBound() const { return m_socket.state() == QAbstractSocket::BoundState; }

    void setRemoteHost(const QString& host)
    {
        m_remoteHost = host;
        m_remoteAddress = QHostAddress(host);
    }
    const QString& remoteHost() const { return m_remoteHost; }
    void setRemotePort(std::uint16_t port) { m_remotePort = port; }
    std::uint16_t remotePort() const { return m_remotePort; }

    QString sendFrame(const QByteArray& frame, bool flushFirst) override;
    // One datagram to the given place, outside the frame exchange (discovery).
    QString sendDatagram(const QByteArray& data, const QHostAddress& host, std::uint16_t port);

    void setDiscoveryListening(bool on) { m_discoveryListening = on; }

signals:
    void datagramReceived(const QByteArray& data, const QHostAddress& from, std::uint16_t port);

private:
    void readPending();

    QHostAddress m_bindAddress;
    QUdpSocket m_socket;
    QString m_remoteHost;
    QHostAddress m_remoteAddress; // m_remoteHost read once, not at every frame
    std::uint16_t m_remotePort = 1001;
    QHostAddress m_sentToHost;
    std::uint16_t m_sentToPort = 0;
    bool m_discoveryListening = false;
    bool m_boundToAnyPort = false;
    QString m_bindFailure;
    // Every datagram is read into these, kept from one to the next: the largest an IPv4 datagram
    // can carry, and its sender.
    static constexpr qint64 kMaxDatagram = 65507;
    QByteArray m_received;
    QHostAddress m_sender;
};

// The status text for a local port that cannot be bound.
QString bindFailureText(std::uint16_t port, QAbstractSocket::SocketError error, const QString& detail);

} // namespace lc
