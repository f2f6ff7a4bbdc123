#pragma once

#include "shared/settings/IniFile.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace lc {

inline constexpr char kVezniIniFileName[] = "vezni.INI";
inline constexpr QByteArrayView kVezniGeneralSection = "GENERAL";
// The address text a scale name maps to when vezni.INI does not name one.
inline constexpr QByteArrayView kDefaultScaleAddressText = "192.168.1.100";

// What vezni.INI says about the scale chosen in NDCombo: the address text its name maps to (none
// when the file has no entry for the name) and the local UDP port of that address text.
struct ScaleAddressEntry {
    std::optional<QByteArray> AddressText;
    std::uint16_t LocalPort = 0;
};

// The whole lookup; none when the name is empty. The port is found as ReadScaleAddress says.
std::optional<ScaleAddressEntry> ReadScaleAddressEntry(const IniFile& vezniIni, QByteArrayView name, std::uint16_t defaultPort);
// The same in vezni.INI where the settings lookup puts it; a file that cannot be read is a
// lc::UserError.
std::optional<ScaleAddressEntry> ReadScaleAddressEntry(QByteArrayView name, std::uint16_t defaultPort);

// The local UDP port for the scale chosen in NDCombo: vezni.INI's [GENERAL] maps the name to an
// address text, and the address text to a port. None when the name is empty; defaultPort when the
// file has no usable port for it (a value that is not a port number 0..65535 is not used).
std::optional<std::uint16_t> ReadScaleAddress(const IniFile& vezniIni, QByteArrayView name, std::uint16_t defaultPort);

} // namespace lc
