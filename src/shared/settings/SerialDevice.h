#pragma once

#include "shared/settings/IniFile.h"

#include <QString>

namespace lc {

// The device of COM n (1..20): the value of the key Device<n> in [Serial port] of Label.INI, else
// /dev/ttyS<n-1>. A pseudo-terminal or a USB adapter is named there, e.g. Device3=/dev/ttyUSB0.
// Numbers below 1 (0 is the network) have no device: the result is empty.
QString comDevicePath(const IniFile& labelIni, int comNumber);
// The same in Label.INI where the settings lookup puts it.
QString comDevicePath(int comNumber);

} // namespace lc
