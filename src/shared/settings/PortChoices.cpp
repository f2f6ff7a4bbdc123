/*
 * Builds the port list by probing the device of each COM number named in Label.INI, and maps a
 * stored COM number back to its position in that list.
 */
#include "shared/settings/PortChoices.h"

#include "shared/settings/PortSettings.h"
#include "shared/settings/SerialDevice.h"

#include <QFileInfo>

namespace lc {

bool deviceExists(const QString& devicePath)
{
    return QFileInfo::exists(devicePath);
}

QList<std::int32_t> portChoices(const IniFile& labelIni, const DeviceProbe& probe)
{
    QList<std::int32_t> choices;
    for (std::int32_t n = 1; n <= kMaxComNumber; ++n) {
        if (probe(comDevicePath(labelIni, n))) {
            choices.append(n);
        }
    }
    choices.append(kNetworkComNumber);
    return choices;
}

int portChoiceIndex(const QList<std::int32_t>& choices, std::int32_t comNumber)
{
    const qsizetype index = choices.indexOf(comNumber);
    // With devices for COM1 and COM3 the choices are [1, 3, 0], and asking for COM2 selects index
    // 0, which is COM1.
    return index < 0 ? 0 : int(index);
}

} // namespace lc
