/*
 * Connects the item view to TDataGrid. Painting is done by the grid's cell and grid-line drawing,
 * and editing by its in-place editor. Model indexes cover only scrolling cells, so each method
 * adds FixedCols and FixedRows to get grid coordinates. The editor both loads and commits the
 * text, so the model passed to setModelData goes unused.
 */
#include "scaleparams/widgets/DataGridDelegate.h"

#include "scaleparams/widgets/DataGridModel.h"
#include "scaleparams/widgets/TDataGrid.h"
#include "scaleparams/widgets/TDataGridInplaceEdit.h"

#include <QKeyEvent>
#include <QPainter>

namespace lc {

DataGridDelegate::DataGridDelegate(TDataGrid& grid)
    : QStyledItemDelegate(&grid)
    , m_grid(grid)
{
}

void DataGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TGridDrawState state;
    // Focus implies selection. With one fixed row and one fixed column, index (0,0) draws grid
    // cell (1,1).
    if (option.state.testFlag(QStyle::State_Selected)) {
        state |= gdSelected;
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        state |= gdFocused | gdSelected;
    }
    // The section's last column and row of pixels belong to the grid lines.
    painter->save();
    m_grid.DrawCell(*painter, index.column() + m_grid.FixedCols(), index.row() + m_grid.FixedRows(),
                    option.rect.adjusted(0, 0, -1, -1), state);
    painter->restore();
    // Separate save and restore keep the painter state set by DrawCell out of the line drawing.
    // The lines get the full rect and the viewport's offset within the grid.
    painter->save();
    m_grid.DrawGridLines(*painter, option.rect, false, m_grid.viewport()->mapTo(&m_grid, QPoint(0, 0)));
    painter->restore();
}

QWidget* DataGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return new TDataGridInplaceEdit(m_grid, parent);
}

void DataGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<TDataGridInplaceEdit*>(editor)) {
        edit->UpdateContents(index.column() + m_grid.FixedCols(), index.row() + m_grid.FixedRows());
    }
}

void DataGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const
{
    // The editor writes the cell itself, checked by the column's format.
    if (auto* edit = qobject_cast<TDataGridInplaceEdit*>(editor)) {
        edit->CommitCell();
    }
}

void DataGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool DataGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* edit = qobject_cast<TDataGridInplaceEdit*>(object);
    // Key presses the editor's KeyDown handles are consumed here, so the base filter's own key
    // handling, such as closing the editor, does not also act on them.
    if (edit != nullptr && event->type() == QEvent::KeyPress && edit->KeyDown(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace lc
