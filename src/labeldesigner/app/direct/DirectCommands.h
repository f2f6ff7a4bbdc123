#pragma once

#include "shared/printer/PrinterType.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace lc::direct {

// The commands of direct printing on EPL label printers, as bytes.

inline constexpr QByteArrayView kFormsList = "\r\nUF\r\n";
inline constexpr QByteArrayView kGraphicsList = "UG\r\n";
inline constexpr QByteArrayView kActiveForm = "\r\nFA\r\n";
inline constexpr QByteArrayView kVariables = "\r\nVI\r\n";
inline constexpr QByteArrayView kVariableValues = "\r\n?\r\n";
inline constexpr QByteArrayView kReadClock = "\r\nTI\r\n";
inline constexpr QByteArrayView kEraseMemory = "\r\nM\r\n";
inline constexpr QByteArrayView kReset = "\r\nRESET\r\n";
inline constexpr QByteArrayView kTransitStop = "\r\nTRANZIT\r\n";
inline constexpr QByteArrayView kGraphicRead = "\r\nGI";
inline constexpr QByteArrayView kFormInformation = "\r\nFI";

// "P" sets "," copies; the Samsung printer first asks for its variables with "?".
QByteArray PrintCommand(int sets, int copies, TPrinterType printerType);
// The PC clock as month, day, year (less 2000 above 2000), hour, minute, second.
QByteArray SetClockCommand(const QDateTime& now);
QByteArray SpeedCommand(int speedIndex);
QByteArray PaperCommand(int paperIndex);
QByteArray CodeTableTestCommand(int table);
// The frame that switches a QAX scale's printer to transit: one escape-coded scale frame to scale 0.
QByteArray TransitStartFrame();

// A form or graphic name as the printer keeps it: 1 to 8 printable characters without a double
// quote. Anything else is a UserError, so a name can never add a command of its own.
void CheckPrinterName(QByteArrayView name);
// prefix + quoted name + CR LF, e.g. "\r\nFK\"FORMA1\"\r\n"; the name is checked first.
QByteArray NamedCommand(QByteArrayView prefix, QByteArrayView name);

// A graphic stored under a name: delete it, then store the file's bytes as they are.
QByteArray GraphicUpload(QByteArrayView name, QByteArrayView fileBytes);

// The 32-bit sum of a firmware file and the header that announces it.
std::uint32_t FirmwareSum(QByteArrayView bytes);
QByteArray FirmwareHeader(QByteArrayView bytes);
inline constexpr qsizetype kFirmwareBlock = 1024;

// Whether direct printing can send the command files of a printer type (EPL and Samsung).
bool SendsFormsOf(TPrinterType printerType);

// The whole form upload of a label: each logo of its ".img" list as "Logo" + number, then the form
// and execute files through WinToDos. Throws the "File error: " UserError of a missing file, and a
// UserError for a printer type whose files direct printing cannot send; nothing is sent then.
QByteArray FormUpload(const QString& baseName, TPrinterType printerType, QByteArrayView codeTableText);

} // namespace lc::direct
