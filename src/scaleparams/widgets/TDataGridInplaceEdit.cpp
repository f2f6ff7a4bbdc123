/*
 * A line edit that serves as TDataGrid's cell editor for one cell at a time. UpdateContents loads
 * a cell: it picks the button kind from the column, creates the pop-up list on first need, sets
 * the mask and text, and saves the starting text. Keys pass through KeyDown first, which routes
 * them to the open list, the ellipsis action, a commit, or the grid. CommitCell checks the text
 * against the column's format and writes it to the grid through setCellText, or beeps and puts the
 * saved text back. The mouse handlers track the drawn button and the list, and paintEvent draws
 * the button in the right margin kept free for it.
 */
#include "scaleparams/widgets/TDataGridInplaceEdit.h"

#include "scaleparams/widgets/CellCommit.h"
#include "scaleparams/widgets/TDataGrid.h"
#include "scaleparams/widgets/TPopupListbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace lc {

TDataGridInplaceEdit::TDataGridInplaceEdit(TDataGrid& grid, QWidget* parent)
    : QLineEdit(parent)
    , m_grid(grid)
    , m_buttonWidth(grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid))
{
    setFrame(false);
    setLocale(grid.locale());
}

TColumn* TDataGridInplaceEdit::column() const
{
    return m_grid.ColumnAt(m_col);
}

QRect TDataGridInplaceEdit::ButtonRect() const
{
    // For a simple editor the rectangle is empty, so every contains() test on it is false;
    // otherwise it is the full-height strip at the right edge.
    if (m_editStyle == TEditStyle::esSimple) {
        return {};
    }
    return QRect(width() - m_buttonWidth, 0, m_buttonWidth, height());
}

void TDataGridInplaceEdit::UpdateContents(int col, int row)
{
    m_col = col;
    m_row = row;
    const TColumn* described = column();
    // 1.
    m_editStyle = TEditStyle::esSimple;
    if (described != nullptr) {
        if (described->ButtonStyle() == TColumnButtonStyle::cbsEllipsis) {
            m_editStyle = TEditStyle::esEllipsis;
        } else if (described->ButtonStyle() == TColumnButtonStyle::cbsAuto && !described->PickList().isEmpty()
                   && !described->ReadOnly()) {
            m_editStyle = TEditStyle::esPickList;
        }
    }
    // 2.
    if (m_editStyle == TEditStyle::esPickList && m_pickList == nullptr) {
        // The list is created once, for the first cell that needs it, and reused for later cells.
        m_pickList = new TPopupListbox(*this, m_grid.SearchClock);
    }
    m_activeList = m_editStyle == TEditStyle::esPickList;
    // A pick-list column with LimitToList becomes read-only, so typing cannot enter free text;
    // KeyDown then handles typed characters through pickFirstItemStartingWith.
    setReadOnly(described != nullptr
                && (described->ReadOnly() || (m_editStyle == TEditStyle::esPickList && described->LimitToList())));
    // The right text margin keeps the text from running under the button.
    setTextMargins(2, 0, m_editStyle == TEditStyle::esSimple ? 0 : m_buttonWidth, 0);
    update();
    // 3.
    m_mask = translateEditMask(m_grid.GetEditMask(col, row), m_grid.locale());
    // The mask is set before the text, so the cell text is shown in the mask's form.
    setInputMask(m_mask.qtMask);
    setText(m_grid.Cells(col, row));
    // 4.
    if (described != nullptr) {
        // A MaxLength of zero or below means 32767. Without a column, the limit from the previous
        // cell stays in force.
        setMaxLength(described->MaxLength() > 0 ? described->MaxLength() : 32767);
    }
    // 5.
    m_oldText = text();
    setModified(false);
}

QString TDataGridInplaceEdit::cellText() const
{
    // With a mask, the displayed text (including the mask's layout) is turned back into plain cell
    // text by cellTextFromMasked.
    return m_mask.qtMask.isEmpty() ? text() : cellTextFromMasked(displayText(), m_mask);
}

void TDataGridInplaceEdit::setCellText(const QString& text)
{
    setText(text);
    // Keeps the editor and the grid cell in step.
    m_grid.SetCells(m_col, m_row, text);
}

void TDataGridInplaceEdit::CommitCell()
{
    // Unmodified text is never written, so moving across cells without typing leaves them
    // untouched.
    if (!isModified()) {
        return;
    }
    const QString typed = cellText();
    const TColumn* described = column();
    std::optional<QString> accepted = typed;
    // Empty text is accepted as it is; otherwise committedCellText returns no value when the text
    // does not convert.
    if (described != nullptr && !typed.isEmpty()) {
        accepted = committedCellText(described->Format(), typed, m_grid.locale(), m_grid.Today());
    }
    if (!accepted) {
        // No message: the beep and the old text say enough, and the user stays in the flow of typing.
        if (m_grid.Beep) {
            m_grid.Beep();
        }
        setCellText(m_oldText);
        // Cleared so that the next navigation key does not try to commit the restored text again.
        setModified(false);
        return;
    }
    setCellText(*accepted);
    // The edit is taken: a second commit of the same text (another arrow key) reports nothing new.
    setModified(false);
    if (m_grid.OnUserChanged) {
        m_grid.OnUserChanged(this);
    }
}

bool TDataGridInplaceEdit::pickFirstItemStartingWith(QChar typed)
{
    const TColumn* described = column();
    if (described == nullptr) {
        return false;
    }
    for (const QString& item : described->PickList()) {
        // Matching is case-insensitive on the first character; the first item in list order wins
        // and empty items are skipped. The editor is marked modified so a later commit writes the
        // item.
        if (!item.isEmpty() && item[0].toUpper() == typed.toUpper()) {
            setCellText(item);
            setModified(true);
            return true;
        }
    }
    return false;
}

bool TDataGridInplaceEdit::KeyDown(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool alt = mods.testFlag(Qt::AltModifier);
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;

    // The order matters. While the list is open, Alt+Up/Down toggles it, Enter closes it and takes
    // the item, Escape closes it without taking anything, and every other key goes to the list so
    // arrows move within it rather than through the grid.
    if (m_activeList) {
        if (alt && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            if (m_listVisible) {
                CloseUp(true);
            } else {
                DropDown();
            }
            return true;
        }
        if (!alt && m_listVisible && (enter || key == Qt::Key_Escape)) {
            CloseUp(enter);
            return true;
        }
        if (m_listVisible) {
            QApplication::sendEvent(m_pickList, event);
            return true;
        }
    }
    // Ctrl+Enter acts as a click on the ellipsis button.
    if (enter && mods.testFlag(Qt::ControlModifier) && m_editStyle == TEditStyle::esEllipsis) {
        m_grid.EditButtonClick();
        return true;
    }
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Navigation keys commit the cell before the grid can see them, so the text is stored
        // before the cursor leaves the cell.
        CommitCell();
        break;
    default:
        break;
    }
    if (m_grid.RowKeyAllowed(key, mods)) {
        m_grid.KeyDown(event);
        return true;
    }
    if (enter && m_grid.Options().testFlag(goAlwaysShowEditor)) {
        // The editor stays open: Enter only selects all of the text, or none of it.
        if (selectedText().size() == text().size() && !text().isEmpty()) {
            deselect();
        } else {
            selectAll();
        }
        return true;
    }
    const QString typed = event->text();
    const bool printable = typed.size() == 1 && typed[0].isPrint() && !mods.testFlag(Qt::ControlModifier);
    // In a read-only pick-list editor, a printable key (without Ctrl) jumps to the first item
    // starting with that character instead of typing.
    if (printable && isReadOnly() && m_activeList) {
        pickFirstItemStartingWith(typed[0]);
        return true;
    }
    return false;
}

void TDataGridInplaceEdit::keyPressEvent(QKeyEvent* event)
{
    // A character that the cell's mask refuses beeps, as every masked field of the system does.
    const QString typed = event->text();
    // A refused key is detected afterwards: the line edit handled the key, yet both the displayed
    // text and the cursor stayed the same.
    const bool printable = typed.size() == 1 && typed[0].isPrint();
    const QString before = displayText();
    const int cursorBefore = cursorPosition();
    QLineEdit::keyPressEvent(event);
    if (printable && !isReadOnly() && !m_mask.qtMask.isEmpty() && displayText() == before
        && cursorPosition() == cursorBefore && m_grid.Beep) {
        m_grid.Beep();
    }
}

// ---- drop-down list ----

void TDataGridInplaceEdit::DropDown()
{
    // Does nothing if the list is already showing, the cell has no active list, or no list has
    // been created.
    if (m_listVisible || !m_activeList || m_pickList == nullptr) {
        return;
    }
    const TColumn* described = column();
    m_pickList->clear();
    m_pickList->setFont(font());
    m_pickList->setPalette(palette());
    if (described != nullptr) {
        m_pickList->addItems(described->PickList());
    }
    // Each row is at least 11 pixels high, and at most DropDownRows rows are shown (7 without a
    // column), plus 4 pixels of frame. For example, 20 items, 7 rows and 16-pixel rows give 7 * 16
    // + 4 = 116.
    const int itemHeight = std::max(11, m_pickList->sizeHintForRow(0));
    const int rows = std::min<int>(m_pickList->count(), described != nullptr ? int(described->DropDownRows()) : 7);
    const int listHeight = rows * itemHeight + 4;
    const QList<QListWidgetItem*> matching = m_pickList->findItems(text(), Qt::MatchExactly);
    // The current row is the item that exactly matches the cell text, or the first item when none
    // matches.
    m_pickList->setCurrentRow(matching.isEmpty() ? 0 : m_pickList->row(matching.first()));
    const int widest = m_pickList->sizeHintForColumn(0) + 4;
    const int listWidth = std::max(width(), widest);
    QPoint at = mapToGlobal(QPoint(0, height()));
    const QScreen* screen = this->screen();
    // If the list would run past the bottom of the screen, it is placed above the editor so that
    // its bottom meets the editor's top.
    if (screen != nullptr && at.y() + listHeight > screen->geometry().bottom()) {
        at.setY(mapToGlobal(QPoint(0, 0)).y() - listHeight);
    }
    m_pickList->setGeometry(at.x(), at.y(), listWidth, listHeight);
    m_pickList->show();
    m_listVisible = true;
    update();
    // Focus stays on the editor, so keys keep arriving through KeyDown, which forwards them to the
    // list.
    setFocus();
}

void TDataGridInplaceEdit::CloseUp(bool accept)
{
    if (!m_listVisible) {
        return;
    }
    // Any mouse grab is released before the list is hidden.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    const QListWidgetItem* chosen = m_pickList->currentItem();
    const QString item = chosen != nullptr ? chosen->text() : QString();
    m_pickList->hide();
    m_listVisible = false;
    update();
    // The chosen item is written only on accept. A LimitToList editor is read-only, so for it the
    // write depends on CanEditModify.
    if (accept && chosen != nullptr && (m_grid.CanEditModify() || !isReadOnly())) {
        setCellText(item);
        setModified(true);
    }
}

void TDataGridInplaceEdit::focusOutEvent(QFocusEvent* event)
{
    // Losing focus closes the list without taking its item.
    CloseUp(false);
    QLineEdit::focusOutEvent(event);
}

// ---- the button ----

void TDataGridInplaceEdit::buttonPressed()
{
    // The ellipsis button reports to the grid; the pick-list button toggles the list, and opening
    // it starts tracking so a drag from the button into the list can pick an item.
    if (m_editStyle == TEditStyle::esEllipsis) {
        m_grid.EditButtonClick();
    } else if (m_listVisible) {
        CloseUp(false);
    } else {
        m_tracking = true;
        m_pressed = true;
        update();
        DropDown();
    }
}

void TDataGridInplaceEdit::stopTracking()
{
    if (m_tracking) {
        m_tracking = false;
        m_pressed = false;
        update();
    }
}

void TDataGridInplaceEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && ButtonRect().contains(event->position().toPoint())) {
        buttonPressed();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TDataGridInplaceEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    const bool onButton = ButtonRect().contains(event->position().toPoint());
    // A double-click counts as a button press on the button itself, or anywhere in a read-only
    // editor that has a button. On a pick-list button whose list is already open (opened by the
    // first press) no further press is made, so the list stays open.
    if (event->button() == Qt::LeftButton && (onButton || (isReadOnly() && m_editStyle != TEditStyle::esSimple))) {
        if (!onButton || m_editStyle == TEditStyle::esEllipsis || !m_listVisible) {
            buttonPressed();
        }
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void TDataGridInplaceEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (m_tracking) {
        // While tracking, the sunken look follows whether the pointer is over the button.
        const bool over = ButtonRect().contains(event->position().toPoint());
        if (over != m_pressed) {
            m_pressed = over;
            update();
        }
        // A drag from the button into the open list selects there.
        if (m_listVisible) {
            const QPoint inList = m_pickList->mapFromGlobal(event->globalPosition().toPoint());
            if (m_pickList->rect().contains(inList)) {
                // itemAt expects viewport coordinates, so the point is mapped from the list widget
                // into its viewport.
                if (QListWidgetItem* item = m_pickList->itemAt(m_pickList->viewport()->mapFrom(m_pickList, inList))) {
                    m_pickList->setCurrentItem(item);
                }
            }
        }
        event->accept();
        return;
    }
    // Outside tracking, the pointer shows an arrow over the button and a text cursor elsewhere.
    setCursor(ButtonRect().contains(event->position().toPoint()) ? Qt::ArrowCursor : Qt::IBeamCursor);
    QLineEdit::mouseMoveEvent(event);
}

void TDataGridInplaceEdit::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasTracking = m_tracking;
    stopTracking();
    // Releasing inside the open list after a drag takes the item the drag reached; releasing
    // elsewhere leaves the list open.
    if (wasTracking && m_listVisible) {
        const QPoint inList = m_pickList->mapFromGlobal(event->globalPosition().toPoint());
        if (m_pickList->rect().contains(inList)) {
            CloseUp(true);
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TDataGridInplaceEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // The button is painted over the line edit's own painting, inside the right margin reserved
    // for it.
    if (m_editStyle != TEditStyle::esSimple) {
        QPainter painter(this);
        paintButton(painter);
    }
}

void TDataGridInplaceEdit::paintButton(QPainter& painter)
{
    const QRect button = ButtonRect();
    QStyleOptionButton frame;
    frame.initFrom(this);
    frame.rect = button;
    frame.state |= m_pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (m_editStyle == TEditStyle::esPickList) {
        if (!m_activeList) {
            frame.state &= ~QStyle::State_Enabled;
        }
        if (m_pressed) {
            frame.features |= QStyleOptionButton::Flat;
        }
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &frame, &painter, this);
        QStyleOption arrow = frame;
        arrow.rect = button.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
        return;
    }
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &frame, &painter, this);
    // Three black squares, the middle one at the centre, moved by a pixel while pressed.
    const int side = std::max(1, height() / 8);
    const int pressedShift = m_pressed ? 1 : 0;
    const int x = button.left() + m_buttonWidth / 2 - 1 + pressedShift;
    const int y = button.top() + height() / 2 - 1 + pressedShift;
    for (int dx : {-2 * side, 0, 2 * side}) {
        painter.fillRect(QRect(x + dx, y, side, side), Qt::black);
    }
}

} // namespace lc
