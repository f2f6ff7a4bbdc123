/*
 * Maps rotations to rows of the four-angle list and back. A clockwise list shows 360 minus the
 * stored rotation.
 */
#include "labeldesigner/model/elements/AngleList.h"

#include <array>

namespace lc {

namespace {

constexpr std::array<std::int32_t, 4> kListAngles{0, 90, 180, 270};

int itemOf(std::int32_t angle)
{
    for (int i = 0; i < static_cast<int>(kListAngles.size()); ++i) {
        if (kListAngles[i] == angle) {
            return i;
        }
    }
    return -1;
}

} // namespace

std::int32_t RotationOfClockwiseItem(int index)
{
    // Row 0 and any row outside 1..3 store 0. Row 3 (270) stores 360 - 270 = 90.
    return index <= 0 || index >= static_cast<int>(kListAngles.size()) ? 0 : 360 - kListAngles[index];
}

int ClockwiseItemOfRotation(std::int32_t rotation)
{
    if (itemOf(rotation) < 0) {
        return -1;
    }
    // A rotation not in the list gives -1. Rotation 0 is handled apart because 360 - 0 = 360 is no
    // list entry.
    return rotation == 0 ? 0 : itemOf(360 - rotation);
}

int AngleItemOfRotation(std::int32_t rotation)
{
    return itemOf(rotation);
}

} // namespace lc
