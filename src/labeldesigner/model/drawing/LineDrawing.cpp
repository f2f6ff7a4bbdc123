/*
 * Draws a line element as one stroke between its ends, both moved by the label offset into the
 * painter's 0.01 mm units.
 */
#include "labeldesigner/model/drawing/LineDrawing.h"

#include "labeldesigner/model/drawing/DrawingUnits.h"
#include "labeldesigner/model/elements/TPLLine.h"

#include <QPainter>

namespace lc {

void DrawLine(QPainter& painter, const TPLLine& line, TPLPoint offset)
{
    const QPointF from = PointIn100(offset, line.X1, line.Y1);
    const QPointF to = PointIn100(offset, line.X2, line.Y2);
    // Restored below so this pen is not left set for the next element.
    painter.save();
    painter.setPen(SolidPen(painter, line.Color, PenIn100(line.PenWidth), Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(from, to);
    painter.restore();
}

} // namespace lc
