#pragma once

#include "labeldesigner/model/geometry/PLtypes.h"

class QPainter;

namespace lc {

class TPLLine;

// The line's picture on any target: a pen stroke in Color, PenWidth wide, between its two ends.
// The painter works in 0.01 mm with the label's top-left corner at `offset` millimetres. Throws
// lc::RangeError for an end too far out to draw.
void DrawLine(QPainter& painter, const TPLLine& line, TPLPoint offset);

} // namespace lc
