#include "labeldesigner/model/elements/SampleElements.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lc;

TEST(ElementGeometry, MoveByShiftsBothCorners)
{
    TPLRect rect;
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

// 10 pixels per millimetre, no scrolling.
class TenPixelsPerMm : public LabelPixelMap {
public:
    std::int32_t MmToPixX(double mm) const override { return static_cast<std::int32_t>(mm * 10); }
    std::int32_t MmToPixY(double mm) const override { return static_cast<std::int32_t>(mm * 10); }
};

TPLLine lineFrom(float x1, float y1, float x2, float y2)
{
    TPLLine line;
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
    return line;
}

} // namespace

TEST(ElementGeometry, LineIsHitWithinTwoPixelsAndBetweenItsEnds)
{
    const TenPixelsPerMm lab;
    const TPLLine horizontal = lineFrom(1, 2, 5, 2); // pixels (10,20)..(50,20)
    const TPLLine vertical = lineFrom(3, 1, 3, 4);   // pixels (30,10)..(30,40)
    const TPLLine backwards = lineFrom(5, 2, 1, 2);
    const TPLLine dot = lineFrom(1, 1, 1, 1);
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
        {&dot, {10, 10}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.line->HitTest(c.point, lab), c.hit) << c.point.x() << "," << c.point.y();
    }
}
