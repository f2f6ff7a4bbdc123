#pragma once

#include "labeldesigner/model/geometry/PLtypes.h"

class QPainter;

namespace lc {

class TPLRect;

// The rectangle's picture on any target: filled with BackColor unless Transparent, outlined in
// Color with a PenWidth wide frame drawn inside the box, so that nothing lands outside
// (X1, Y1)..(X2, Y2). The painter works in 0.01 mm with the label's top-left corner at `offset`
// millimetres. Throws lc::RangeError for a corner too far out to draw.
void DrawRect(QPainter& painter, const TPLRect& rect, TPLPoint offset);

} // namespace lc
