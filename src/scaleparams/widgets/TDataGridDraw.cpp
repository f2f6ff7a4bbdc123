// How TDataGrid draws its cells and its background picture.
#include "scaleparams/widgets/DataGridModel.h"
#include "scaleparams/widgets/DisplayMask.h"
#include "scaleparams/widgets/FixedCellsHeader.h"
#include "scaleparams/widgets/TDataGrid.h"

#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <utility>

namespace lc {

namespace {

int positiveModulo(int a, int b)
{
    const int m = a % b;
    return m < 0 ? m + b : m;
}

} // namespace

// The colours are decided in layers: first the grid's own choice, then the column's, then fixed
// cells are forced back to the fixed colour. After that, either OnDrawCell paints everything, or
// the cell is painted here and OnDrawCell may then paint over it.
void TDataGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state)
{
    // A cell is fixed when either its column or its row lies in the fixed header band; gdFixed is
    // added to state so OnDrawCell also sees it.
    const bool fixedCell = col < FixedCols() || row < FixedRows();
    if (fixedCell) {
        state |= gdFixed;
    }
    // What the grid itself chose for the cell before the column has its say.
    QColor brush = m_color;
    QColor textColor = palette().color(QPalette::Text);
    if (fixedCell) {
        brush = m_fixedColor;
        textColor = palette().color(QPalette::ButtonText);
    } else if (state.testFlag(gdSelected) && (!state.testFlag(gdFocused) || m_options.testFlag(goDrawFocusSelected))) {
        // A selected cell is highlighted unless it is also focused and goDrawFocusSelected is off;
        // in that case it keeps m_color and only the focus frame drawn further down marks it.
        brush = palette().color(QPalette::Highlight);
        textColor = palette().color(QPalette::HighlightedText);
    }

    // 1. and 2.
    QString text = Cells(col, row);
    // Without a TColumn for this index, the text stays unformatted, left-aligned and in the grid's
    // font.
    TAlignment alignment = taLeftJustify;
    QFont font = this->font();
    const bool background = hasBackground();
    if (const TColumn* column = ColumnAt(col)) {
        alignment = column->Alignment();
        font = column->Font();
        // The focused cell keeps the colours the grid gave it, and so do selected cells where a
        // selection spans cells (whole rows, or a range: it would not show otherwise).
        const bool keepGridColours =
            state.testFlag(gdFocused)
            || (state.testFlag(gdSelected) && (m_options.testFlag(goRowSelect) || m_options.testFlag(goRangeSelect)));
        // For example, a selected cell in a single-cell selection that does not have the focus
        // takes the column's colour and the plain Text colour, even though it was given the
        // highlight colours above.
        if (!keepGridColours) {
            brush = column->Color();
            textColor = palette().color(QPalette::Text);
        }
        // The raw cell text is formatted by the column's format and display mask, using the grid's
        // locale and Today().
        text = applyDisplayMask(column->Format(), column->DisplayMask(), text, locale(), Today());
        // 3.
        if (row < FixedRows()) {
            // In header rows, an empty caption leaves the cell's own text in place, but the
            // title's alignment and font are always used.
            if (!column->Title().Caption().isEmpty()) {
                text = column->Title().Caption();
            }
            alignment = column->Title().Alignment();
            font = column->Title().Font();
        }
    }
    // 4.
    if (fixedCell) {
        // The column branch may have replaced the brush with the column's colour, so fixed cells
        // are set back to m_fixedColor here.
        brush = m_fixedColor;
    }
    // 5.
    if (!m_defaultDrawing) {
        // With default drawing off, nothing is painted here and OnDrawCell must draw the whole
        // cell.
        if (OnDrawCell) {
            OnDrawCell(*this, col, row, painter, rect, state);
        }
        return;
    }
    // 6.
    bool transparent = false;
    if (background && !fixedCell) {
        // With a background picture, non-fixed cells show the tiled picture instead of a fill.
        DrawBackground(painter, rect, state);
        transparent = true;
        if (state.testFlag(gdFocused) || state.testFlag(gdSelected)) {
            textColor = palette().color(QPalette::HighlightedText);
        }
    }
    // 7.
    painter.setFont(font);
    painter.setPen(textColor);
    painter.setBrush(brush);
    if (!transparent) {
        painter.fillRect(rect, brush);
    }
    // The text is drawn with a 2-pixel left margin and 2 pixels below the cell's top.
    WriteCellText(painter, rect, 2, 2, text, alignment, transparent);
    // No frame is drawn for fixed cells, or when goDrawFocusSelected or goRowSelect is on, because
    // the highlight already marks the focused cell.
    if (state.testFlag(gdFocused) && !fixedCell && !m_options.testFlag(goDrawFocusSelected)
        && !m_options.testFlag(goRowSelect)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect;
        focus.backgroundColor = brush;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    // 8.
    if (OnDrawCell) {
        // Runs after the default painting, so the handler can draw over the cell.
        OnDrawCell(*this, col, row, painter, rect, state);
    }
}

void TDataGrid::WriteCellText(QPainter& painter, const QRect& rect, int margin, int top, const QString& text,
                              TAlignment alignment, bool)
{
    // Right alignment ignores margin and keeps 3 pixels from the right edge. For a cell with left
    // = 100, width = 80 and text width = 30, right alignment gives 100 + 80 - 30 - 3 = 147 and
    // centring gives 100 + 40 - 15 = 125.
    const QFontMetrics metrics(painter.font());
    const int textWidth = metrics.horizontalAdvance(text);
    int left = rect.left() + margin;
    if (alignment == taRightJustify) {
        left = rect.left() + rect.width() - textWidth - 3;
    } else if (alignment == taCenter) {
        left = rect.left() + rect.width() / 2 - textWidth / 2;
    }
    // The clip is saved and restored so text that overflows this cell cannot spill into the next
    // one, and the narrowed clip does not remain on the painter.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(QPoint(left, rect.top() + top + metrics.ascent()), text);
    painter.restore();
}

void TDataGrid::drawTiles(QPainter& painter, const QRect& rect, const QPoint& clientOrigin, bool inverted)
{
    // The tile offset is measured from the client origin. For example, rect.left = 50, origin x =
    // -10 and a 32-pixel picture give (50 + 10) mod 32 = 28, so neighbouring cells continue the
    // same pattern.
    const QPoint offset(positiveModulo(rect.left() - clientOrigin.x(), m_bgPixmap.width()),
                        positiveModulo(rect.top() - clientOrigin.y(), m_bgPixmap.height()));
    painter.drawTiledPixmap(rect, backgroundTile(inverted), offset);
}

void TDataGrid::DrawBackground(QPainter& painter, const QRect& rect, TGridDrawState state)
{
    if (!hasBackground()) {
        return;
    }
    // Tiles start at the grid's client origin, so that the picture stays put while the cells scroll;
    // a selected cell shows it inverted.
    const QPoint clientOrigin = contentsRect().topLeft() - viewport()->geometry().topLeft();
    drawTiles(painter, rect, clientOrigin, state.testFlag(gdSelected));
}

// Fills area not covered by cells. Tiles are aligned to contentsRect().topLeft() - at; without a
// picture, the area is filled with the grid colour.
void TDataGrid::FillWindowArea(QPainter& painter, const QRect& rect, const QPoint& at)
{
    if (hasBackground()) {
        drawTiles(painter, rect, contentsRect().topLeft() - at, false);
    } else {
        painter.fillRect(rect, m_color);
    }
}

void TDataGrid::DrawGridLines(QPainter& painter, const QRect& section, bool fixedCell, const QPoint& at)
{
    QStyleOption option;
    option.initFrom(this);
    // Fixed cells use the palette's Dark colour; other cells use the grid line colour from the
    // style.
    const QColor lineColour = fixedCell ? palette().color(QPalette::Dark)
                                        : QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const bool vertical = m_options.testFlag(fixedCell ? goFixedVertLine : goVertLine);
    const bool horizontal = m_options.testFlag(fixedCell ? goFixedHorzLine : goHorzLine);
    // Only the section's right and bottom one-pixel edges are drawn; a line that is switched off
    // gets the window background, so that edge still gets painted.
    const QRect right(section.right(), section.top(), 1, section.height());
    const QRect bottom(section.left(), section.bottom(), section.width(), 1);
    for (const auto& [line, shown] : {std::pair{right, vertical}, std::pair{bottom, horizontal}}) {
        if (shown) {
            painter.fillRect(line, lineColour);
        } else {
            FillWindowArea(painter, line, at);
        }
    }
}

void TDataGrid::fillUncoveredArea(QPainter& painter)
{
    const int cols = m_model->columnCount();
    const int rows = m_model->rowCount();
    // right and bottom are where the last column and last row end in viewport coordinates, or 0
    // when there are none.
    const int right = cols > 0 ? columnViewportPosition(cols - 1) + columnWidth(cols - 1) : 0;
    const int bottom = rows > 0 ? rowViewportPosition(rows - 1) + rowHeight(rows - 1) : 0;
    const int width = viewport()->width();
    const int height = viewport()->height();
    // For a 400x300 viewport with cells ending at x = 250 and y = 200, this fills (250, 0, 150,
    // 200) to the right and (0, 200, 400, 100) below. With no rows, the right strip has zero
    // height and the bottom strip covers the whole viewport.
    if (width > right) {
        DrawBackground(painter, QRect(right, 0, width - right, std::min(bottom, height)), {});
    }
    if (bottom < height) {
        DrawBackground(painter, QRect(0, bottom, width, height - bottom), {});
    }
}

void TDataGrid::paintEvent(QPaintEvent* event)
{
    // The base view paints the cells first; the area beyond them is tiled only when a picture
    // exists, and only inside the region being repainted.
    QTableView::paintEvent(event);
    if (hasBackground()) {
        QPainter painter(viewport());
        painter.setClipRegion(event->region());
        fillUncoveredArea(painter);
    }
}

} // namespace lc
