#pragma once

#include "labeldesigner/model/geometry/PLtypes.h"
#include "labeldesigner/model/geometry/WinColor.h"
#include "shared/core/UserError.h"

#include <QPen>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace lc {

class TPLElement;

// Element corners in the drawing units of every target: hundredths of a millimetre, with the
// label's top-left corner at `offset` millimetres. Each throws lc::RangeError for a corner too
// far out to draw.

QPointF PointIn100(TPLPoint offset, float x, float y);

// The box from (X1, Y1) to (X2, Y2), whichever corner is given first.
QRectF BoxIn100(const TPLElement& element, TPLPoint offset);

// A pen width in drawing units; a negative stored width draws as the thinnest pen.
double PenIn100(float penWidthMm);

// A solid pen `width` drawing units wide. Where that is less than one pixel of the painter's
// device it draws one whole pixel, as a thin pen does on the printer: Qt would fade the colour
// instead, and a 0.1 mm line would all but vanish at the smaller zooms.
QPen SolidPen(const QPainter& painter, TColor color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join);

// Outlines the box with a frame PenWidth wide that lies inside it, so that nothing lands outside
// the box; a pen wider than the box fills it.
void DrawInsideFrame(QPainter& painter, const QRectF& box, TColor color, float penWidthMm);

// Runs `draw`; an element with a corner too far out for the drawing units leaves no mark, and the
// rest of the label is still drawn.
template <typename Draw>
void DrawUnlessOutOfRange(Draw&& draw)
{
    try {
        draw();
    } catch (const RangeError&) {
    }
}

} // namespace lc
