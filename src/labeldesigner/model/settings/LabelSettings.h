#pragma once

#include "labeldesigner/model/settings/TPLBackSurf.h"
#include "labeldesigner/model/settings/TPLFrame.h"
#include "labeldesigner/model/settings/TPLGrid.h"
#include "labeldesigner/model/settings/TPLMeasure.h"
#include "labeldesigner/model/settings/TPLPrintInfo.h"
#include "labeldesigner/model/settings/TPLRulers.h"

namespace lc {

class TPLSettingsOwner;

// The six settings objects of one label control, created with it and living as long as it does.
struct LabelSettings {
    explicit LabelSettings(TPLSettingsOwner& owner)
        : Measure(owner), Frame(owner), Grid(owner), BackSurf(owner), Rulers(owner), PrintInfo(owner)
    {
    }

    // Each object's own Assign; the owner stays.
    void Assign(const LabelSettings& source)
    {
        Measure.Assign(source.Measure);
        Frame.Assign(source.Frame);
        Grid.Assign(source.Grid);
        BackSurf.Assign(source.BackSurf);
        Rulers.Assign(source.Rulers);
        PrintInfo.Assign(source.PrintInfo);
    }

    TPLMeasure Measure;
    TPLFrame Frame;
    TPLGrid Grid;
    TPLBackSurf BackSurf;
    TPLRulers Rulers;
    TPLPrintInfo PrintInfo;
};

} // namespace lc
