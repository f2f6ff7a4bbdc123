/*
 * Gives LabelSettings an owner that only counts the callbacks it receives and records error texts.
 * Tests can then build settings without a label control and check which notifications a change
 * caused.
 */
#pragma once

#include "labeldesigner/model/settings/LabelSettings.h"
#include "labeldesigner/model/settings/TPLSettingsOwner.h"
#include "shared/core/UserError.h"

#include <QStringList>

#include <ostream>

// Counts what the settings objects ask of their label control.
struct Notifications {
    int sizeChanged = 0;
    int gridChanged = 0;
    int redraws = 0;
    int horizontalRuler = 0; // AlignLeft moved
    int verticalRuler = 0;   // AlignTop moved
    int rulers = 0;
    int errors = 0;

    // Defaulted equality lets a test compare all counters against Notifications{} to prove nothing
    // was sent; the stream operator below prints them when such a check fails.
    friend bool operator==(const Notifications&, const Notifications&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Notifications& n)
{
    return out << "{size " << n.sizeChanged << ", grid " << n.gridChanged << ", redraw " << n.redraws << ", hruler "
               << n.horizontalRuler << ", vruler " << n.verticalRuler << ", rulers " << n.rulers << ", errors "
               << n.errors << "}";
}

class FakeSettingsOwner : public lc::TPLSettingsOwner {
public:
    // The settings object gets this owner as its control, so its callbacks land in `seen`.
    FakeSettingsOwner() : settings(*this) {}

    const lc::TPLMeasure& Measure() const override { return settings.Measure; }
    void LabelSizeChanged() override { ++seen.sizeChanged; }
    void GridStepChanged() override { ++seen.gridChanged; }
    void RedrawLabel() override { ++seen.redraws; }
    void AlignLineMoved(lc::TPLRuler ruler) override
    {
        ++(ruler == lc::TPLRuler::Horizontal ? seen.horizontalRuler : seen.verticalRuler);
    }
    void RulersChanged() override { ++seen.rulers; }
    void ReportError(const lc::UserError& error) override
    {
        ++seen.errors;
        errorTexts << error.text();
    }

    lc::LabelSettings settings;
    Notifications seen;
    QStringList errorTexts;
};
