/*
 * Holds the frame settings in one Fields value. Each setter asks the owner to redraw the label
 * only when storeIfChanged reports that the stored value changed. The constructor and Assign never
 * notify the owner.
 */
#include "labeldesigner/model/settings/TPLFrame.h"

#include "labeldesigner/model/settings/StoreIfChanged.h"
#include "labeldesigner/model/settings/TPLSettingsOwner.h"

namespace lc {

TPLFrame::TPLFrame(TPLSettingsOwner& owner) : m_owner(&owner) {}

void TPLFrame::Assign(const TPLFrame& source)
{
    m_f = source.m_f;
}

void TPLFrame::SetStyle(TPLFrameStyle value)
{
    // Setting the value the frame already has, such as the current style again, stores nothing and
    // triggers no redraw.
    if (storeIfChanged(m_f.Style, value)) {
        m_owner->RedrawLabel();
    }
}

void TPLFrame::SetDist1(float value)
{
    if (storeIfChanged(m_f.Dist1, value)) {
        m_owner->RedrawLabel();
    }
}

void TPLFrame::SetDist2(float value)
{
    if (storeIfChanged(m_f.Dist2, value)) {
        m_owner->RedrawLabel();
    }
}

void TPLFrame::SetPenWidth(float value)
{
    if (storeIfChanged(m_f.PenWidth, value)) {
        m_owner->RedrawLabel();
    }
}

void TPLFrame::SetColor(TColor value)
{
    if (storeIfChanged(m_f.Color, value)) {
        m_owner->RedrawLabel();
    }
}

} // namespace lc
