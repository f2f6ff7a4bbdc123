#pragma once

#include "labeldesigner/model/geometry/PLtypes.h"
#include "labeldesigner/model/geometry/WinColor.h"

namespace lc {

struct LabelSettings;

// The label control of Labelcraft's main window does not start from the settings objects' own
// defaults but from these: a 56 x 25 mm label on a paper of its own size, 1 mm grid steps, no
// frame but a red frame pen, the printer settings of a condensed label in code table 1, and the
// rulers in Times New Roman.

// The control's own properties among those defaults.
struct LabelControlDefaults {
    TColor Color = clGray;
    bool ShowMargins = true;
    TPLZoom Zoom = zm200;
};

// Stores the main window's defaults into the settings, without notifying the owner (the control
// renders itself once it is set up). Returns the control's own part.
LabelControlDefaults applyMainWindowDefaults(LabelSettings& settings);

} // namespace lc
