#pragma once

#include <cstdint>

namespace lc {

// The angle lists of the property dialogs hold "0", "90", "180", "270". The text, barcode and
// field dialogs show the angle clockwise while the element keeps it counter-clockwise ("90" is the
// rotation 270); the symbol dialog shows the rotation itself.

// The rotation an item of a clockwise list stores.
std::int32_t RotationOfClockwiseItem(int index);
// The item of a clockwise list that shows the rotation; -1 (no selection) for any other rotation.
int ClockwiseItemOfRotation(std::int32_t rotation);
// The item of the symbol dialog's list that shows the rotation; -1 for any other rotation.
int AngleItemOfRotation(std::int32_t rotation);

} // namespace lc
