/*
 * Chooses and drives the transport a scale window uses: the serial port or UDP, switched by
 * setEthernet, which hands the chosen transport to the ScaleLink. The window's LinkPolicy row
 * decides the local UDP port at construction, activation, discovery and close. It also decides
 * when the vezni.INI lookup runs. The lookup and the mapping from COM number to device are
 * replaceable functions. Failures from them and from opening ports go through report to the link's
 * status line.
 */
#include "shared/link/LinkConnection.h"

#include "shared/core/UserError.h"
#include "shared/link/ScaleAddressBook.h"
#include "shared/link/ScaleLink.h"
#include "shared/settings/PortSettings.h"
#include "shared/settings/SerialDevice.h"
#include "shared/text/Cp1251.h"

namespace lc {

LinkConnection::LinkConnection(ScaleLink& link, QObject* parent)
    : QObject(parent),
      m_link(link),
      m_udp(link.policy().ports.bindAddress),
      m_discovery(link, m_udp),
      m_lookup([](QByteArrayView name, std::uint16_t defaultPort) { return ReadScaleAddressEntry(name, defaultPort); }),
      m_deviceForCom([](int comNumber) { return comDevicePath(comNumber); }),
      m_localPort(link.policy().ports.localDefault)
{
    // Only the remembered port changes here. It is bound the next time setEthernet(true) runs.
    connect(&m_discovery, &ScaleDiscovery::finished, this,
            [this] { m_localPort = m_link.policy().ports.localAfterDiscovery; });
}

void LinkConnection::setPortLookup(PortLookup lookup)
{
    // Wraps a lookup that returns only a port. The resulting entry has no address text, so
    // onAddressLookedUp receives none.
    m_lookup = [lookup = std::move(lookup)](QByteArrayView name, std::uint16_t defaultPort) -> std::optional<ScaleAddressEntry> {
        const std::optional<std::uint16_t> port = lookup(name, defaultPort);
        if (!port) {
            return std::nullopt;
        }
        return ScaleAddressEntry{std::nullopt, *port};
    };
}

void LinkConnection::report(const QString& failure)
{
    // Transports return an empty text on success, so success shows nothing.
    if (!failure.isEmpty()) {
        m_link.showStatus(failure, StatusTone::Failure);
    }
}

void LinkConnection::activate(int comNumber, std::int32_t baudRate, const QString& comboText)
{
    const LinkPorts& ports = m_link.policy().ports;
    m_comNumber = comNumber;
    m_baudRate = baudRate;
    m_udp.setRemotePort(ports.remote);
    // When the row gives none, the local port that a lookup or discovery set earlier is kept.
    if (ports.localAtActivation) {
        m_localPort = *ports.localAtActivation;
    }
    // A box checked earlier stays checked.
    setEthernet(m_ethernet || comNumber == kNetworkComNumber);
    if (m_ethernet) {
        // In UDP mode the combo text sets the remote host and, depending on the policy, runs the
        // lookup.
        comboChanged(comboText);
    }
}

void LinkConnection::setEthernet(bool on)
{
    m_ethernet = on;
    if (on) {
        m_serial.close();
        m_link.setTransport(&m_udp);
        setLocalPort(m_localPort);
    } else {
        m_link.setTransport(&m_serial);
        // A serial port needs COM 1 or higher, so leaving UDP after an activation with COM 0 falls
        // back to COM1.
        if (m_comNumber < 1) {
            m_comNumber = 1;
        }
        openSerial();
    }
    emit ethernetChanged(on);
}

void LinkConnection::setSerialPort(int comNumber, std::int32_t baudRate)
{
    m_comNumber = comNumber;
    m_baudRate = baudRate;
    // In UDP mode the new port and baud rate are only stored; they are opened at the next switch
    // to serial.
    if (!m_ethernet) {
        openSerial();
    }
}

void LinkConnection::openSerial()
{
    QString device;
    try {
        device = m_deviceForCom(m_comNumber);
    } catch (const UserError& e) {
        report(e.text()); // Label.INI could not be read
        return;
    }
    if (device.isEmpty()) {
        report(QStringLiteral("COM%1 has no serial device").arg(m_comNumber));
        return;
    }
    // The open call returns its failure text, which is empty on success.
    report(m_serial.open(device, m_baudRate, m_link.policy().serialXonXoff));
}

void LinkConnection::comboChanged(const QString& text)
{
    if (!text.isEmpty()) {
        m_udp.setRemoteHost(text);
    }
    const AddressLookup lookup = m_link.policy().lookup;
    if (lookup == AddressLookup::OnComboChange || lookup == AddressLookup::OnComboChangeAndBeforeTransfer) {
        lookUp(text);
    }
}

void LinkConnection::prepareTransfer(const QString& comboText)
{
    const AddressLookup lookup = m_link.policy().lookup;
    if (lookup == AddressLookup::BeforeTransfer || lookup == AddressLookup::OnComboChangeAndBeforeTransfer) {
        lookUp(comboText);
    }
}

void LinkConnection::lookUp(const QString& name)
{
    // Lookups run only in UDP mode and only for a non-empty name.
    if (!m_ethernet || name.isEmpty()) {
        return;
    }
    try {
        // The name is encoded to cp1251 to match the file's bytes. localDefault is the port
        // returned when the entry gives no port of its own.
        if (const std::optional<ScaleAddressEntry> entry = m_lookup(cp1251::encode(name), m_link.policy().ports.localDefault)) {
            // The port is bound before the callback runs, so the callback sees the new local port.
            setLocalPort(entry->LocalPort);
            if (onAddressLookedUp) {
                onAddressLookedUp(entry->AddressText);
            }
        }
    } catch (const UserError& e) {
        report(e.text());
    }
}

void LinkConnection::setLocalPort(std::uint16_t port)
{
    m_localPort = port;
    // In serial mode the port is only remembered until the next switch to UDP.
    if (m_ethernet) {
        report(m_udp.bindLocalPort(port));
    }
}

void LinkConnection::close()
{
    // Discovery is cancelled and the link halted before the serial port closes, so nothing more
    // goes out. The local port then moves to localAfterClose.
    m_discovery.cancel();
    m_link.halt();
    m_serial.close();
    setLocalPort(m_link.policy().ports.localAfterClose);
}

} // namespace lc
