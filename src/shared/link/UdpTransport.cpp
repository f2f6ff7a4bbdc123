#include "shared/link/UdpTransport.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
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
    if (isBound() && port != 0 && m_socket.localPort() == port) {
        return {};
    }
    m_socket.close();
    if (!m_socket.bind(m_bindAddress, port)) {
        m_bindFailure = bindFailureText(port, m_socket.error(), m_socket.errorString());
        return m_bindFailure;
    }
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
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const QHostAddress from = datagram.senderAddress();
        const auto port = static_cast<std::uint16_t>(datagram.senderPort());
        if (m_discoveryListening) {
            emit datagramReceived(datagram.data(), from, port);
            continue;
        }
        if (!from.isEqual(m_sentToHost, QHostAddress::ConvertV4MappedToIPv4) || port != m_sentToPort) {
            continue; // not from the scale the frame went to
        }
        emit frameReceived(datagram.data());
    }
}

} // namespace lc
