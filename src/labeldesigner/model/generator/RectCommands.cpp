/*
 * Writes a rectangle's outline as one printer command, built from its corners in dots and its pen,
 * in the form the sink's language takes.
 */
#include "labeldesigner/model/generator/RectCommands.h"

#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/generator/CommandSink.h"
#include "labeldesigner/model/generator/ElementDots.h"
#include "shared/core/Rounding.h"

#include <algorithm>

namespace lc {

void WriteRectCommands(CommandSink& sink, const TPLRect& rect)
{
    const ElementDots d = DotsOf(rect);
    const double pen = PenMm(rect);
    const std::int32_t t = PenTenths(rect);
    const QByteArray corners = Num(d.X1) + "," + Num(d.Y1) + "," + Num(d.X2) + "," + Num(d.Y2);
    switch (sink.Language()) {
    case PrinterLanguage::Epl:
        // EPL puts the pen value t between the top-left and bottom-right corners, whereas Samsung
        // and TSPL put the thickness last.
        sink.FormLine("X" + Num(d.X1) + "," + Num(d.Y1) + "," + Num(t) + "," + Num(d.X2) + "," +
                      Num(d.Y2));
        break;
    case PrinterLanguage::Samsung:
        sink.FormLine("BD" + corners + ",B," + Num(t));
        break;
    case PrinterLanguage::Tspl:
        // At least one dot, or the default 0.1 mm pen (0.8 dots) prints no frame at all.
        sink.ExecuteLine("BOX " + corners + "," + Num(std::max(1, truncToInt(pen * 8))));
        break;
    case PrinterLanguage::EscPos:
        break;
    }
}

} // namespace lc
