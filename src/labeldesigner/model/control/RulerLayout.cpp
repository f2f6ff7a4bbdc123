/*
 * Lays out the label control's rulers. RulerTicks turns the scroll origin and zoom into tick rows
 * and centimetre numbers. The marker functions place the alignment-line markers on the ruler
 * bitmaps and give their click areas, both through LabelGeometry's millimetre-to-pixel mapping.
 */
#include "labeldesigner/model/control/RulerLayout.h"

#include "labeldesigner/model/control/LabelGeometry.h"
#include "labeldesigner/model/geometry/GeneralFormat.h"
#include "labeldesigner/model/geometry/MmUnits.h"
#include "shared/core/Rounding.h"

#include <cmath>

namespace lc {

namespace {

constexpr int kNumberDigits = 4;
constexpr int kRulerEndMarginPx = 16;
constexpr int kCentimetreTickEnd = 11;
constexpr int kHalfTickEnd = 13;
constexpr int kMillimetreTickEnd = 16;
constexpr int kTickStart = 19;
// Ticks past this many are not worth drawing: a ruler is never that long.
constexpr int kMaxTicks = 1 << 16;

// A marker is 9 pixels wide and its bitmap starts 24 pixels into the control.
constexpr int kMarkerBitmapShift = kRulerBandPx + kMarkerSize / 2;
constexpr int kMarkerHalfHit = 4;
constexpr int kMarkerHitEnd = 19;

} // namespace

std::vector<RulerTick> RulerTicks(float origin, float scale, int controlLength)
{
    std::vector<RulerTick> ticks;
    const double step = double(scale) / 10;
    // A non-finite origin, or a step that is zero, negative, NaN or infinite, gives no ticks; this
    // also keeps the loop below from running without end.
    if (!std::isfinite(origin) || !(step > 0) || !std::isfinite(step)) {
        return ticks;
    }
    // Example: origin 2.34 cm at 40 px/cm gives step 4, first 2.4, position -37.6 (the tick for
    // 1.4 cm), counter 4 (millimetre 4 of its centimetre) and centimetre 2, which is labelled 20
    // six ticks later at -13.6.
    const double first = RoundUp(double(origin) * 10) / 10.0;
    double position = (first - origin - 1) * scale;
    std::int32_t counter = lc::roundHalfEven((first - RoundDown(origin)) * 10);
    std::int32_t centimetre = RoundUp(double(origin) - 1);

    while (position < controlLength - kRulerEndMarginPx && ticks.size() < kMaxTicks) {
        RulerTick tick;
        tick.Position = lc::roundHalfEven(position) + kRulerBandPx;
        // The reset comes before the test, so an origin such as 2.95 (first 3.0, counter 10)
        // starts on a centimetre tick.
        if (counter > 9) {
            counter = 0;
        }
        if (counter == 0) {
            tick.Number = FormatGeneral(static_cast<float>(centimetre * 10.0), kNumberDigits);
            tick.End = kCentimetreTickEnd;
            ++centimetre;
        } else if (counter == 5) {
            tick.End = kHalfTickEnd;
        } else {
            tick.End = kMillimetreTickEnd;
        }
        tick.Start = kTickStart;
        ticks.push_back(std::move(tick));
        position += step;
        ++counter;
    }
    return ticks;
}

QPoint HorizontalMarkerPos(const LabelGeometry& geometry, float alignLeft)
{
    return QPoint(geometry.MmToPixX(alignLeft) - kMarkerBitmapShift, kMarkerRow);
}

QPoint VerticalMarkerPos(const LabelGeometry& geometry, float alignTop)
{
    return QPoint(kMarkerRow, geometry.MmToPixY(alignTop) - kMarkerBitmapShift);
}

PixelRect HorizontalMarkerHitRect(const LabelGeometry& geometry, float alignLeft)
{
    const std::int32_t x = geometry.MmToPixX(alignLeft);
    return PixelRect{x - kMarkerHalfHit, kMarkerRow, x + kMarkerHalfHit, kMarkerHitEnd};
}

PixelRect VerticalMarkerHitRect(const LabelGeometry& geometry, float alignTop)
{
    const std::int32_t y = geometry.MmToPixY(alignTop);
    return PixelRect{kMarkerRow, y - kMarkerHalfHit, kMarkerHitEnd, y + kMarkerHalfHit};
}

} // namespace lc
