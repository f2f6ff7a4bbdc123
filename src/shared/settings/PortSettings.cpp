/*
 * Reads and writes the port settings in Label.INI. readPortSettings starts from the PortSettings
 * defaults and replaces each one only with a usable value, collecting a user-facing warning for
 * each value that is present but rejected. writePortSettings refuses a bad prefix before touching
 * the file. loadPortSettings and storePortSettings wrap these around the file that labelIniPath
 * locates: the first turns a load failure into defaults plus a warning, and the second loads,
 * changes and saves, so other keys survive.
 */
#include "shared/settings/PortSettings.h"

#include "shared/core/UserError.h"
#include "shared/settings/IpPrefix.h"
#include "shared/settings/SettingsLocation.h"
#include "shared/text/Cp1251.h"

#include <algorithm>

namespace lc {
namespace {

QString describe(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    // Gives text such as "Label.INI: [Serial port] BaudRate=abc", decoding the stored bytes as
    // cp1251 so that Cyrillic values read correctly in the message.
    return QStringLiteral("%1: [%2] %3=%4")
        .arg(QString::fromLatin1(kLabelIniFileName), cp1251::decode(section), cp1251::decode(key),
             cp1251::decode(value));
}

// A number in lowest..highest; anything else leaves the default and says so.
void readNumber(const IniFile& ini, QByteArrayView key, std::int32_t lowest, std::int32_t highest,
                std::int32_t& target, QStringList& warnings)
{
    const QByteArray text = ini.value(kSerialPortSection, key, {});
    // A missing key reads as empty through the {} default, so absence is silent and target keeps
    // its default.
    if (text.isEmpty()) {
        return;
    }
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    // The warning quotes target, which still holds the default because it is assigned only in the
    // in-range branch.
    if (ok && (number < lowest || number > highest)) {
        warnings.append(QStringLiteral("%1 is outside %2..%3; %4 is used instead.")
                            .arg(describe(kSerialPortSection, key, text))
                            .arg(lowest)
                            .arg(highest)
                            .arg(target));
    } else if (ok) {
        target = number;
    } else {
        warnings.append(QStringLiteral("%1 is not a number; %2 is used instead.")
                            .arg(describe(kSerialPortSection, key, text))
                            .arg(target));
    }
}

} // namespace

PortSettingsRead readPortSettings(const IniFile& labelIni)
{
    PortSettingsRead read;
    PortSettings& s = read.settings;
    readNumber(labelIni, kComNumberKey, kNetworkComNumber, kMaxComNumber, s.comNumber, read.warnings);
    // The lowest accepted speed is the first list entry, 1200, and speeds beyond the list are
    // accepted up to kMaxBaudRate.
    readNumber(labelIni, kBaudRateKey, kBaudRates.front(), kMaxBaudRate, s.baudRate, read.warnings);

    const QByteArray mask = labelIni.value(kEthernetSection, kIpMaskKey, {});
    if (!mask.isEmpty()) {
        if (const auto prefix = normalizeIpPrefix(mask)) {
            // The prefix is stored normalized, so "010.001.005" becomes "10.1.5".
            s.ipMask = *prefix;
        } else {
            read.warnings.append(QStringLiteral("%1 is not a network prefix such as 192.168.1; %2 is used instead.")
                                     .arg(describe(kEthernetSection, kIpMaskKey, mask),
                                          QString::fromLatin1(s.ipMask)));
        }
    }

    const QByteArray type = labelIni.value(kTextFileSection, kTypeKey, {});
    if (!type.isEmpty()) {
        s.fileType = type;
    }
    return read;
}

void writePortSettings(IniFile& labelIni, std::int32_t comNumber, std::int32_t baudRate,
                       QByteArrayView ipMask, QByteArrayView fileType)
{
    const auto prefix = normalizeIpPrefix(ipMask);
    // Validation comes first, so a refused prefix throws before any setValue and labelIni stays
    // unchanged.
    if (!prefix) {
        throw UserError(QStringLiteral("\"%1\" is not a network prefix such as 192.168.1.")
                            .arg(cp1251::decode(ipMask)));
    }
    labelIni.setValue(kSerialPortSection, kComNumberKey, QByteArray::number(comNumber));
    labelIni.setValue(kSerialPortSection, kBaudRateKey, QByteArray::number(baudRate));
    labelIni.setValue(kEthernetSection, kIpMaskKey, *prefix);
    if (!fileType.isEmpty()) {
        labelIni.setValue(kTextFileSection, kTypeKey, fileType);
    }
}

int baudRateIndex(std::int32_t baudRate)
{
    const auto found = std::find(kBaudRates.begin(), kBaudRates.end(), baudRate);
    // Index 3 is where 9600 sits in kBaudRates.
    return found == kBaudRates.end() ? 3 : int(found - kBaudRates.begin());
}

QString labelIniPath()
{
    return settingsFilePath(QString::fromLatin1(kLabelIniFileName));
}

PortSettingsRead loadPortSettings()
{
    try {
        return readPortSettings(IniFile::load(labelIniPath()));
    } catch (const UserError& error) {
        PortSettingsRead defaults;
        // The UserError's text becomes the only warning, and every setting keeps its default.
        defaults.warnings.append(error.text());
        return defaults;
    }
}

void storePortSettings(std::int32_t comNumber, std::int32_t baudRate, QByteArrayView ipMask,
                       QByteArrayView fileType)
{
    const QString path = labelIniPath();
    IniFile ini = IniFile::load(path);
    // If writePortSettings throws, save is never reached and the file on disk stays as it was
    // loaded.
    writePortSettings(ini, comNumber, baudRate, ipMask, fileType);
    ini.save(path);
}

} // namespace lc
