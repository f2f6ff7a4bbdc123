#pragma once

#include <QImage>

namespace lc {

// Quarter turns of a monochrome bitmap (QImage::Format_Mono: the leftmost pixel of a byte in bit 7,
// as in a BMP file), used by the printer-font preview. Each replaces the image by the turned one;
// pixels keep their colour-table index and the padding bits at the end of every row stay clear.
// An image in another format is turned pixel for pixel by Qt. A turned picture that the memory
// cannot hold throws lc::OutOfMemoryError and leaves the bitmap as it was.
//
// RotateBitmap90 turns anticlockwise: source row r becomes target column r, and source column x
// becomes target row width - 1 - x.
void RotateBitmap90(QImage& bitmap);
// Mirrors both axes.
void RotateBitmap180(QImage& bitmap);
// 90 then 180: a quarter turn clockwise.
void RotateBitmap270(QImage& bitmap);

} // namespace lc
