#pragma once

// The strokes of the printer-font preview as plain lines, for benchmarks that draw them with a bare
// QPainter beside the preview.
#include "labeldesigner/model/hershey/HersheyGlyphs.h"
#include "labeldesigner/model/hershey/HersheyPrint.h"
#include "shared/core/Rounding.h"

#include <QByteArrayView>
#include <QLine>

#include <vector>

namespace lc::bench {

// The lines MyPrint draws for the text in the upright picture, in dots: cells every cell width
// rounded down to even, each glyph scaled to the whole cell.
inline std::vector<QLine> HersheyStrokes(QByteArrayView text, HersheyTable table, HersheyCell cell)
{
    std::vector<QLine> lines;
    if (table == HersheyTable::None) {
        return lines;
    }
    const HersheyGlyphs& glyphs = HersheyGlyphs::Shared();
    const int step = cell.Width & ~1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int cx = static_cast<int>(i) * step + step / 2;
        const int cy = cell.Height / 2;
        bool penDown = false;
        QPoint last;
        for (const HersheyPoint p : glyphs.Points(glyphs.IndexFor(table, static_cast<unsigned char>(text[i])))) {
            if (p.X == kPenUp) {
                penDown = false;
                continue;
            }
            const QPoint point(cx + roundHalfEven(cell.Width * p.X / 32.0), cy + roundHalfEven(cell.Height * p.Y / 32.0));
            if (penDown) {
                lines.emplace_back(last, point);
            }
            last = point;
            penDown = true;
        }
    }
    return lines;
}

} // namespace lc::bench
