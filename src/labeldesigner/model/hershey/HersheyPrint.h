#pragma once

#include <QByteArrayView>
#include <QImage>

#include <cstdint>

namespace lc {

class HersheyGlyphs;

// The character cell of a printer font in printer dots, and the quarter turn of the finished
// picture (0, 90, 180 or 270; any other angle leaves it upright).
struct HersheyCell {
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    std::int16_t Angle = 0;
};

// The size in dots of the picture of a text of `length` characters, after its turn. An empty
// text keeps the cell's height and is never turned.
struct HersheyDots {
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};
HersheyDots HersheyImageSize(std::int64_t length, HersheyCell cell);

// Pictures past this many dots are not drawn: the preview shows a placeholder instead.
inline constexpr std::int64_t kMaxHersheyPixels = 16'000'000;
bool HersheyImageFits(std::int64_t length, HersheyCell cell);

// TFormHershey.MyPrint: renders the text into a monochrome picture of one cell per character
// (colour index 1 black strokes on index 0 white), cells every cell width rounded down to even,
// each glyph scaled to the whole cell, then turned by the cell's angle. The code table
// (CodeTableText) chooses the glyph table; a table without glyphs and a character below 32 give
// blank cells. An empty text gives a null picture. Throws lc::RangeError for a picture past
// kMaxHersheyPixels and lc::OutOfMemoryError for one (or its turn) that the memory cannot hold.
QImage MyPrint(const HersheyGlyphs& glyphs, QByteArrayView text, QByteArrayView codeTable, HersheyCell cell);

} // namespace lc
