#pragma once

#include <cstdint>

namespace lc {

// Millimetres of the label to pixels of the label control at its current zoom and scroll
// position. The label control implements it; hit tests and screen bounds go through it.
class LabelPixelMap {
public:
    virtual ~LabelPixelMap() = default;

    virtual std::int32_t MmToPixX(double mm) const = 0;
    virtual std::int32_t MmToPixY(double mm) const = 0;
};

} // namespace lc
