/*
 * A list widget whose lines can be edited in place by a TSizeEdit laid over the line. Insert and
 * Delete add and remove lines through callbacks, typed letters search the list, a timer moves the
 * selection to the line under the pointer, and the base colour changes while the list has focus.
 * The editor's LineIndex marks an edit in progress. StartEdit blanks the line under the editor;
 * EndEdit commits through OnEditDone, hides the editor and reselects a line. m_updating mutes the
 * model and row-change handlers during these steps, and m_settingIndex lets SetItemIndex report a
 * change only once. EditListDelegate draws lines at the tab stops and reports the line widths that
 * UpdateHorizontalExtent uses.
 */
#include "scaleparams/widgets/TEditListBox.h"

#include "scaleparams/widgets/TSizeEdit.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextOption>

#include <algorithm>

namespace lc {

namespace {

constexpr int kHoverIntervalMs = 1000;
// With no stops of its own a line tabs to every eighth average character, as the list window does.
constexpr int kDefaultTabChars = 8;

bool isLookupCharacter(QChar c)
{
    // Accepts '0' to ':' and 'A' to 'z', so the ASCII punctuation between 'Z' and 'a' is also
    // accepted.
    return (c >= u'0' && c <= u':') || (c >= u'A' && c <= u'z');
}

// The width of a line whose tabs go to the given pixel positions.
int tabbedWidth(const QFontMetrics& metrics, const QString& text, const QList<TTabPositionItem>& items)
{
    // Each tab goes to the first stop to the right of x, or else to the next multiple of eight
    // average characters. For example, with a 6-pixel average, defaultTab is 48, and x = 50 with
    // no stops gives (50 / 48 + 1) * 48 = 96. Because the first larger stop is taken, the stops
    // must be in ascending order.
    const int defaultTab = std::max(1, kDefaultTabChars * metrics.averageCharWidth());
    int x = 0;
    const QStringList parts = text.split(u'\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            int next = (x / defaultTab + 1) * defaultTab;
            for (const TTabPositionItem& item : items) {
                if (item.TabPosition > x) {
                    next = item.TabPosition;
                    break;
                }
            }
            x = next;
        }
        x += metrics.horizontalAdvance(parts[i]);
    }
    return x;
}

} // namespace

// Draws the lines with the list's tab stops and gives each line its width, so that the list
// scrolls over the widest one.
class EditListDelegate : public QStyledItemDelegate {
public:
    // The delegate is owned by the list and reads the list's tab stops and line widths.
    explicit EditListDelegate(TEditListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Without tab stops, lines are painted the standard way.
        if (m_list->m_tabStops.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // The style draws the background and selection with the text removed; the text is then
        // drawn separately with the tab settings.
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const int xWidth = opt.fontMetrics.horizontalAdvance(u'x');
        QList<QTextOption::Tab> tabs;
        for (const int stop : m_list->m_tabStops) {
            // A stop counts quarters of the width of 'x', and a negative stop means a
            // right-aligned tab. For example, with 'x' 8 pixels wide, 32 gives a left tab at 64
            // pixels and -32 a right tab at 64 pixels.
            const qreal pixels = static_cast<qreal>(std::abs(stop)) * xWidth / 4;
            tabs.append(QTextOption::Tab(pixels, stop < 0 ? QTextOption::RightTab : QTextOption::LeftTab));
        }
        QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
        textOption.setTabs(tabs);
        textOption.setWrapMode(QTextOption::NoWrap);
        painter->save();
        const bool selected = (opt.state & QStyle::State_Selected) != 0;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(opt.font);
        painter->drawText(style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget), text, textOption);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The width comes from LineWidth, the same measure UpdateHorizontalExtent uses, so the
        // scroll range fits the widest line.
        size.setWidth(m_list->LineWidth(index.data().toString()));
        return size;
    }

private:
    TEditListBox* m_list;
};

TEditListBox::TEditListBox(QWidget* parent)
    : QListWidget(parent),
      m_scrollWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent)),
      m_focusColor(palette().color(QPalette::Base)),
      m_tabPositions([this] { ApplyTabStops(); }),
      m_editor(new TSizeEdit(this))
{
    setItemDelegate(new EditListDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The horizontal bar starts off; UpdateHorizontalExtent turns it on when a line is wider than
    // the viewport.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_hoverTimer.setInterval(kHoverIntervalMs);
    connect(&m_hoverTimer, &QTimer::timeout, this, &TEditListBox::HoverTick);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        // Row changes caused by setting up an edit, or by SetItemIndex (which reports once
        // itself), are not reported here.
        if (!m_updating && !m_settingIndex) {
            SelectionChanged();
        }
    });
    const auto linesChanged = [this] {
        // Line changes resize the scroll range, except while an edit or commit is in progress.
        if (!m_updating) {
            UpdateHorizontalExtent();
        }
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this, linesChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, linesChanged);
    connect(model(), &QAbstractItemModel::modelReset, this, linesChanged);
    connect(model(), &QAbstractItemModel::dataChanged, this, linesChanged);
}

TEditListBox::~TEditListBox()
{
    m_hoverTimer.stop();
    // The list widget empties its model after this object is gone; nothing may answer that.
    QObject::disconnect(model(), nullptr, this, nullptr);
    // Also drops the list's signal connections to itself, so a row change during teardown cannot
    // reach SelectionChanged.
    QObject::disconnect(this, nullptr, this, nullptr);
}

void TEditListBox::SetAllowEdit(bool allow)
{
    // An open edit is committed before the setting changes.
    if (Editing()) {
        EndEdit(true);
    }
    m_allowEdit = allow;
}

void TEditListBox::SetItemIndex(int index)
{
    m_settingIndex = true;
    // Any out-of-range index, including -1, clears the selection and the current line. The change
    // is reported once afterwards, even when the row did not change.
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentItem(nullptr);
    } else {
        setCurrentRow(index);
    }
    m_settingIndex = false;
    SelectionChanged();
}

void TEditListBox::SetScrollStyle(TScrollStyle style)
{
    m_scrollStyle = style;
}

void TEditListBox::SetScrollColor(const QColor& colour)
{
    m_scrollColor = colour;
}

void TEditListBox::SetScrollWidth(int width)
{
    m_scrollWidth = width;
}

void TEditListBox::SetScrollHorizontal(bool on)
{
    m_scrollHorizontal = on;
    // The scroll range is recomputed at once, so switching this off also resets the scroll
    // position.
    UpdateHorizontalExtent();
}

void TEditListBox::SetHovering(bool on)
{
    if (on) {
        m_hoverTimer.start();
    } else {
        m_hoverTimer.stop();
    }
}

void TEditListBox::HoverTick()
{
    // Only while the list has focus and the pointer is inside the viewport does the selection move
    // to the line under the pointer.
    if (!hasFocus()) {
        return;
    }
    const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
    if (!viewport()->rect().contains(mouse)) {
        return;
    }
    const int row = indexAt(mouse).row();
    if (row >= 0 && row != currentRow()) {
        SetItemIndex(row);
    }
}

bool TEditListBox::Editing() const
{
    return m_editor->LineIndex >= 0;
}

int TEditListBox::EditingIndex() const
{
    return m_editor->LineIndex;
}

void TEditListBox::StartEdit()
{
    const int row = currentRow();
    // Needs editing allowed, no edit open, and a current line.
    if (!m_allowEdit || Editing() || count() == 0 || row < 0) {
        return;
    }
    QListWidgetItem* line = item(row);
    // The list is scrolled back to its left edge because the editor is placed at x = 0.
    horizontalScrollBar()->setValue(0);
    m_updating = true;
    const QRect lineRect = visualItemRect(line);
    m_editor->LineIndex = row;
    m_editor->LineCount = count();
    m_editor->OldText = line->text();
    m_editor->setFrame(false);
    m_editor->setGeometry(0, lineRect.top(), m_editor->width(), lineRect.height());
    m_editor->setText(m_editor->OldText);
    // The line is blanked so its text does not show through the editor; OldText keeps it for a
    // rejected edit.
    line->setText(QString());
    clearSelection();
    setCurrentItem(nullptr);
    m_editor->show();
    m_editor->raise();
    m_editor->setFocus(Qt::OtherFocusReason);
    m_editor->selectAll();
    m_updating = false;
}

void TEditListBox::CommitEdit()
{
    const int row = m_editor->LineIndex;
    if (row < 0 || row >= count()) {
        return;
    }
    QString text = m_editor->text();
    m_updating = true;
    // The new text is put into the line before OnEditDone runs, so the handler sees it in the
    // list; if the handler clears allow, OldText is put back.
    item(row)->setText(text);
    bool allow = true;
    if (OnEditDone) {
        OnEditDone(this, text, allow);
    }
    m_updating = false;
    item(row)->setText(allow ? text : m_editor->OldText);
    // StartEdit cleared the selection, so in multi-selection modes the edited line is selected
    // again.
    if (selectionMode() != QAbstractItemView::SingleSelection) {
        item(row)->setSelected(true);
    }
}

void TEditListBox::EndEdit(bool giveListFocus)
{
    if (!Editing()) {
        return;
    }
    // The row is read before Reset. Afterwards min(row, count() - 1) selects the same position or
    // the last line, and an empty list gives -1, which clears the selection.
    const int row = m_editor->LineIndex;
    CommitEdit();
    m_editor->Reset();
    if (giveListFocus) {
        setFocus(Qt::OtherFocusReason);
    }
    m_editor->hide();
    SetItemIndex(std::min(row, count() - 1));
}

void TEditListBox::AutoInsertLine()
{
    QString text;
    if (OnAutoInsert) {
        // OnAutoInsert may supply the new line's starting text; the line is added at the end,
        // selected, and opened for editing when editing is allowed.
        OnAutoInsert(this, text);
    }
    addItem(text);
    SetItemIndex(count() - 1);
    if (selectionMode() != QAbstractItemView::SingleSelection) {
        item(count() - 1)->setSelected(true);
    }
    StartEdit();
}

void TEditListBox::AutoDeleteLine()
{
    const int row = currentRow();
    if (count() == 0 || row < 0) {
        return;
    }
    QString text = item(row)->text();
    bool allow = true;
    if (OnAutoDelete) {
        OnAutoDelete(this, text, allow);
    }
    // OnAutoDelete can refuse the deletion; otherwise the line is removed and freed, and the same
    // position, or the last line, is selected.
    if (!allow) {
        return;
    }
    delete takeItem(row);
    SetItemIndex(std::min(row, count() - 1));
}

void TEditListBox::keyPressEvent(QKeyEvent* event)
{
    // Enter is handled entirely here: any of the three Return flags may act on the same key, and
    // the list itself never sees Enter.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ReturnIsTab) {
            focusNextChild();
        }
        if (ReturnIsClick && OnClick) {
            OnClick(this);
        }
        if (ReturnIsDblClick && OnDblClick) {
            OnDblClick(this);
        }
        return;
    case Qt::Key_Insert:
        if (AutoInsert) {
            AutoInsertLine();
            return;
        }
        break;
    case Qt::Key_Delete:
        if (AutoDelete) {
            AutoDeleteLine();
            return;
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Navigation keys start a new search and still reach the list.
        m_lookup.clear();
        break;
    case Qt::Key_Space:
        if (m_allowEdit) {
            StartEdit();
            return;
        }
        break;
    case Qt::Key_Escape:
        m_lookup.clear();
        return;
    default:
        // Search characters build up in m_lookup and are kept from the list's own keyboard search;
        // the search runs on key release.
        if (event->text().size() == 1 && isLookupCharacter(event->text().front())) {
            m_lookup += event->text().toUpper();
            return;
        }
        break;
    }
    QListWidget::keyPressEvent(event);
}

void TEditListBox::keyReleaseEvent(QKeyEvent* event)
{
    QListWidget::keyReleaseEvent(event);
    // Each release searches with the whole string typed so far; a miss clears it, so the next
    // character starts a new search.
    if (LookupIncr && count() > 0 && !m_lookup.isEmpty()) {
        RunLookup();
    }
}

void TEditListBox::RunLookup()
{
    QStringList lines;
    for (int i = 0; i < count(); ++i) {
        lines.append(item(i)->text());
    }
    const int found = LookupLine(lines, m_lookup, LookupFull);
    if (found >= 0) {
        SetItemIndex(found);
    } else {
        m_lookup.clear();
    }
}

void TEditListBox::mousePressEvent(QMouseEvent* event)
{
    // Without editing allowed, or for other buttons, the click is handled the standard way.
    if (event->button() != Qt::LeftButton || !m_allowEdit) {
        QListWidget::mousePressEvent(event);
        return;
    }
    m_lookup.clear();
    // A click ends an open edit the way Enter does, through OnEditDone. The focus usually ended it
    // already, before the click arrived here.
    const bool wasEditing = Editing();
    EndEdit(true);
    // Read after EndEdit, which reselects a line. A click on the line that was already current,
    // and did not just end an edit, starts editing: the first click selects, the second edits.
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    const int clicked = indexAt(event->position().toPoint()).row();
    if (clicked < 0) {
        return;
    }
    if (OnClick) {
        OnClick(this);
    }
    if (!wasEditing && clicked == before && clicked == currentRow()) {
        StartEdit();
    }
}

void TEditListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (OnDblClick) {
        OnDblClick(this);
    }
}

void TEditListBox::setBaseColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

bool TEditListBox::focusGone() const
{
    const QWidget* now = QApplication::focusWidget();
    // Focus moving into the line editor counts as staying in the list, so the focus colour remains
    // while editing.
    return now != this && now != m_editor;
}

void TEditListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    m_lookup.clear();
    // The flag keeps a second focus-in, such as from the editor back to the list, from saving the
    // focus colour as the colour to restore.
    if (!m_focusColoured) {
        m_colourBeforeFocus = palette().color(QPalette::Base);
        m_focusColoured = true;
        setBaseColour(m_focusColor);
    }
}

void TEditListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    if (m_focusColoured && focusGone()) {
        m_focusColoured = false;
        setBaseColour(m_colourBeforeFocus);
    }
}

void TEditListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    if (!m_updating) {
        UpdateHorizontalExtent();
    }
}

void TEditListBox::SelectionChanged()
{
    if (OnSelChange) {
        OnSelChange(this, ItemIndex());
    }
    QListWidgetItem* line = currentItem();
    if (!Hovering() || line == nullptr) {
        return;
    }
    // With hovering on, the pointer is moved up or down to the centre of the current line, keeping
    // its x, so the next hover tick does not move the selection again.
    const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(mouse)) {
        QCursor::setPos(viewport()->mapToGlobal(QPoint(mouse.x(), visualItemRect(line).center().y())));
    }
}

void TEditListBox::ApplyTabStops()
{
    // Tab positions are converted with the width of 'x'; an empty result keeps the previous stops.
    const QList<int> stops = TabStopDialogUnits(m_tabPositions.Items(), fontMetrics().horizontalAdvance(u'x'));
    if (!stops.isEmpty()) {
        m_tabStops = stops;
    }
    UpdateHorizontalExtent();
    viewport()->update();
}

int TEditListBox::LineWidth(const QString& text) const
{
    const QFontMetrics metrics = fontMetrics();
    if (m_tabPositions.Count() > 0) {
        return tabbedWidth(metrics, text, m_tabPositions.Items());
    }
    // Without tab positions, a line is its text width plus one average character of room.
    return metrics.horizontalAdvance(text) + metrics.averageCharWidth();
}

void TEditListBox::UpdateHorizontalExtent()
{
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        widest = std::max(widest, LineWidth(item(i)->text()));
    }
    // The bar is shown only when horizontal scrolling is on, lines exist, and the widest line
    // exceeds the viewport. For example, a 200-pixel viewport with a 350-pixel line gives an
    // extent of 350. Otherwise the list scrolls back to 0.
    if (m_scrollHorizontal && count() > 0 && viewport()->width() < widest) {
        m_extent = widest;
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        m_extent = 0;
        horizontalScrollBar()->setValue(0);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The layout is redone so the item width hints take effect.
    scheduleDelayedItemsLayout();
}

} // namespace lc
