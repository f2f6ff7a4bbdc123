#pragma once

#include "scaleparams/widgets/DataGridColumns.h"
#include "scaleparams/widgets/ListSearchText.h"

#include <QColor>
#include <QDate>
#include <QFlags>
#include <QImage>
#include <QPixmap>
#include <QTableView>

#include <cstdint>
#include <functional>
#include <memory>

namespace lc {

class DataGridModel;
class FixedCellsHeader;
class TDataGridInplaceEdit;

enum TGridOption : std::uint32_t {
    goFixedVertLine = 1U << 0,
    goFixedHorzLine = 1U << 1,
    goVertLine = 1U << 2,
    goHorzLine = 1U << 3,
    goRangeSelect = 1U << 4,
    goDrawFocusSelected = 1U << 5,
    goRowSizing = 1U << 6,
    goColSizing = 1U << 7,
    goRowMoving = 1U << 8,
    goColMoving = 1U << 9,
    goEditing = 1U << 10,
    goTabs = 1U << 11,
    goRowSelect = 1U << 12,
    goAlwaysShowEditor = 1U << 13,
    goThumbTracking = 1U << 14,
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)

enum TDataGridOption : std::uint32_t { dgoAppendRow = 1U << 0, dgoInsertRow = 1U << 1, dgoDeleteRow = 1U << 2 };
Q_DECLARE_FLAGS(TDataGridOptions, TDataGridOption)

enum TGridDrawStateFlag : std::uint32_t { gdSelected = 1U << 0, gdFocused = 1U << 1, gdFixed = 1U << 2 };
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)

// The parameter editor's table: a grid of text cells whose columns say how their cells look and how
// typed text is checked (numbers and dates are normalised when the user leaves a cell), with keyboard
// row operations, a tiled background picture and a popup menu per column.
//
// Cells are addressed column first, fixed row and column included, as everywhere in the editors. The
// grid has at most one fixed row and one fixed column; they stay in place while the cells scroll.
class TDataGrid : public QTableView {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;
    using TGetEditEvent = std::function<void(TDataGrid& sender, int col, int row, QString& mask)>;
    using TDrawCellEvent = std::function<void(TDataGrid& sender, int col, int row, QPainter& canvas, const QRect& rect,
                                              TGridDrawState state)>;
    using TSelectCellEvent = std::function<void(TDataGrid& sender, int col, int row, bool& canSelect)>;

    explicit TDataGrid(QWidget* parent = nullptr);
    ~TDataGrid() override;

    // The string grid.
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    int ColCount() const;
    void SetColCount(int value);
    int RowCount() const;
    void SetRowCount(int value);
    int FixedCols() const;
    void SetFixedCols(int value);
    int FixedRows() const;
    void SetFixedRows(int value);
    int Col() const;
    void SetCol(int value);
    int Row() const;
    void SetRow(int value);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int value);
    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int value);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    TGridOptions Options() const { return m_options; }
    void SetOptions(TGridOptions value);
    QColor Color() const { return m_color; }
    void SetColor(const QColor& value);
    QColor FixedColor() const { return m_fixedColor; }
    void SetFixedColor(const QColor& value);
    bool DefaultDrawing() const { return m_defaultDrawing; }
    void SetDefaultDrawing(bool value);

    // What the grid adds.
    TDataGridColumns& Columns() { return *m_columns; }
    const TDataGridColumns& Columns() const { return *m_columns; }
    void SetColumns(const TDataGridColumns& value) { m_columns->Assign(value); }
    TDataGridOptions DataGridOptions() const { return m_dataGridOptions; }
    void SetDataGridOptions(TDataGridOptions value) { m_dataGridOptions = value; }
    std::int32_t RowCountMin() const { return m_rowCountMin; }
    // Below 0 stores 0; a minimum above RowCount raises RowCount to it.
    void SetRowCountMin(std::int32_t value);
    const QImage& BGImage() const { return m_bgImage; }
    void SetBGImage(const QImage& value);
    int SelectedIndex() const { return Col(); }
    void SetSelectedIndex(int value);
    QString Version() const { return QStringLiteral("2.0"); }
    void SetVersion(const QString&) {}

    // Reading an empty cell gives 0; text that is no integer (or none within 32 bits) is a RangeError
    // naming the cell, so that a key number typed as "1.5" is never taken as 0.
    std::int32_t IntCells(int col, int row) const;
    void SetIntCells(int col, int row, std::int32_t value);
    // Likewise for numbers in the grid's locale; writing stores the shortest text of the value.
    double FloatCells(int col, int row) const;
    void SetFloatCells(int col, int row, double value);

    TNotifyEvent BeforeInsert;
    TNotifyEvent BeforeDelete;
    TNotifyEvent OnEditButtonClick;
    TNotifyEvent OnUserChanged; // the sender is the cell editor
    TGetEditEvent OnGetEditMask;
    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;

    // What the grid asks of its surroundings; tests hand in their own.
    std::function<QDate()> Today;
    ListSearchText::Clock SearchClock;
    std::function<void()> Beep;

    bool RowKeyAllowed(int key, Qt::KeyboardModifiers shift) const;
    void AppendRow();
    void InsertRow(int row);
    void RemoveRow(int row);
    std::unique_ptr<TDataGridColumns> CreateColumns();
    void EditButtonClick();
    // The column's edit mask, then OnGetEditMask.
    QString GetEditMask(int col, int row);
    // The column description of grid column col, if it has one.
    TColumn* ColumnAt(int col) const;
    // Whether the user may change cell texts.
    bool CanEditModify() const { return m_options.testFlag(goEditing); }
    // The open cell editor, if any.
    TDataGridInplaceEdit* InplaceEditor() const;

    // The key-down handling of the grid: the row operation a row key allows, then the usual move.
    void KeyDown(QKeyEvent* event);

    // Drawing one cell; the headers and the corner draw the fixed cells through it as well.
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state);

    // The grid lines on the right and bottom pixel of a cell's section, each where the options ask
    // for it (the fixed or the scrolling cells' own option); the window shows through elsewhere.
    void DrawGridLines(QPainter& painter, const QRect& section, bool fixedCell, const QPoint& at);

    // Fills part of the window that no cell covers: the background picture, else the grid's colour.
    // The rectangle is in the painter's coordinates, whose origin lies at `at` in the grid.
    void FillWindowArea(QPainter& painter, const QRect& rect, const QPoint& at);

    // For the columns: ColCount follows them unless the grid is adjusting them itself.
    bool columnsLocked() const { return m_updateLock > 0; }
    void columnChanged(TColumn& column);
    const QPixmap& backgroundTile(bool inverted) const { return inverted ? m_bgInverted : m_bgPixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FixedCellsHeader;
    bool hasBackground() const { return m_bgImage.width() >= 1 && m_bgImage.height() >= 1; }
    void DrawBackground(QPainter& painter, const QRect& rect, TGridDrawState state);
    void drawTiles(QPainter& painter, const QRect& rect, const QPoint& clientOrigin, bool inverted);
    void WriteCellText(QPainter& painter, const QRect& rect, int margin, int top, const QString& text,
                       TAlignment alignment, bool transparent);
    void fillUncoveredArea(QPainter& painter);
    void syncColumnsWithColCount();
    void applyOptions();
    void applyFixedSizes();
    void onSectionMoved(int logicalIndex, int oldVisual, int newVisual);
    void popupColumnMenu(int col, const QPoint& globalPos);
    void reloadEditor();
    bool SelectCell(const QModelIndex& index);

    DataGridModel* m_model;
    FixedCellsHeader* m_topHeader;
    FixedCellsHeader* m_leftHeader;
    std::unique_ptr<TDataGridColumns> m_columns;
    int m_updateLock = 2;
    TGridOptions m_options;
    TDataGridOptions m_dataGridOptions;
    std::int32_t m_rowCountMin = 0;
    QImage m_bgImage;
    QPixmap m_bgPixmap;
    QPixmap m_bgInverted;
    QColor m_color;
    QColor m_fixedColor;
    bool m_defaultDrawing = true;
    int m_defaultRowHeight = 20;
    int m_defaultColWidth = 64;
    int m_fixedColWidth = 64;
    int m_fixedRowHeight = 20;
};

} // namespace lc

Q_DECLARE_OPERATORS_FOR_FLAGS(lc::TGridOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(lc::TDataGridOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(lc::TGridDrawState)
