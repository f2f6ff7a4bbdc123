/*
 * Holds the background and alignment-line settings of a label; each setter stores only a changed
 * value and then tells its owner. Most setters ask for a redraw, the alignment setters report
 * which line moved, and a new file name reloads the picture through the current PictureLoader. The
 * owner's Measure bounds the alignment lines both when they are set and when they are shown.
 */
#include "labeldesigner/model/settings/TPLBackSurf.h"

#include "labeldesigner/model/settings/ClampLength.h"
#include "labeldesigner/model/settings/PictureLoader.h"
#include "labeldesigner/model/settings/StoreIfChanged.h"
#include "labeldesigner/model/settings/TPLMeasure.h"
#include "labeldesigner/model/settings/TPLSettingsOwner.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"

namespace lc {

// Keeps a pointer to the owner, which must outlive this object, and uses the shared default loader
// until setPictureLoader gives another.
TPLBackSurf::TPLBackSurf(TPLSettingsOwner& owner) : m_owner(&owner), m_loader(&defaultPictureLoader()) {}

void TPLBackSurf::Assign(const TPLBackSurf& source)
{
    // Nothing is redrawn or reloaded: the picture is copied as already decoded, not read again
    // from FileName.
    m_f = source.m_f;
    m_picture = source.m_picture;
}

void TPLBackSurf::redrawIfChanged(bool changed)
{
    if (changed) {
        m_owner->RedrawLabel();
    }
}

void TPLBackSurf::SetKind(std::uint8_t value)
{
    redrawIfChanged(storeIfChanged(m_f.Kind, value));
}

void TPLBackSurf::SetColor(TColor value)
{
    redrawIfChanged(storeIfChanged(m_f.Color, value));
}

void TPLBackSurf::SetAlignColor(TColor value)
{
    redrawIfChanged(storeIfChanged(m_f.AlignColor, value));
}

void TPLBackSurf::SetShowAlign(bool value)
{
    redrawIfChanged(storeIfChanged(m_f.ShowAlign, value));
}

void TPLBackSurf::SetFileName(const QByteArray& value)
{
    if (storeIfChanged(m_f.FileName, value)) {
        ReloadPicture();
    }
}

// Also called directly to re-read an unchanged name; it redraws in every case, even when loading
// fails and the old picture stays.
void TPLBackSurf::ReloadPicture()
{
    if (m_f.FileName.isEmpty()) {
        m_picture = QImage();
    } else if (QImage picture = m_loader->Load(m_f.FileName); !picture.isNull()) {
        m_picture = std::move(picture);
    } else {
        // Failure goes to the owner instead of being thrown, so SetFileName and ReloadPicture
        // always return normally.
        m_owner->ReportError(lc::fileError(lc::cp1251::decode(m_f.FileName)));
    }
    m_owner->RedrawLabel();
}

float TPLBackSurf::ShownAlignLeft() const
{
    // Clamped on every read against the current width: AlignLeft 60 on a label made 56 wide shows
    // at 56, while 60 stays stored.
    return clampLength(m_f.AlignLeft, 0, m_owner->Measure().Width());
}

float TPLBackSurf::ShownAlignTop() const
{
    return clampLength(m_f.AlignTop, 0, m_owner->Measure().Height());
}

void TPLBackSurf::SetAlignLeft(float value)
{
    // Clamping comes before the comparison, so setting 70 and then 80 on a 56-wide label stores 56
    // once and notifies only the first time.
    if (storeIfChanged(m_f.AlignLeft, clampLength(value, 0, m_owner->Measure().Width()))) {
        m_owner->AlignLineMoved(TPLRuler::Horizontal);
    }
}

void TPLBackSurf::SetAlignTop(float value)
{
    // Same as SetAlignLeft, bounded by the height and reported for the vertical ruler.
    if (storeIfChanged(m_f.AlignTop, clampLength(value, 0, m_owner->Measure().Height()))) {
        m_owner->AlignLineMoved(TPLRuler::Vertical);
    }
}

} // namespace lc
