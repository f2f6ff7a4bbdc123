/*
 * Turns the pixel box a drag ended with back into an element's millimetre coordinates. Boxes with
 * side handles are resized to the box, and lines move by the snapped distance the box moved. Every
 * other element moves so that (X1, Y1) lands on the box corner chosen by turningCorner.
 */
#include "labeldesigner/model/editing/DroppedBox.h"

#include "labeldesigner/model/control/LabelGeometry.h"
#include "labeldesigner/model/elements/TPLElement.h"

namespace lc {

namespace {

QPoint turningCorner(const TPLElement& element, const PixelRect& box)
{
    if (element.Kind() != ekBarCode) {
        return QPoint(box.Left, box.Top);
    }
    // Normalised to 0..359, negative angles included: -90 gives 270, the top-right corner. An
    // angle that is not a multiple of 90 takes the top-left.
    switch (((element.Rotation % 360) + 360) % 360) {
    case 90: return QPoint(box.Left, box.Bottom);
    case 180: return QPoint(box.Right, box.Bottom);
    case 270: return QPoint(box.Right, box.Top);
    default: return QPoint(box.Left, box.Top);
    }
}

float difference(float to, float from)
{
    // The difference is taken in double, then narrowed once.
    return static_cast<float>(double(to) - double(from));
}

} // namespace

void PlaceInDroppedBox(TPLElement& element, const PixelRect& from, const PixelRect& to, bool resize,
                       const LabelGeometry& geometry)
{
    if (resize) {
        element.X1 = geometry.PixToMmSnapX(to.Left);
        element.Y1 = geometry.PixToMmSnapY(to.Top);
        element.X2 = geometry.PixToMmSnapX(to.Right);
        element.Y2 = geometry.PixToMmSnapY(to.Bottom);
        return;
    }
    if (element.Kind() == ekLine) {
        // Both positions are snapped before they are subtracted, so the line moves in grid steps
        // and keeps its own offset from the grid.
        element.MoveBy(difference(geometry.PixToMmSnapX(to.Left), geometry.PixToMmSnapX(from.Left)),
                       difference(geometry.PixToMmSnapY(to.Top), geometry.PixToMmSnapY(from.Top)));
        return;
    }
    const QPoint corner = turningCorner(element, to);
    element.MoveBy(difference(geometry.PixToMmSnapX(corner.x()), element.X1),
                   difference(geometry.PixToMmSnapY(corner.y()), element.Y1));
}

} // namespace lc
