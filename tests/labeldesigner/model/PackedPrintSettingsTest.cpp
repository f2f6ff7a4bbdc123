/*
 * Checks how the print settings are packed into the measure's four number fields DiHor, DiVer,
 * NuHor and NuVer. Decoding and encoding must round-trip, floats are rounded and masked before
 * their bits are read, and settings too big for their bits are refused. The normal-print flag and
 * code-table text are derived from the first two fields.
 */
#include "FakeSettingsOwner.h"

#include "labeldesigner/model/settings/PackedPrintSettings.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

#include <limits>

using namespace lc;

TEST(PackedPrintSettings, DecodeTableAndRoundTrip)
{
    struct Case {
        PackedLayoutFields packed;
        PackedPrintSettings settings;
    };
    // As the last row shows, DiHor holds condensed print in bit 0, the element count times 2 and
    // the change parameter times 16, so 37 is 1 + 2*2 + 2*16. DiVer holds the code table plus 64
    // for paper roll and 128 for P1 as label count.
    const Case cases[] = {
        {{0, 0, 0, 0}, {}},
        // condensed, 2 elements per set, set changed by P2
        {{37, 0, 0, 0}, {.CondensedPrint = true, .SetElementCount = 2, .SetChangeParam = 2}},
        // code table 6, paper roll, P1 as label count
        {{0, 198, 0, 0}, {.CodeTable = 6, .PaperRoll = true, .P1LabelCount = true}},
        // density 10, direction 1
        {{0, 0, 138, 0}, {.Density = 10, .PrintDirection = 1}},
        {{0, 0, 15, 255}, {.Density = 15, .ExtraLines = 255}},
        // the main window's defaults: condensed, 2 elements per set, code table 1
        {{5, 1, 10, 0}, {.CondensedPrint = true, .SetElementCount = 2, .CodeTable = 1, .Density = 10}},
        {{1 + 6 * 2 + 3 * 16, 11 + 64 + 128, 127 + 128, 3},
         {true, 6, 3, 11, true, true, 127, 1, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodePrintSettings(c.packed), c.settings) << c.packed.DiHor << " " << c.packed.DiVer;
        EXPECT_EQ(EncodePrintSettings(c.settings), c.packed) << c.packed.DiHor << " " << c.packed.DiVer;
    }
}

TEST(PackedPrintSettings, FloatsAreRoundedHalfToEvenAndMasked)
{
    // Stored values are whole, but a float read back is rounded before its bits are taken.
    EXPECT_TRUE(DecodePrintSettings({36.6f, 0, 0, 0}).CondensedPrint);
    // 0.5 rounds to 0 and 1.5 to 2, half to even, so bit 0 is clear in both; 2 then gives an
    // element count of 1.
    EXPECT_FALSE(DecodePrintSettings({0.5f, 0, 0, 0}).CondensedPrint);
    EXPECT_TRUE(DecodePrintSettings({1.5f, 0, 0, 0}).SetElementCount == 1);
    // bits above the settings do not leak into them
    EXPECT_EQ(DecodePrintSettings({64 + 37, 256 + 6, 256 + 10, 0}),
              (PackedPrintSettings{.CondensedPrint = true, .SetElementCount = 2, .SetChangeParam = 2, .CodeTable = 6,
                                   .Density = 10}));
    // NaN and a value as large as 3e9 are refused with RangeError rather than masked.
    EXPECT_THROW(DecodePrintSettings({std::numeric_limits<float>::quiet_NaN(), 0, 0, 0}), lc::RangeError);
    EXPECT_THROW(DecodePrintSettings({0, 3e9f, 0, 0}), lc::RangeError);
}

TEST(PackedPrintSettings, ASettingThatDoesNotFitItsBitsIsRefused)
{
    // Each row lies just outside its field: element count 0 to 7, change parameter 0 to 3, code
    // table 0 to 63, density 0 to 127 and direction 0 or 1.
    const PackedPrintSettings bad[] = {
        {.SetElementCount = 8}, {.SetElementCount = -1}, {.SetChangeParam = 4}, {.CodeTable = 64},
        {.Density = 128},       {.PrintDirection = 2},
    };
    for (const PackedPrintSettings& s : bad) {
        EXPECT_THROW(EncodePrintSettings(s), lc::RangeError);
    }
}

TEST(PackedPrintSettings, NormalPrintAndCodeTableText)
{
    struct Case {
        float DiHor;
        float DiVer;
        PrintVariables out;
    };
    // In every row normal print is 1 when bit 0 of DiHor is clear: 37 and 5 give 0, while 36, 2
    // and 0 give 1.
    const Case cases[] = {
        {0, 0, {1, "0"}},
        {37, 198, {0, "6"}},
        {36, 11 + 128, {1, "11"}},
        {5, 1, {0, "1"}},
        {2, 64, {1, "0"}},
        // A sheet distance in the same field: bits 0-5 above 11 name no table and count as 0.
        {0, 12, {1, "0"}},
        {0, 40, {1, "0"}},
        {0, 63 + 128, {1, "0"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DerivePrintVariables(c.DiHor, c.DiVer), c.out) << c.DiHor << " " << c.DiVer;
        EXPECT_EQ(QByteArray::number(DecodePrintSettings({c.DiHor, c.DiVer, 0, 0}).CodeTable), c.out.CodeTableText);
    }
}

TEST(PackedPrintSettings, TheMeasureCarriesThem)
{
    FakeSettingsOwner owner;
    TPLMeasure& m = owner.settings.Measure;
    const PackedPrintSettings settings{.CondensedPrint = true, .SetElementCount = 2, .SetChangeParam = 2,
                                       .CodeTable = 6, .PaperRoll = true, .P1LabelCount = true,
                                       .Density = 10, .PrintDirection = 1, .ExtraLines = 4};
    m.SetPrintSettings(settings);
    EXPECT_EQ(m.DiHor(), 37.0f);
    // 138 is density 10 plus 128 for direction 1, and ExtraLines goes to NuVer unchanged.
    EXPECT_EQ(m.DiVer(), 198.0f);
    EXPECT_EQ(m.NuHor(), 138);
    EXPECT_EQ(m.NuVer(), 4);
    EXPECT_EQ(m.PrintSettings(), settings);
    EXPECT_EQ(m.DerivedPrintVariables(), (PrintVariables{0, "6"}));
    EXPECT_EQ(owner.seen, Notifications{});
}
