/*
 * Runs a two-step UDP search for scales on the broadcast address made from a three-number prefix
 * plus .255. An "X" probe goes out first, then, once secondDiscoveryStep has passed, a "FIND"
 * broadcast from another local port. Answering hosts are collected as sorted, distinct IPv4 texts,
 * up to kMaxAddresses of them. m_quiet ends a step after discoveryWindow passes without a
 * datagram, and m_limit ends the whole search. finish restores the transfer's ports and remote
 * host, while a frame sent by the link cancels the search without doing so.
 */
#include "shared/link/ScaleDiscovery.h"

#include "shared/link/ScaleLink.h"
#include "shared/link/UdpTransport.h"
#include "shared/settings/IpPrefix.h"

#include <algorithm>

namespace lc {

ScaleDiscovery::ScaleDiscovery(ScaleLink& link, UdpTransport& udp, QObject* parent)
    : QObject(parent), m_link(link), m_udp(udp)
{
    // m_quiet is restarted by each datagram; the other two fire once per start.
    for (QTimer* timer : {&m_quiet, &m_second, &m_limit}) {
        timer->setSingleShot(true);
    }
    connect(&m_quiet, &QTimer::timeout, this, &ScaleDiscovery::onQuiet);
    connect(&m_second, &QTimer::timeout, this, &ScaleDiscovery::onSecondStep);
    connect(&m_limit, &QTimer::timeout, this, &ScaleDiscovery::finish);
    connect(&m_udp, &UdpTransport::datagramReceived, this, &ScaleDiscovery::onDatagram);
}

// Unlike finish, leaves the local port, remote port and remote host as they are.
void ScaleDiscovery::cancel()
{
    if (running()) {
        stopTimers();
        listen(Phase::Idle);
        emit finished(selected());
    }
}

void ScaleDiscovery::stopTimers()
{
    m_quiet.stop();
    m_second.stop();
    m_limit.stop();
}

QString ScaleDiscovery::start(QByteArrayView ipMask)
{
    // While the link is busy, its transfer needs the ports and their replies.
    if (m_link.busy()) {
        return QStringLiteral("A transfer is running; search for scales when it has ended");
    }
    if (running()) {
        return QStringLiteral("The search for scales is already running");
    }
    // "192.168.1" gives the broadcast address 192.168.1.255.
    const std::optional<QByteArray> prefix = normalizeIpPrefix(ipMask);
    if (!prefix) {
        return QStringLiteral("The network prefix \"%1\" is not three decimal numbers 0..255")
            .arg(QString::fromLatin1(ipMask.toByteArray()));
    }
    m_broadcast = QHostAddress(QString::fromLatin1(*prefix + ".255"));
    m_addresses.clear();
    // Cleared and signalled before the probe, so the list empties even when sending fails.
    emit addressesChanged(m_addresses);
    const LinkTimings& timings = m_link.policy().timings;
    // Listening starts before the send so an early answer is not lost; going back to Idle on
    // failure also drops the transfer watch.
    listen(Phase::Probe);
    if (QString why = m_udp.sendDatagram(QByteArrayLiteral("X"), m_broadcast, m_link.policy().ports.discoveryProbe);
        !why.isEmpty()) {
        listen(Phase::Idle);
        return why;
    }
    // The timers start only once the probe has gone out.
    m_quiet.start(timings.discoveryWindow);
    m_second.start(timings.secondDiscoveryStep);
    m_limit.start(timings.discoveryLimit);
    return {};
}

void ScaleDiscovery::listen(Phase phase)
{
    m_phase = phase;
    m_udp.setDiscoveryListening(phase == Phase::Probe || phase == Phase::Find);
    // A transfer started during the search needs its replies: the search stops listening at once,
    // and leaves the ports to the transfer. Only a running search watches the frames, so that a
    // transfer's frames cost no call here.
    if (running() && !m_transferWatch) {
        m_transferWatch = connect(&m_link, &ScaleLink::frameSent, this, &ScaleDiscovery::cancel);
    } else if (!running() && m_transferWatch) {
        disconnect(m_transferWatch);
        m_transferWatch = {};
    }
}

void ScaleDiscovery::onDatagram(const QByteArray&, const QHostAddress& from, std::uint16_t)
{
    // Datagrams in Idle or Between are not answers to a probe.
    if (m_phase != Phase::Probe && m_phase != Phase::Find) {
        return;
    }
    // Going through the IPv4 number lists a sender seen as an IPv4-mapped IPv6 address under the
    // same dotted text.
    const QString address = QHostAddress(from.toIPv4Address()).toString();
    const auto at = std::lower_bound(m_addresses.begin(), m_addresses.end(), address);
    if ((at == m_addresses.end() || *at != address) && m_addresses.size() < kMaxAddresses) {
        m_addresses.insert(at, address);
        emit addressesChanged(m_addresses);
    }
    // Any datagram in a listening phase extends the quiet window, even a duplicate or one past the
    // cap.
    m_quiet.start(m_link.policy().timings.discoveryWindow);
}

void ScaleDiscovery::onQuiet()
{
    // Quiet before the second step is due: the first step is over, but the search waits for
    // m_second.
    if (m_second.isActive()) {
        // Between the two steps datagrams are no discovery answers.
        listen(Phase::Between);
        return;
    }
    finish();
}

void ScaleDiscovery::onSecondStep()
{
    const LinkPorts& ports = m_link.policy().ports;
    // Bound before the send so that FIND answers reach discoveryFindLocal.
    rebind(ports.discoveryFindLocal);
    listen(Phase::Find);
    if (QString why = m_udp.sendDatagram(QByteArrayLiteral("FIND"), m_broadcast, ports.discoveryFind); !why.isEmpty()) {
        // A failed send is only shown; m_quiet still runs, so the search ends after the window.
        m_link.showStatus(why, StatusTone::Failure);
    }
    m_quiet.start(m_link.policy().timings.discoveryWindow);
}

void ScaleDiscovery::finish()
{
    // Returns when cancel or an earlier finish has already ended the search.
    if (m_phase == Phase::Idle) {
        return;
    }
    stopTimers();
    listen(Phase::Idle);
    const LinkPorts& ports = m_link.policy().ports;
    // The remote host is set only when a scale is selected, and is otherwise left as it was.
    m_udp.setRemotePort(ports.remote);
    rebind(ports.localAfterDiscovery);
    if (!selected().isEmpty()) {
        m_udp.setRemoteHost(selected());
    }
    emit finished(selected());
}

void ScaleDiscovery::rebind(std::uint16_t port)
{
    // A bind failure is shown in the status, not returned.
    if (QString why = m_udp.bindLocalPort(port); !why.isEmpty()) {
        m_link.showStatus(why, StatusTone::Failure);
    }
}

} // namespace lc
