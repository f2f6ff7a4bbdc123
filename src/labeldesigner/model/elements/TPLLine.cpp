#include "labeldesigner/model/elements/TPLLine.h"

#include <cmath>

namespace lc {

bool IsBelowOneMillimetre(const TPLElement& e)
{
    return std::fabs(double(e.X1) - e.X2) < 1.0 && std::fabs(double(e.Y1) - e.Y2) < 1.0;
}

bool TPLLine::DroppedOnSave() const
{
    return IsBelowOneMillimetre(*this);
}

} // namespace lc
