#pragma once

#include "peers/SimScaleCore.h"

#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <QUdpSocket>

#include <cstdint>
#include <functional>
#include <memory>

namespace lc::sim {

// Why a serial test was skipped where openSerial found no pseudo-terminal.
inline constexpr char kNoPseudoTerminal[] =
    "No pseudo-terminal can be opened on this machine, so the serial link is not tested here.";

// A scale on 127.0.0.x: it listens on UDP (an ephemeral port) and, when asked, on a
// pseudo-terminal whose other end the link opens as its serial port. It answers in the coding it
// received, from the SimScaleCore that tests configure.
class SimulatedScale : public QObject {
    Q_OBJECT
public:
    explicit SimulatedScale(QHostAddress address = QHostAddress(QHostAddress::LocalHost), QObject* parent = nullptr);
    ~SimulatedScale() override;

    SimScaleCore& core() { return m_core; }

    QHostAddress address() const { return m_socket.localAddress(); }
    std::uint16_t port() const { return m_socket.localPort(); }

    // Opens the pseudo-terminal; returns the device the link opens (empty where none can be
    // opened, as in containers without /dev/ptmx: the serial tests then skip with
    // kNoPseudoTerminal).
    QString openSerial();
    // Serial answers go out in two writes with a pause between, so the link sees the reply split;
    // each answer's two halves go before the next answer's first.
    void setSplitSerialReplies(int pauseMs) { m_splitPauseMs = pauseMs; }
    // Sends frames the way the last frame came: to the sender of the last datagram, or down the
    // serial line (the frames the core held back, once the transfer has ended).
    void send(const QList<SimAnswer>& answers);
    // The scale goes away, as a cable or USB adapter pulled: its end of the line closes.
    void hangUp();

    // A discovery datagram reached this scale from the given sender (through SimBroadcastHub).
    void answerDiscovery(const QByteArray& datagram, const QHostAddress& from, std::uint16_t port);

    int datagramsReceived() const { return m_datagrams; }

private:
    void readDatagrams();
    void readSerial();
    void writeSerial(const QByteArray& bytes);
    void writeSerialReply(const QByteArray& reply);
    void writeFirstHalf();

    SimScaleCore m_core;
    QUdpSocket m_socket;
    int m_datagrams = 0;

    int m_master = -1;
    int m_slave = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_serialPending;
    int m_splitPauseMs = -1;
    // Split answers not yet written whole; the first is the one being written.
    QByteArrayList m_splitReplies;
    // Sends one frame the way the last frame came.
    std::function<void(const QByteArray&)> m_replyWay;
};

// Stands in for a subnet broadcast on the loopback network: it listens on 127.0.0.255 at the two
// discovery ports and hands every datagram to each scale, which answers from its own address.
class SimBroadcastHub : public QObject {
    Q_OBJECT
public:
    explicit SimBroadcastHub(QObject* parent = nullptr);

    void addScale(SimulatedScale* scale) { m_scales.append(scale); }
    std::uint16_t probePort() const { return m_probe.localPort(); }
    std::uint16_t findPort() const { return m_find.localPort(); }
    QByteArrayList received() const { return m_received; }

private:
    void forward(QUdpSocket& socket);

    QUdpSocket m_probe;
    QUdpSocket m_find;
    QList<SimulatedScale*> m_scales;
    QByteArrayList m_received;
};

} // namespace lc::sim
