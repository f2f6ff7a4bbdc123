/*
 * Maps a COM number to its device path, preferring a Device<n> entry in the serial section of
 * Label.INI over the ttyS default.
 */
#include "shared/settings/SerialDevice.h"

#include "shared/settings/PortSettings.h"

#include <QFile>

namespace lc {

QString comDevicePath(const IniFile& labelIni, int comNumber)
{
    if (comNumber < 1) {
        return {};
    }
    const QByteArray key = "Device" + QByteArray::number(comNumber);
    const QByteArray named = labelIni.value(kSerialPortSection, key, {});
    if (!named.isEmpty()) {
        // decodeName converts the stored bytes from the local file-name encoding.
        return QFile::decodeName(named);
    }
    // COM1 maps to /dev/ttyS0 and COM20 to /dev/ttyS19.
    return QStringLiteral("/dev/ttyS%1").arg(comNumber - 1);
}

QString comDevicePath(int comNumber)
{
    return comDevicePath(IniFile::load(labelIniPath()), comNumber);
}

} // namespace lc
