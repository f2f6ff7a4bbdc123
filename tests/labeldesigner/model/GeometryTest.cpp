/*
 * Checks the geometry helpers with tables: millimetre-to-hundredths conversion and the three
 * rounding helpers, including where they give up with RangeError. It also covers point rotation
 * about a centre, rectangle normalising and editing, and the exclusive right and bottom edges of
 * PixelRect. expectTable runs one function over a list of input/output pairs and names the
 * function and input in any failure.
 */
#include "labeldesigner/model/geometry/MmUnits.h"
#include "labeldesigner/model/geometry/PLRect.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace lc;

namespace {

struct RoundCase {
    double in;
    std::int32_t out;
};

// A float32 length promoted to double and scaled, as the drawing code does.
double hundredths(float mm)
{
    return static_cast<double>(mm) * 100;
}

void expectTable(const char* name, const std::function<std::int32_t(double)>& f, std::initializer_list<RoundCase> cases)
{
    for (const RoundCase& c : cases) {
        EXPECT_EQ(f(c.in), c.out) << name << "(" << c.in << ")";
    }
}

} // namespace

TEST(Geometry, MmTo100RoundsHalvesToEven)
{
    // Halves go to even: 0.125 is 12.5 hundredths and gives 12, while 0.375 is 37.5 and gives 38.
    expectTable("MmTo100", MmTo100,
                {
                    {0.125, 12},
                    {0.375, 38},
                    {0.125f, 12},
                    // float lengths as stored: the float's value decides, not its decimal spelling
                    {0.015f, 1},
                    {0.025f, 3},
                    {56.0f, 5600},
                    {-0.125, -12},
                    {-0.375, -38},
                    {21474836.47, 2147483647},
                });
}

TEST(Geometry, RoundUpDownHalfUpTables)
{
    // 0.015f is a little below 0.015 and 0.025f a little above 0.025.
    expectTable("RoundUp", RoundUp,
                {{2.0, 2}, {2.1, 3}, {-2.5, -2}, {-0.0, 0}, {hundredths(0.015f), 2}, {hundredths(0.025f), 3}});
    expectTable("RoundDown", RoundDown,
                {{2.0, 2}, {2.9, 2}, {-2.5, -3}, {-2.0, -2}, {hundredths(0.015f), 1}, {hundredths(0.025f), 2}});
    // RoundHalfUp sends halves towards plus infinity, so -2.5 gives -2 but 2.5 gives 3.
    expectTable("RoundHalfUp", RoundHalfUp,
                {{2.5, 3}, {-2.5, -2}, {-2.7, -2}, {2.4999, 2}, {0.0, 0}, {hundredths(0.015f), 1},
                 {hundredths(0.025f), 3}});
}

TEST(Geometry, OverflowAndNanAreRangeErrors)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 21474836.48 mm is 2147483648 hundredths, one past the largest int32.
    for (double x : {21474836.48, -21474836.49, 1e30, nan}) {
        EXPECT_THROW(MmTo100(x), lc::RangeError) << x;
    }
    for (double x : {2147483647.5, 1e300, nan}) {
        EXPECT_THROW(RoundUp(x), lc::RangeError) << x;
    }
    for (double x : {-2147483648.5, -1e300, nan}) {
        EXPECT_THROW(RoundDown(x), lc::RangeError) << x;
    }
    // Rounding 2147483647.5 down still fits while rounding it up does not; the mirror holds for
    // -2147483648.5.
    EXPECT_EQ(RoundDown(2147483647.5), 2147483647);
    EXPECT_EQ(RoundUp(-2147483648.5), -2147483647 - 1);
    EXPECT_THROW(RoundHalfUp(2147483647.5), lc::RangeError);
    EXPECT_THROW(RoundHalfUp(nan), lc::RangeError);
    EXPECT_EQ(RoundHalfUp(2147483647.4), 2147483647);
}

TEST(Geometry, RotatePointTable)
{
    struct Case {
        QPoint p;
        QPoint c;
        int angle;
        QPoint out;
    };
    // A 90 degree turn of (15,10) about (10,10) moves the offset (5,0) to (0,-5), giving (10,5);
    // likewise (3,7) about (1,2) turns offset (2,5) into (5,-2), giving (6,0).
    const Case cases[] = {
        {{15, 10}, {10, 10}, 0, {15, 10}},
        {{15, 10}, {10, 10}, 90, {10, 5}},
        {{15, 10}, {10, 10}, 180, {5, 10}},
        {{15, 10}, {10, 10}, 270, {10, 15}},
        {{15, 10}, {10, 10}, 45, {0, 0}},
        {{15, 10}, {10, 10}, -90, {0, 0}},
        {{15, 10}, {10, 10}, 360, {0, 0}},
        {{3, 7}, {1, 2}, 90, {6, 0}},
        {{3, 7}, {1, 2}, 270, {-4, 4}},
        {{-5, 0}, {0, 0}, 180, {5, 0}},
    };
    for (const Case& c : cases) {
        QPoint p = c.p;
        RotatePoint(p, c.c, c.angle);
        EXPECT_EQ(p, c.out) << c.p.x() << "," << c.p.y() << " about " << c.c.x() << "," << c.c.y() << " by " << c.angle;
    }
}

// Four quarter turns about any centre must return the starting point exactly.
TEST(Geometry, RotatingFourTimesByNinetyComesBack)
{
    QPoint p(17, -4);
    for (int i = 0; i < 4; ++i) {
        RotatePoint(p, QPoint(3, 9), 90);
    }
    EXPECT_EQ(p, QPoint(17, -4));
}

TEST(Geometry, RotationOutsideThirtyTwoBitsIsARangeError)
{
    QPoint p(std::numeric_limits<int>::max(), 0);
    // Turning INT_MAX by 180 about x = -10 would land at -10 - (INT_MAX + 10), below the int
    // range.
    EXPECT_THROW(RotatePoint(p, QPoint(-10, 0), 180), lc::RangeError);
}

TEST(Geometry, NormRectTable)
{
    struct Case {
        PixelRect in;
        PixelRect out;
    };
    // NormRect orders the corners and widens a side shorter than 8 from its left or top: 10..12
    // becomes 10..18, and -10..-3 becomes -10..-2.
    const Case cases[] = {
        {{10, 10, 12, 40}, {10, 10, 18, 40}},
        {{30, 5, 10, 1}, {10, 1, 30, 9}},
        {{0, 0, 0, 0}, {0, 0, 8, 8}},
        {{5, 5, 13, 13}, {5, 5, 13, 13}}, // exactly 8 x 8 stays
        {{40, 40, 20, 20}, {20, 20, 40, 40}},
        {{-3, -3, -10, -10}, {-10, -10, -2, -2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormRect(c.in), c.out) << c.in.Left << "," << c.in.Top << "," << c.in.Right << "," << c.in.Bottom;
    }
}

TEST(Geometry, RectangleEditing)
{
    PixelRect r = MakeRect(10, 20, 40, 50);
    EXPECT_EQ(r, (PixelRect{10, 20, 40, 50}));
    MoveRectTo(r, -5, 7);
    EXPECT_EQ(r, (PixelRect{-5, 7, 25, 37}));
    SetRectLeft(r, 1);
    SetRectTop(r, 2);
    SetRectRight(r, 3);
    SetRectBottom(r, 4);
    EXPECT_EQ(r, (PixelRect{1, 2, 3, 4}));

    PixelRect far = MakeRect(0, 0, 100, 100);
    // The moved right edge would be INT_MAX - 50 + 100, which does not fit an int.
    EXPECT_THROW(MoveRectTo(far, std::numeric_limits<int>::max() - 50, 0), lc::RangeError);
}

TEST(Geometry, RightAndBottomEdgesAreExclusive)
{
    // Width and height are Right - Left and Bottom - Top, so the pixel at Right or Bottom lies
    // outside.
    const PixelRect r = MakeRect(10, 20, 13, 24);
    EXPECT_EQ(r.Width(), 3);
    EXPECT_EQ(r.Height(), 4);
    EXPECT_TRUE(r.Contains(QPoint(12, 23)));
    EXPECT_FALSE(r.Contains(QPoint(13, 23)));
    EXPECT_FALSE(r.Contains(QPoint(12, 24)));

    const QRect q = r.toQRect();
    EXPECT_EQ(q, QRect(10, 20, 3, 4));
    EXPECT_EQ(PixelRect::fromQRect(q), r);
}
