/*
 * Paints an image element stretched into its box, or a crossed grey box when it holds no picture.
 */
#include "labeldesigner/model/drawing/ImageDrawing.h"

#include "labeldesigner/model/drawing/DrawingUnits.h"
#include "labeldesigner/model/elements/TPLImage.h"

#include <QPainter>

namespace lc {

void DrawImage(QPainter& painter, const TPLImage& image, TPLPoint offset)
{
    // The box is normalized, so swapped corners still give a positive size. drawImage stretches
    // the picture to fill it, whatever the picture's proportions.
    const QRectF box = BoxIn100(image, offset);
    if (!image.Picture.isNull()) {
        painter.drawImage(box, image.Picture);
        return;
    }
    painter.save();
    QPen pen(Qt::darkGray, 0); // one pixel at every zoom
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    painter.restore();
}

} // namespace lc
