/*
 * Holds the rulers' look and position. The font, colour, tick colour and border setters go through
 * redrawIfChanged, so the owner redraws both rulers only when storeIfChanged reports a change.
 * Every other setter stores without notifying.
 */
#include "labeldesigner/model/settings/TPLRulers.h"

#include "labeldesigner/model/settings/StoreIfChanged.h"
#include "labeldesigner/model/settings/TPLSettingsOwner.h"

namespace lc {

QFont TPLRulers::rulerFont(const QString& family, int pixelHeight)
{
    QFont font(family);
    // A pixel size fixes the character height in device pixels regardless of screen resolution,
    // unlike a point size.
    font.setPixelSize(pixelHeight);
    return font;
}

TPLRulers::TPLRulers(TPLSettingsOwner& owner) : m_owner(&owner) {}

void TPLRulers::Assign(const TPLRulers& source)
{
    m_f = source.m_f;
}

// Every notifying setter funnels through this one check.
void TPLRulers::redrawIfChanged(bool changed)
{
    if (changed) {
        m_owner->RulersChanged();
    }
}

void TPLRulers::SetFont(const QFont& value)
{
    redrawIfChanged(storeIfChanged(m_f.Font, value));
}

void TPLRulers::SetColor(TColor value)
{
    redrawIfChanged(storeIfChanged(m_f.Color, value));
}

void TPLRulers::SetTickColor(TColor value)
{
    redrawIfChanged(storeIfChanged(m_f.TickColor, value));
}

void TPLRulers::SetBorder(bool value)
{
    redrawIfChanged(storeIfChanged(m_f.Border, value));
}

} // namespace lc
