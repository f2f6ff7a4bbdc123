/*
 * Checks checkLoadedSettings, which looks over settings as read from a file. Values a setter would
 * refuse are repaired and listed in Repaired, and values the program itself can leave behind are
 * kept. A non-finite label size makes the check fail with a Rejected text. Every test writes raw
 * fields through `edit`, and repairs must send the owner no notifications.
 */
#include "FakeSettingsOwner.h"

#include "labeldesigner/model/settings/LoadedSettingsCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace lc;

namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Reads an object's whole field set, lets `change` alter it and loads it back in one step, so a
// test can put in values that the setters would not accept.
template <typename Object, typename Edit>
void edit(Object& object, Edit change)
{
    auto fields = object.fields();
    change(fields);
    object.loadFields(fields);
}

} // namespace

TEST(LoadedSettingsCheck, AGoodLabelIsLeftAlone)
{
    FakeSettingsOwner owner;
    edit(owner.settings.Measure, [](auto& f) {
        f.Width = 10;
        f.Height = 5;
        // Code table 11 plus the paper-roll and P1-label-count bits, 64 and 128, a combination the
        // check must leave as it is.
        f.DiVer = 11 + 64 + 128;
        f.NuHor = 0;
    });
    edit(owner.settings.Grid, [](auto& f) {
        f.IncX = 10;
        f.IncY = 1;
    });
    // The fields are copied first so the check can be shown to change nothing at all.
    const TPLMeasure::Fields before = owner.settings.Measure.fields();
    const LoadedSettingsCheck check = checkLoadedSettings(owner.settings);
    EXPECT_TRUE(check.ok());
    EXPECT_TRUE(check.Repaired.isEmpty()) << check.Repaired.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(owner.settings.Measure.fields(), before);
    EXPECT_EQ(owner.seen, Notifications{});
}

TEST(LoadedSettingsCheck, RepairsWhatASetterWouldRefuse)
{
    struct Case {
        const char* name;
        std::function<void(LabelSettings&)> load;
        std::function<bool(const LabelSettings&)> repaired;
    };
    // Each case loads one bad field and names the value the repair must give; for an infinite Y
    // step only finiteness is required.
    const Case cases[] = {
        {"width 0", [](auto& s) { edit(s.Measure, [](auto& f) { f.Width = 0; }); },
         [](auto& s) { return s.Measure.Width() == 10; }},
        {"height -3", [](auto& s) { edit(s.Measure, [](auto& f) { f.Height = -3; }); },
         [](auto& s) { return s.Measure.Height() == 5; }},
        {"grid step X 0", [](auto& s) { edit(s.Grid, [](auto& f) { f.IncX = 0; }); },
         [](auto& s) { return s.Grid.IncX() == 1; }},
        {"grid step Y 1e-6", [](auto& s) { edit(s.Grid, [](auto& f) { f.IncY = 1e-6f; }); },
         [](auto& s) { return s.Grid.IncY() == 1; }},
        {"grid step X NaN", [](auto& s) { edit(s.Grid, [](auto& f) { f.IncX = kNan; }); },
         [](auto& s) { return s.Grid.IncX() == 1; }},
        {"grid step Y infinite", [](auto& s) { edit(s.Grid, [](auto& f) { f.IncY = kInf; }); },
         [](auto& s) { return std::isfinite(s.Grid.IncY()); }},
        {"rows -1", [](auto& s) { edit(s.Measure, [](auto& f) { f.NuHor = -1; }); },
         [](auto& s) { return s.Measure.NuHor() == 0; }},
        {"columns -70000", [](auto& s) { edit(s.Measure, [](auto& f) { f.NuVer = -70000; }); },
         [](auto& s) { return s.Measure.NuVer() == 0; }},
        {"label count 0", [](auto& s) { edit(s.PrintInfo, [](auto& f) { f.LabelCount = 0; }); },
         [](auto& s) { return s.PrintInfo.LabelCount() == 1; }},
        {"copies -2", [](auto& s) { edit(s.PrintInfo, [](auto& f) { f.Copies = -2; }); },
         [](auto& s) { return s.PrintInfo.Copies() == 1; }},
    };
    // Each case gets a fresh owner so one repair cannot hide another.
    for (const Case& c : cases) {
        FakeSettingsOwner owner;
        c.load(owner.settings);
        const LoadedSettingsCheck check = checkLoadedSettings(owner.settings);
        EXPECT_TRUE(check.ok()) << c.name;
        // A repaired load still counts as ok, but it must say what it changed.
        EXPECT_FALSE(check.Repaired.isEmpty()) << c.name;
        EXPECT_TRUE(c.repaired(owner.settings)) << c.name;
        EXPECT_EQ(owner.seen, Notifications{}) << c.name;
    }
}

TEST(LoadedSettingsCheck, SaysWhatItRepaired)
{
    FakeSettingsOwner owner;
    edit(owner.settings.Measure, [](auto& f) { f.Width = 0; });
    edit(owner.settings.PrintInfo, [](auto& f) { f.LabelCount = -4; });
    const LoadedSettingsCheck check = checkLoadedSettings(owner.settings);
    // Each text names the field, its bad value and the value set, width first and label count
    // after.
    EXPECT_EQ(check.Repaired, (QStringList{QStringLiteral("label width 0 set to 10"), QStringLiteral("label count -4 set to 1")}));
}

TEST(LoadedSettingsCheck, WhatTheSettersLeaveBehindIsKept)
{
    // A step or an alignment line set before the label was made smaller, and a sheet distance
    // whose low bits are no code table: the program itself stores them, so they are not repairs.
    FakeSettingsOwner owner;
    // 12 is above the last code table, 11, yet it is kept.
    edit(owner.settings.Measure, [](auto& f) { f.DiVer = 12 + 64 + 128; });
    edit(owner.settings.Grid, [](auto& f) {
        f.IncX = 80;
        f.IncY = 1e10f;
    });
    edit(owner.settings.BackSurf, [](auto& f) {
        f.AlignLeft = 1e10f;
        f.AlignTop = -2;
    });
    const LoadedSettingsCheck check = checkLoadedSettings(owner.settings);
    EXPECT_TRUE(check.ok());
    EXPECT_TRUE(check.Repaired.isEmpty()) << check.Repaired.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(owner.settings.Measure.DiVer(), 12 + 64 + 128);
    EXPECT_EQ(owner.settings.Grid.IncX(), 80);
    EXPECT_EQ(owner.settings.Grid.IncY(), 1e10f);
    EXPECT_EQ(owner.settings.BackSurf.AlignLeft(), 1e10f);
    EXPECT_EQ(owner.settings.BackSurf.AlignTop(), -2);
}

TEST(LoadedSettingsCheck, RejectsANonFiniteLabelSize)
{
    // Each pair has one non-finite side; NaN and plus or minus infinity in either width or height
    // must be rejected.
    const std::pair<float, float> sizes[] = {{kNan, 25}, {56, kNan}, {kInf, 25}, {56, -kInf}};
    for (const auto& size : sizes) {
        const float width = size.first;
        const float height = size.second;
        FakeSettingsOwner owner;
        // Captures by reference, so the lambda passed to edit sees this iteration's width and
        // height.
        edit(owner.settings.Measure, [&](auto& f) {
            f.Width = width;
            f.Height = height;
        });
        const LoadedSettingsCheck check = checkLoadedSettings(owner.settings);
        EXPECT_FALSE(check.ok()) << width << " x " << height;
        EXPECT_TRUE(check.Rejected.startsWith(QStringLiteral("label "))) << check.Rejected.toStdString();
    }
}
