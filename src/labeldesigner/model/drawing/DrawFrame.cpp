#include "labeldesigner/model/drawing/DrawFrame.h"

#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/geometry/MmUnits.h"
#include "labeldesigner/model/settings/TPLFrame.h"
#include "labeldesigner/model/settings/TPLMeasure.h"
#include "shared/core/UserError.h"

#include <QPainter>

namespace lc {

namespace {

void insideFrameRect(QPainter& painter, TPLPoint origin, float inset, float width, float height, const TPLFrame& frame)
{
    const double left = MmTo100(origin.X + inset);
    const double top = MmTo100(origin.Y + inset);
    const double right = MmTo100(origin.X + width - inset);
    const double bottom = MmTo100(origin.Y + height - inset);
    const double pen = MmTo100(frame.PenWidth());
    const QColor color = toQColor(frame.Color());

    if (pen <= 0) {
        // A pen of no width is one device pixel wide, whatever the scale.
        painter.setPen(QPen(color, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(left, top, right - left, bottom - top));
        return;
    }
    if (right - left <= pen || bottom - top <= pen) {
        // The pen is wider than what it surrounds: all of it is pen.
        painter.fillRect(QRectF(left, top, right - left, bottom - top), color);
        return;
    }
    QPen framePen(color, pen);
    framePen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(framePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(left + pen / 2, top + pen / 2, right - left - pen, bottom - top - pen));
}

} // namespace

void DrawFrame(QPainter& painter, TPLPoint origin, const TPLFrame& frame, const TPLMeasure& measure)
{
    if (frame.Style() == maNot) {
        return;
    }
    painter.save();
    try {
        insideFrameRect(painter, origin, frame.Dist1(), measure.Width(), measure.Height(), frame);
        if (frame.Style() == maDoble) {
            insideFrameRect(painter, origin, frame.Dist1() + frame.Dist2(), measure.Width(), measure.Height(), frame);
        }
    } catch (const lc::RangeError&) {
        // Distances or a pen width too large for 0.01 mm units (only a damaged label holds them):
        // the frame has no place, and the rest of the label is still drawn.
    }
    painter.restore();
}

} // namespace lc
