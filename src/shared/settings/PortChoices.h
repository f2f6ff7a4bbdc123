#pragma once

#include "shared/settings/IniFile.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

namespace lc {

using DeviceProbe = std::function<bool(const QString& devicePath)>;

// Whether a device node (or any file standing in for one) exists.
bool deviceExists(const QString& devicePath);

// The entries of the port list: every COM number 1..20 whose device is there, in ascending order,
// then the network (0), which is always there.
QList<std::int32_t> portChoices(const IniFile& labelIni, const DeviceProbe& probe = deviceExists);

// The entry that shows comNumber; a number not among the choices selects the first.
int portChoiceIndex(const QList<std::int32_t>& choices, std::int32_t comNumber);

} // namespace lc
