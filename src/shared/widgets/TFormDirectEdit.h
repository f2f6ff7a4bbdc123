#pragma once

#include "shared/printer/CommandFileText.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace lc {

// The form-file editor: the two printer command files of the current label, the form file above
// and the execute file below, edited as text before they go to a scale or a printer. The files are
// those of the program-wide PrinterType beside a base name.
class TFormDirectEdit : public QDialog {
    Q_OBJECT

public:
    explicit TFormDirectEdit(QWidget* parent = nullptr);

    // Fills both memos from the files; an empty base name does nothing. A file that is missing or
    // cannot be read throws the "File error: " UserError naming it.
    void LoadFiles(const QString& baseName);
    // Writes both memos back, both files or neither; every line the user did not edit is written
    // as the bytes it was read from. A bad "$" escape or a failed write throws a UserError and
    // leaves both files as they were. An empty base name does nothing.
    void SaveFiles(const QString& baseName);

private:
    // A file as it was opened into its memo; the save compares the memo's lines with it.
    struct OpenedFile {
        QString Path;
        CommandMemoKind Kind = CommandMemoKind::Lines;
        OpenedCommandFile File{QByteArrayView(), CommandMemoKind::Lines};
    };
    void FormCreate();
    static OpenedFile Show(QPlainTextEdit* memo, const QString& path, const QByteArray& bytes, CommandMemoKind kind);
    static QByteArray FileOf(const QPlainTextEdit* memo, const OpenedFile& opened, const QString& path,
                             CommandMemoKind kind);

    OpenedFile m_form;
    OpenedFile m_execute;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

// What the send dialog and direct printing do with the editor: load the command files of the base
// name, show the editor modally and save only on OK. A file that cannot be read is reported and the
// editor is not shown; a save that fails is reported and the editor stays open with the user's
// text. True when the files were saved.
bool EditCommandFiles(TFormDirectEdit& editor, const QString& baseName);

} // namespace lc
