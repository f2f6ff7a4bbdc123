#pragma once

#include "labeldesigner/model/elements/ElementPainter.h"
#include "labeldesigner/model/geometry/PLtypes.h"

#include <QByteArray>
#include <QByteArrayView>

class QPainter;

namespace lc {

class TPLParagraph;

// The text a paragraph shows: its Text; in data mode, when it is bound to a field, the field's
// name on the screen and the current record's value on the printer and the preview (its own Text
// when the record has no such field or the value cannot be read). The element is left as it is,
// so a later save stores the user's Text.
QByteArray DrawnParagraphText(const TPLParagraph& element, const DrawRequest& request);

// The paragraph's picture on any target: its box (X1, Y1)..(X2, Y2) filled with BackColor unless
// Transparent, framed inside in FrameColor when ShowFrame, and `text` word-wrapped in its Windows
// font inside the box shrunk by the pen width and 0.5 mm, clipped to it. "&" is drawn as itself.
// The painter works in 0.01 mm with the label's top-left corner at `offset` millimetres. Throws
// lc::RangeError for a corner or size too far out to draw.
void DrawParagraph(QPainter& painter, const TPLParagraph& element, TPLPoint offset, QByteArrayView text);

} // namespace lc
