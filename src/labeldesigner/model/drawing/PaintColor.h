#pragma once

#include "labeldesigner/model/geometry/WinColor.h"

#include <QColor>

namespace lc {

// A stored Windows colour value (0x00BBGGRR) as Qt paints it. The high byte (system colour
// indexes, palette flags) is not a colour of its own and is ignored.
inline QColor toQColor(TColor color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// A colour chosen on the screen as a Windows colour value.
inline TColor toTColor(const QColor& color)
{
    return TColor(color.red()) | (TColor(color.green()) << 8) | (TColor(color.blue()) << 16);
}

} // namespace lc
