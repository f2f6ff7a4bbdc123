#pragma once

#include <QRect>
#include <QSize>

#include <optional>

namespace lc {

// The geometry of the print preview window, in pixels: zoom bounds, where the paper goes and how
// a page is fitted into the window.

inline constexpr int kPreviewMinZoom = 20;
inline constexpr int kPreviewMaxZoom = 400;
// The paper panel is this much wider and higher than the page it shows.
inline constexpr int kPaperBorder = 16;

int ClampPreviewZoom(int percent);

// The paper panel for a page at a zoom in a scroll box's client area: page x zoom / 100 + 16
// each way, centred where it fits, else at 0.
QRect PlacePaper(QSize page, int zoom, QSize client);

// The zoom that makes the page as wide as the client area less 16 pixels.
int WidthZoom(int clientWidth, int pageWidth);

// Fits a rectangle into a box keeping its proportions: as high as the box and centred across
// when the box is the wider of the two, else as wide and centred down. Sizes count both edges
// (right - left + 1). A box of no width or height (a collapsed window) has no fit.
std::optional<QRect> FitRectIntoBox(const QRect& source, const QRect& box);

// The zoom that shows the whole page, with its border, in the client area (less 10 pixels on
// the right and 20 at the bottom); none when the window has no room.
std::optional<int> WholePageZoom(QSize page, QSize client);

} // namespace lc
