/*
 * Implements the grid on a QTableView. A DataGridModel holds the cell texts, and two
 * FixedCellsHeader views show the fixed row and column, so the view's sections count only
 * scrolling cells and header indices are shifted by FixedCols or FixedRows. TDataGridColumns keeps
 * one description per grid column: syncColumnsWithColCount adds or deletes descriptions after a
 * count change, and m_updateLock stops that during construction, destruction and column moves. Row
 * keys, cell selection and the always-shown editor hook into the view's key, mouse, cursor and
 * focus overrides.
 */
#include "scaleparams/widgets/TDataGrid.h"

#include "scaleparams/widgets/DataGridDelegate.h"
#include "scaleparams/widgets/DataGridModel.h"
#include "scaleparams/widgets/FixedCellsHeader.h"
#include "scaleparams/widgets/NumberText.h"
#include "scaleparams/widgets/TDataGridInplaceEdit.h"
#include "shared/core/UserError.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lc {

namespace {

// Milliseconds since the first call: the static timer starts once, so every later call measures
// from that moment.
std::int64_t monotonicMs()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

// Reads a cell as a number of one kind; empty reads 0, anything else that does not convert is an
// error naming the cell.
template <typename T, typename Convert>
T numberInCell(const TDataGrid& grid, int col, int row, const char* kind, Convert convert)
{
    const QString text = grid.Cells(col, row);
    if (text.isEmpty()) {
        return T(0);
    }
    if (const std::optional<T> value = convert(text)) {
        return *value;
    }
    // Col and row are grid coordinates with fixed cells included, e.g. Column 2, row 3: "1.5" is
    // not an integer of 32 bits.
    throw RangeError(QStringLiteral("Column %1, row %2: \"%3\" is not %4")
                         .arg(col)
                         .arg(row)
                         .arg(text, QLatin1String(kind)));
}

} // namespace

TDataGrid::TDataGrid(QWidget* parent)
    : QTableView(parent)
    , m_model(new DataGridModel(this))
    , m_topHeader(new FixedCellsHeader(Qt::Horizontal, *this))
    , m_leftHeader(new FixedCellsHeader(Qt::Vertical, *this))
    , m_columns(CreateColumns())
    , m_options(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing | goEditing)
    , m_color(palette().color(QPalette::Base))
    , m_fixedColor(palette().color(QPalette::Button))
{
    Today = [] { return QDate::currentDate(); };
    SearchClock = monotonicMs;
    Beep = [] { QApplication::beep(); };

    setHorizontalHeader(m_topHeader);
    setVerticalHeader(m_leftHeader);
    setModel(m_model);
    setItemDelegate(new DataGridDelegate(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // A changed fixed cell repaints only the two headers, since the fixed cells are drawn there
    // and not in the viewport.
    connect(m_model, &DataGridModel::fixedCellChanged, this, [this] {
        m_topHeader->viewport()->update();
        m_leftHeader->viewport()->update();
    });
    connect(m_topHeader, &QHeaderView::sectionMoved, this, &TDataGrid::onSectionMoved);
    // The corner button where the headers meet is filtered so that eventFilter can paint it as
    // cell (0, 0).
    if (auto* corner = findChild<QAbstractButton*>()) {
        corner->installEventFilter(this);
    }
    // m_updateLock still holds its initial 2, so these Adds build one description per model column
    // without ColCount following them.
    for (int c = 0; c < ColCount(); ++c) {
        m_columns->Add();
    }
    applyFixedSizes();
    applyOptions();
    m_updateLock = 0;
}

TDataGrid::~TDataGrid()
{
    // An open editor goes first, without committing: nothing of the grid may answer it later.
    if (TDataGridInplaceEdit* editor = InplaceEditor()) {
        editor->removeEventFilter(itemDelegate());
        delete editor;
    }
    // The columns go without touching ColCount.
    m_updateLock = 2;
    m_columns.reset();
}

std::unique_ptr<TDataGridColumns> TDataGrid::CreateColumns()
{
    return std::make_unique<TDataGridColumns>(this);
}

// ---- the string grid ----

QString TDataGrid::Cells(int col, int row) const
{
    return m_model->cell(col, row);
}

void TDataGrid::SetCells(int col, int row, const QString& text)
{
    m_model->setCell(col, row, text);
}

int TDataGrid::ColCount() const
{
    return m_model->ColCount();
}

void TDataGrid::SetColCount(int value)
{
    // At least one column; if the new count would leave no scrolling column, the fixed column goes
    // first: ColCount 1 with FixedCols 1 sets FixedCols to 0.
    value = std::max(1, value);
    if (value <= FixedCols()) {
        SetFixedCols(value - 1);
    }
    m_model->setColCount(value);
    applyFixedSizes();
    // Runs after the model change so the descriptions are compared with the new count; it does
    // nothing while the lock is held.
    syncColumnsWithColCount();
}

int TDataGrid::RowCount() const
{
    return m_model->RowCount();
}

void TDataGrid::SetRowCount(int value)
{
    value = std::max(1, value);
    if (value <= FixedRows()) {
        SetFixedRows(value - 1);
    }
    m_model->setRowCount(value);
    applyFixedSizes();
    syncColumnsWithColCount();
}

int TDataGrid::FixedCols() const
{
    return m_model->FixedCols();
}

void TDataGrid::SetFixedCols(int value)
{
    // At most one fixed column and never every column: with ColCount 1 any value clamps to 0, and
    // with ColCount 5 a value of 3 clamps to 1.
    m_model->setFixed(std::clamp(value, 0, std::min(1, ColCount() - 1)), FixedRows());
    applyFixedSizes();
}

int TDataGrid::FixedRows() const
{
    return m_model->FixedRows();
}

void TDataGrid::SetFixedRows(int value)
{
    m_model->setFixed(FixedCols(), std::clamp(value, 0, std::min(1, RowCount() - 1)));
    applyFixedSizes();
}

int TDataGrid::Col() const
{
    const QModelIndex current = currentIndex();
    // With no current cell, this reports the first scrolling column.
    return current.isValid() ? m_model->colOf(current) : FixedCols();
}

void TDataGrid::SetCol(int value)
{
    setCurrentIndex(m_model->cellIndex(value, Row()));
}

int TDataGrid::Row() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_model->rowOf(current) : FixedRows();
}

void TDataGrid::SetRow(int value)
{
    setCurrentIndex(m_model->cellIndex(Col(), value));
}

void TDataGrid::SetDefaultRowHeight(int value)
{
    m_defaultRowHeight = std::max(1, value);
    // The fixed row's height is reset to the new default, so a custom SetRowHeights on the fixed
    // row must come after this call.
    m_fixedRowHeight = m_defaultRowHeight;
    applyFixedSizes();
}

void TDataGrid::SetDefaultColWidth(int value)
{
    m_defaultColWidth = std::max(1, value);
    m_fixedColWidth = m_defaultColWidth;
    applyFixedSizes();
}

// Qt's sections hold the cell and the grid line after it; the grid's sizes are the cells alone.
int TDataGrid::ColWidths(int col) const
{
    if (col < FixedCols()) {
        return m_fixedColWidth;
    }
    // With one fixed column, grid column 3 is header section 2, and a section size of 65 gives a
    // width of 64.
    return m_topHeader->sectionSize(col - FixedCols()) - 1;
}

void TDataGrid::SetColWidths(int col, int width)
{
    if (col < FixedCols()) {
        m_fixedColWidth = std::max(0, width);
        applyFixedSizes();
    } else if (col < ColCount()) {
        // Columns at or beyond ColCount are ignored; a width of 64 makes a section of 65, and a
        // negative width counts as 0.
        m_topHeader->resizeSection(col - FixedCols(), std::max(0, width) + 1);
    }
}

int TDataGrid::RowHeights(int row) const
{
    if (row < FixedRows()) {
        return m_fixedRowHeight;
    }
    return m_leftHeader->sectionSize(row - FixedRows()) - 1;
}

void TDataGrid::SetRowHeights(int row, int height)
{
    if (row < FixedRows()) {
        m_fixedRowHeight = std::max(0, height);
        applyFixedSizes();
    } else if (row < RowCount()) {
        m_leftHeader->resizeSection(row - FixedRows(), std::max(0, height) + 1);
    }
}

void TDataGrid::applyFixedSizes()
{
    m_topHeader->setDefaultSectionSize(m_defaultColWidth + 1);
    m_leftHeader->setDefaultSectionSize(m_defaultRowHeight + 1);
    // A header shows only when there is a fixed row or column to draw in it; its thickness is the
    // fixed size plus the line pixel.
    m_topHeader->setVisible(FixedRows() > 0);
    m_leftHeader->setVisible(FixedCols() > 0);
    m_topHeader->setFixedHeight(m_fixedRowHeight + 1);
    m_leftHeader->setFixedWidth(m_fixedColWidth + 1);
}

void TDataGrid::SetOptions(TGridOptions value)
{
    m_options = value;
    applyOptions();
    viewport()->update();
}

void TDataGrid::applyOptions()
{
    setShowGrid(false); // drawn with the cells: the vertical and the horizontal lines each have their option
    setSelectionMode(m_options.testFlag(goRangeSelect) ? QAbstractItemView::ContiguousSelection
                                                        : QAbstractItemView::SingleSelection);
    setSelectionBehavior(m_options.testFlag(goRowSelect) ? QAbstractItemView::SelectRows
                                                          : QAbstractItemView::SelectItems);
    m_topHeader->setSectionResizeMode(m_options.testFlag(goColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
    m_leftHeader->setSectionResizeMode(m_options.testFlag(goRowSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
    m_topHeader->setSectionsMovable(m_options.testFlag(goColMoving));
    setTabKeyNavigation(m_options.testFlag(goTabs));
    m_model->setEditable(m_options.testFlag(goEditing));
    setEditTriggers(m_options.testFlag(goEditing)
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
}

void TDataGrid::SetColor(const QColor& value)
{
    m_color = value;
    viewport()->update();
}

void TDataGrid::SetFixedColor(const QColor& value)
{
    m_fixedColor = value;
    m_topHeader->viewport()->update();
    m_leftHeader->viewport()->update();
}

void TDataGrid::SetDefaultDrawing(bool value)
{
    m_defaultDrawing = value;
    viewport()->update();
}

// ---- columns ----

void TDataGrid::syncColumnsWithColCount()
{
    // A nested call returns at once, and the lock taken below keeps the descriptions' Add and
    // Delete from changing ColCount in turn.
    if (m_updateLock > 0) {
        return;
    }
    ++m_updateLock;
    while (m_columns->Count() > ColCount()) {
        m_columns->Delete(m_columns->Count() - 1);
    }
    while (m_columns->Count() < ColCount()) {
        m_columns->Add();
    }
    --m_updateLock;
}

TColumn* TDataGrid::ColumnAt(int col) const
{
    // Null for a negative col, for a col beyond the descriptions, and once the destructor has
    // reset m_columns.
    return m_columns != nullptr && col >= 0 && col < m_columns->Count() ? &(*m_columns)[col] : nullptr;
}

void TDataGrid::columnChanged(TColumn& column)
{
    // Only the changed column can look different; the fixed row shows its title.
    const int col = column.Index();
    if (col >= FixedCols()) {
        // Grid column col is view column col minus FixedCols; a fixed column has no strip in the
        // viewport, so only the headers repaint for it.
        const int x = columnViewportPosition(col - FixedCols());
        viewport()->update(QRect(x, 0, columnWidth(col - FixedCols()), viewport()->height()));
    }
    m_topHeader->viewport()->update();
    m_leftHeader->viewport()->update();
}

void TDataGrid::onSectionMoved(int, int oldVisual, int newVisual)
{
    // A moved column takes its cells and its description along, so that Cells and Columns keep
    // addressing columns by their place on screen.
    {
        // The header's own move is undone at once, with signals blocked so the undo does not call
        // this slot again; the model moves the data instead.
        const QSignalBlocker blocker(m_topHeader);
        m_topHeader->moveSection(newVisual, oldVisual);
    }
    // With one fixed column, dragging section 0 to 2 moves grid column 1 to 3.
    const int from = oldVisual + FixedCols();
    const int to = newVisual + FixedCols();
    m_model->moveColumn(from, to);
    // Descriptions move only when both ends exist, and the lock keeps ColCount from following the
    // move.
    if (from < m_columns->Count() && to < m_columns->Count()) {
        ++m_updateLock;
        m_columns->Move(from, to);
        --m_updateLock;
    }
    // Only the sizes of the two end sections are exchanged; sections between them keep their
    // sizes.
    const int width = m_topHeader->sectionSize(oldVisual);
    m_topHeader->resizeSection(oldVisual, m_topHeader->sectionSize(newVisual));
    m_topHeader->resizeSection(newVisual, width);
    SetCol(to);
}

// ---- what the grid adds ----

void TDataGrid::SetRowCountMin(std::int32_t value)
{
    m_rowCountMin = std::max(0, value);
    // 0 means no minimum; a minimum of 5 on a grid of 3 rows sets RowCount to 5, while 2 changes
    // nothing.
    if (m_rowCountMin >= 1 && m_rowCountMin > RowCount()) {
        SetRowCount(m_rowCountMin);
    }
}

void TDataGrid::SetBGImage(const QImage& value)
{
    // The plain and the inverted tile are both built here, so painting only picks a ready pixmap
    // through backgroundTile.
    m_bgImage = value.convertToFormat(QImage::Format_RGB32);
    m_bgPixmap = QPixmap::fromImage(m_bgImage);
    QImage inverted = m_bgImage;
    inverted.invertPixels();
    m_bgInverted = QPixmap::fromImage(inverted);
    viewport()->update();
    m_topHeader->viewport()->update();
    m_leftHeader->viewport()->update();
}

void TDataGrid::SetSelectedIndex(int value)
{
    if (value != Col()) {
        SetCol(value);
    }
}

std::int32_t TDataGrid::IntCells(int col, int row) const
{
    // textToInt32 also reads "$" or "0x" hexadecimal, e.g. "$1F" reads as 31.
    return numberInCell<std::int32_t>(*this, col, row, "an integer of 32 bits", [](const QString& text) {
        return textToInt32(text);
    });
}

void TDataGrid::SetIntCells(int col, int row, std::int32_t value)
{
    SetCells(col, row, QString::number(value));
}

double TDataGrid::FloatCells(int col, int row) const
{
    // The grid's locale at the time of reading decides the decimal separator, and SetFloatCells
    // writes with the same locale.
    return numberInCell<double>(*this, col, row, "a number", [this](const QString& text) {
        return textToFloat(text, locale());
    });
}

void TDataGrid::SetFloatCells(int col, int row, double value)
{
    SetCells(col, row, floatToText(value, locale()));
}

void TDataGrid::EditButtonClick()
{
    if (OnEditButtonClick) {
        OnEditButtonClick(this);
    }
}

QString TDataGrid::GetEditMask(int col, int row)
{
    QString mask;
    if (const TColumn* column = ColumnAt(col)) {
        mask = column->EditMask();
    }
    // The handler gets the column's mask by reference and may replace it; a col with no
    // description starts from an empty mask.
    if (OnGetEditMask) {
        OnGetEditMask(*this, col, row, mask);
    }
    return mask;
}

TDataGridInplaceEdit* TDataGrid::InplaceEditor() const
{
    // The editor is the index widget of the current cell; any other widget there, or none, gives
    // null.
    return qobject_cast<TDataGridInplaceEdit*>(indexWidget(currentIndex()));
}

// ---- rows ----

bool TDataGrid::RowKeyAllowed(int key, Qt::KeyboardModifiers shift) const
{
    // With 5 rows and 4 columns, Tab at column 3, row 4 appends when dgoAppendRow is set, but
    // Shift+Tab there does not.
    const bool lastRow = Row() == RowCount() - 1;
    switch (key) {
    case Qt::Key_Tab:
        return !shift.testFlag(Qt::ShiftModifier) && lastRow && Col() == ColCount() - 1
               && m_dataGridOptions.testFlag(dgoAppendRow);
    case Qt::Key_Down:
        return lastRow && m_dataGridOptions.testFlag(dgoAppendRow);
    case Qt::Key_Insert:
        return shift.testFlag(Qt::ControlModifier) && m_dataGridOptions.testFlag(dgoInsertRow);
    case Qt::Key_Delete:
        return shift.testFlag(Qt::ControlModifier) && m_dataGridOptions.testFlag(dgoDeleteRow);
    default:
        return false;
    }
}

void TDataGrid::KeyDown(QKeyEvent* event)
{
    if (RowKeyAllowed(event->key(), event->modifiers())) {
        switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Down:
            AppendRow();
            break;
        case Qt::Key_Insert:
            InsertRow(Row());
            break;
        case Qt::Key_Delete:
            RemoveRow(Row());
            break;
        default:
            break;
        }
    }
    // The view's own handling follows every row operation, so after AppendRow the same Down or Tab
    // moves onto the new row.
    QTableView::keyPressEvent(event);
}

void TDataGrid::keyPressEvent(QKeyEvent* event)
{
    // Enter opens the editor of the current cell (and closes it again from inside the editor),
    // unless the editor is always shown.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_options.testFlag(goEditing) && !m_options.testFlag(goAlwaysShowEditor)
        && state() != QAbstractItemView::EditingState && currentIndex().isValid()) {
        edit(currentIndex());
        event->accept();
        return;
    }
    KeyDown(event);
}

bool TDataGrid::SelectCell(const QModelIndex& index)
{
    bool canSelect = true;
    if (OnSelectCell && index.isValid()) {
        OnSelectCell(*this, m_model->colOf(index), m_model->rowOf(index), canSelect);
    }
    return canSelect;
}

QModelIndex TDataGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableView::moveCursor(cursorAction, modifiers);
    // Staying on the current cell needs no asking; a refused target keeps the cursor where it is.
    return next == currentIndex() || SelectCell(next) ? next : currentIndex();
}

void TDataGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A refused click is swallowed, so the view neither moves the current cell nor starts a
    // selection.
    if (index.isValid() && index != currentIndex() && !SelectCell(index)) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void TDataGrid::AppendRow()
{
    if (BeforeInsert) {
        BeforeInsert(this);
    }
    SetRowCount(RowCount() + 1);
    const int newRow = RowCount() - 1;
    // Fixed rows are drawn by the header; a scrolling new row repaints a strip widened far past
    // the cell on both sides.
    if (newRow >= FixedRows()) {
        viewport()->update(visualRect(m_model->cellIndex(Col(), newRow)).adjusted(-10000, 0, 10000, 0));
    }
    // Asked for its own sake (the handler may prepare the row); the answer does not matter here.
    (void)SelectCell(m_model->cellIndex(Col(), newRow));
}

void TDataGrid::InsertRow(int row)
{
    if (BeforeInsert) {
        BeforeInsert(this);
    }
    SetRowCount(RowCount() + 1);
    // Copies from the bottom up so that each row is read before it is overwritten: inserting at 2
    // with 5 rows copies 4 to 5, 3 to 4 and 2 to 3.
    for (int r = RowCount() - 1; r > row; --r) {
        for (int c = 0; c < ColCount(); ++c) {
            SetCells(c, r, Cells(c, r - 1));
        }
    }
    for (int c = 0; c < ColCount(); ++c) {
        SetCells(c, row, QString());
    }
    reloadEditor();
}

void TDataGrid::RemoveRow(int row)
{
    if (BeforeDelete) {
        BeforeDelete(this);
    }
    // With one fixed row, 2 rows never shrink, and with a RowCountMin of 4, 4 rows never shrink
    // either.
    if (RowCount() > FixedRows() + 1 && (m_rowCountMin == 0 || m_rowCountMin < RowCount())) {
        for (int r = row; r < RowCount() - 1; ++r) {
            for (int c = 0; c < ColCount(); ++c) {
                SetCells(c, r, Cells(c, r + 1));
            }
        }
        for (int c = 0; c < ColCount(); ++c) {
            SetCells(c, RowCount() - 1, QString());
        }
        SetRowCount(RowCount() - 1);
    } else {
        for (int c = FixedCols(); c < ColCount(); ++c) {
            SetCells(c, row, QString());
        }
    }
    reloadEditor();
}

void TDataGrid::reloadEditor()
{
    if (TDataGridInplaceEdit* editor = InplaceEditor()) {
        editor->UpdateContents(Col(), Row());
    }
}

// ---- focus, mouse, scrolling ----

void TDataGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // With goAlwaysShowEditor, gaining focus opens the editor on the current cell unless one is
    // already being edited.
    if (m_options.testFlag(goEditing) && m_options.testFlag(goAlwaysShowEditor) && currentIndex().isValid()
        && state() != QAbstractItemView::EditingState) {
        edit(currentIndex());
    }
}

void TDataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Focus inside a child such as the cell editor counts; without focus, moving the current cell
    // from code opens no editor.
    const bool focusHere = hasFocus() || isAncestorOf(QApplication::focusWidget());
    if (m_options.testFlag(goEditing) && m_options.testFlag(goAlwaysShowEditor) && current.isValid() && focusHere) {
        edit(current);
    }
}

void TDataGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // A right click on a cell whose column has a popup menu opens that menu on release and is not
    // passed on.
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid()) {
            const TColumn* column = ColumnAt(m_model->colOf(index));
            if (column != nullptr && column->PopupMenu() != nullptr) {
                popupColumnMenu(m_model->colOf(index), event->globalPosition().toPoint());
                event->accept();
                return;
            }
        }
    }
    QTableView::mouseReleaseEvent(event);
}

void TDataGrid::popupColumnMenu(int col, const QPoint& globalPos)
{
    const TColumn* column = ColumnAt(col);
    if (column == nullptr || column->PopupMenu() == nullptr) {
        return;
    }
    setState(QAbstractItemView::NoState);
    // The grid is stored on the menu before each popup, so a menu shared by grids names the grid
    // that opened it last.
    column->PopupMenu()->setProperty("popupComponent", QVariant::fromValue<QObject*>(this));
    column->PopupMenu()->popup(globalPos);
}

void TDataGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The picture's tiles are fixed to the window, so a scrolled copy of the old pixels would be wrong.
    if (hasBackground()) {
        viewport()->update();
        m_topHeader->viewport()->update();
        m_leftHeader->viewport()->update();
    }
}

bool TDataGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The corner where the fixed row and column meet is cell (0, 0).
    if (event->type() == QEvent::Paint && watched == findChild<QAbstractButton*>() && FixedCols() > 0
        && FixedRows() > 0) {
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        const QRect rect = corner->rect();
        // The cell stops one pixel short on the right and bottom, leaving that line to
        // DrawGridLines; the corner's offset aligns lines with the headers.
        DrawCell(painter, 0, 0, rect.adjusted(0, 0, -1, -1), gdFixed);
        DrawGridLines(painter, rect, true, corner->mapTo(this, QPoint(0, 0)));
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace lc
