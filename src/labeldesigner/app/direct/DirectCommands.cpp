/*
 * Builds the byte strings that direct printing sends to a label printer: short commands with CR LF
 * around them, quoted-name commands, graphic and firmware headers, and the whole form upload of a
 * saved label. Names are checked before they go into a command, so a bad name throws UserError
 * instead of producing bytes. FormUpload reads the label's logo list, the logos, and the form and
 * execute files, each limited to kMaxUploadFile. It converts the form and execute files to the DOS
 * code page and joins all the parts in one buffer.
 */
#include "labeldesigner/app/direct/DirectCommands.h"

#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/link/FrameCodec.h"
#include "shared/printer/CommandFileNames.h"
#include "shared/printer/FormCodePage.h"
#include "shared/send/FormLoaders.h"
#include "shared/send/LogoList.h"
#include "shared/send/SendZukUpload.h"
#include "shared/text/CyrCodePage.h"

#include <QFileInfo>

#include <algorithm>

namespace lc::direct {

namespace {

// Larger than any command file or logo a label printer takes.
constexpr qint64 kMaxUploadFile = 4 * 1024 * 1024;

// Decimal text with no padding, so a month of 3 is sent as "3".
QByteArray number(qint64 value) { return QByteArray::number(value); }

// Converts each byte separately from the Windows code page to the DOS one, so the length stays the
// same.
QByteArray toDos(QByteArray bytes, TCyrCodePage codePage)
{
    for (char& c : bytes) {
        c = static_cast<char>(WinToDos(static_cast<unsigned char>(c), codePage));
    }
    return bytes;
}

} // namespace

QByteArray PrintCommand(int sets, int copies, TPrinterType printerType)
{
    // Two sets of three copies give "P2,3\r\n". For the Samsung printer, "\r\n?\r\n" goes in
    // front.
    QByteArray command = "P" + number(sets) + "," + number(copies) + "\r\n";
    if (printerType == ptSamsungSRP770) {
        command.prepend(kVariableValues.toByteArray());
    }
    return command;
}

QByteArray SetClockCommand(const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    // A year above 2000 is sent less 2000, so 2024 becomes 24. A year of 2000 or earlier is sent
    // whole.
    const int year = date.year() > 2000 ? date.year() - 2000 : date.year();
    return "\r\nTS" + number(date.month()) + "," + number(date.day()) + "," + number(year) + "," + number(time.hour()) +
           "," + number(time.minute()) + "," + number(time.second()) + "\r\n";
}

QByteArray SpeedCommand(int speedIndex) { return "\r\nSC" + number(speedIndex) + "\r\n"; }

// The paper index is doubled, so index 2 sends "\r\nY4\r\n".
QByteArray PaperCommand(int paperIndex) { return "\r\nY" + number(2 * paperIndex) + "\r\n"; }

// Table 5 sends "\r\nCP1,1,1,2,2,5\r\n".
QByteArray CodeTableTestCommand(int table) { return "\r\nCP1,1,1,2,2," + number(table) + "\r\n"; }

QByteArray TransitStartFrame()
{
    QByteArray message;
    message.append('\0'); // Len: the frame does not carry it
    message.append('X');
    message.append('\0');
    message.append("TTRANZIT\r\n");
    // The message is a zero byte, 'X', a zero byte and "TTRANZIT\r\n", escape-coded as one frame
    // to scale address 0.
    return EscapeCoding(ScaleAddress(0), message);
}

void CheckPrinterName(QByteArrayView name)
{
    // Control bytes below 0x20, DEL and the double quote are refused. Bytes of 0x80 and above
    // pass.
    const auto printable = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x20 && b != 0x7F && c != '"';
    };
    if (name.isEmpty() || name.size() > 8 || !std::all_of(name.begin(), name.end(), printable)) {
        throw UserError(QStringLiteral("A name in the printer is 1 to 8 printable characters without a double quote"));
    }
}

QByteArray NamedCommand(QByteArrayView prefix, QByteArrayView name)
{
    CheckPrinterName(name);
    return prefix.toByteArray() + '"' + name.toByteArray() + "\"\r\n";
}

QByteArray GraphicUpload(QByteArrayView name, QByteArrayView fileBytes)
{
    CheckPrinterName(name);
    const QByteArray quoted = '"' + name.toByteArray() + '"';
    // A 100-byte file stored as "Logo1" gives "GK\"Logo1\"\r\nGM\"Logo1\",100\r\n" followed by the
    // file's 100 bytes.
    return "GK" + quoted + "\r\nGM" + quoted + "," + number(fileBytes.size()) + "\r\n" + fileBytes.toByteArray();
}

std::uint32_t FirmwareSum(QByteArrayView bytes)
{
    // The sum is unsigned, so it wraps modulo 2^32 on a large file.
    std::uint32_t sum = 0;
    for (char c : bytes) {
        sum += static_cast<unsigned char>(c);
    }
    return sum;
}

QByteArray FirmwareHeader(QByteArrayView bytes)
{
    // Three bytes with values 1, 2 and 3 give "GF0,3,6,0\r\n".
    return "GF0," + number(bytes.size()) + "," + QByteArray::number(FirmwareSum(bytes)) + ",0\r\n";
}

bool SendsFormsOf(TPrinterType printerType)
{
    const std::optional<PrinterModel> model = PrinterModelFor(printerType);
    // A type with no known model gives false.
    return model && (model->Language == PrinterLanguage::Epl || model->Language == PrinterLanguage::Samsung);
}

QByteArray FormUpload(const QString& baseName, TPrinterType printerType, QByteArrayView codeTableText)
{
    if (!SendsFormsOf(printerType)) {
        throw UserError(QStringLiteral("Direct printing sends EPL and Samsung forms only; choose such a printer and "
                                       "save the label again"));
    }
    QByteArray upload;
    const QString listPath = FindCommandFile(baseName, QStringLiteral(".img"));
    // The logo list is optional. Without an ".img" file, the upload holds only the form and
    // execute files.
    if (QFileInfo::exists(listPath)) {
        for (const LogoRecord& logo : ParseLogoList(ReadWholeFile(listPath, kMaxUploadFile), listPath)) {
            const QString picture = LogoFilePath(baseName, logo.FileName);
            // Because CheckPrinterName allows 8 characters, a logo number longer than 4 characters
            // after trimming throws.
            upload += GraphicUpload("Logo" + logo.Number.trimmed(), ReadWholeFile(picture, kMaxUploadFile));
        }
    }
    const bool samsung = printerType == ptSamsungSRP770;
    // The Samsung printer reads ".smf" and ".sme" files, and the others read ".elf" and ".ele".
    const QString extension = samsung ? QStringLiteral(".sm") : QStringLiteral(".el");
    const QByteArray form = ReadWholeFile(FindCommandFile(baseName, extension + u'f'), kMaxUploadFile);
    const QByteArray execute = ReadWholeFile(FindCommandFile(baseName, extension + u'e'), kMaxUploadFile);
    // The page the form's own code-page line names (the Daisy's cp866), as a read-back reads the
    // form; else the label's code table as it is, whatever the language's own habit elsewhere.
    const TCyrCodePage codePage =
        samsung ? kCyrCp866 : FormUploadCodePage(form, TextFormCodePage(ptDatecsLP50M, codeTableText));
    // Logos come first, so the graphics are stored before the form that uses them.
    return upload + toDos(form, codePage) + toDos(execute, codePage);
}

} // namespace lc::direct
