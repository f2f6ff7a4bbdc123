#include "labeldesigner/model/generator/LineCommands.h"

#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/generator/CommandSink.h"
#include "labeldesigner/model/generator/ElementDots.h"
#include "shared/core/Rounding.h"

#include <algorithm>

namespace lc {
namespace {

QByteArray eplName(TColor color)
{
    if (color == kInverseLineColor) {
        return "LE";
    }
    return color == clWhite ? "LW" : "LO";
}

// EPL takes the lengths as unsigned 16-bit numbers.
QByteArray u16(std::int32_t value)
{
    return Num(static_cast<std::uint16_t>(value));
}

} // namespace

void WriteLineCommands(CommandSink& sink, const TPLLine& line)
{
    const ElementDots d = DotsOf(line);
    const double pen = PenMm(line);
    const std::int32_t t = PenTenths(line);
    switch (sink.Language()) {
    case PrinterLanguage::Epl:
        // A line along one axis takes the pen thickness across it.
        sink.FormLine(eplName(line.Color) + Num(d.X1) + "," + Num(d.Y1) + "," + u16(d.Width == 0 ? t : d.Width) + "," +
                      u16(d.Height == 0 ? t : d.Height));
        break;
    case PrinterLanguage::Samsung: {
        // BD draws a box: a vertical or horizontal line is one pen thick; any other line keeps
        // the lengths in place of the far corner, as the printers have always been sent.
        std::int64_t a = d.Width;
        std::int64_t b = d.Height;
        if (d.Width == 0) {
            a = std::int64_t(d.X1) + t;
            b = d.Y2;
        } else if (d.Height == 0) {
            a = d.X2;
            b = std::int64_t(d.Y1) + t;
        }
        sink.FormLine("BD" + Num(d.X1) + "," + Num(d.Y1) + "," + Num(a) + "," + Num(b));
        break;
    }
    case PrinterLanguage::Tspl: {
        // A bar is at least one dot each way: the default 0.1 mm pen is 0.8 dots, which would
        // print nothing. A vertical line takes the pen thickness as its width.
        const std::int32_t thickness = std::max(1, truncToInt(pen * 8));
        const std::int32_t width = d.Width == 0 ? thickness : d.Width;
        const std::int32_t height = std::max(1, truncToInt(d.HeightMm * 8 + pen * 8));
        sink.ExecuteLine("BAR " + Num(d.X1) + "," + Num(d.Y1) + "," + Num(width) + "," + Num(height));
        break;
    }
    case PrinterLanguage::EscPos:
        break;
    }
}

} // namespace lc
