/*
 * Converts element millimetres into the hundredths of a millimetre that every painter uses, and
 * builds pens that stay visible at any zoom. DrawInsideFrame combines both to outline a box from
 * inside.
 */
#include "labeldesigner/model/drawing/DrawingUnits.h"

#include "labeldesigner/model/elements/TPLElement.h"
#include "labeldesigner/model/geometry/MmUnits.h"

#include "labeldesigner/model/drawing/PaintColor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lc {

QPointF PointIn100(TPLPoint offset, float x, float y)
{
    // The offset and the coordinate are added in double before the conversion.
    return QPointF(MmTo100(double(offset.X) + x), MmTo100(double(offset.Y) + y));
}

QRectF BoxIn100(const TPLElement& element, TPLPoint offset)
{
    return QRectF(PointIn100(offset, element.X1, element.Y1), PointIn100(offset, element.X2, element.Y2)).normalized();
}

double PenIn100(float penWidthMm)
{
    // A negative width clamps to 0, which SolidPen draws as one device pixel.
    return std::max(0, MmTo100(penWidthMm));
}

QPen SolidPen(const QPainter& painter, TColor color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    // For a uniform scale, the square root of the determinant is device pixels per unit. At 300
    // dpi this is about 0.118, so a 10-unit (0.1 mm) pen stays 10 units and a 5-unit pen becomes
    // one pixel.
    const double pixelsPerUnit = std::sqrt(std::fabs(painter.deviceTransform().determinant()));
    const double drawnWidth = width * pixelsPerUnit < 1.0 ? 0.0 : width; // 0: one device pixel
    return QPen(toQColor(color), drawnWidth, Qt::SolidLine, cap, join);
}

void DrawInsideFrame(QPainter& painter, const QRectF& box, TColor color, float penWidthMm)
{
    // The frame's middle runs half a pen in from each edge.
    const double pen = std::min({PenIn100(penWidthMm), box.width(), box.height()});
    painter.save();
    painter.setPen(SolidPen(painter, color, pen, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
    painter.restore();
}

} // namespace lc
