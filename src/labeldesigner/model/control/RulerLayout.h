#pragma once

#include "labeldesigner/model/geometry/PLRect.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

namespace lc {

class LabelGeometry;

// One tick of a ruler. Along the ruler, Position counts from the start of the ruler's own
// bitmap, which begins 24 pixels into the control (below the corner square). Across it, the tick
// runs from the bottom row (Start) up to, not including, End.
struct RulerTick {
    std::int32_t Position = 0;
    std::int32_t Start = 19;
    std::int32_t End = 16;
    QString Number; // the millimetre value at a whole centimetre, empty elsewhere

    friend bool operator==(const RulerTick&, const RulerTick&) = default;
};

// Rows across a ruler (columns on the vertical one).
inline constexpr int kRulerNumberRow = 2;
inline constexpr int kRulerBorderGrayRow = 22;
inline constexpr int kRulerBorderBlackRow = 23;
// Across the ruler a marker bitmap starts at this row; it is 9 pixels square.
inline constexpr int kMarkerRow = 10;
inline constexpr int kMarkerSize = 9;

// The ticks of a ruler whose start shows `origin` centimetres at `scale` pixels per centimetre,
// for a control `controlLength` pixels long. Ticks begin one centimetre before the origin, so
// that a number cut by the ruler's start is still drawn.
std::vector<RulerTick> RulerTicks(float origin, float scale, int controlLength);

// Top-left corner, in ruler bitmap coordinates, of the marker of the vertical alignment line on
// the horizontal ruler, and of the horizontal line's marker on the vertical ruler; each is centred
// on its line.
QPoint HorizontalMarkerPos(const LabelGeometry& geometry, float alignLeft);
QPoint VerticalMarkerPos(const LabelGeometry& geometry, float alignTop);

// Where a click grabs a marker, in control pixels.
PixelRect HorizontalMarkerHitRect(const LabelGeometry& geometry, float alignLeft);
PixelRect VerticalMarkerHitRect(const LabelGeometry& geometry, float alignTop);

} // namespace lc
