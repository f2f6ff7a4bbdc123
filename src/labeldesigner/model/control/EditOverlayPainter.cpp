/*
 * Turns an EditOverlay into a list of figures, each an outlined rectangle, a line or a closed
 * polygon with an ink. The same list serves both to draw the overlay and to compute the region it
 * covers, so the repainted area always matches what is drawn. Inverted figures are drawn with XOR,
 * so drawing the same figure twice brings back the pixels under it.
 */
#include "labeldesigner/model/control/EditOverlayPainter.h"

#include "labeldesigner/model/drawing/PaintColor.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <optional>

#include <vector>

namespace lc {

namespace {

// Picks each figure's colour and composition mode in PaintEditOverlay; only Invert draws with XOR.
enum class Ink : std::uint8_t { Selection, Invert, Band, Tick, Mark };

// One figure of the overlay: an outlined rectangle (exclusive right and bottom edges), a line or a
// closed polygon.
struct Figure {
    Ink ink = Ink::Selection;
    // When set, the figure is this rectangle and points is ignored; otherwise points is drawn as a
    // polygon if closed, else as a polyline.
    std::optional<PixelRect> outline;
    QPolygon points;
    bool closed = false;
};

// A line shows its two end handles, a box with handles its four side handles followed by the box,
// and a plain box only the box. None and AlignmentDrag show nothing of the element.
std::vector<PixelRect> selectionOutlines(const TPLSelection& selection)
{
    switch (selection.State) {
    case TPLSelectionState::Line: return {selection.LineHandles.begin(), selection.LineHandles.end()};
    case TPLSelectionState::BoxWithHandles: {
        std::vector<PixelRect> outlines(selection.SideHandles.begin(), selection.SideHandles.end());
        outlines.push_back(selection.Box);
        return outlines;
    }
    case TPLSelectionState::Box: return {selection.Box};
    case TPLSelectionState::None:
    case TPLSelectionState::AlignmentDrag: break;
    }
    return {};
}

Figure line(Ink ink, QPoint from, QPoint to)
{
    return Figure{ink, std::nullopt, QPolygon({from, to}), false};
}

std::vector<Figure> figuresOf(const EditOverlay& overlay, QSize control)
{
    std::vector<Figure> figures;
    // While moving or resizing, the selection outlines are inverted instead of drawn in the
    // selection colour.
    const Ink selectionInk = overlay.SelectionMoving ? Ink::Invert : Ink::Selection;
    for (const PixelRect& r : selectionOutlines(overlay.Selection)) {
        figures.push_back(Figure{selectionInk, r, {}, false});
    }
    if (overlay.MovingLine) {
        figures.push_back(line(Ink::Invert, (*overlay.MovingLine)[0], (*overlay.MovingLine)[1]));
    }
    const QPoint& start = overlay.BandStart;
    const QPoint& end = overlay.BandEnd;
    switch (overlay.Band) {
    case BandShape::None: break;
    // A vertical band keeps the start's x and takes only the end's y, so it stays a straight line
    // wherever the mouse drifts sideways; the horizontal band does the same with the axes swapped.
    case BandShape::VerticalLine: figures.push_back(line(Ink::Band, start, QPoint(start.x(), end.y()))); break;
    case BandShape::HorizontalLine: figures.push_back(line(Ink::Band, start, QPoint(end.x(), start.y()))); break;
    case BandShape::Rect:
        // Normalised, so a band dragged up or to the left still has Left <= Right and Top <=
        // Bottom.
        figures.push_back(Figure{Ink::Band, NormRectNoMinimum(start, end), {}, false});
        break;
    }
    const QPoint& m = overlay.MarkerPoint;
    // Marker 8 is a downward triangle on the top ruler with a guide from row 4 to the control's
    // bottom: for m.x() = 100 the triangle is (96,10), (100,19), (104,10). Marker 9 mirrors this
    // on the left ruler.
    if (overlay.MarkerHandle == 8) {
        figures.push_back(Figure{Ink::Tick, std::nullopt, QPolygon({QPoint(m.x() - 4, 10), QPoint(m.x(), 19), QPoint(m.x() + 4, 10)}), true});
        figures.push_back(line(Ink::Tick, QPoint(m.x(), 4), QPoint(m.x(), control.height())));
    } else if (overlay.MarkerHandle == 9) {
        figures.push_back(Figure{Ink::Tick, std::nullopt, QPolygon({QPoint(10, m.y() - 4), QPoint(19, m.y()), QPoint(10, m.y() + 4)}), true});
        figures.push_back(line(Ink::Tick, QPoint(4, m.y()), QPoint(control.width(), m.y())));
    }
    if (overlay.RulerMark) {
        const QPoint& p = *overlay.RulerMark;
        // Short lines from 6 to 20 pixels across each ruler, at the mouse's x on the top ruler and
        // its y on the left one.
        figures.push_back(line(Ink::Mark, QPoint(p.x(), 6), QPoint(p.x(), 20)));
        figures.push_back(line(Ink::Mark, QPoint(6, p.y()), QPoint(20, p.y())));
    }
    return figures;
}

QRect figureRect(const Figure& figure)
{
    // One pixel round every figure, so the repaint covers its last row and column too.
    const QRect r = figure.outline ? figure.outline->toQRect() : figure.points.boundingRect();
    // Normalised first, so a line drawn right to left or bottom up still yields a positive
    // rectangle before the one-pixel margin is added.
    return r.normalized().adjusted(-1, -1, 1, 1);
}

} // namespace

PixelRect NormRectNoMinimum(QPoint a, QPoint b)
{
    // Equal corners give an empty rectangle, e.g. (5,5) and (5,5) give Left = Right = 5 and Top =
    // Bottom = 5.
    return PixelRect{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

void PaintEditOverlay(QPainter& painter, const EditOverlay& overlay, const OverlayColors& colors, QSize control)
{
    const std::vector<Figure> figures = figuresOf(overlay, control);
    if (figures.empty()) {
        return;
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const Figure& figure : figures) {
        // The selection colour is the default and is kept for Ink::Selection.
        QColor color = toQColor(colors.Selection);
        switch (figure.ink) {
        case Ink::Selection: break;
        case Ink::Invert: color = Qt::white; break;
        case Ink::Band: color = Qt::red; break;
        case Ink::Tick: color = toQColor(colors.Tick); break;
        case Ink::Mark: color = toQColor(colors.Mark); break;
        }
        // XOR for inverted figures only; every other figure paints normally over the image.
        painter.setCompositionMode(figure.ink == Ink::Invert ? QPainter::RasterOp_SourceXorDestination
                                                             : QPainter::CompositionMode_SourceOver);
        // Width 0 is a cosmetic pen: one pixel wide whatever transform the painter holds.
        painter.setPen(QPen(color, 0));
        if (figure.outline) {
            const PixelRect& r = *figure.outline;
            // The outline covers Left..Right-1 and Top..Bottom-1, as a window rectangle does.
            painter.drawRect(QRect(r.Left, r.Top, int(r.Width()) - 1, int(r.Height()) - 1));
        } else if (figure.closed) {
            painter.drawPolygon(figure.points);
        } else {
            painter.drawPolyline(figure.points);
        }
    }
    // Hands the painter back with its own pen, brush and composition mode.
    painter.restore();
}

QRegion EditOverlayRegion(const EditOverlay& overlay, QSize control)
{
    QRegion region;
    for (const Figure& figure : figuresOf(overlay, control)) {
        // Each figure's rectangle widened by one pixel, joined into one region.
        region += figureRect(figure);
    }
    return region;
}

} // namespace lc
