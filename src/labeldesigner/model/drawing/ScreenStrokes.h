#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace lc {

// The printer's dot picture of a text (Format_Mono, colour index 1 the dots) laid into `size`
// screen pixels so that every dot stays visible at every zoom: a dot darkens every pixel whose
// centre it covers and, when it is smaller than a pixel, the pixel that holds its own centre.
// Stretching by sampling alone would drop the one-dot strokes that fall between pixel centres
// below two pixels per dot. Only the pixels of `part` (within the whole size) are made: the
// result is part.size(), Format_Mono with index 1 black and index 0 transparent.
QImage ScreenStrokes(const QImage& dots, QSize size, const QRect& part);

// The pixels of `part` of a ScreenStrokes picture as black on transparent in
// Format_ARGB32_Premultiplied, the format QPainter draws fastest: it turns a one-bit picture into
// colours again at every drawing, and far more slowly.
QImage InkOfStrokes(const QImage& strokes, const QRect& part);

// The pixels of `part` of the ScreenStrokes picture of `dots` laid into `size`, ready to draw
// (InkOfStrokes).
QImage ScreenInk(const QImage& dots, QSize size, const QRect& part);

// The pixels of `part` of the ScreenStrokes picture of `dots` laid into `size`, set black straight
// in `screen` (32-bit pixels) with the laid-out picture's top-left corner at `at`; every other pixel
// is left as it was, as drawing the ScreenInk picture there leaves it. `part` must lie within the
// screen once moved by `at`.
void InkScreenStrokes(QImage& screen, QPoint at, const QImage& dots, QSize size, const QRect& part);

} // namespace lc
