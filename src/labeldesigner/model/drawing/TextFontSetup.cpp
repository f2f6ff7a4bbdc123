/*
 * Turns a text element's stored font fields into the Qt font, colours, escapement and reference
 * point that every drawing target uses. SetupFont starts from SetupElementFont's plain set-up and
 * adds the style flags, the letter spacing and the reference point from Align.
 */
#include "labeldesigner/model/drawing/TextFontSetup.h"

#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/elements/TPLDataText.h"
#include "labeldesigner/model/fonts/FontSubstitution.h"
#include "labeldesigner/model/geometry/MmUnits.h"

namespace lc {

TextReference ReferenceOfAlign(int align)
{
    // Guards both table look-ups below: 9 would read verticals[3].
    if (align < 0 || align > 8) {
        return TextReference{};
    }
    constexpr TextVertical verticals[] = {TextVertical::Baseline, TextVertical::Bottom, TextVertical::Top};
    constexpr TextHorizontal horizontals[] = {TextHorizontal::Left, TextHorizontal::Centre, TextHorizontal::Right};
    // The values run in rows of three: align 5 gives verticals[1] (Bottom) and horizontals[2]
    // (Right).
    return TextReference{verticals[align / 3], horizontals[align % 3]};
}

WindowsTextSetup SetupElementFont(const TPLData& element)
{
    WindowsTextSetup setup;
    setup.Font = WindowsFont(element.FontName, MmTo100(element.Size));
    setup.Color = toQColor(element.Color);
    setup.Escapement = element.Rotation;
    // Only 0 means opaque; any other value leaves Background empty, so no brush is drawn behind
    // the glyphs.
    if (element.Transparent == 0) {
        setup.Background = toQColor(element.BackColor);
    }
    return setup;
}

WindowsTextSetup SetupFont(const TPLDataText& element)
{
    WindowsTextSetup setup = SetupElementFont(element);
    // Each flag counts only when it is exactly 1, so 2 or 255 leave the style off.
    setup.Font.setBold(element.Bold == 1);
    setup.Font.setItalic(element.Italic == 1);
    setup.Font.setUnderline(element.Underline == 1);
    setup.Font.setLetterSpacing(QFont::AbsoluteSpacing, element.Spacing);
    setup.Reference = ReferenceOfAlign(element.Align);
    return setup;
}

} // namespace lc
