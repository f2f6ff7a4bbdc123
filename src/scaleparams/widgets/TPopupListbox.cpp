/*
 * A frameless, top-most drop-down for a cell editor that never takes the focus, jumps to items by
 * typed letters and reports left-button releases to the editor.
 */
#include "scaleparams/widgets/TPopupListbox.h"

#include "scaleparams/widgets/TDataGridInplaceEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace lc {

TPopupListbox::TPopupListbox(TDataGridInplaceEdit& editor, ListSearchText::Clock clock)
    : QListWidget(&editor)
    , m_editor(editor)
    , m_search(std::move(clock))
{
    // These flags make it a top-level window despite its editor parent, so the editor does not
    // clip it; no activation and NoFocus leave the keyboard focus with the editor.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::Box);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();
}

void TPopupListbox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Escape) {
        m_search.clear();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isPrint()) {
        // The first item that starts with the search text, in any case, becomes current; with no
        // match the selection stays as it was.
        const QString& wanted = m_search.type(typed[0]);
        for (int i = 0; i < count(); ++i) {
            if (item(i)->text().startsWith(wanted, Qt::CaseInsensitive)) {
                setCurrentRow(i);
                break;
            }
        }
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TPopupListbox::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first so the clicked item is current; CloseUp then learns whether the
    // release fell inside the list.
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_editor.CloseUp(rect().contains(event->position().toPoint()));
    }
}

} // namespace lc
