#pragma once

#include "labeldesigner/model/geometry/PLtypes.h"

class QPainter;

namespace lc {
class TPLFrame;
class TPLMeasure;

// The frame round one label, on a painter whose logical unit is 0.01 mm (screen, printer or
// preview page). Origin is the label's top-left corner in millimetres of the painter. The pen
// stays inside each rectangle, so that a wider pen grows toward the middle of the label.
void DrawFrame(QPainter& painter, TPLPoint origin, const TPLFrame& frame, const TPLMeasure& measure);

} // namespace lc
