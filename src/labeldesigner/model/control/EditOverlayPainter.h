#pragma once

#include "labeldesigner/model/control/EditOverlay.h"
#include "labeldesigner/model/geometry/WinColor.h"

#include <QRegion>
#include <QSize>

class QPainter;

namespace lc {

struct OverlayColors {
    TColor Selection = clRed; // the final selection
    TColor Tick = clBlack;    // a dragged alignment marker and its guide line
    TColor Mark = clRed;      // the mouse position on the rulers
};

// The rectangle two corners span, without NormRect's minimum size (the rubber band as drawn).
PixelRect NormRectNoMinimum(QPoint a, QPoint b);

// Draws the overlay over the label control's image (control pixels). The final selection is drawn
// in the selection colour; a selection being moved or resized inverts what lies under it, as the
// figures of a drag always have; the rubber band is red.
void PaintEditOverlay(QPainter& painter, const EditOverlay& overlay, const OverlayColors& colors, QSize control);

// The pixels the overlay covers, so that a change repaints only them.
QRegion EditOverlayRegion(const EditOverlay& overlay, QSize control);

} // namespace lc
