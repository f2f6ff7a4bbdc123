/*
 * Stores the grid settings and passes each change on to the owner. Colour and visibility changes
 * ask for a plain redraw. Step changes go through setStep, which clamps the step and asks the
 * owner to rebuild the grid. The bound is read from the owner's TPLMeasure on each call, so a step
 * is clamped against the label size at the moment it is set.
 */
#include "labeldesigner/model/settings/TPLGrid.h"

#include "labeldesigner/model/settings/ClampLength.h"
#include "labeldesigner/model/settings/StoreIfChanged.h"
#include "labeldesigner/model/settings/TPLMeasure.h"
#include "labeldesigner/model/settings/TPLSettingsOwner.h"

namespace lc {

TPLGrid::TPLGrid(TPLSettingsOwner& owner) : m_owner(&owner) {}

void TPLGrid::Assign(const TPLGrid& source)
{
    m_f.Color = source.m_f.Color;
    m_f.IncX = source.m_f.IncX;
    m_f.IncY = source.m_f.IncY;
}

void TPLGrid::SetColor(TColor value)
{
    if (storeIfChanged(m_f.Color, value)) {
        m_owner->RedrawLabel();
    }
}

void TPLGrid::SetShow(bool value)
{
    if (storeIfChanged(m_f.Show, value)) {
        m_owner->RedrawLabel();
    }
}

void TPLGrid::SetIncX(float value)
{
    setStep(m_f.IncX, value, m_owner->Measure().Width());
}

void TPLGrid::SetIncY(float value)
{
    setStep(m_f.IncY, value, m_owner->Measure().Height());
}

void TPLGrid::setStep(float& field, float value, float labelSize)
{
    // The clamped value is what gets compared. For example, asking for 0.5 when the step is
    // already 1 clamps to 1, finds no change and sends no notification.
    if (storeIfChanged(field, clampLength(value, kSmallestStep, labelSize))) {
        m_owner->GridStepChanged();
    }
}

} // namespace lc
