#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

#include <optional>

namespace lc {

class TPLData;
class TPLDataText;

// Where a line of text stands against the point it is drawn at.
enum class TextVertical { Baseline, Bottom, Top };
enum class TextHorizontal { Left, Centre, Right };

struct TextReference {
    TextVertical Vertical = TextVertical::Top;
    TextHorizontal Horizontal = TextHorizontal::Left;
};

// The reference point of an Align value: 0..2 baseline, 3..5 bottom, 6..8 top, each left, centre
// or right. A file may hold any byte; values past 8 draw as the default, top left.
TextReference ReferenceOfAlign(int align);

// The Windows-font set-up of a text-like element, as every target draws it (0.01 mm units).
struct WindowsTextSetup {
    // FontName through the font substitution, MmTo100(Size) high, bold, italic and underline from
    // their flags, Spacing as extra space after each character.
    QFont Font;
    QColor Color;
    TextReference Reference;
    // Degrees counter-clockwise, about the reference point.
    double Escapement = 0;
    // The brush behind the glyphs: BackColor, or none when Transparent.
    std::optional<QColor> Background;
};

// What every Windows-font element sets up: FontName MmTo100(Size) high in its plain style, Color,
// Rotation as the escapement, BackColor unless Transparent; the reference point top left.
// Throws lc::RangeError for a Size too large for the drawing units.
WindowsTextSetup SetupElementFont(const TPLData& element);

// A text's set-up: the element's, with bold, italic and underline from their flags, the reference
// point of Align and Spacing between the characters.
WindowsTextSetup SetupFont(const TPLDataText& element);

} // namespace lc
