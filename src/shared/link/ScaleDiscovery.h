#pragma once

#include <QByteArrayView>
#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdint>

namespace lc {

class ScaleLink;
class UdpTransport;

// Finds the scales on the network: the byte 'X' goes to the prefix's broadcast address at the
// probe port, then, after the second-step timer, "FIND" at the find port. Every sender that
// answers while a step listens is listed once, in sort order; a step ends when the answers stop
// for the discovery window, and the whole search ends after the policy's limit however many
// answers keep coming. Then the first scale becomes the remote host.
class ScaleDiscovery : public QObject {
    Q_OBJECT
public:
    ScaleDiscovery(ScaleLink& link, UdpTransport& udp, QObject* parent = nullptr);

    // NDButtonClick. Returns an empty string, or why discovery did not start (a transfer is
    // running, IPMask holds no prefix, the probe could not be sent).
    QString start(QByteArrayView ipMask);
    bool running() const { return m_phase != Phase::Idle; }
    // Stops listening at once and leaves the ports as they are (a transfer starts, the window closes).
    void cancel();

    const QStringList& addresses() const { return m_addresses; }
    QString selected() const { return m_addresses.isEmpty() ? QString() : m_addresses.first(); }

    // A flood of distinct senders stops being listed here.
    static constexpr int kMaxAddresses = 256;

signals:
    void addressesChanged(const QStringList& addresses);
    // The search is over; host is the scale now talked to (empty when none answered).
    void finished(const QString& host);

private:
    enum class Phase { Idle, Probe, Between, Find };

    void onDatagram(const QByteArray& data, const QHostAddress& from, std::uint16_t port);
    void onQuiet();
    void onSecondStep();
    void finish();
    void stopTimers();
    void listen(Phase phase);
    void rebind(std::uint16_t port);

    ScaleLink& m_link;
    UdpTransport& m_udp;
    QHostAddress m_broadcast;
    Phase m_phase = Phase::Idle;
    QStringList m_addresses;
    QTimer m_quiet;  // Timer1 while discovering
    QTimer m_second; // Timer2
    QTimer m_limit;
    QMetaObject::Connection m_transferWatch;
};

} // namespace lc
