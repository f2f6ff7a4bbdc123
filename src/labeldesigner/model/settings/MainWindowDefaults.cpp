/*
 * Writes the main window's starting values straight into the settings with loadFields, one group
 * at a time: measure, grid, frame, rulers, then background. No setter runs, so nothing is redrawn
 * and no picture is loaded. Fields not named here keep what the settings objects already hold.
 */
#include "labeldesigner/model/settings/MainWindowDefaults.h"

#include "labeldesigner/model/settings/LabelSettings.h"

namespace lc {

LabelControlDefaults applyMainWindowDefaults(LabelSettings& settings)
{
    TPLMeasure::Fields measure = settings.Measure.fields();
    // NuHor 10 is density 10, direction 0; DiHor 5 = 1 + 2 * 2 is condensed print with two set
    // elements; DiVer 1 is code table 1.
    measure.NuHor = 10;
    measure.NuVer = 0;
    measure.Width = 56;
    measure.Height = 25;
    measure.DiHor = 5;
    measure.DiVer = 1;
    measure.PaperWidth = 56;
    measure.PaperHeight = 25;
    measure.PaperName = "Label ";
    measure.LabelName = "FORMA1";
    settings.Measure.loadFields(measure);

    TPLGrid::Fields grid = settings.Grid.fields();
    grid.IncX = 1.0f;
    grid.IncY = 1.0f;
    settings.Grid.loadFields(grid);

    TPLFrame::Fields frame = settings.Frame.fields();
    frame.Style = maNot;
    frame.Dist2 = 1.0f;
    frame.PenWidth = 0.2f;
    frame.Color = clRed;
    settings.Frame.loadFields(frame);

    TPLRulers::Fields rulers = settings.Rulers.fields();
    rulers.Color = clSilver;
    rulers.MarkColor = clRed;
    rulers.TickColor = clBlack;
    rulers.Border = true;
    rulers.Font = TPLRulers::rulerFont(QStringLiteral("Times New Roman"), 9);
    settings.Rulers.loadFields(rulers);

    TPLBackSurf::Fields back = settings.BackSurf.fields();
    back.Color = clWhite;
    back.AlignColor = clRed;
    back.ShowAlign = false;
    settings.BackSurf.loadFields(back);

    // The control's own part comes from LabelControlDefaults' member initialisers.
    return LabelControlDefaults{};
}

} // namespace lc
