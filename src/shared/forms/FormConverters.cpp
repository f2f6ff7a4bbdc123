/*
 * Turns form sources into sets of files for the send dialog. Label and report sources are split at
 * the combined-text marker into an .elf and an .ele file whose lines end in CR LF. The receipt
 * source is read section by section into six record files. The converters only name files and fill
 * them with bytes, either from the source's base name or in the source's folder; nothing is
 * written here. ConvertFormSource reads the source once, size-capped, and picks the converter.
 */
#include "shared/forms/FormConverters.h"

#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/printer/CombinedText.h"
#include "shared/printer/CommandFileNames.h"
#include "shared/text/TextFileLines.h"

#include <QDir>
#include <QFileInfo>

namespace lc {

namespace {

// Six receipt forms of up to nine lines each, matching the keys Form1..Form6 and Line1..Line9.
constexpr int kReceiptForms = 6;
constexpr int kReceiptLines = 9;
// A record line is written with its CR LF into a 255-byte buffer of the scale.
constexpr qsizetype kReceiptLineMax = 253;

// The text's lines, whatever their ends, each ending in CR LF.
QByteArray WithCrLfLines(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (const QByteArrayView line : TextFileLines(text, text.size())) {
        out += line;
        out += "\r\n";
    }
    return out;
}

struct FormPair {
    QByteArray Form;
    QByteArray Execute;
};

FormPair SplitFormSource(QByteArrayView source)
{
    const std::optional<SplitCommandFiles> split = SplitCombinedText(source);
    if (!split) {
        // Without the marker line everything becomes the form, and the execute file is still
        // listed, empty.
        return {WithCrLfLines(source), {}};
    }
    return {WithCrLfLines(split->Form), WithCrLfLines(split->Execute)};
}

FormUpload SplitUpload(const QString& base, QByteArrayView source, TPrinterType kind)
{
    FormPair pair = SplitFormSource(source);
    FormUpload upload;
    upload.Files.push_back({base + QStringLiteral(".elf"), std::move(pair.Form)});
    upload.Files.push_back({base + QStringLiteral(".ele"), std::move(pair.Execute)});
    upload.BaseName = base;
    upload.Kind = kind;
    return upload;
}

QString InFolderOf(const QString& sourcePath, const QString& name)
{
    return QFileInfo(sourcePath).dir().filePath(name);
}

// A hexadecimal number with or without '$'; anything else, the empty text included, is 0. None
// when it is above FF.
std::optional<std::uint8_t> PositionByte(QByteArrayView piece)
{
    // The '$' is dropped first, so "$" alone is an empty piece and gives 0.
    if (piece.startsWith('$')) {
        piece = piece.sliced(1);
    }
    if (piece.isEmpty()) {
        return 0;
    }
    unsigned value = 0;
    for (const char c : piece) {
        const int digit = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
        if (digit < 0) {
            // A character that is not a hexadecimal digit makes the whole piece 0, even after
            // valid digits: "1G" gives 0.
            return 0;
        }
        // Checked after every digit: "100" is refused at its third digit, while "0FF" gives 255.
        // The check also keeps value from growing on long input.
        value = value * 16 + unsigned(digit);
        if (value > 0xFF) {
            return std::nullopt;
        }
    }
    return std::uint8_t(value);
}

RangeError ReceiptRangeError(int form, QByteArrayView key, int line, const QString& what)
{
    return RangeError(QStringLiteral("Range check error: [Form%1] %2%3: %4")
                          .arg(form)
                          .arg(QString::fromLatin1(key))
                          .arg(line)
                          .arg(what));
}

} // namespace

FormUpload LabelFormUpload(const QString& sourcePath, QByteArrayView source)
{
    return SplitUpload(CommandBaseName(sourcePath), source, ptDatecsLP50M);
}

FormUpload ReportFormUpload(const QString& sourcePath, QByteArrayView source)
{
    FormUpload upload = SplitUpload(InFolderOf(sourcePath, QStringLiteral("rep_form")), source, ptReportForm);
    upload.LockNumberAndChoice = true;
    return upload;
}

std::optional<QByteArray> ReceiptRecord(QByteArrayView text, QByteArrayView positions)
{
    QByteArray record;
    while (!positions.isEmpty()) {
        // Each blank ends a piece, so two blanks in a row give an empty piece and therefore a 0
        // byte. A trailing blank leaves positions empty and ends the loop without adding a byte.
        const qsizetype blank = positions.indexOf(' ');
        const QByteArrayView piece = blank < 0 ? positions : positions.first(blank);
        positions = blank < 0 ? QByteArrayView() : positions.sliced(blank + 1);
        const std::optional<std::uint8_t> byte = PositionByte(piece);
        if (!byte) {
            return std::nullopt;
        }
        record += char(*byte);
    }
    // For example, text "AB&" with positions "$1 2" gives 01 02 'A' 'B' 00 CR LF.
    if (text.endsWith('&')) {
        text.chop(1);
        record += text;
        record += '\0';
    } else {
        record += text;
    }
    record += "\r\n";
    return record;
}

FormUpload ReceiptFormsUpload(const QString& sourcePath, const IniFile& source)
{
    FormUpload upload;
    for (int form = 1; form <= kReceiptForms; ++form) {
        const QByteArray section = "Form" + QByteArray::number(form);
        QByteArray bytes;
        for (int line = 1; line <= kReceiptLines; ++line) {
            // An empty or missing LineN ends the form, and any later lines of the section are
            // ignored.
            const QByteArray text = source.value(section, "Line" + QByteArray::number(line), {});
            if (text.isEmpty()) {
                break;
            }
            // The length is checked before the positions are parsed, so a line that is too long is
            // reported even when its positions are also bad.
            if (text.size() > kReceiptLineMax) {
                throw ReceiptRangeError(form, "Line", line,
                                        QStringLiteral("longer than %1 characters").arg(kReceiptLineMax));
            }
            const QByteArray positions = source.value(section, "Pos" + QByteArray::number(line), {});
            const std::optional<QByteArray> record = ReceiptRecord(text, positions);
            if (!record) {
                throw ReceiptRangeError(form, "Pos", line, QStringLiteral("a position above FF"));
            }
            bytes += *record;
        }
        // Pushed even when no line was read, so each of the six files is written, possibly empty.
        upload.Files.push_back({InFolderOf(sourcePath, QStringLiteral("receipt.tx%1").arg(form)), bytes});
    }
    upload.BaseName = InFolderOf(sourcePath, QStringLiteral("receipt"));
    upload.Kind = ptReceiptForms;
    upload.LockNumberAndChoice = true;
    upload.HideEditButton = true;
    return upload;
}

FormUpload TextReportUpload(const QString& path)
{
    FormUpload upload;
    // An existing file is left alone and Files stays empty, so nothing is written and the file is
    // sent as it stands.
    if (!QFileInfo::exists(path)) {
        // cp1251: "ОТЧЕТ" (report) over a rule of the printer's 32 columns.
        upload.Files.push_back({path, QByteArrayLiteral("\xce\xd2\xd7\xc5\xd2\r\n"
                                                        "--------------------------------\r\n")});
    }
    upload.BaseName = path;
    upload.Kind = ptTextReport;
    upload.LockNumberAndChoice = true;
    upload.ShowLabelControls = true;
    return upload;
}

FormUpload ConvertFormSource(FormConverter converter, const QString& sourcePath)
{
    // Read once, before the switch, so a source that cannot be read throws before any conversion.
    const QByteArray source = ReadWholeFile(sourcePath, kFormSourceMaxSize);
    switch (converter) {
    case FormConverter::Label:
        return LabelFormUpload(sourcePath, source);
    case FormConverter::Report:
        return ReportFormUpload(sourcePath, source);
    case FormConverter::Receipt:
        return ReceiptFormsUpload(sourcePath, IniFile::fromBytes(source));
    }
    return {};
}

} // namespace lc
