/*
 * Edits a label's pair of printer command files in two monospaced, unwrapped text boxes. LoadFiles
 * finds the form and execute paths from the base name and the program-wide PrinterType, reads both
 * with a limit of 8 MiB (8 * 1024 * 1024) and keeps each parse as an OpenedFile. SaveFiles
 * rebuilds each file from its memo's lines and writes the pair through WriteFilesAtomically.
 * EditCommandFiles joins these into a modal loop: load, show, and save on OK.
 */
#include "shared/widgets/TFormDirectEdit.h"

#include "shared/app/ApplicationSetup.h"
#include "shared/core/AtomicFileSet.h"
#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace lc {

namespace {

// Command files are a few kilobytes; a logo raster makes them larger, never this large.
constexpr qint64 kMaxCommandFileSize = 8 * 1024 * 1024;

// Makes one memo with the given objectName in the system's fixed-width font, with line wrapping
// off.
QPlainTextEdit* memo(QWidget* parent, const char* name)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab moves on to the next control, as in every field of the window; the files take no tabs.
    edit->setTabChangesFocus(true);
    return edit;
}

// A missing path or a directory throws the error that fileError builds, naming the path with
// native separators; otherwise the file is read under the size limit.
QByteArray readCommandFile(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        throw fileError(QDir::toNativeSeparators(path));
    }
    return ReadWholeFile(path, kMaxCommandFileSize);
}

void tellUser(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, ApplicationTitle(), text);
}

} // namespace

TFormDirectEdit::TFormDirectEdit(QWidget* parent)
    : QDialog(parent),
      Memo1(memo(this, "Memo1")),
      Memo2(memo(this, "Memo2")),
      BitBtn1(new QPushButton(QStringLiteral("Запис"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Отказ"), this))
{
    setObjectName(QStringLiteral("FormDirectEdit"));
    setWindowTitle(QStringLiteral("Редактиране ЕТИКЕТ(ДИРЕКТНО)"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addWidget(Memo2, 1);
    layout->addLayout(buttons);
    resize(640, 480);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TFormDirectEdit::FormCreate()
{
    TranslateFromLangIni(this);
}

// Both memos and both OpenedFile records are cleared first, so a throw from either read leaves the
// dialog empty rather than showing files of an earlier base name.
void TFormDirectEdit::LoadFiles(const QString& baseName)
{
    if (baseName.isEmpty()) {
        return;
    }
    Memo1->clear();
    Memo2->clear();
    m_form = {};
    m_execute = {};
    const CommandFilePaths files = EditedCommandFiles(baseName, PrinterType);
    // Both are read before either memo is filled, so a missing execute file leaves no half pair.
    const QByteArray form = readCommandFile(files.Form);
    const QByteArray execute = readCommandFile(files.Execute);
    m_form = Show(Memo1, files.Form, form, FormMemoKind(PrinterType));
    m_execute = Show(Memo2, files.Execute, execute, ExecuteMemoKind(PrinterType));
}

// Parses the bytes once for the memo kind, puts the parsed text in the memo and returns the parse
// together with the path and kind it belongs to.
TFormDirectEdit::OpenedFile TFormDirectEdit::Show(QPlainTextEdit* memo, const QString& path, const QByteArray& bytes,
                                                  CommandMemoKind kind)
{
    OpenedFile opened{path, kind, OpenedCommandFile(bytes, kind)};
    memo->setPlainText(opened.File.Memo());
    return opened;
}

// Collects the memo's lines one block at a time. The kept parse is used only when the path and
// kind still match what was loaded. If the base name or PrinterType has changed since loading, the
// lines are saved against an empty file of the new kind.
QByteArray TFormDirectEdit::FileOf(const QPlainTextEdit* memo, const OpenedFile& opened, const QString& path,
                                   CommandMemoKind kind)
{
    // Each line's own text: toPlainText() would give a no-break space back as a space.
    QStringList lines;
    for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next()) {
        lines.append(line.text());
    }
    const QString what = QFileInfo(path).fileName();
    if (path == opened.Path && kind == opened.Kind) {
        return opened.File.Saved(lines, what);
    }
    return OpenedCommandFile(QByteArrayView(), kind).Saved(lines, what);
}

// Both byte arrays are built before the write call, so a line error in either memo throws before
// any file is touched.
void TFormDirectEdit::SaveFiles(const QString& baseName)
{
    if (baseName.isEmpty()) {
        return;
    }
    const CommandFilePaths files = EditedCommandFiles(baseName, PrinterType);
    WriteFilesAtomically({
        {files.Form, FileOf(Memo1, m_form, files.Form, FormMemoKind(PrinterType))},
        {files.Execute, FileOf(Memo2, m_execute, files.Execute, ExecuteMemoKind(PrinterType))},
    });
}

// A load failure is reported over the parent, because the editor is never shown. Each OK tries a
// save. A failed save is reported over the editor, and exec() runs again with the memos as the
// user left them. Cancel returns false.
bool EditCommandFiles(TFormDirectEdit& editor, const QString& baseName)
{
    if (baseName.isEmpty()) {
        return false;
    }
    try {
        editor.LoadFiles(baseName);
    } catch (const UserError& error) {
        tellUser(editor.parentWidget(), error.text());
        return false;
    }
    while (editor.exec() == QDialog::Accepted) {
        try {
            editor.SaveFiles(baseName);
            return true;
        } catch (const UserError& error) {
            tellUser(&editor, error.text());
        }
    }
    return false;
}

} // namespace lc
