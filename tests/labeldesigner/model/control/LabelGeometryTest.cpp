/*
 * Tests how LabelGeometry converts between label millimetres and control pixels for a zoom level,
 * and how it builds grid tables, snaps points and keeps scroll ranges. Each test fills a
 * LabelGeometryInput and calls ApplyZoom first, then may call UpdateScrollBars, then SetPosition
 * or SetSnap, in that order. When unscrolled, the label's top-left corner sits at control pixel 48
 * on both axes. A scroll position moves every converted pixel back by the same amount.
 */
#include "labeldesigner/model/control/LabelGeometry.h"

#include "shared/core/UserError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lc;

namespace {

// Only Zoom varies in most tests. The other fields default to a 56 x 25 mm label with a 1 mm grid.
LabelGeometry geometryAt(TPLZoom zoom, float width = 56, float height = 25, float incX = 1, float incY = 1)
{
    LabelGeometryInput input;
    input.Zoom = zoom;
    input.Width = width;
    input.Height = height;
    input.IncX = incX;
    input.IncY = incY;
    LabelGeometry geometry;
    geometry.ApplyZoom(input);
    return geometry;
}

} // namespace

TEST(LabelGeometry, EveryZoomAt96DpiFor56By25Label)
{
    struct Case {
        TPLZoom zoom;
        double factor;
        int width;
        int height;
        int gridStepX; // 1 mm
        int gridStepY;
    };
    // The factor for each zoom is pinned here as the test expects it. At zm100, 96 / 2.54 x 2.0 =
    // 75.59 px per cm, so 56 mm gives Round(423.3) = 423 px and 25 mm gives Round(188.98) = 189
    // px.
    const Case cases[] = {
        {zm50, 0.5, 106, 47, 2, 2},    {zm75, 0.75, 159, 71, 3, 3},   {zm100, 2.0, 423, 189, 8, 8},
        {zm125, 1.25, 265, 118, 5, 5}, {zm150, 1.5, 317, 142, 6, 6},  {zm175, 1.75, 370, 165, 7, 7},
        {zm200, 3.0, 635, 283, 11, 11}, {zm300, 4.0, 847, 378, 15, 15}, {zm400, 5.0, 1058, 472, 19, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.zoom));
        const LabelGeometry g = geometryAt(c.zoom);
        EXPECT_EQ(ZoomFactor(c.zoom), c.factor);
        EXPECT_EQ(g.LabelWidthPx(), c.width);
        EXPECT_EQ(g.LabelHeightPx(), c.height);
        EXPECT_EQ(g.GridStepPxX(), c.gridStepX);
        EXPECT_EQ(g.GridStepPxY(), c.gridStepY);
        // ScaleX is pixels per centimetre. At zm50 it is 96 / 2.54 x 0.5 = 18.9.
        EXPECT_NEAR(g.ScaleX(), 96 / 2.54 * c.factor, 1e-3);
        // The label's corners, unscrolled.
        EXPECT_EQ(g.MmToPixX(0), 48);
        EXPECT_EQ(g.MmToPixY(0), 48);
        EXPECT_EQ(g.MmToPixX(56), 48 + c.width);
        EXPECT_EQ(g.MmToPixY(25), 48 + c.height);
        EXPECT_FLOAT_EQ(g.PixToMmX(48), 0);
        EXPECT_NEAR(g.PixToMmX(48 + c.width), 56, 1e-4);
        EXPECT_NEAR(g.PixToMmY(48 + c.height), 25, 1e-4);
        // Grid table: one point per whole step, both edges included.
        EXPECT_EQ(g.GridColumnsPx().size(), 57u);
        EXPECT_EQ(g.GridRowsPx().size(), 26u);
        EXPECT_EQ(g.GridColumnsPx().back(), c.width);
        EXPECT_EQ(g.GridRowsPx().back(), c.height);
    }
}

TEST(LabelGeometry, ConversionsFollowTheScrollPosition)
{
    LabelGeometry g = geometryAt(zm100);
    // A 200 x 100 control is smaller than the 423 x 189 label, so both ranges exceed 30 and 7 and
    // SetPosition accepts them.
    g.UpdateScrollBars(200, 100); // overflows both ways
    ASSERT_TRUE(g.Horizontal().SetPosition(30));
    ASSERT_TRUE(g.Vertical().SetPosition(7));

    // The corner moves back by the scroll: 48 - 30 = 18 and 48 - 7 = 41.
    EXPECT_EQ(g.MmToPixX(0), 18);
    EXPECT_EQ(g.MmToPixY(0), 41);
    EXPECT_EQ(g.MmToPixX(10), 48 + 76 - 30); // Round(423 x 10 / 56) = Round(75.54)
    EXPECT_FLOAT_EQ(g.PixToMmX(18), 0);
    // Control pixel 48 now lies 30 px into the label, about 3.97 mm.
    EXPECT_NEAR(g.PixToMmX(48), 30 * 56 / 423.0, 1e-5);
    // The ruler origin is the scrolled-off distance in centimetres: 3.97 mm / 10.
    EXPECT_NEAR(g.RulerOriginX(), 30 * 56 / 423.0 / 10, 1e-6);
    EXPECT_NEAR(g.RulerOriginY(), 7 * 25 / 189.0 / 10, 1e-6);
    // Round trip of whole millimetres.
    for (int mm = 0; mm <= 56; ++mm) {
        // 0.07 mm is just over half a pixel here, since 56 / 423 / 2 = 0.066 mm.
        EXPECT_NEAR(g.PixToMmX(g.MmToPixX(mm)), mm, 0.07) << mm;
    }
}

TEST(LabelGeometry, SnappingGoesToWholeMillimetresAndGridPoints)
{
    LabelGeometry g = geometryAt(zm100);
    const struct {
        int px;
        float free;
        float snapped;
    } cases[] = {
        {58, 10 * 56 / 423.0f, 1}, // 1.32 mm
        {60, 12 * 56 / 423.0f, 2}, // 1.59 mm
        {48, 0, 0},
        {40, -8 * 56 / 423.0f, -1}, // left of the label: still a whole millimetre
    };
    // snNone and snPoint both return the unrounded millimetre value. Only snGrid rounds, here to
    // the 1 mm grid. For example, 58 px is 10 px in, or 1.32 mm, which rounds to 1.
    for (const auto& c : cases) {
        g.SetSnap(snNone);
        EXPECT_NEAR(g.PixToMmSnapX(c.px), c.free, 1e-5) << c.px;
        g.SetSnap(snPoint);
        EXPECT_NEAR(g.PixToMmSnapX(c.px), c.free, 1e-5) << c.px;
        g.SetSnap(snGrid);
        EXPECT_EQ(g.PixToMmSnapX(c.px), c.snapped) << c.px;
    }

    g.SetSnap(snNone);
    EXPECT_EQ(g.SnapToGridPix(QPoint(60, 61)), QPoint(60, 61));
    g.SetSnap(snGrid);
    // 12 / 8 = 1.5 rounds to the even index 2; grid point 2 lies Round(423 x 2 / 56) = 15 px in.
    EXPECT_EQ(g.SnapToGridPix(QPoint(60, 60)), QPoint(63, 63));
    // 3 / 8 = 0.375 rounds to grid point 0, at 48. 5 / 8 = 0.625 rounds to point 1, Round(7.56) =
    // 8 px in.
    EXPECT_EQ(g.SnapToGridPix(QPoint(51, 53)), QPoint(48, 48 + 8));

    g.UpdateScrollBars(200, 100);
    g.Horizontal().SetPosition(30);
    // Scrolling shifts the snapped point by the same 30 px, so it stays on the same grid point.
    EXPECT_EQ(g.SnapToGridPix(QPoint(60 - 30, 60)), QPoint(63 - 30, 63));
}

TEST(LabelGeometry, SnappingOutsideTheLabelStaysOnItsEdge)
{
    LabelGeometry g = geometryAt(zm100);
    g.SetSnap(snGrid);
    // Points beyond the label clamp to its nearest edge on each axis. Even the int32 extremes do
    // not overflow.
    EXPECT_EQ(g.SnapToGridPix(QPoint(-500, 2000)), QPoint(48, 48 + 189));
    EXPECT_EQ(g.SnapToGridPix(QPoint(100000, -100000)), QPoint(48 + 423, 48));
    EXPECT_EQ(g.SnapToGridPix(QPoint(INT32_MIN, INT32_MAX)), QPoint(48, 48 + 189));
}

TEST(LabelGeometry, LabelWithoutSizeDividesByNothing)
{
    // With zero size, MmToPix returns the corner for any millimetre value and PixToMm returns 0.
    const LabelGeometry g = geometryAt(zm200, 0, 0);
    EXPECT_EQ(g.LabelWidthPx(), 0);
    EXPECT_EQ(g.MmToPixX(10), 48);
    EXPECT_EQ(g.MmToPixY(-3), 48);
    EXPECT_EQ(g.PixToMmX(100), 0);
    EXPECT_TRUE(std::isfinite(g.PixToMmY(100)));
    EXPECT_TRUE(g.GridColumnsPx().empty());

    LabelGeometry snapping = g;
    snapping.SetSnap(snGrid);
    // With no grid points, snapping leaves the point unchanged.
    EXPECT_EQ(snapping.SnapToGridPix(QPoint(70, 80)), QPoint(70, 80));
}

TEST(LabelGeometry, GridStepsThatDoNotDivideTheLabel)
{
    LabelGeometryInput input;
    input.Zoom = zm100;
    input.IncX = 10;
    input.IncY = 3;
    LabelGeometry g;
    g.ApplyZoom(input);
    // Only whole steps are listed. The edge at 56 mm falls between 50 and 60, so it has no column.
    ASSERT_EQ(g.GridColumnsPx().size(), 6u); // 0, 10, ..., 50 mm
    ASSERT_EQ(g.GridRowsPx().size(), 9u);    // 0, 3, ..., 24 mm
    EXPECT_EQ(g.GridColumnsPx()[5], 378);    // Round(423 x 50 / 56) = Round(377.68)
    EXPECT_EQ(g.GridRowsPx()[8], 181);       // Round(189 x 24 / 25) = Round(181.44)
    // Round(423 x 10 / 56) = Round(75.54) = 76.
    EXPECT_EQ(g.GridStepPxX(), 76);
    EXPECT_EQ(g.GridStepPxY(), 23); // Round(22.68)
}

TEST(LabelGeometry, GridOfAHugeLabelAndStepsPastTheLabel)
{
    // 2e7 mm with a 1 mm grid: twenty million points a side, none of them built until asked.
    const LabelGeometry g = geometryAt(zm200, 2e7f, 2e7f);
    const GridEdge& columns = g.GridColumnsPx();
    // 2e7 mm at a 1 mm step gives 2e7 + 1 points, both edges included.
    ASSERT_EQ(columns.size(), 20000001u);
    EXPECT_EQ(columns.back(), g.LabelWidthPx());
    // lowerBound returns the first index whose pixel is at or beyond the value. Below 0 it gives
    // 0, and past the width it gives size().
    const std::size_t middle = columns.lowerBound(g.LabelWidthPx() / 2);
    EXPECT_GE(columns[middle], g.LabelWidthPx() / 2);
    EXPECT_LT(columns[middle - 1], g.LabelWidthPx() / 2);
    EXPECT_EQ(columns.lowerBound(-5), 0u);
    EXPECT_EQ(columns.lowerBound(std::int64_t(g.LabelWidthPx()) + 1), columns.size());

    // A step left larger than the label after it shrank spans the label, as its setter would
    // have made it.
    const LabelGeometry shrunk = geometryAt(zm200, 56, 25, 80, 1e6f);
    // Steps of 80 mm and 1e6 mm both exceed the 56 x 25 label. Each axis then keeps only its two
    // edges, and the step equals the label's pixel size.
    EXPECT_EQ(shrunk.GridColumnsPx().size(), 2u);
    EXPECT_EQ(shrunk.GridRowsPx().size(), 2u);
    EXPECT_EQ(shrunk.GridStepPxX(), shrunk.LabelWidthPx());
    EXPECT_EQ(shrunk.GridStepPxY(), shrunk.LabelHeightPx());
}

TEST(LabelGeometry, LabelTooLargeForPixelsIsARangeError)
{
    LabelGeometry g = geometryAt(zm100);
    LabelGeometryInput input;
    input.Width = 1e9f;
    // The input left at default is a 1e9 mm width, which has no pixel size, so ApplyZoom throws.
    EXPECT_THROW(g.ApplyZoom(input), lc::RangeError);
    // Nothing of the failed zoom is kept.
    EXPECT_EQ(g.LabelWidthPx(), 423);
    EXPECT_EQ(g.Input().Width, 56);
    EXPECT_EQ(g.GridColumnsPx().size(), 57u);
}

TEST(LabelGeometry, ScrollRangesFitOrOverflow)
{
    // Max is labelPx - control + 80 when labelPx - control + 60 is at least 0, and 0 otherwise.
    // For example, zm400 on 600 px gives 1058 - 600 + 80 = 538.
    struct Case {
        TPLZoom zoom;
        int controlWidth;
        int controlHeight;
        int maxX;
        int maxY;
    };
    const Case cases[] = {
        {zm100, 600, 400, 0, 0},             // fits: 423 - 600 + 60 < 0
        {zm400, 600, 400, 1058 - 600 + 80, 472 - 400 + 80},
        {zm100, 423 + 60, 189 + 60, 20, 20}, // overflow exactly 0 still scrolls by the slack
        {zm100, 423 + 61, 189 + 61, 0, 0},
        {zm200, 100, 5000, 635 - 100 + 80, 0},
    };
    for (const Case& c : cases) {
        LabelGeometry g = geometryAt(c.zoom);
        // UpdateScrollBars resets this position to 0, as the checks below expect.
        g.Horizontal().SetPosition(17);
        g.UpdateScrollBars(c.controlWidth, c.controlHeight);
        EXPECT_EQ(g.Horizontal().Min, 0);
        EXPECT_EQ(g.Horizontal().Max, c.maxX);
        EXPECT_EQ(g.Vertical().Max, c.maxY);
        EXPECT_EQ(g.Horizontal().Position, 0);
        EXPECT_EQ(g.Vertical().Position, 0);
        EXPECT_EQ(g.Horizontal().PageStep, 10);
        EXPECT_EQ(g.Vertical().PageStep, 1);
    }
}
