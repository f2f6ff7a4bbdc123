/*
 * Draws one barcode element with QPainter in hundredths of a millimetre and returns the box it
 * took, which BarCodeScreenBounds turns into control pixels. PaintBarCodePicture moves to the
 * element's origin and lays out the sample only when the data is valid for the type. It then turns
 * the painter and paints the background, the bars and the text. Invalid data, or a layout that
 * throws RangeError, gives the unturned crossed placeholder instead. DrawnSample chooses between
 * the stored sample and a record value.
 */
#include "labeldesigner/model/drawing/BarCodePicture.h"

#include "labeldesigner/model/barcode/BarCodePatterns.h"
#include "labeldesigner/model/data/DataRecord.h"
#include "labeldesigner/model/drawing/BarCodeLayout.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/elements/LabelPixelMap.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/fonts/FontSubstitution.h"
#include "labeldesigner/model/geometry/MmUnits.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace lc {

namespace {

QFont humanReadableFont(const TPLBarCode& element, int cellHeight)
{
    // The cell height and the letter spacing are in painter units, which are 0.01 mm here.
    QFont font = WindowsFont(element.FontName, cellHeight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, element.Spacing);
    return font;
}

void paintTexts(QPainter& painter, const TPLBarCode& element, const BarCodeLayout& layout)
{
    if (layout.Texts.empty()) {
        return;
    }
    painter.setFont(humanReadableFont(element, MmTo100(element.TextHeight)));
    const QFontMetricsF metrics(painter.font());
    painter.setPen(toQColor(element.Color));
    for (const BarCodeText& text : layout.Texts) {
        // The stored text is CP1251 bytes and is decoded only for drawing.
        const QString shown = cp1251::decode(text.Text);
        double x = text.At.x();
        if (text.Centred) {
            // At is the top centre of a centred piece, so the text moves left by half its advance.
            x -= metrics.horizontalAdvance(shown) / 2;
        }
        // drawText places the baseline, so adding the ascent puts the top of the text at At.y.
        painter.drawText(QPointF(x, text.At.y() + metrics.ascent()), shown);
    }
}

BarCodeFootprint paintPlaceholder(QPainter& painter, const TPLBarCode& element)
{
    // Example: Size 15 gives a box 2000 by 1500 units.
    const QSize box(MmTo100(kPlaceholderWidthMm), MmTo100(element.Size));
    const QRectF area(QPointF(0, 0), QSizeF(box));
    painter.fillRect(area, Qt::white);
    painter.setPen(QPen(Qt::red, 0)); // one pixel wide on every target
    painter.drawLine(area.topLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topRight());
    // Rotation 0, so the screen bounds of the placeholder are not turned.
    return BarCodeFootprint{box, 0};
}

} // namespace

QByteArray DrawnSample(const TPLBarCode& element, const DrawRequest& request)
{
    // The stored Sample is used outside data mode, for an unbound element, with no record, or when
    // the field gives no value.
    if (request.DataMode && element.FromDatabase == 1 && request.Record != nullptr) {
        if (std::optional<QByteArray> value = request.Record->FieldValue(element.DataField)) {
            return *std::move(value);
        }
    }
    return element.Sample;
}

BarCodeFootprint PaintBarCodePicture(QPainter& painter, const TPLBarCode& element, TPLPoint offset, QByteArrayView sample)
{
    const QPoint origin(MmTo100(double(offset.X) + element.X1), MmTo100(double(offset.Y) + element.Y1));
    // The save/restore pair keeps this translate and rotate from reaching the next element drawn.
    painter.save();
    painter.translate(origin);
    BarCodeFootprint footprint;
    std::optional<BarCodeLayout> layout;
    // Invalid data never reaches LayOutBarCode, which needs valid data.
    if (IsValidData(element.BarType, sample)) {
        try {
            layout = LayOutBarCode(element, sample);
        } catch (const RangeError&) {
            // Sizes too large for the drawing units: shown as data that cannot be drawn.
        }
    }
    if (!layout) {
        footprint = paintPlaceholder(painter, element);
    } else {
        footprint = BarCodeFootprint{layout->Box, element.Rotation};
        // Turned about the origin; 90 degrees turns the bars up, as the printers turn them.
        painter.rotate(-element.Rotation);
        // The background is filled after the rotation, so it turns with the bars and lies under
        // them.
        if (element.Transparent == 0) {
            painter.fillRect(QRect(QPoint(0, 0), layout->Box), toQColor(element.BackColor));
        }
        const QColor ink = toQColor(element.Color);
        for (const QRect& bar : layout->Bars) {
            painter.fillRect(bar, ink);
        }
        paintTexts(painter, element, *layout);
    }
    painter.restore();
    return footprint;
}

PixelRect BarCodeScreenBounds(const TPLBarCode& element, const BarCodeFootprint& footprint, const LabelPixelMap& lab)
{
    // Only the far corner is turned about the origin. The min/max below keep the rectangle ordered
    // whichever way the corner lands.
    QPoint corner(footprint.Box.width(), footprint.Box.height());
    RotatePoint(corner, QPoint(0, 0), footprint.Rotation);
    const double x1 = element.X1;
    const double y1 = element.Y1;
    const std::int32_t left = lab.MmToPixX(x1);
    const std::int32_t top = lab.MmToPixY(y1);
    // Hundredths go back to millimetres. Unturned, X1 = 10 with a box 2500 wide puts the right
    // edge at 35 mm.
    const std::int32_t right = lab.MmToPixX(x1 + corner.x() / 100.0);
    const std::int32_t bottom = lab.MmToPixY(y1 + corner.y() / 100.0);
    return PixelRect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

} // namespace lc
