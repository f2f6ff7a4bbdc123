/*
 * Keeps the label and sheet measurements. Width and height pass through setSize, which rounds to
 * four significant digits, rejects non-finite results, raises them to their minimum and notifies
 * the owner only on a real change. The printer settings share DiHor, DiVer, NuHor and NuVer with
 * the sheet layout.
 */
#include "labeldesigner/model/settings/TPLMeasure.h"

#include "labeldesigner/model/geometry/SignificantDigits.h"
#include "labeldesigner/model/settings/StoreIfChanged.h"
#include "labeldesigner/model/settings/TPLSettingsOwner.h"
#include "shared/core/UserError.h"

#include <QString>

#include <cmath>

namespace lc {

namespace {

constexpr int kSizeDigits = 4;

} // namespace

TPLMeasure::TPLMeasure(TPLSettingsOwner& owner) : m_owner(&owner) {}

void TPLMeasure::Assign(const TPLMeasure& source)
{
    m_f = source.m_f;
}

void TPLMeasure::SetHeight(float value)
{
    setSize(m_f.Height, value, kMinimumHeight);
}

void TPLMeasure::SetWidth(float value)
{
    setSize(m_f.Width, value, kMinimumWidth);
}

void TPLMeasure::setSize(float& field, float value, float minimum)
{
    // Rounding comes first, so the checks and the change test see the value that will be stored.
    // For example, 123.456 becomes 123.5.
    float size = RoundToSignificantDigits(value, kSizeDigits);
    if (!std::isfinite(size)) {
        throw lc::RangeError(QStringLiteral("'%1' is not a valid label size").arg(value));
    }
    // A size below the minimum is raised, not rejected: SetWidth(3) stores 10.
    if (size < minimum) {
        size = minimum;
    }
    if (storeIfChanged(field, size)) {
        m_owner->LabelSizeChanged();
    }
}

void TPLMeasure::SetPrintSettings(const PackedPrintSettings& settings)
{
    // Overwrites all four layout fields without notifying the owner, so the layout getters return
    // the packed values afterwards.
    const PackedLayoutFields packed = EncodePrintSettings(settings);
    m_f.DiHor = packed.DiHor;
    m_f.DiVer = packed.DiVer;
    m_f.NuHor = packed.NuHor;
    m_f.NuVer = packed.NuVer;
}

} // namespace lc
