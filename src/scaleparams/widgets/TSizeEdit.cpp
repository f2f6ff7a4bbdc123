/*
 * The in-place editor of a TEditListBox line: it lives in the list's viewport, widens with its
 * text, and turns Return, Escape, Up, Down and a lost focus into an end of the edit.
 */
#include "scaleparams/widgets/TSizeEdit.h"

#include "scaleparams/widgets/TEditListBox.h"

#include <QKeyEvent>

#include <algorithm>

namespace lc {

namespace {

constexpr int kTextMargin = 15;

} // namespace

TSizeEdit::TSizeEdit(TEditListBox* list) : QLineEdit(list->viewport()), m_list(list)
{
    setObjectName(QStringLiteral("SizeEdit"));
    hide();
    connect(this, &QLineEdit::textChanged, this, &TSizeEdit::FitWidth);
}

void TSizeEdit::Reset()
{
    LineIndex = -1;
    LineCount = -1;
    OldText.clear();
}

void TSizeEdit::FitWidth()
{
    const int wanted = fontMetrics().horizontalAdvance(text()) + kTextMargin;
    // A text 100 px wide asks for 115, but in a viewport 80 wide it gets 81; the height is left as
    // it was.
    resize(std::min(wanted, m_list->viewport()->width() + 1), height());
}

void TSizeEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_list->EndEdit(true);
        return;
    case Qt::Key_Escape:
        // The old text goes back before EndEdit, so EndEdit passes on the text the line had.
        setText(OldText);
        m_list->EndEdit(true);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int row = LineIndex;
        const int step = event->key() == Qt::Key_Up ? -1 : 1;
        m_list->EndEdit(true);
        // Up on the first line or Down on the last stays there; the typed lookup letters start
        // afresh.
        m_list->SetItemIndex(std::clamp(row + step, 0, m_list->count() - 1));
        m_list->m_lookup.clear();
        return;
    }
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void TSizeEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The focus went elsewhere (a click on another control): the edit is committed there, and the
    // focus stays where the user put it.
    m_list->EndEdit(false);
    if (m_list->m_focusColoured && m_list->focusGone()) {
        m_list->m_focusColoured = false;
        m_list->setBaseColour(m_list->m_colourBeforeFocus);
    }
}

} // namespace lc
