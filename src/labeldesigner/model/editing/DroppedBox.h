#pragma once

#include "labeldesigner/model/geometry/PLRect.h"

namespace lc {

class LabelGeometry;
class TPLElement;

// Moves (and, for a box with side handles, resizes) an element to the box the mouse left it in.
// `from` is the element's screen box when the drag began, `to` the box at release, normalised;
// both in control pixels. Corners are taken in millimetres snapped to the grid when snapping is on.
//  - Boxes with side handles (rectangles, images, paragraphs) take the box's corners as they are,
//    whatever rotation they store.
//  - A barcode turns about (X1, Y1), so (X1, Y1) goes to the corner of the box its rotation puts
//    it at: the top-left at 0, the bottom-left at 90, the bottom-right at 180, the top-right at 270.
//  - Texts, fields and symbols, whose boxes stay upright, put (X1, Y1) at the top-left corner.
//  - A line moves both of its ends by the snapped distance the box moved.
// Whatever is moved keeps its size: (X2, Y2) follows (X1, Y1).
void PlaceInDroppedBox(TPLElement& element, const PixelRect& from, const PixelRect& to, bool resize,
                       const LabelGeometry& geometry);

} // namespace lc
