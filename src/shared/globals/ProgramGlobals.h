#pragma once

#include "shared/printer/PrinterType.h"
#include "shared/settings/IniFile.h"
#include "shared/settings/PortSettings.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace lc {

// State that the shared modules and the windows of one program hand to each other. Each program
// has one copy; the windows set these and pass them into the models, which never read them.

// The printer language of the current label. The printer-model dialog sets it on every save; the
// send dialog and the form-file editor then pick the command files by it.
inline TPrinterType PrinterType = ptDatecsLP50M;

// The code table (0..11) of the current label as decimal text, as the last save left it.
inline QByteArray CodeTableText;

// A label text read back from a scale or printer, and whether the main window must import it.
inline QString ReadFileName;
inline std::uint8_t EditLoadedForm = 0; // 1: import ReadFileName

// The last image read back or chosen.
inline QString ImageFileName;

// The language file loaded by the main window at start-up, or none: every window then keeps its
// built-in texts. Lives until the program ends.
inline std::unique_ptr<IniFile> LangIni;

// The port of every communication window, from Label.INI (TFormComport); until it is read, what a
// missing Label.INI gives.
inline std::int32_t ComNumber = PortSettings{}.comNumber; // 1..20: COM1..COM20; 0: the network
inline std::int32_t BaudRate = PortSettings{}.baudRate;
inline QByteArray IPMask = PortSettings{}.ipMask; // first three octets of the scale network, "192.168.1"

// The DOS code page that the windows pass to the code-page conversion.
inline TCyrCodePage CyrCodePage = kCyrNone;

// The send dialog's program directory and the base name (path without extension) of the label
// whose command files it sends.
inline QString ProgDir;
inline QString BaseName;

} // namespace lc
