#pragma once

#include "labeldesigner/model/elements/LabelPixelMap.h"

#include <cstdint>

namespace lc::testing {

// 10 pixels per millimetre, truncated, no scrolling: the label's corner at pixel 0.
class TenPixelsPerMm : public LabelPixelMap {
public:
    std::int32_t MmToPixX(double mm) const override { return static_cast<std::int32_t>(mm * 10); }
    std::int32_t MmToPixY(double mm) const override { return static_cast<std::int32_t>(mm * 10); }
};

} // namespace lc::testing
