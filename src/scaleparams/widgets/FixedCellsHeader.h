#pragma once

#include <QHeaderView>

namespace lc {

class TDataGrid;

// The grid's fixed row (above the cells) or fixed column (left of them). It keeps them in place
// while the cells scroll, and draws them through the grid's own cell drawing.
class FixedCellsHeader : public QHeaderView {
    Q_OBJECT
public:
    FixedCellsHeader(Qt::Orientation orientation, TDataGrid& grid);

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TDataGrid& m_grid;
};

} // namespace lc
