#pragma once

#include "shared/printer/PrinterType.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QList>
#include <QStringList>
#include <QStringView>

namespace lc {

// The two command files of a label as the form-file editor shows and writes them.

struct CommandFilePaths {
    QString Form;
    QString Execute;
};

// The pair of a printer type beside the base name: ".epf"/".epe" for ESC/POS, ".smf"/".sme" for
// Samsung, ".BPF"/".BPE" for TSPL and ".elf"/".ele" for every other code (the uploads 90, 98 and 99
// included). A file already there keeps the case of its extension.
CommandFilePaths EditedCommandFiles(const QString& baseName, TPrinterType printerType);

// How a file appears in a memo:
//   Lines      text lines as they are (the form file of the text languages);
//   Escaped    text lines whose "$" and unprintable bytes show as "$hh" (their execute file);
//   Binary     raw bytes without lines (the ESC/POS pair), escaped the same way; the memo breaks
//              its lines after each "$0A" for reading only.
// In the escaped kinds a "$" with two hexadecimal digits, in either case, is the byte of that value,
// so printer control bytes can be typed.
enum class CommandMemoKind { Lines, Escaped, Binary };

CommandMemoKind FormMemoKind(TPrinterType printerType);
CommandMemoKind ExecuteMemoKind(TPrinterType printerType);

// In Lines and Escaped a line of the file ends at LF (a CR before it belongs to the line end), and
// every line the file ends is followed by a line break in the memo: its trailing empty lines are
// memo lines too. A file of CR LF lines thus saves back unchanged.
QString CommandFileToMemo(QByteArrayView bytes, CommandMemoKind kind);

// The file's bytes: each line ends with CR LF, except in Binary, where line breaks are not data.
// The text after the memo's last line break is a line only when it is not empty.
// Characters are written in cp1251 ("?" for one that it lacks). A "$" that is not followed by two
// hexadecimal digits is refused with a UserError naming the line and column, which `what` begins.
QByteArray MemoToCommandFile(QStringView memo, CommandMemoKind kind, const QString& what);

// The lines of a memo as the editor holds them once the text is set: a line break ends a line, and
// so does a CR (a CR LF is one break), so a CR inside a line of a text file shows as two lines.
QStringList EditorLines(QStringView memo);

// A command file opened in the editor. Each of the editor's lines knows the line of the file it
// shows, so that a save gives back the very bytes of every line the user left as it was, also what
// the editor cannot show as it is (a CR inside a line, an LF line end, a last line without its
// end).
class OpenedCommandFile {
public:
    OpenedCommandFile(QByteArrayView bytes, CommandMemoKind kind);

    // What the memo shows.
    const QString& Memo() const { return m_memo; }
    // The file for the editor's lines as they are now (the raw text of each, a no-break space being
    // no space): a run of lines that still shows a whole line of the file is that line's bytes, every
    // other line is written as MemoToCommandFile writes it. A bad escape is refused as there.
    QByteArray Saved(const QStringList& editorLines, const QString& what) const;

private:
    CommandMemoKind m_kind;
    QByteArray m_bytes;
    QString m_memo;
    QStringList m_lines; // EditorLines(m_memo)
    QList<qsizetype> m_fileLineOf; // the file line each editor line shows; -1: the one after a last line end
    QList<qsizetype> m_fileLineStart; // where each file line begins in m_bytes, and the end of m_bytes
    QList<qsizetype> m_firstEditorLine; // each file line's first editor line
};

} // namespace lc
