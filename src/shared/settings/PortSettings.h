#pragma once

#include "shared/settings/IniFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace lc {

// Label.INI: the port settings shared by every communication window of both programs.
inline constexpr char kLabelIniFileName[] = "Label.INI";
inline constexpr QByteArrayView kSerialPortSection = "Serial port";
inline constexpr QByteArrayView kComNumberKey = "Com number";
inline constexpr QByteArrayView kBaudRateKey = "BaudRate";
inline constexpr QByteArrayView kEthernetSection = "Ethernet";
inline constexpr QByteArrayView kIpMaskKey = "IPMask";
inline constexpr QByteArrayView kTextFileSection = "TEXTFile";
inline constexpr QByteArrayView kTypeKey = "Type";

inline constexpr std::int32_t kNetworkComNumber = 0; // ComNumber 0: talk over Ethernet
inline constexpr std::int32_t kMaxComNumber = 20;
inline constexpr std::array<std::int32_t, 8> kBaudRates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
// Speeds outside the list are taken from Label.INI up to this one (a serial port may know them).
inline constexpr std::int32_t kMaxBaudRate = 4000000;

struct PortSettings {
    std::int32_t comNumber = 1;
    std::int32_t baudRate = 9600;
    QByteArray fileType = "Standard";
    QByteArray ipMask = "192.168.1";
};

// What was read, and what in the file was unusable and replaced by its default (one sentence each,
// for the user).
struct PortSettingsRead {
    PortSettings settings;
    QStringList warnings;
};

// A missing or empty value gives its default silently; a value that is there but unusable (not a
// number, a COM number outside 0..20, a speed below 1200) gives the default and a warning.
PortSettingsRead readPortSettings(const IniFile& labelIni);

// Writes "Com number", "BaudRate" and "IPMask", and "Type" only when fileType is not empty. An
// IPMask that is not a prefix of decimal octets is refused (lc::UserError) before anything changes.
void writePortSettings(IniFile& labelIni, std::int32_t comNumber, std::int32_t baudRate,
                       QByteArrayView ipMask, QByteArrayView fileType);

// Index of a speed in kBaudRates; a speed not in the list selects 9600.
int baudRateIndex(std::int32_t baudRate);

// Label.INI where the settings lookup puts it.
QString labelIniPath();
// readPortSettings of that file; a file that cannot be read gives the defaults and a warning.
PortSettingsRead loadPortSettings();
// writePortSettings into that file, keeping the rest of it; a failure is a lc::UserError and
// leaves the file as it was.
void storePortSettings(std::int32_t comNumber, std::int32_t baudRate, QByteArrayView ipMask,
                       QByteArrayView fileType);

} // namespace lc
