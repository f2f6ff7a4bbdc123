/*
 * Checks and repairs the settings a file reader has just stored. Each group's raw Fields are
 * copied out, adjusted by a Checker and stored back with loadFields, bypassing the setters and
 * their notifications. The Checker adds one text per repaired value to the result's Repaired list.
 * A non-finite label size sets Rejected and ends the check before anything is written back.
 */
#include "labeldesigner/model/settings/LoadedSettingsCheck.h"

#include "labeldesigner/model/settings/ClampLength.h"
#include "labeldesigner/model/settings/LabelSettings.h"

#include <cmath>
#include <limits>

namespace lc {

namespace {

// The upper bound passed where a length has only a lower one.
constexpr float kNoUpperBound = std::numeric_limits<float>::max();

class Checker {
public:
    explicit Checker(LoadedSettingsCheck& result) : m_result(result) {}

    void length(float& value, float lowest, float highest, const char* what)
    {
        const float clamped = clampLength(value, lowest, highest);
        // A value that clamps to itself leaves no line; otherwise the text names the old and the
        // new value and the field takes the new one.
        if (clamped != value || std::isnan(value)) {
            m_result.Repaired << QStringLiteral("%1 %2 set to %3").arg(QLatin1String(what)).arg(value).arg(clamped);
            value = clamped;
        }
    }

    void count(std::int32_t& value, std::int32_t lowest, const char* what)
    {
        // E.g. a label count of 0 read from the file becomes 1, with the line "label count 0 set
        // to 1".
        if (value < lowest) {
            m_result.Repaired << QStringLiteral("%1 %2 set to %3").arg(QLatin1String(what)).arg(value).arg(lowest);
            value = lowest;
        }
    }

    // Rejects instead of repairing: the message is kept as Rejected, and the caller returns
    // without storing anything.
    bool finiteSize(float value, const char* what)
    {
        if (std::isfinite(value)) {
            return true;
        }
        m_result.Rejected = QStringLiteral("%1 is not a number (%2)").arg(QLatin1String(what)).arg(value);
        return false;
    }

private:
    LoadedSettingsCheck& m_result;
};

} // namespace

LoadedSettingsCheck checkLoadedSettings(LabelSettings& settings)
{
    LoadedSettingsCheck result;
    Checker check(result);

    TPLMeasure::Fields measure = settings.Measure.fields();
    // The size checks short-circuit: a NaN width sets Rejected and the height is not examined, and
    // since no loadFields has run yet, the settings stay as read.
    if (!check.finiteSize(measure.Width, "label width") || !check.finiteSize(measure.Height, "label height")) {
        return result;
    }
    check.length(measure.Width, TPLMeasure::kMinimumWidth, kNoUpperBound, "label width");
    check.length(measure.Height, TPLMeasure::kMinimumHeight, kNoUpperBound, "label height");
    // Only negative values change; positive values, which in NuHor and NuVer also carry the packed
    // printer settings, are kept whole.
    check.count(measure.NuHor, 0, "label rows");
    check.count(measure.NuVer, 0, "label columns");
    settings.Measure.loadFields(measure);

    // A step above the label's size, like an alignment line off the label, is what the setters
    // leave behind when the label is made smaller afterwards: kept, and bounded where drawn.
    TPLGrid::Fields grid = settings.Grid.fields();
    check.length(grid.IncX, TPLGrid::kSmallestStep, kNoUpperBound, "grid step X");
    check.length(grid.IncY, TPLGrid::kSmallestStep, kNoUpperBound, "grid step Y");
    settings.Grid.loadFields(grid);

    TPLPrintInfo::Fields print = settings.PrintInfo.fields();
    check.count(print.LabelCount, 1, "label count");
    check.count(print.Copies, 1, "copies");
    settings.PrintInfo.loadFields(print);

    // Rejected is empty here, so ok() is true even when Repaired lists changes.
    return result;
}

} // namespace lc
