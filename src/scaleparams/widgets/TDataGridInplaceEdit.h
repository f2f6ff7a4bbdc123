#pragma once

#include "scaleparams/widgets/EditMask.h"

#include <QLineEdit>
#include <QPointer>

namespace lc {

class TColumn;
class TDataGrid;
class TPopupListbox;

enum class TEditStyle : quint8 { esSimple, esEllipsis, esPickList };

// The cell editor of TDataGrid. It checks the cell by its column's format when the user leaves it,
// offers the column's pick list as a drop-down and its ellipsis button, and hands row keys to the
// grid.
class TDataGridInplaceEdit : public QLineEdit {
    Q_OBJECT
public:
    TDataGridInplaceEdit(TDataGrid& grid, QWidget* parent);

    // Loads the editor for a cell: button kind, read-only state, mask, text, maximum length.
    void UpdateContents(int col, int row);
    // Normalises the modified text by the column's format and writes it into the cell; text that
    // does not convert beeps and brings back the text from before the edit.
    void CommitCell();
    void DropDown();
    void CloseUp(bool accept);

    // Runs before the delegate sees a key; true when the key was consumed here.
    bool KeyDown(QKeyEvent* event);

    const QString& OldText() const { return m_oldText; }
    TEditStyle EditStyle() const { return m_editStyle; }
    bool ListVisible() const { return m_listVisible; }
    TPopupListbox* PickList() const { return m_pickList; }
    int ButtonWidth() const { return m_buttonWidth; }
    QRect ButtonRect() const;
    int col() const { return m_col; }
    int row() const { return m_row; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TColumn* column() const;
    void setCellText(const QString& text);
    QString cellText() const;
    bool pickFirstItemStartingWith(QChar typed);
    void buttonPressed();
    void stopTracking();
    void paintButton(QPainter& painter);

    TDataGrid& m_grid;
    int m_col = 0;
    int m_row = 0;
    int m_buttonWidth;
    TPopupListbox* m_pickList = nullptr;
    bool m_activeList = false;
    TEditStyle m_editStyle = TEditStyle::esSimple;
    bool m_listVisible = false;
    bool m_tracking = false;
    bool m_pressed = false;
    QString m_oldText;
    CellInputMask m_mask;
};

} // namespace lc
