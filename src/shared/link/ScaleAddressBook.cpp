/*
 * Looks up a scale in vezni.INI's [GENERAL] section in two steps. The scale name gives an address
 * text, and that address text, used as a key in the same section, gives the local UDP port. When
 * the name has no entry, the port is looked up under the default address text.
 */
#include "shared/link/ScaleAddressBook.h"

#include "shared/settings/SettingsLocation.h"

namespace lc {

namespace {

// Falls back to defaultPort on an empty key, a missing key, text that is not an integer, or a
// value outside 0..65535. Whitespace is trimmed first, so " 5000 " gives 5000.
std::uint16_t localPortOf(const IniFile& vezniIni, const QByteArray& addressText, std::uint16_t defaultPort)
{
    if (addressText.isEmpty()) {
        return defaultPort;
    }
    const std::optional<QByteArray> portText = vezniIni.value(kVezniGeneralSection, addressText);
    if (!portText) {
        return defaultPort;
    }
    bool ok = false;
    const int port = portText->trimmed().toInt(&ok);
    if (!ok || port < 0 || port > 65535) {
        return defaultPort;
    }
    return static_cast<std::uint16_t>(port);
}

IniFile loadVezniIni()
{
    return IniFile::load(settingsFilePath(QString::fromLatin1(kVezniIniFileName)));
}

} // namespace

std::optional<ScaleAddressEntry> ReadScaleAddressEntry(const IniFile& vezniIni, QByteArrayView name, std::uint16_t defaultPort)
{
    if (name.isEmpty()) {
        return std::nullopt;
    }
    ScaleAddressEntry entry;
    entry.AddressText = vezniIni.value(kVezniGeneralSection, name);
    entry.LocalPort = localPortOf(vezniIni, entry.AddressText.value_or(kDefaultScaleAddressText.toByteArray()), defaultPort);
    return entry;
}

std::optional<ScaleAddressEntry> ReadScaleAddressEntry(QByteArrayView name, std::uint16_t defaultPort)
{
    // Checked here so that an empty name loads no file.
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return ReadScaleAddressEntry(loadVezniIni(), name, defaultPort);
}

std::optional<std::uint16_t> ReadScaleAddress(const IniFile& vezniIni, QByteArrayView name, std::uint16_t defaultPort)
{
    const std::optional<ScaleAddressEntry> entry = ReadScaleAddressEntry(vezniIni, name, defaultPort);
    // Only the port is kept; the address text is dropped.
    return entry ? std::optional<std::uint16_t>(entry->LocalPort) : std::nullopt;
}

} // namespace lc
