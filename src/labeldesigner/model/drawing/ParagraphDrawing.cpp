#include "labeldesigner/model/drawing/ParagraphDrawing.h"

#include "labeldesigner/model/data/DataRecord.h"
#include "labeldesigner/model/drawing/DrawingUnits.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/drawing/TextFontSetup.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/geometry/MmUnits.h"
#include "shared/text/Cp1251.h"

#include <QPainter>

#include <cmath>

namespace lc {

namespace {

// Lines start at the reference point's side of the box; a block has no baseline of its own, so a
// baseline reference starts it at the top as a top reference does.
Qt::Alignment blockAlignment(TextReference reference)
{
    Qt::Alignment alignment = reference.Vertical == TextVertical::Bottom ? Qt::AlignBottom : Qt::AlignTop;
    switch (reference.Horizontal) {
    case TextHorizontal::Left: return alignment | Qt::AlignLeft;
    case TextHorizontal::Centre: return alignment | Qt::AlignHCenter;
    case TextHorizontal::Right: return alignment | Qt::AlignRight;
    }
    return alignment | Qt::AlignLeft;
}

// The text turned by the escapement keeps to the box: it turns about the box's centre, and a text
// turned nearer upright than level wraps in the box's height.
void drawTextInBox(QPainter& painter, const WindowsTextSetup& setup, const QRectF& box, const QString& text)
{
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.translate(box.center());
    painter.rotate(-setup.Escapement);
    const double radians = setup.Escapement * M_PI / 180;
    const bool upright = std::fabs(std::sin(radians)) > std::fabs(std::cos(radians));
    const QSizeF size = upright ? box.size().transposed() : box.size();
    const QRectF layout(QPointF(-size.width() / 2, -size.height() / 2), size);
    painter.setFont(setup.Font);
    painter.setPen(setup.Color);
    painter.drawText(layout, int(blockAlignment(setup.Reference)) | Qt::TextWordWrap, text);
    painter.restore();
}

} // namespace

QByteArray DrawnParagraphText(const TPLParagraph& element, const DrawRequest& request)
{
    if (!request.DataMode || element.FromDatabase != 1) {
        return element.Text;
    }
    if (request.Target == dtScreen) {
        return element.DataField;
    }
    if (request.Record != nullptr) {
        if (std::optional<QByteArray> value = request.Record->FieldValue(element.DataField)) {
            return *std::move(value);
        }
    }
    return element.Text;
}

void DrawParagraph(QPainter& painter, const TPLParagraph& element, TPLPoint offset, QByteArrayView text)
{
    const QRectF box = BoxIn100(element, offset);
    const WindowsTextSetup setup = SetupFont(element);
    if (element.Transparent == 0) {
        painter.fillRect(box, toQColor(element.BackColor));
    }
    if (element.ShowFrame == 1) {
        DrawInsideFrame(painter, box, element.FrameColor, element.PenWidth);
    }
    const double inset = PenIn100(element.PenWidth) + 50;
    const QRectF inside = box.adjusted(inset, inset, -inset, -inset);
    if (inside.width() <= 0 || inside.height() <= 0) {
        return;
    }
    drawTextInBox(painter, setup, inside, cp1251::decode(text));
}

} // namespace lc
