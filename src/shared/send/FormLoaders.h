#pragma once

#include "shared/printer/PrinterType.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace lc {

// How each kind of command file becomes a form object (see FormObject.h). Bytes in, object out;
// the caller reads the files and cuts the object into write messages.

// The code page of a text upload: cp866 for the Samsung, Daisy and TSPL printers, else the label's
// code table. A code table that is not a number is a UserError.
TCyrCodePage TextFormCodePage(TPrinterType printerType, QByteArrayView codeTableText);

// A logo to announce in front of a text form: its number as the list holds it and the size in
// bytes of its picture file.
struct LogoAnnouncement {
    QByteArray Number;
    qint64 Size = 0;
};

// The logo lines for a list that is not empty (before the code-page conversion).
QByteArray LogoLines(TPrinterType printerType, const std::vector<LogoAnnouncement>& logos);

// EPL, TSPL and Samsung command files: the logo lines (empty for none), then the file's lines with
// CR LF in the scale's order, every byte through WinToDos. The first lines up to the first
// non-empty one and the line after it stay in front, the variable definitions ('V' lines) follow
// them, and then everything else; for the KW and QAX printers an "FS" second line is followed by
// two line commands.
QByteArray LoadTextForm(QByteArrayView file, TPrinterType printerType, TCyrCodePage codePage,
                        QByteArrayView logoLines, int channel);

// ESC/POS page mode: the file's bytes as they are. The Epson's execute file ends by feeding to the
// peeling position, or, with the cutter, to the cutting position and a partial cut.
QByteArray LoadEpForm(QByteArrayView file, TPrinterType printerType, bool executeFile, bool cutter, int channel);

// Report forms, text reports and receipt forms: the file's bytes as they are.
QByteArray LoadRawForm(QByteArrayView file, int channel);

} // namespace lc
