#pragma once

namespace lc {

// Raises a length to lowest, then lowers it to highest, in that order. NaN counts as below
// lowest, so that no later division or grid size is built from it.
inline float clampLength(float value, float lowest, float highest)
{
    if (!(value >= lowest)) {
        value = lowest;
    }
    if (value > highest) {
        value = highest;
    }
    return value;
}

} // namespace lc
