#pragma once

#include "shared/settings/PortSettings.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace lc::testing {

// Label.INI's [Serial port] lines that put every COM port on one device: a pseudo-terminal of the
// test, or a path in the test's own folder that names no device. A window that opens its port on
// start then never reaches a serial device of the machine.
inline QByteArray everyComPortOn(const QString& device)
{
    QByteArray lines = "[Serial port]\r\n";
    for (std::int32_t com = 1; com <= kMaxComNumber; ++com) {
        lines += "Device" + QByteArray::number(com) + "=" + QFile::encodeName(device) + "\r\n";
    }
    return lines;
}

} // namespace lc::testing
