/*
 * Pins the two double-to-int conversions. roundHalfEven sends exact ties to the even neighbour, so
 * 2.5 gives 2 and 37.5 gives 38. truncToInt drops the fraction toward zero. Values outside int's
 * range, NaN and infinity throw RangeError from both.
 */
#include "shared/core/Rounding.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Rounding, RoundHalfEvenTable)
{
    struct Case {
        double in;
        int out;
    };
    const Case cases[] = {
        {0.5, 0},     {1.5, 2},   {2.5, 2},      {-0.5, 0},   {-1.5, -2}, {-2.5, -2},
        {2.4999, 2},  {2.5001, 3}, {-2.5001, -3}, {12.5, 12},  {37.5, 38}, {0.0, 0},
        // float32 values promoted to double: the stored value decides, not its decimal spelling.
        {double(0.015f) * 100, 1}, {double(0.025f) * 100, 3},
        {2147483647.0, 2147483647}, {-2147483648.0, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lc::roundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(Rounding, TruncTable)
{
    struct Case {
        double in;
        int out;
    };
    // The float32 0.1 is stored just above 0.1, so times 80 it lands just above 8 and truncates to
    // 8, not 7.
    const Case cases[] = {{2.9, 2}, {-2.9, -2}, {0.999, 0}, {double(0.1f) * 80, 8}, {double(0.3f) * 8, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(lc::truncToInt(c.in), c.out) << c.in;
    }
}

TEST(Rounding, OutOfRangeAndNanAreErrors)
{
    // 2147483647.5 + 1.0 is 2147483648.5, past the largest int even after rounding; -2147483649.0
    // is one below the smallest.
    const double bad[] = {2147483647.5 + 1.0, -2147483649.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()};
    for (double x : bad) {
        EXPECT_THROW(lc::roundHalfEven(x), lc::RangeError) << x;
        EXPECT_THROW(lc::truncToInt(x), lc::RangeError) << x;
    }
}
