/*
 * Puts a SimScaleCore behind real ports. UDP datagrams, and bytes from a pseudo-terminal's master
 * end once openSerial succeeds, are cut into frames and handed to the core. Its answers go back
 * the way the last frame came, through m_replyWay, which each received frame sets anew. Serial
 * answers may be split into two writes with a timer between them, queued so that halves of
 * different answers never interleave. SimBroadcastHub listens at the loopback broadcast address
 * and passes each discovery datagram to every added scale, which answers from its own socket.
 */
#include "peers/SimulatedScale.h"

#include "peers/PseudoTerminal.h"
#include "shared/link/FrameCodec.h"

#include <QNetworkDatagram>
#include <QTimer>

#include <unistd.h>

namespace lc::sim {

SimulatedScale::SimulatedScale(QHostAddress address, QObject* parent) : QObject(parent)
{
    // Port 0 lets the system pick a free port, which port() reports for the link's policy.
    m_socket.bind(address, 0);
    connect(&m_socket, &QUdpSocket::readyRead, this, &SimulatedScale::readDatagrams);
}

SimulatedScale::~SimulatedScale()
{
    hangUp();
}

void SimulatedScale::hangUp()
{
    // The notifier goes before the descriptors close, so it never watches a closed master end.
    m_notifier.reset();
    ClosePseudoTerminal(m_master, m_slave);
}

void SimulatedScale::readDatagrams()
{
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        ++m_datagrams;
        const QHostAddress to = datagram.senderAddress();
        const auto port = static_cast<std::uint16_t>(datagram.senderPort());
        // This is set before the core answers, so this frame's answers, and held ones sent later
        // through send, go to the sender of the latest datagram.
        m_replyWay = [this, to, port](const QByteArray& frame) { m_socket.writeDatagram(frame, to, port); };
        send(m_core.handleFrame(datagram.data()));
    }
}

void SimulatedScale::send(const QList<SimAnswer>& answers)
{
    // Before any frame has arrived there is no way back, and the answers are dropped.
    if (m_replyWay) {
        sendAnswers(answers, this, m_replyWay);
    }
}

void SimulatedScale::answerDiscovery(const QByteArray& datagram, const QHostAddress& from, std::uint16_t port)
{
    if (const std::optional<QByteArray> answer = m_core.handleDiscovery(datagram)) {
        // The answer is written from the scale's own socket, so it comes from this scale's address
        // and port.
        m_socket.writeDatagram(*answer, from, port);
    }
}

QString SimulatedScale::openSerial()
{
    const QString device = OpenRawPseudoTerminal(m_master, m_slave);
    if (device.isEmpty()) {
        return {};
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SimulatedScale::readSerial);
    return device;
}

void SimulatedScale::readSerial()
{
    char buffer[512];
    for (;;) {
        // Reading goes on until read returns nothing or an error, gathering all the link has
        // written so far.
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        m_serialPending.append(buffer, n);
    }
    // Each frame ends with frame::kEnd and includes it; bytes after the last end stay pending for
    // the next read.
    for (qsizetype end = m_serialPending.indexOf(frame::kEnd); end >= 0; end = m_serialPending.indexOf(frame::kEnd)) {
        const QByteArray frame = m_serialPending.left(end + 1);
        m_serialPending.remove(0, end + 1);
        m_replyWay = [this](const QByteArray& reply) { writeSerialReply(reply); };
        send(m_core.handleFrame(frame));
    }
}

void SimulatedScale::writeSerialReply(const QByteArray& reply)
{
    if (m_splitPauseMs < 0) {
        writeSerial(reply);
        return;
    }
    m_splitReplies.append(reply);
    // Only an empty queue starts the chain; later replies wait, so the halves of two replies never
    // interleave.
    if (m_splitReplies.size() == 1) {
        writeFirstHalf();
    }
}

void SimulatedScale::writeFirstHalf()
{
    const QByteArray& reply = m_splitReplies.first();
    // On odd sizes the first half is the shorter one: a 7-byte reply goes out as 3 bytes, then 4
    // after the pause.
    writeSerial(reply.left(reply.size() / 2));
    QTimer::singleShot(m_splitPauseMs, this, [this] {
        const QByteArray written = m_splitReplies.takeFirst();
        writeSerial(written.mid(written.size() / 2));
        if (!m_splitReplies.isEmpty()) {
            writeFirstHalf();
        }
    });
}

void SimulatedScale::writeSerial(const QByteArray& bytes)
{
    WriteToTerminal(m_master, bytes);
}

SimBroadcastHub::SimBroadcastHub(QObject* parent) : QObject(parent)
{
    // Both sockets use port 0, so the discovery ports are whatever the system picks, read back
    // through probePort and findPort.
    const QHostAddress broadcast(QStringLiteral("127.0.0.255"));
    m_probe.bind(broadcast, 0);
    m_find.bind(broadcast, 0);
    connect(&m_probe, &QUdpSocket::readyRead, this, [this] { forward(m_probe); });
    connect(&m_find, &QUdpSocket::readyRead, this, [this] { forward(m_find); });
}

void SimBroadcastHub::forward(QUdpSocket& socket)
{
    while (socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket.receiveDatagram();
        m_received.append(datagram.data());
        for (SimulatedScale* scale : m_scales) {
            scale->answerDiscovery(datagram.data(), datagram.senderAddress(),
                                   static_cast<std::uint16_t>(datagram.senderPort()));
        }
    }
}

} // namespace lc::sim
