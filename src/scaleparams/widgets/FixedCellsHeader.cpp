/*
 * Draws the grid's fixed row or column in a header view, delegating to the grid. paintEvent first
 * fills the viewport with the grid's window background, then paints each visible section that
 * meets the dirty rectangle through paintSection. paintSection maps the header's logical index to
 * a grid cell, offset by the fixed counts, and calls the grid's cell and line drawing. A
 * right-click on a section opens the grid's column menu.
 */
#include "scaleparams/widgets/FixedCellsHeader.h"

#include "scaleparams/widgets/TDataGrid.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace lc {

FixedCellsHeader::FixedCellsHeader(Qt::Orientation orientation, TDataGrid& grid)
    : QHeaderView(orientation, &grid)
    , m_grid(grid)
{
    // The header neither reacts to clicks nor highlights, and sections may shrink to one pixel.
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
}

void FixedCellsHeader::paintEvent(QPaintEvent* event)
{
    // Past the last cell the grid's window shows, not a header: its colour, or its picture.
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    const QRect area = viewport()->rect();
    // The viewport's offset within the grid lets the window's picture line up with the rest of the
    // grid.
    m_grid.FillWindowArea(painter, area, viewport()->mapTo(&m_grid, QPoint(0, 0)));
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        // Hidden sections take no space and are not painted.
        if (isSectionHidden(logical)) {
            continue;
        }
        const int start = sectionViewportPosition(logical);
        const QRect section = orientation() == Qt::Horizontal ? QRect(start, 0, sectionSize(logical), area.height())
                                                              : QRect(0, start, area.width(), sectionSize(logical));
        if (section.intersects(event->rect())) {
            paintSection(&painter, section, logical);
        }
    }
}

void FixedCellsHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const bool top = orientation() == Qt::Horizontal;
    // Header sections count only scrolling cells, so the grid's fixed columns or rows are added;
    // the left header always draws column 0.
    const int col = top ? logicalIndex + m_grid.FixedCols() : 0;
    const int row = top ? 0 : logicalIndex + m_grid.FixedRows();
    // The cell leaves its right and bottom pixel to the grid lines, as the scrolling cells do.
    const QRect cell = rect.adjusted(0, 0, -1, -1);
    // Saving and restoring keeps DrawCell's painter changes out of the grid-line drawing.
    painter->save();
    m_grid.DrawCell(*painter, col, row, cell, gdFixed);
    painter->restore();
    m_grid.DrawGridLines(*painter, rect, true, viewport()->mapTo(&m_grid, QPoint(0, 0)));
}

void FixedCellsHeader::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        const int section = logicalIndexAt(event->position().toPoint());
        if (section >= 0) {
            // A click on the left header opens the menu for column 0.
            const int col = orientation() == Qt::Horizontal ? section + m_grid.FixedCols() : 0;
            m_grid.popupColumnMenu(col, event->globalPosition().toPoint());
            event->accept();
            return;
        }
    }
    // Other buttons, and clicks outside any section, get the default handling.
    QHeaderView::mouseReleaseEvent(event);
}

} // namespace lc
