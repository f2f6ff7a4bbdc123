/*
 * Stores all cell texts row by row, fixed cells included, and shows Qt only the scrolling part,
 * shifted by the fixed counts. Fixed cells have no model index, so their changes go out through
 * fixedCellChanged instead of dataChanged. Size changes are translated into view positions before
 * the begin/end insert or remove calls.
 */
#include "scaleparams/widgets/DataGridModel.h"

namespace lc {

DataGridModel::DataGridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // Fills the default 5×5 cells with empty strings, so every row is m_cols long from the start.
    for (int r = 0; r < m_rows; ++r) {
        m_cells.append(QStringList(m_cols, QString()));
    }
}

void DataGridModel::setColCount(int cols)
{
    if (cols == m_cols) {
        return;
    }
    // Positions are in view columns. With 5 columns and 1 fixed, growing to 7 inserts view columns
    // 4 and 5. Shrinking to 3 removes view columns 2 and 3.
    const int visibleOld = m_cols - m_fixedCols;
    const int visibleNew = cols - m_fixedCols;
    if (cols > m_cols) {
        beginInsertColumns({}, visibleOld, visibleNew - 1);
        for (QStringList& row : m_cells) {
            // Resizing pads each row with empty strings or cuts it, keeping every row m_cols long.
            row.resize(cols);
        }
        m_cols = cols;
        endInsertColumns();
    } else {
        beginRemoveColumns({}, visibleNew, visibleOld - 1);
        for (QStringList& row : m_cells) {
            row.resize(cols);
        }
        m_cols = cols;
        endRemoveColumns();
    }
}

void DataGridModel::setRowCount(int rows)
{
    if (rows == m_rows) {
        return;
    }
    const int visibleOld = m_rows - m_fixedRows;
    const int visibleNew = rows - m_fixedRows;
    if (rows > m_rows) {
        beginInsertRows({}, visibleOld, visibleNew - 1);
        while (m_cells.size() < rows) {
            // New rows are created m_cols long with empty texts.
            m_cells.append(QStringList(m_cols, QString()));
        }
        m_rows = rows;
        endInsertRows();
    } else {
        beginRemoveRows({}, visibleNew, visibleOld - 1);
        m_cells.resize(rows);
        m_rows = rows;
        endRemoveRows();
    }
}

void DataGridModel::setFixed(int fixedCols, int fixedRows)
{
    if (fixedCols == m_fixedCols && fixedRows == m_fixedRows) {
        return;
    }
    // A model reset, because changing the fixed counts shifts every model index.
    beginResetModel();
    m_fixedCols = fixedCols;
    m_fixedRows = fixedRows;
    endResetModel();
}

QString DataGridModel::cell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows) {
        return {};
    }
    return m_cells[row][col];
}

void DataGridModel::setCell(int col, int row, const QString& text)
{
    // Writing the text a cell already has is a no-op and emits nothing.
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows || m_cells[row][col] == text) {
        return;
    }
    m_cells[row][col] = text;
    announceCell(col, row);
}

void DataGridModel::announceCell(int col, int row)
{
    if (col < m_fixedCols || row < m_fixedRows) {
        emit fixedCellChanged(col, row);
    } else {
        const QModelIndex changed = cellIndex(col, row);
        emit dataChanged(changed, changed);
    }
}

void DataGridModel::moveColumn(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_cols || to >= m_cols) {
        return;
    }
    for (QStringList& row : m_cells) {
        // Every row moves the same way, fixed cells included. All visible data is then reported
        // changed, and (-1,-1) tells the headers to redraw everything. The guard avoids building
        // invalid indexes when no scrolling cell exists.
        row.move(from, to);
    }
    if (m_rows > m_fixedRows && m_cols > m_fixedCols) {
        emit dataChanged(index(0, 0), index(m_rows - m_fixedRows - 1, m_cols - m_fixedCols - 1));
    }
    emit fixedCellChanged(-1, -1);
}

QModelIndex DataGridModel::cellIndex(int col, int row) const
{
    // Col 1, row 1 with one fixed of each gives index(0,0); a fixed cell gives a negative row or
    // column and so an invalid index.
    return index(row - m_fixedRows, col - m_fixedCols);
}

int DataGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows - m_fixedRows;
}

int DataGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols - m_fixedCols;
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const
{
    // Display and edit roles return the same stored text.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return cell(colOf(index), rowOf(index));
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    setCell(colOf(index), rowOf(index), value.toString());
    return true;
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The one editable setting applies to every scrolling cell.
    if (m_editable) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

} // namespace lc
