/*
 * Decides whether a symbol element appears on a page, draws it as one cp1251 character at its
 * corner, and maps the size that drawing reports into control pixels. DrawSymbol's returned extent
 * is what SymbolScreenBounds takes, so the screen painter calls them in that order.
 */
#include "labeldesigner/model/drawing/SymbolDrawing.h"

#include "labeldesigner/model/data/DataRecord.h"
#include "labeldesigner/model/drawing/DrawingUnits.h"
#include "labeldesigner/model/drawing/TextFontSetup.h"
#include "labeldesigner/model/elements/LabelPixelMap.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/geometry/MmUnits.h"
#include "shared/core/Rounding.h"
#include "shared/text/Cp1251.h"

#include <QFontMetricsF>
#include <QPainter>

namespace lc {

bool SymbolPrinted(const TPLSymbol& symbol, const DrawRequest& request)
{
    if (symbol.FromDatabase != 1) {
        return true;
    }
    // A bound symbol needs a record to read; without data mode or a record it is hidden.
    if (!request.DataMode || request.Record == nullptr) {
        return false;
    }
    const std::optional<QByteArray> value = request.Record->FieldValue(symbol.DataField);
    return value && ReadsAsTrue(*value);
}

QSizeF DrawSymbol(QPainter& painter, const TPLSymbol& symbol, TPLPoint offset)
{
    const QPointF corner = PointIn100(offset, symbol.X1, symbol.Y1);
    WindowsTextSetup setup = SetupElementFont(symbol);
    setup.Font.setBold(symbol.SymbolBold == 1);
    const QString character(cp1251::decodeByte(symbol.SymbolChar));
    const QFontMetricsF metrics(setup.Font);
    // The cell is as high as the font was asked to be, as Windows measures it.
    const QSizeF extent(metrics.horizontalAdvance(character), MmTo100(symbol.Size));

    painter.save();
    // Translated before rotating, so the character turns about its own top-left corner rather than
    // the label's.
    painter.translate(corner);
    painter.rotate(-setup.Escapement);
    if (setup.Background) {
        painter.fillRect(QRectF(QPointF(0, 0), extent), *setup.Background);
    }
    painter.setFont(setup.Font);
    painter.setPen(setup.Color);
    // Drawn one ascent below the corner, since drawText puts the baseline at the given point.
    painter.drawText(QPointF(0, metrics.ascent()), character);
    painter.restore();
    return extent;
}

PixelRect SymbolScreenBounds(const TPLSymbol& symbol, QSizeF extent, const LabelPixelMap& lab)
{
    const std::int32_t left = lab.MmToPixX(symbol.X1);
    const std::int32_t top = lab.MmToPixY(symbol.Y1);
    // Taken as a difference so the label's pixel origin cancels and only the length is mapped. The
    // extent is in 0.01 mm, so 500 becomes 5 mm.
    const std::int32_t width = lab.MmToPixX(extent.width() / 100) - lab.MmToPixX(0);
    const std::int32_t height = lab.MmToPixY(extent.height() / 100) - lab.MmToPixY(0);
    return PixelRect{left, top, truncToInt(double(left) + width), truncToInt(double(top) + height)};
}

} // namespace lc
