#include "shared/widgets/FirstBlankCaret.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace lc {

namespace {

// The character an input mask shows in an empty position: what follows its last ';', else a blank.
QChar MaskBlank(const QString& mask)
{
    const qsizetype separator = mask.lastIndexOf(u';');
    return separator >= 0 && separator + 1 < mask.size() ? mask[separator + 1] : QChar(u' ');
}

class FirstBlankCaretFilter : public QObject {
public:
    explicit FirstBlankCaretFilter(QLineEdit* edit) : QObject(edit), m_edit(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press has put the caret where the mouse was; the release is seen before the edit
        // handles it.
        if (watched == m_edit && event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_edit->hasSelectedText()) {
            const int blank = FirstBlankPosition(*m_edit);
            if (m_edit->cursorPosition() > blank) {
                m_edit->setCursorPosition(blank);
            }
        }
        return false;
    }

private:
    QLineEdit* m_edit;
};

} // namespace

int FirstBlankPosition(const QLineEdit& edit)
{
    const QString shown = edit.displayText();
    if (edit.inputMask().isEmpty()) {
        return int(shown.size());
    }
    const qsizetype blank = shown.indexOf(MaskBlank(edit.inputMask()));
    return int(blank < 0 ? shown.size() : blank);
}

void KeepCaretAtFirstBlank(QLineEdit* edit)
{
    edit->installEventFilter(new FirstBlankCaretFilter(edit));
}

} // namespace lc
