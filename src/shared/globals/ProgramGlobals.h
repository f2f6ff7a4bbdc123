#pragma once

#include "shared/text/CyrCodePage.h"

#include <QByteArray>

#include <cstdint>

namespace lc {

// State that the shared modules and the windows of one program hand to each other. Each program
// has one copy; the windows set these and pass them into the models, which never read them.

// The port of every communication window, from Label.INI (TFormComport).
inline std::int32_t ComNumber = 1; // 1..20: COM1..COM20; 0: the network
inline std::int32_t BaudRate = 9600;
inline QByteArray IPMask = "192.168.1"; // first three octets of the scale network, "192.168.1"

// The DOS code page that the windows pass to the code-page conversion.
inline TCyrCodePage CyrCodePage = kCyrNone;

} // namespace lc
