/*
 * Tests RulerTicks, which lays out ruler ticks from an origin in centimetres, a scale in pixels
 * per centimetre and a control length. It also tests the alignment-marker positions and hit
 * rectangles taken from a LabelGeometry, and FormatGeneral's four-digit number text. Tick
 * positions are compared after adding kRulerBandPx, which gives control coordinates. Start and End
 * give the rows a tick spans. Only ticks on whole centimetres carry a Number.
 */
#include "labeldesigner/model/control/LabelGeometry.h"
#include "labeldesigner/model/control/RulerLayout.h"
#include "labeldesigner/model/geometry/GeneralFormat.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace lc;

namespace {

// 96 / 2.54 x 2 = 75.59 px per centimetre, the zm100 scale.
constexpr float kScaleZm100 = 75.5905532836914f; // 96 dpi, factor 2

// The tick that carries a number, by its text.
const RulerTick* numbered(const std::vector<RulerTick>& ticks, const QString& number)
{
    // Returns null when no tick carries that number.
    const auto found =
        std::find_if(ticks.begin(), ticks.end(), [&](const RulerTick& t) { return t.Number == number; });
    return found == ticks.end() ? nullptr : &*found;
}

} // namespace

TEST(RulerLayout, UnscrolledRulerShowsZeroAtTheLabelCorner)
{
    const auto ticks = RulerTicks(0, kScaleZm100, 600);
    const RulerTick* zero = numbered(ticks, QStringLiteral("0"));
    ASSERT_NE(zero, nullptr);
    // Ruler bitmap coordinates: the bitmap starts at control x 24, so this is control x 48.
    EXPECT_EQ(zero->Position + kRulerBandPx, 48);
    // A numbered tick spans rows 19 up to 11.
    EXPECT_EQ(zero->Start, 19);
    EXPECT_EQ(zero->End, 11);

    const RulerTick* ten = numbered(ticks, QStringLiteral("10"));
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->Position + kRulerBandPx, 48 + 76); // one centimetre: 75.59 px

    // The ruler starts one centimetre early, so that "-10" cut at the edge is still drawn.
    EXPECT_EQ(ticks.front().Number, QStringLiteral("-10"));
    EXPECT_EQ(ticks.front().Position, -76 + kRulerBandPx);

    const auto index = zero - ticks.data();
    const struct {
        int offset;
        int end;
    } lengths[] = {{1, 16}, {4, 16}, {5, 13}, {6, 16}, {9, 16}, {10, 11}};
    for (const auto& l : lengths) {
        const RulerTick& tick = ticks.at(static_cast<std::size_t>(index + l.offset));
        EXPECT_EQ(tick.End, l.end) << l.offset;
        // Only the centimetre ticks, those ending at row 11, carry a number.
        EXPECT_EQ(tick.Number.isEmpty(), l.end != 11) << l.offset;
    }
    // 7.56 px per millimetre rounds to 8 px between neighbouring ticks.
    EXPECT_EQ(ticks.at(static_cast<std::size_t>(index + 1)).Position - zero->Position, 8); // 7.56 px
}

TEST(RulerLayout, TicksEndSixteenPixelsBeforeTheControlEnds)
{
    const auto ticks = RulerTicks(0, kScaleZm100, 600);
    ASSERT_FALSE(ticks.empty());
    // The last tick lies at most 16 px before the end. It is also within one tick spacing, 8 px
    // plus a pixel of rounding, of that limit.
    EXPECT_LE(ticks.back().Position - kRulerBandPx, 600 - 16);
    EXPECT_GE(ticks.back().Position - kRulerBandPx + 8, 600 - 16 - 1);
}

TEST(RulerLayout, ScrolledRulerKeepsNumbersOnWholeCentimetres)
{
    const struct {
        float origin; // cm at the ruler's start
    } cases[] = {{1.0f}, {0.35f}, {0.95f}, {2.71f}, {-0.4f}};
    for (const auto& c : cases) {
        // Each number must sit within a pixel of (cm - origin) x scale. With origin 0.35, "10"
        // lies (1 - 0.35) x 75.59 = 49.1 px from the start.
        const auto ticks = RulerTicks(c.origin, kScaleZm100, 800);
        for (const RulerTick& tick : ticks) {
            if (tick.Number.isEmpty()) {
                continue;
            }
            // The number's own position on the ruler, in centimetres from its start.
            const double cm = tick.Number.toDouble() / 10;
            EXPECT_NEAR(tick.Position - kRulerBandPx, (cm - c.origin) * kScaleZm100, 1.0)
                << c.origin << " " << tick.Number.toStdString();
        }
        // Each origin must still yield at least one numbered tick on 800 px.
        const RulerTick* anyNumber = nullptr;
        for (const RulerTick& tick : ticks) {
            if (!tick.Number.isEmpty()) {
                anyNumber = &tick;
                break;
            }
        }
        ASSERT_NE(anyNumber, nullptr);
    }
    // Scrolled by exactly one centimetre, "10" stands where "0" stood.
    const auto scrolled = RulerTicks(1.0f, kScaleZm100, 600);
    ASSERT_NE(numbered(scrolled, QStringLiteral("10")), nullptr);
    // Position kRulerBandPx is the same place "0" holds when unscrolled.
    EXPECT_EQ(numbered(scrolled, QStringLiteral("10"))->Position, kRulerBandPx);
}

TEST(RulerLayout, DegenerateScalesDrawNoTicks)
{
    // A zero or negative scale, or a NaN origin, yields no ticks. A tiny scale stays at or under
    // 65536 ticks.
    EXPECT_TRUE(RulerTicks(0, 0, 600).empty());
    EXPECT_TRUE(RulerTicks(0, -5, 600).empty());
    EXPECT_TRUE(RulerTicks(std::numeric_limits<float>::quiet_NaN(), 50, 600).empty());
    EXPECT_LE(RulerTicks(0, 1e-6f, 600).size(), std::size_t(1) << 16);
}

TEST(RulerLayout, MarkersCentreOnTheAlignmentLines)
{
    LabelGeometryInput input;
    input.Zoom = zm100;
    LabelGeometry g;
    g.ApplyZoom(input);
    // 10 mm at zm100 is control x 124, 5 mm control y 48 + Round(37.8) = 86.
    EXPECT_EQ(HorizontalMarkerPos(g, 10), QPoint(124 - 28, 10));
    EXPECT_EQ(VerticalMarkerPos(g, 5), QPoint(10, 86 - 28));
    // The hit rectangle's 120 and 128 lie 4 px either side of 124.
    EXPECT_EQ(HorizontalMarkerHitRect(g, 10), (PixelRect{120, 10, 128, 19}));
    EXPECT_EQ(VerticalMarkerHitRect(g, 5), (PixelRect{10, 82, 19, 90}));
}

TEST(GeneralFormat, FourSignificantDigits)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0, "0"},           {10, "10"},           {-10, "-10"},         {1230, "1230"},     {9990, "9990"},
        {12340, "1.234E4"}, {12345, "1.235E4"},   {100000, "1E5"},      {-20000, "-2E4"},   {0.5f, "0.5"},
        {12.125f, "12.13"}, {0.0001234f, "0.0001234"}, {0.0000015f, "1.5E-6"}, {56.789f, "56.79"}, {9999.5f, "1E4"},
    };
    for (const auto& c : cases) {
        // Four significant digits. Exponent form is used past four integer digits or for very
        // small values. For example, 12345 gives 1.235E4, and 9999.5 rounds up to 1E4.
        EXPECT_EQ(FormatGeneral(c.value, 4), QString::fromLatin1(c.text)) << c.value;
    }
}
