#include "labeldesigner/model/elements/RectDrawing.h"

#include "labeldesigner/model/control/PaintColor.h"
#include "labeldesigner/model/elements/DrawingUnits.h"
#include "labeldesigner/model/elements/TPLRect.h"

#include <QPainter>

#include <algorithm>

namespace lc {

void DrawRect(QPainter& painter, const TPLRect& rect, TPLPoint offset)
{
    const QRectF box = BoxIn100(rect, offset);
    painter.save();
    if (rect.Transparent != 1) {
        painter.fillRect(box, toQColor(rect.BackColor));
    }
    // The frame lies inside the box: its middle runs half a pen in from each edge. A pen wider
    // than the box fills it.
    const double pen = std::min({PenIn100(rect.PenWidth), box.width(), box.height()});
    painter.setPen(SolidPen(painter, rect.Color, pen, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
    painter.restore();
}

} // namespace lc
