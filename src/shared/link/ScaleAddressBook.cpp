#include "shared/link/ScaleAddressBook.h"

#include "shared/settings/SettingsLocation.h"

namespace lc {

std::optional<std::uint16_t> ReadScaleAddress(const IniFile& vezniIni, QByteArrayView name, std::uint16_t defaultPort)
{
    if (name.isEmpty()) {
        return std::nullopt;
    }
    const QByteArray addressText = vezniIni.value(kVezniGeneralSection, name, kDefaultScaleAddressText);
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

std::optional<std::uint16_t> ReadScaleAddress(QByteArrayView name, std::uint16_t defaultPort)
{
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return ReadScaleAddress(IniFile::load(settingsFilePath(QString::fromLatin1(kVezniIniFileName))), name, defaultPort);
}

} // namespace lc
