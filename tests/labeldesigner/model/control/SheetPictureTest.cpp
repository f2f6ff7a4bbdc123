#include "labeldesigner/model/printing/SheetPicture.h"

#include <gtest/gtest.h>

using namespace lc;

namespace {

SheetPicture a4(bool landscape)
{
    SheetPicture layout;
    layout.Landscape = landscape;
    return layout;
}

// Two rows of three 60 x 40 mm labels, 5 mm from the edges and 5 mm apart, on A4 portrait.
SheetPicture twoByThree()
{
    SheetPicture layout = a4(false);
    layout.Labels.Width = 60;
    layout.Labels.Height = 40;
    layout.Labels.MarLeft = 5;
    layout.Labels.MarTop = 5;
    layout.Labels.DiHor = 5;
    layout.Labels.DiVer = 5;
    layout.Labels.Rows = 2;
    layout.Labels.Columns = 3;
    return layout;
}

} // namespace

TEST(SheetPicture, PaperShapesTheBox)
{
    struct Case {
        float paperWidth, paperHeight;
        bool landscape;
        QSize expected;
    };
    const Case cases[] = {
        {210, 297, false, {192, 272}}, // r = 0.707: full width
        {210, 297, true, {192, 136}},  // r = 1.414
        {100, 200, false, {138, 276}}, // r = 0.5: full height
        {100, 200, true, {192, 96}},
        {140, 200, false, {192, 274}}, // r = 0.7 exactly still takes the width
    };
    for (const Case& c : cases) {
        SheetPicture layout = a4(c.landscape);
        layout.PaperWidth = c.paperWidth;
        layout.PaperHeight = c.paperHeight;
        EXPECT_EQ(SheetPictureSize(layout), c.expected) << c.paperWidth << " x " << c.paperHeight << " " << c.landscape;
    }
}

TEST(SheetPicture, MapsMillimetresAlongThePaperAsItLies)
{
    const SheetPicture portrait = a4(false);
    const QSize box = SheetPictureSize(portrait);
    EXPECT_EQ(SheetMapX(portrait, box, 210), 192);
    EXPECT_EQ(SheetMapY(portrait, box, 297), 272);
    EXPECT_EQ(SheetMapX(portrait, box, 5), 5); // 4.57

    const SheetPicture landscape = a4(true);
    const QSize wide = SheetPictureSize(landscape);
    EXPECT_EQ(SheetMapX(landscape, wide, 297), 192);
    EXPECT_EQ(SheetMapY(landscape, wide, 210), 136);
}

TEST(SheetPicture, ClickPicksTheLabelUnderIt)
{
    const SheetPicture layout = twoByThree();
    const QSize box = SheetPictureSize(layout);
    const QRect third = SheetLabelRect(layout, box, 1, 2);
    EXPECT_EQ(third, QRect(QPoint(123, 46), QPoint(177, 81)));

    struct Case {
        QPoint click;
        SheetCell expected;
    };
    const Case cases[] = {
        {third.center(), {3, 2}},
        {{150, 60}, {3, 2}},
        {{10, 10}, {1, 1}},
        {{191, 10}, {3, 1}},  // beyond the last column: the last column
        {{10, 271}, {1, 2}},  // below the last row: the last row
        {{0, 0}, {1, 1}},     // left of and above the first label: still the first
        {{-40, -40}, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickSheetLabel(layout, box, c.click), c.expected) << c.click.x() << "," << c.click.y();
    }
}

TEST(SheetPicture, TooSmallToShowPicksNothing)
{
    SheetPicture tinyLabel = twoByThree();
    tinyLabel.Labels.Width = 0.4f;
    tinyLabel.Labels.DiHor = 0;
    const QSize box = SheetPictureSize(tinyLabel);
    EXPECT_FALSE(SheetLabelsShown(tinyLabel, box));
    EXPECT_EQ(PickSheetLabel(tinyLabel, box, {20, 20}), std::nullopt);

    SheetPicture noPaper = twoByThree();
    noPaper.PaperHeight = 0;
    EXPECT_TRUE(SheetPictureSize(noPaper).isEmpty());
    EXPECT_EQ(PickSheetLabel(noPaper, SheetPictureSize(noPaper), {20, 20}), std::nullopt);

    SheetPicture sliver = twoByThree(); // a ratio whose short side rounds to no pixel
    sliver.PaperWidth = 1000;
    sliver.PaperHeight = 0.1f;
    EXPECT_TRUE(SheetPictureSize(sliver).isEmpty());
    EXPECT_EQ(SheetMapX(sliver, SheetPictureSize(sliver), 50), 0);

    SheetPicture huge = twoByThree(); // a label far larger than its paper stays countable
    huge.Labels.Width = 3.0e38f;
    EXPECT_NO_THROW(SheetLabelRect(huge, SheetPictureSize(huge), 1, 2));
    EXPECT_NO_THROW(PickSheetLabel(huge, SheetPictureSize(huge), {20, 20}));
}
