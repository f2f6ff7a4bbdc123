#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace lc {

class TPLDataText;

// The pieces of a printer-font text command that printer-font texts and scale parameter fields
// share: where the line is anchored, the font and multiplier characters and the style letters.
// Each takes the bytes to print from its caller, so a field prints its prefix, value and suffix
// with the same anchors and letters as a text.
//
// A value that a command cannot hold (a multiplier above 9, a TSPL font without a digit) stops
// the save with lc::UserError; `name` says which element, e.g. `the text "Price"`.

// How a refusal names an element whose printed bytes are `text`: by the first 40 bytes of them.
QString PrinterTextName(const char* kind, QByteArrayView text);

// The bytes of a text that can reach a printer command: every byte below 0x20 is left out. No
// printer font has a glyph for them, and a CR or LF would end an EPL, Samsung or TSPL line, an ESC
// would start an ESC/POS command of its own.
QByteArray PrintableBytes(QByteArrayView text);

// White text on black.
bool IsReversed(const TPLDataText& element);

// The anchor and rotation code of an EPL or Samsung text line: rotation 0 anchors at the top-left
// corner, 90 at bottom-left, 180 at bottom-right and 270 at top-right, in dots (Trunc(mm x 8)).
struct EplAnchor {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    char RotationCode = '0';
};
EplAnchor EplAnchorOf(const TPLDataText& element);

// The printer font of the commands, Round(Size) + 1 in decimal: "1".."5" for fonts 0..4, and
// what a label made from printer text brought along ("0" up to "99").
QByteArray FontNumber(const TPLDataText& element, const QString& name);
// "0" + the multiplier.
char MultiplierDigit(std::uint8_t multiplier, const QString& name);

// "A" x "," y "," r "," f "," h "," v "," s "," : the EPL line up to its quoted text.
QByteArray EplTextHead(const TPLDataText& element, const QString& name);
// "T" x "," y "," f "," h "," v ",0," r "," e "," b "," : the Samsung line up to its quoted text.
QByteArray SamsungTextHead(const TPLDataText& element, const QString& name);
// "TEXT " x1 "," y1 ",\"" q "\"," a "," h "," v "," : the TSPL line up to its quoted text.
QByteArray TsplTextHead(const TPLDataText& element, const QString& name);
// A TSPL quoted text: every double quote becomes \["].
QByteArray TsplEscapeQuotes(QByteArrayView text);

} // namespace lc
