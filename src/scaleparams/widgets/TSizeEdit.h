#pragma once

#include <QLineEdit>
#include <QString>

namespace lc {

class TEditListBox;

// The edit box that an edit list lays over the line being edited. It grows with its text up to the
// list's width and hands the edit back to the list when it ends.
class TSizeEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TSizeEdit(TEditListBox* list);

    int LineIndex = -1;  // the line being edited, -1 when none
    int LineCount = -1;  // lines in the list when the edit began
    QString OldText;     // the line's text before the edit

    void Reset();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void FitWidth();

    TEditListBox* m_list;
};

} // namespace lc
