/*
 * Checks element geometry in millimetres and the pixel hit tests, mostly through a pixel map whose
 * shown cases put 1 mm at 10 pixels. A line is hit near its segment, other kinds within their
 * stored screen bounds, and aligning and moving change the corners without changing the size.
 */
#include "labeldesigner/model/elements/SampleElements.h"
#include "labeldesigner/model/elements/TenPixelsPerMm.h"

#include "labeldesigner/model/FakeSettingsOwner.h"
#include "shared/core/Rounding.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lc;

TEST(ElementGeometry, MoveByShiftsBothCorners)
{
    lc::TPLRect rect;
    rect.X1 = 1;
    rect.Y1 = 2;
    rect.X2 = 11;
    rect.Y2 = 22;
    rect.MoveBy(2, -0.5f);
    EXPECT_EQ(rect.X1, 3.0f);
    EXPECT_EQ(rect.X2, 13.0f);
    EXPECT_EQ(rect.Y1, 1.5f);
    EXPECT_EQ(rect.Y2, 21.5f);
}

namespace {

using lc::testing::TenPixelsPerMm;

// Builds a line element with the given corners through the shared sample helper.
TPLLine lineFrom(float x1, float y1, float x2, float y2)
{
    return lc::testing::elementAt<TPLLine>(x1, y1, x2, y2);
}

} // namespace

// Each line is hit up to 2 pixels off its course and only between its ends: 22 and 18 hit the line
// at y 20 while 23 and 17 miss, the ends 10 and 50 are hit, 9 and 51 miss, and nothing past an end
// counts. A reversed line behaves alike, and a line of no length is not hit even on its own point.
TEST(ElementGeometry, LineIsHitWithinTwoPixelsAndBetweenItsEnds)
{
    const TenPixelsPerMm lab;
    const TPLLine horizontal = lineFrom(1, 2, 5, 2); // pixels (10,20)..(50,20)
    const TPLLine vertical = lineFrom(3, 1, 3, 4);   // pixels (30,10)..(30,40)
    const TPLLine backwards = lineFrom(5, 2, 1, 2);
    const TPLLine dot = lineFrom(1, 1, 1, 1);
    const TPLLine sloped = lineFrom(1, 1, 5, 3);     // pixels (10,10)..(50,30), through (30,20)
    struct Case {
        const TPLLine* line;
        QPoint point;
        bool hit;
    };
    const std::vector<Case> cases = {
        {&horizontal, {30, 20}, true},  {&horizontal, {30, 22}, true},  {&horizontal, {30, 18}, true},
        {&horizontal, {30, 23}, false}, {&horizontal, {30, 17}, false}, {&horizontal, {10, 20}, true},
        {&horizontal, {50, 20}, true},  {&horizontal, {9, 20}, false},  {&horizontal, {51, 20}, false},
        {&vertical, {32, 25}, true},    {&vertical, {33, 25}, false},   {&vertical, {30, 41}, false},
        {&vertical, {30, 9}, false},    {&backwards, {30, 21}, true},   {&backwards, {55, 20}, false},
        {&sloped, {30, 20}, true},      {&sloped, {30, 22}, true},      {&sloped, {30, 23}, false},
        {&sloped, {52, 31}, false},     {&sloped, {8, 9}, false},       {&dot, {10, 10}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.line->HitTest(c.point, lab), c.hit) << c.point.x() << "," << c.point.y();
    }
}

// 1e10 mm times 10 is 1e11 pixels, far above the 2,147,483,647 a 32-bit int holds, so the
// conversion throws; the hit test must answer false instead.
TEST(ElementGeometry, ALineBeyondScreenPixelsIsNotHitAndDoesNotThrow)
{
    // As the label control's geometry does, a position past 32-bit pixels throws.
    class BoundedPixels : public LabelPixelMap {
    public:
        std::int32_t MmToPixX(double mm) const override { return truncToInt(mm * 10); }
        std::int32_t MmToPixY(double mm) const override { return truncToInt(mm * 10); }
    };
    const BoundedPixels lab;
    for (const TPLLine& line : {lineFrom(1e10f, 2, 5, 2), lineFrom(1, 2, 5, -1e10f)}) {
        EXPECT_FALSE(line.HitTest(QPoint(30, 20), lab));
    }
}

// Bounds are half-open: the 10..30 by 20..40 box takes pixels 10 to 29 and 20 to 39, and an
// element never drawn has bounds that take nothing.
TEST(ElementGeometry, BoundsTakeTheLeftAndTopEdgesButNotTheRightAndBottom)
{
    const TenPixelsPerMm lab;
    TPLText text;
    EXPECT_FALSE(text.HitTest(QPoint(0, 0), lab)) << "never drawn";
    text.Bounds = MakeRect(10, 20, 30, 40);
    EXPECT_TRUE(text.HitTest(QPoint(10, 20), lab));
    EXPECT_TRUE(text.HitTest(QPoint(29, 39), lab));
    EXPECT_FALSE(text.HitTest(QPoint(30, 25), lab));
    EXPECT_FALSE(text.HitTest(QPoint(15, 40), lab));
    EXPECT_FALSE(text.HitTest(QPoint(9, 25), lab));
}

// Mode 0 moves only X onto the left align line, mode 1 only Y onto the top one and mode 2 both,
// keeping the 10 x 5 mm size: 3..13 becomes 12.5..22.5.
TEST(ElementGeometry, AlignToMovesOntoTheAlignLineKeepingTheSize)
{
    FakeSettingsOwner owner;
    TPLBackSurf::Fields back = owner.settings.BackSurf.fields();
    back.AlignLeft = 12.5f;
    back.AlignTop = 7.25f;
    owner.settings.BackSurf.loadFields(back);

    lc::TPLRect rect;
    rect.X1 = 3;
    rect.Y1 = 4;
    rect.X2 = 13;
    rect.Y2 = 9;
    rect.AlignTo(owner.settings.BackSurf, 0);
    EXPECT_EQ(rect.X1, 12.5f);
    EXPECT_EQ(rect.X2 - rect.X1, 10.0f);
    EXPECT_EQ(rect.Y1, 4.0f);
    rect.AlignTo(owner.settings.BackSurf, 1);
    EXPECT_EQ(rect.Y1, 7.25f);
    EXPECT_EQ(rect.Y2 - rect.Y1, 5.0f);
    rect.AlignTo(owner.settings.BackSurf, 2);
    EXPECT_EQ(rect.X1, 12.5f);
    EXPECT_EQ(rect.Y1, 7.25f);
}
