#pragma once

#include "labeldesigner/model/generator/CommandFrames.h"

#include <QByteArray>
#include <QByteArrayView>

namespace lc {

class TPLDataText;

// The ESC/POS page-mode bytes of a printer-font text or field (codes 3 and 4): reverse, spacing,
// print mode, direction and position, then the printed bytes (re-coded for code 3).
struct EscPosText {
    // The bytes to print, in the Windows code page.
    QByteArray Printed;
    // Characters that the code 4 positions at 90 and 180 degrees step back over, 12 dots each.
    int CharCount = 0;
    // Whether a font of at most 1 sets the small-font bit of ESC ! (texts always, fields only for
    // code 3).
    bool SmallFontBit = true;
};
QByteArray EscPosTextBytes(const CommandFrame& frame, const TPLDataText& element, const EscPosText& text);

// Code 3 prints Cyrillic in its own code page: 0xC0..0xEF become 0x80..0xAF, 0xF0..0xFF become
// 0xE0..0xEF and 0xB0..0xBF become 0xE0..0xEF; other bytes stay.
QByteArray EscPosCyrillicRecode(QByteArrayView text);

} // namespace lc
