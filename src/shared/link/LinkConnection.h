#pragma once

#include "shared/link/ScaleAddressBook.h"
#include "shared/link/ScaleDiscovery.h"
#include "shared/link/SerialTransport.h"
#include "shared/link/UdpTransport.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace lc {

class ScaleLink;

// How one window reaches its scale: the serial port or UDP, switched by the Ethernet check box,
// with the window's rules for the local UDP port and the vezni.INI lookup. What fails is shown on
// the link's status line.
class LinkConnection : public QObject {
    Q_OBJECT
public:
    using PortLookup = std::function<std::optional<std::uint16_t>(QByteArrayView name, std::uint16_t defaultPort)>;
    using EntryLookup = std::function<std::optional<ScaleAddressEntry>(QByteArrayView name, std::uint16_t defaultPort)>;
    using DeviceForCom = std::function<QString(int comNumber)>;

    explicit LinkConnection(ScaleLink& link, QObject* parent = nullptr);

    ScaleLink& link() { return m_link; }
    UdpTransport& udp() { return m_udp; }
    SerialTransport& serial() { return m_serial; }
    ScaleDiscovery& discovery() { return m_discovery; }

    // Defaults: ReadScaleAddressEntry in vezni.INI, and the device Label.INI names for COM n.
    void setPortLookup(PortLookup lookup);
    // The same lookup with the address text the name maps to.
    void setEntryLookup(EntryLookup lookup) { m_lookup = std::move(lookup); }
    // Called after every lookup that ran, with the address text vezni.INI gave the name (none when
    // it has no entry for it); the local port is already set then.
    std::function<void(const std::optional<QByteArray>& addressText)> onAddressLookedUp;
    void setDeviceForCom(DeviceForCom deviceForCom) { m_deviceForCom = std::move(deviceForCom); }

    // FormActivate: COM number 0 (or a box checked before) means UDP. UDP: the remote port, the
    // window's local port and the remote host from NDCombo; serial: the port opened.
    void activate(int comNumber, std::int32_t baudRate, const QString& comboText);
    bool ethernet() const { return m_ethernet; }
    // EthernetCheckBoxClick.
    void setEthernet(bool on);
    // PortNoChange and the port settings dialog: the serial port opened again at COM n.
    void setSerialPort(int comNumber, std::int32_t baudRate);
    int comNumber() const { return m_comNumber; }
    std::int32_t baudRate() const { return m_baudRate; }
    // NDComboChange.
    void comboChanged(const QString& text);
    // Before each upload or read.
    void prepareTransfer(const QString& comboText);
    // FormClose: nothing more goes out, the serial port is closed and the local port left.
    void close();

    std::uint16_t localPort() const { return m_localPort; }

signals:
    void ethernetChanged(bool on);

private:
    void setLocalPort(std::uint16_t port);
    void lookUp(const QString& name);
    void openSerial();
    void report(const QString& failure);

    ScaleLink& m_link;
    UdpTransport m_udp;
    SerialTransport m_serial;
    ScaleDiscovery m_discovery;
    EntryLookup m_lookup;
    DeviceForCom m_deviceForCom;
    bool m_ethernet = false;
    int m_comNumber = 1;
    std::int32_t m_baudRate = 9600;
    std::uint16_t m_localPort;
};

} // namespace lc
