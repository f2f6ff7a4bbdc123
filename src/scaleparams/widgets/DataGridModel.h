#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

namespace lc {

// The cell texts of a TDataGrid, addressed like the grid (column first, fixed rows and columns
// included). The view sees only the scrolling cells; the fixed row and column are drawn by the
// grid's headers from the same texts.
class DataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataGridModel(QObject* parent = nullptr);

    int ColCount() const { return m_cols; }
    int RowCount() const { return m_rows; }
    int FixedCols() const { return m_fixedCols; }
    int FixedRows() const { return m_fixedRows; }

    void setColCount(int cols);
    void setRowCount(int rows);
    void setFixed(int fixedCols, int fixedRows);

    // Out-of-range cells read empty and ignore writes, like a grid cell past its size.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    // Moves column `from` to position `to`, the columns between shifting over.
    void moveColumn(int from, int to);

    QModelIndex cellIndex(int col, int row) const;
    int colOf(const QModelIndex& index) const { return index.column() + m_fixedCols; }
    int rowOf(const QModelIndex& index) const { return index.row() + m_fixedRows; }

    void setEditable(bool editable) { m_editable = editable; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void fixedCellChanged(int col, int row);

private:
    void announceCell(int col, int row);

    int m_cols = 5;
    int m_rows = 5;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    QList<QStringList> m_cells; // [row][col], each row m_cols long
    bool m_editable = true;
};

} // namespace lc
