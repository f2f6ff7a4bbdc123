#include "labeldesigner/model/elements/SampleElements.h"

#include <gtest/gtest.h>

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
