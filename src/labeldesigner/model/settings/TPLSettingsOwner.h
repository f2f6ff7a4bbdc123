#pragma once

#include <cstdint>

namespace lc {

class TPLMeasure;
class UserError;

// The two rulers of the label control, numbered as the control's ruler redraw counts them.
enum class TPLRuler : std::uint8_t { Horizontal = 1, Vertical = 2 };

// What the settings objects need from the label control that owns them: the label's size, to
// clamp grid steps and alignment lines, and the redraws that follow a change. The control
// ignores these requests while it is being set up.
class TPLSettingsOwner {
public:
    virtual ~TPLSettingsOwner() = default;

    virtual const TPLMeasure& Measure() const = 0;

    // The label's width or height changed: recompute zoom and scroll ranges, redraw and paint.
    virtual void LabelSizeChanged() = 0;
    // A grid step changed: rebuild the grid point table and the step in pixels, redraw and paint.
    virtual void GridStepChanged() = 0;
    // Something visible on the label changed: redraw and paint.
    virtual void RedrawLabel() = 0;
    // An alignment line moved: redraw the ruler that carries its marker and move the marker.
    // The vertical line (AlignLeft) is marked on the horizontal ruler and the other way round.
    virtual void AlignLineMoved(TPLRuler ruler) = 0;
    // The look of the rulers changed: redraw both.
    virtual void RulersChanged() = 0;
    // A failure the user must see (a background picture that cannot be read).
    virtual void ReportError(const lc::UserError& error) = 0;
};

} // namespace lc
