// Lines, rectangles and images drawn off-screen as every target draws them (0.01 mm units).
#include "labeldesigner/model/elements/SampleElements.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/PaintProbes.h"
#include "labeldesigner/model/drawing/ImageDrawing.h"
#include "labeldesigner/model/drawing/LineDrawing.h"
#include "labeldesigner/model/drawing/RectDrawing.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

using lc::testing::inkOnlyWithin;
using lc::testing::kPaper;

// A 100 x 80 pixel picture of the label's corner.
QImage drawn(double pixelsPerMm, const std::function<void(QPainter&)>& draw)
{
    return lc::testing::drawnPicture(100, 80, pixelsPerMm, draw);
}

} // namespace

TEST(GraphicsDrawing, AFilledRectangleKeepsItsInkInsideItsBox)
{
    // Corners are in millimetres, so at 10 pixels per mm the box spans pixels 20..60 by 20..50,
    // and its last inked pixel is 59, 49.
    auto rect = lc::testing::elementAt<lc::TPLRect>(2, 2, 6, 5); // pixels 20..59 x 20..49 at 10 per mm
    // Colours are stored as 0xBBGGRR, so 0x0000FF is red, 0x00FF00 is green and, at 264, 0xFF0000
    // is blue.
    rect.Color = 0x0000FF;                       // red outline
    rect.BackColor = 0x00FF00;                   // green fill
    rect.Transparent = 0;
    rect.PenWidth = 0.5f;
    for (const bool reversed : {false, true}) {
        if (reversed) {
            // Swapping both corners must draw the same picture, so the drawing normalises the box.
            std::swap(rect.X1, rect.X2);
            std::swap(rect.Y1, rect.Y2);
        }
        const QImage image = drawn(10, [&](QPainter& p) { lc::DrawRect(p, rect, lc::TPLPoint{}); });
        EXPECT_TRUE(inkOnlyWithin(image, QRect(QPoint(20, 20), QPoint(59, 49)))) << "reversed " << reversed;
        EXPECT_EQ(image.pixel(20, 30), qRgb(255, 0, 0)) << "the frame starts at the box's edge";
        EXPECT_EQ(image.pixel(59, 49), qRgb(255, 0, 0)) << "and ends inside it";
        EXPECT_EQ(image.pixel(40, 35), qRgb(0, 255, 0)) << "filled";
    }

    // Transparent: the background shows inside the frame. The offset moves the box 1 mm.
    rect.Transparent = 1;
    // An offset of 1 mm moves the box 10 pixels, to 30..69 by 30..59; pixel (50, 45) lies inside
    // the frame and shows paper.
    const QImage clear = drawn(10, [&](QPainter& p) { lc::DrawRect(p, rect, lc::TPLPoint{1, 1}); });
    EXPECT_EQ(clear.pixel(50, 45), kPaper);
    EXPECT_EQ(clear.pixel(30, 40), qRgb(255, 0, 0));
    EXPECT_TRUE(inkOnlyWithin(clear, QRect(QPoint(30, 30), QPoint(69, 59))));
}

TEST(GraphicsDrawing, ALineShowsAtEveryZoomInItsColour)
{
    auto line = lc::testing::elementAt<lc::TPLLine>(1, 4, 9, 4);
    line.Color = 0xFF0000; // blue
    for (const double pixelsPerMm : {1.0, 2.5, 10.0}) {
        const QImage image = drawn(pixelsPerMm, [&](QPainter& p) { lc::DrawLine(p, line, lc::TPLPoint{}); });
        // At 2.5 pixels per mm the line's row is int(10) = 10 and the sampled column int(12.5) =
        // 12; a row either side is accepted for rounding.
        const int row = int(4 * pixelsPerMm);
        const int column = int(5 * pixelsPerMm);
        bool inked = false;
        for (int y = row - 1; y <= row + 1; ++y) {
            inked = inked || image.pixel(column, y) == qRgb(0, 0, 255);
        }
        EXPECT_TRUE(inked) << pixelsPerMm << " pixels per mm";
        // The whole 10 mm length may be inked, but only within two rows of the line.
        EXPECT_TRUE(inkOnlyWithin(image, QRect(QPoint(0, row - 2), QPoint(int(10 * pixelsPerMm), row + 2))));
    }
}

TEST(GraphicsDrawing, AnImageIsStretchedIntoItsBoxOrCrossedWithoutItsPicture)
{
    auto image = lc::testing::elementAt<lc::TPLImage>(1, 1, 5, 5);
    // The 2 x 2 picture is stretched into the 40 x 40 pixel box, so each source pixel fills a 20 x
    // 20 block: black top left, blue bottom right, and white top right, which matches the paper.
    image.Picture = QImage(2, 2, QImage::Format_RGB32);
    image.Picture.setPixel(0, 0, qRgb(0, 0, 0));
    image.Picture.setPixel(1, 0, qRgb(255, 255, 255));
    image.Picture.setPixel(0, 1, qRgb(255, 255, 255));
    image.Picture.setPixel(1, 1, qRgb(0, 0, 255));
    const QImage stretched = drawn(10, [&](QPainter& p) { lc::DrawImage(p, image, lc::TPLPoint{}); });
    EXPECT_EQ(stretched.pixel(11, 11), qRgb(0, 0, 0));
    EXPECT_EQ(stretched.pixel(48, 48), qRgb(0, 0, 255));
    EXPECT_EQ(stretched.pixel(48, 11), kPaper);
    EXPECT_TRUE(inkOnlyWithin(stretched, QRect(QPoint(10, 10), QPoint(49, 49))));

    // With no picture, the box is drawn with its diagonals. Pixel (30, 20) lies on neither
    // diagonal nor the edge.
    image.Picture = QImage();
    const QImage crossed = drawn(10, [&](QPainter& p) { lc::DrawImage(p, image, lc::TPLPoint{}); });
    EXPECT_NE(crossed.pixel(30, 30), kPaper) << "the diagonals cross in the middle";
    EXPECT_NE(crossed.pixel(10, 30), kPaper) << "the box's edge";
    EXPECT_EQ(crossed.pixel(30, 20), kPaper);
}
