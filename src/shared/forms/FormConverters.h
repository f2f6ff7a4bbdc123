#pragma once

#include "shared/core/AtomicFileSet.h"
#include "shared/printer/PrinterType.h"
#include "shared/settings/IniFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace lc {

// What a converter hands on: the files to write (all together), the base name under which the send
// dialog then finds them, and how the dialog is called for them.
struct FormUpload {
    std::vector<FileContent> Files;
    QString BaseName;
    TPrinterType Kind = ptDatecsLP50M;
    char CodeTable = '1';
    // The report and receipt slots are fixed, so the number and the label/image choice are locked.
    bool LockNumberAndChoice = false;
    // Receipt forms are six files, which the form-file editor cannot show.
    bool HideEditButton = false;
    // Labelcraft enters the dialog with its label controls shown; the upload's kind is then set as
    // the program's PrinterType beforehand, since the dialog takes its own kind only with them hidden.
    bool ShowLabelControls = false;
};

// The largest form source read; the scale's memory holds far less.
inline constexpr qint64 kFormSourceMaxSize = 1024 * 1024;

// The combined text written beside a label (form lines, the "--- end form" line, execute lines)
// split back into base + ".elf" and base + ".ele", the base being the source less its suffix. A
// source without the marker line gives all its lines to ".elf" and an empty ".ele". Every line
// of both files ends in CR LF.
FormUpload LabelFormUpload(const QString& sourcePath, QByteArrayView source);

// The same split into "rep_form.elf" and "rep_form.ele" in the source's folder, for the report
// slot.
FormUpload ReportFormUpload(const QString& sourcePath, QByteArrayView source);

// Sections Form1..Form6 of the receipt form source, keys Line1..Line9 with Pos1..Pos9, into
// receipt.tx1..receipt.tx6 in the source's folder. A form ends at its first empty line; a missing
// section gives an empty file. Every section is checked before anything is returned: a position
// byte above FF or a line longer than 253 characters is a lc::RangeError naming section and key.
FormUpload ReceiptFormsUpload(const QString& sourcePath, const IniFile& source);

// One receipt record: the position bytes, the text with a last '&' as 00, then CR LF. The position
// text is cut at every blank; each piece is a hexadecimal number with or without '$', and a piece
// that is not one (an empty piece included) is 0. Null when a piece is above FF.
std::optional<QByteArray> ReceiptRecord(QByteArrayView text, QByteArrayView positions);

// A text report sent whole from its own file (the report slot, controls locked, label controls
// shown). A file that is not there is first written with a short report template.
FormUpload TextReportUpload(const QString& path);

enum class FormConverter { Label, Report, Receipt };

// Reads the source (a regular file, size-capped) and converts it. A source that cannot be read is
// the "File error: " lc::UserError naming it.
FormUpload ConvertFormSource(FormConverter converter, const QString& sourcePath);

} // namespace lc
