#pragma once

#include "labeldesigner/model/geometry/PLtypes.h"

class QPainter;

namespace lc {

class TPLImage;

// The image's picture on any target, stretched into (X1, Y1)..(X2, Y2). An image whose picture
// could not be read shows its box crossed, so that it can still be found, moved and given another
// file. The painter works in 0.01 mm with the label's top-left corner at `offset` millimetres.
// Throws lc::RangeError for a corner too far out to draw.
void DrawImage(QPainter& painter, const TPLImage& image, TPLPoint offset);

} // namespace lc
