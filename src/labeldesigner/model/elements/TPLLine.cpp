#include "labeldesigner/model/elements/TPLLine.h"

#include "shared/core/UserError.h"

#include <cmath>
#include <cstdlib>

namespace lc {

bool IsBelowOneMillimetre(const TPLElement& e)
{
    return std::fabs(double(e.X1) - e.X2) < 1.0 && std::fabs(double(e.Y1) - e.Y2) < 1.0;
}

bool TPLLine::HitTest(QPoint point, const LabelPixelMap& lab) const
{
    // A click counts when it lies within this many pixels of the line, measured across its
    // main direction, and between its ends.
    constexpr std::int64_t tolerance = 2;
    std::int64_t ax = 0;
    std::int64_t ay = 0;
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    try {
        ax = lab.MmToPixX(X1);
        ay = lab.MmToPixY(Y1);
        dx = lab.MmToPixX(X2) - ax;
        dy = lab.MmToPixY(Y2) - ay;
    } catch (const RangeError&) {
        // Too far off the label for screen pixels: like an element that cannot be placed on the
        // screen, nothing hits it.
        return false;
    }
    const std::int64_t px = point.x() - ax;
    const std::int64_t py = point.y() - ay;
    if (dx != 0 && std::llabs(dx) > std::llabs(dy)) {
        if (dx * px < 0 || std::llabs(px) > std::llabs(dx)) {
            return false;
        }
        return std::llabs(tolerance * dx) >= std::llabs(dy * px - dx * py);
    }
    if (dy != 0) {
        if (dy * py < 0 || std::llabs(py) > std::llabs(dy)) {
            return false;
        }
        return std::llabs(tolerance * dy) >= std::llabs(dx * py - dy * px);
    }
    return false;
}

bool TPLLine::DroppedOnSave() const
{
    return IsBelowOneMillimetre(*this);
}

} // namespace lc
