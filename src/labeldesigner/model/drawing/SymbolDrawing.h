#pragma once

#include "labeldesigner/model/elements/ElementPainter.h"
#include "labeldesigner/model/geometry/PLRect.h"
#include "labeldesigner/model/geometry/PLtypes.h"

#include <QSizeF>

class QPainter;

namespace lc {

class LabelPixelMap;
class TPLSymbol;

// Whether a printer or preview page shows the symbol: an unbound one always; a bound one only in
// data mode when the current record's field reads as true (not when the table has no such field).
bool SymbolPrinted(const TPLSymbol& symbol, const DrawRequest& request);

// The symbol's picture on any target: the one character SymbolChar (a cp1251 byte) in its Windows
// font, MmTo100(Size) high, bold when SymbolBold is 1, its top-left corner at (X1, Y1), turned
// about that corner by Rotation counter-clockwise; the character's cell is filled with BackColor
// unless Transparent. The painter works in 0.01 mm with the label's top-left corner at `offset`
// millimetres. Returns the character's unturned extent in 0.01 mm. Throws lc::RangeError for a
// corner or size too far out to draw.
QSizeF DrawSymbol(QPainter& painter, const TPLSymbol& symbol, TPLPoint offset);

// The symbol's place on the screen: the extent at (X1, Y1) in control pixels, upright whatever
// its rotation. Throws lc::RangeError when it lies too far out for screen pixels.
PixelRect SymbolScreenBounds(const TPLSymbol& symbol, QSizeF extent, const LabelPixelMap& lab);

} // namespace lc
