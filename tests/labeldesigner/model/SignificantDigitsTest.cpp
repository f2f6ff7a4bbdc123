#include "labeldesigner/model/geometry/SignificantDigits.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

using namespace lc;

TEST(SignificantDigits, FourDigitTable)
{
    struct Case {
        float in;
        float out;
    };
    const Case cases[] = {
        {56.789f, 56.79f},
        {123.456f, 123.5f},
        {8.0f, 8.0f},
        {56.0f, 56.0f},
        // exact decimal ties go away from zero
        {12.125f, 12.13f},
        {-12.125f, -12.13f},
        {1.0625f, 1.063f},
        {0.03125f, 0.03125f}, // four digits already
        {1234.5f, 1235.0f},
        {1232.5f, 1233.0f},
        // the digits of the stored float decide: 2.0005f lies just below the tie, 12.345f above
        {2.0005f, 2.0f},
        {12.345f, 12.35f},
        {99995.0f, 100000.0f}, // carries into a fifth digit
        {9.9996f, 10.0f},
        {123456789.0f, 123500000.0f},
        {1e-20f, 1e-20f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToSignificantDigits(c.in, 4), c.out) << c.in;
    }
}

TEST(SignificantDigits, TiesDoNotFollowPrintf)
{
    // The C library rounds an exact tie to even; the label's size fields never did.
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", 12.125);
    EXPECT_STREQ(text, "12.12");
    EXPECT_EQ(RoundToSignificantDigits(12.125f, 4), 12.13f);
}

TEST(SignificantDigits, IndependentOfTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const float rounded = RoundToSignificantDigits(56.789f, 4);
    QLocale::setDefault(before);
    EXPECT_EQ(rounded, 56.79f);
}

TEST(SignificantDigits, SpecialValues)
{
    EXPECT_EQ(RoundToSignificantDigits(0.0f, 4), 0.0f);
    EXPECT_TRUE(std::isnan(RoundToSignificantDigits(std::numeric_limits<float>::quiet_NaN(), 4)));
    EXPECT_EQ(RoundToSignificantDigits(std::numeric_limits<float>::infinity(), 4), std::numeric_limits<float>::infinity());
    EXPECT_EQ(RoundToSignificantDigits(std::numeric_limits<float>::max(), 4), std::numeric_limits<float>::infinity());
    EXPECT_EQ(RoundToSignificantDigits(-std::numeric_limits<float>::max(), 4), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(RoundToSignificantDigits(std::numeric_limits<float>::denorm_min(), 4), 1.401e-45f);
}
