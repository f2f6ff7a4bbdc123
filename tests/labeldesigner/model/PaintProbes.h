#pragma once

// Pictures drawn off-screen as every target draws them (0.01 mm units), and probes of their pixels.

#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>

namespace lc::testing {

inline constexpr QRgb kPaper = 0xFFFFFFFF;

// A width x height pixel picture of the label's corner at `pixelsPerMm`, filled with `paper`, with
// a painter set up in 0.01 mm as the label control, the printer and the preview set theirs.
inline QImage drawnPicture(int width, int height, double pixelsPerMm, const std::function<void(QPainter&)>& draw,
                           QRgb paper = kPaper)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.scale(pixelsPerMm / 100, pixelsPerMm / 100);
    draw(painter);
    painter.end();
    return image;
}

// True when every pixel outside the rectangle is still `paper`.
inline bool inkOnlyWithin(const QImage& image, const QRect& within, QRgb paper = kPaper)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!within.contains(x, y) && image.pixel(x, y) != paper) {
                return false;
            }
        }
    }
    return true;
}

// The smallest rectangle holding every pixel that `isInk` accepts; empty when none does.
inline QRect inkBounds(const QImage& image, const std::function<bool(QRgb)>& isInk)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y))) {
                bounds = bounds.united(QRect(x, y, 1, 1));
            }
        }
    }
    return bounds;
}

} // namespace lc::testing
