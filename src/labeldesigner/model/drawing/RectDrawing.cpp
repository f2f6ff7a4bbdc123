/*
 * Fills a rectangle element's box unless it is transparent, then frames it inside the box, all in
 * the painter's 0.01 mm units.
 */
#include "labeldesigner/model/drawing/RectDrawing.h"

#include "labeldesigner/model/drawing/DrawingUnits.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/elements/TPLRect.h"

#include <QPainter>

namespace lc {

void DrawRect(QPainter& painter, const TPLRect& rect, TPLPoint offset)
{
    const QRectF box = BoxIn100(rect, offset);
    // Any Transparent value other than 1 fills.
    if (rect.Transparent != 1) {
        painter.fillRect(box, toQColor(rect.BackColor));
    }
    DrawInsideFrame(painter, box, rect.Color, rect.PenWidth);
}

} // namespace lc
