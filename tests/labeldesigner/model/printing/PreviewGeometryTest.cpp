// The preview window's geometry: zoom bounds, the paper's place, and fitting a page into it.
#include "labeldesigner/model/printing/PreviewGeometry.h"

#include <gtest/gtest.h>

using namespace lc;

TEST(PreviewGeometry, FitsARectangleIntoABoxKeepingItsProportions)
{
    const struct {
        QRect Source;
        QRect Box;
        std::optional<QRect> Fitted;
    } cases[] = {
        // A wider box: as high as the box, centred across.
        {QRect(QPoint(0, 0), QPoint(99, 49)), QRect(QPoint(0, 0), QPoint(399, 99)), QRect(100, 0, 200, 100)},
        // A narrower box: as wide, centred down, moved by the box's corner.
        {QRect(QPoint(0, 0), QPoint(99, 49)), QRect(QPoint(10, 20), QPoint(109, 219)), QRect(10, 95, 100, 50)},
        // The height is rounded up: 7 / 1.5 = 4.67 gives 5.
        {QRect(QPoint(0, 0), QPoint(2, 1)), QRect(QPoint(0, 0), QPoint(6, 6)), QRect(0, 1, 7, 5)},
        // A collapsed window has no room at all.
        {QRect(QPoint(0, 0), QPoint(99, 49)), QRect(QPoint(0, 0), QPoint(-1, 50)), std::nullopt},
        {QRect(QPoint(0, 0), QPoint(99, 49)), QRect(QPoint(0, 0), QPoint(50, -1)), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitRectIntoBox(c.Source, c.Box), c.Fitted);
    }
}

TEST(PreviewGeometry, ZoomsAndPlacesThePaper)
{
    EXPECT_EQ(ClampPreviewZoom(15), 20);
    EXPECT_EQ(ClampPreviewZoom(410), 400);
    EXPECT_EQ(ClampPreviewZoom(73), 73);

    // A4 portrait at 3.78 pixels per millimetre is 794 x 1123.
    EXPECT_EQ(WidthZoom(600, 794), 73);
    // Box 591 x 381 from a 600 x 400 client; the page with its border is 811 x 1140 and becomes
    // 272 wide: (272 - 16) x 100 / 794.
    EXPECT_EQ(WholePageZoom(QSize(794, 1123), QSize(600, 400)), 32);
    EXPECT_EQ(WholePageZoom(QSize(794, 1123), QSize(5, 5)), std::nullopt);

    // Centred across where it fits, at the top where it does not.
    EXPECT_EQ(PlacePaper(QSize(794, 1123), 50, QSize(600, 400)), QRect(93, 0, 413, 577));
    EXPECT_EQ(PlacePaper(QSize(794, 1123), 20, QSize(600, 400)), QRect(213, 80, 174, 240));
}
