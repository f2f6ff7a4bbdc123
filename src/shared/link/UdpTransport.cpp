#include "shared/link/UdpTransport.h"

#include <QCoreApplication>
#include <QNetworkProxy>

namespace lc {

UdpTransport::UdpTransport(QHostAddress bindAddress, QObject* parent)
    : LinkTransport(parent), m_bindAddress(std::move(bindAddress))
{
    // Datagrams go straight to the scale. Left to the system's proxy settings, every bind would
    // also ask the proxy resolver (libproxy, on a thread of its own) about a link that a proxy
    // cannot carry anyway.
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QUdpSocket::readyRead, this, &UdpTransport::readPending);
}

QString bindFailureText(std::uint16_t port, QAbstractSocket::SocketError error, const QString& detail)
{
    QString text = QStringLiteral("Cannot open UDP port %1: %2").arg(port).arg(detail);
    if (port > 0 && port < 1024 && error == QAbstractSocket::SocketAccessError) {
        const QString program = QCoreApplication::applicationFilePath();
        text += QStringLiteral(". Ports below 1024 need a privilege on Linux: allow the program with "
                               "\"sudo setcap cap_net_bind_service=+ep %1\", or lower the limit with "
                               "\"sudo sysctl net.ipv4.ip_unprivileged_port_start=%2\"")
                    .arg(program.isEmpty() ? QStringLiteral("<program>") : program)
                    .arg(port);
    }
    return text;
}

QString UdpTransport::bindLocalPort(std::uint16_t port)
{
    // A socket bound to a port of the system's choice already is what any port asks for; keeping
    // it saves closing and binding again before every transfer.
    if (isBound() && (port == 0 ? m_boundToAnyPort : m_socket.localPort() == port)) {
        return {};
    }
    m_socket.close();
    if (!m_socket.bind(m_bindAddress, port)) {
        m_bindFailure = bindFailureText(port, m_socket.error(), m_socket.errorString());
        return m_bindFailure;
    }
    m_boundToAnyPort = port == 0;
    m_bindFailure.clear();
    return {};
}

QString UdpTransport::sendFrame(const QByteArray& frame, bool)
{
    // The scale answers to the port it was configured for: a frame from any other port would
    // only run into the time-out, and the failure would hide the bind message that names the fix.
    if (!m_bindFailure.isEmpty()) {
        return m_bindFailure;
    }
    if (m_remoteAddress.isNull()) {
        return QStringLiteral("No scale address to send to: \"%1\"").arg(m_remoteHost);
    }
    m_sentToHost = m_remoteAddress;
    m_sentToPort = m_remotePort;
    return sendDatagram(frame, m_remoteAddress, m_remotePort);
}

QString UdpTransport::sendDatagram(const QByteArray& data, const QHostAddress& host, std::uint16_t port)
{
    if (!isBound()) {
        if (QString why = bindLocalPort(0); !why.isEmpty()) {
            return why;
        }
    }
    if (m_socket.writeDatagram(data, host, port) != data.size()) {
        return QStringLiteral("Cannot send to %1:%2: %3").arg(host.toString()).arg(port).arg(m_socket.errorString());
    }
    return {};
}

void UdpTransport::readPending()
{
    // Every datagram fits the buffer, so none is measured before it is read.
    if (m_received.size() != kMaxDatagram) {
        m_received.resize(kMaxDatagram);
    }
    while (m_socket.hasPendingDatagrams()) {
        quint16 port = 0;
        const qint64 size = m_socket.readDatagram(m_received.data(), kMaxDatagram, &m_sender, &port);
        if (size < 0) {
            continue; // an error of that datagram; the next is read on
        }
        if (m_discoveryListening) {
            emit datagramReceived(QByteArray(m_received.constData(), size), m_sender, port);
            continue;
        }
        if (port != m_sentToPort || !m_sender.isEqual(m_sentToHost, QHostAddress::ConvertV4MappedToIPv4)) {
            continue; // not from the scale the frame went to
        }
        emit frameReceived(QByteArray(m_received.constData(), size));
    }
}

} // namespace lc
