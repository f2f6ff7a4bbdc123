#include "labeldesigner/app/LabelMainWindow.h"
#include "scaleparams/ScaleMainWindow.h"
#include "scaleparams/ScalecraftWindows.h"

#include <gtest/gtest.h>

using namespace lc;

TEST(Startup, BothMainWindowsBuildAndShowOffscreen)
{
    TForma1 labelWindow;
    labelWindow.show();
    EXPECT_EQ(labelWindow.windowTitle(), QStringLiteral("Label editor for Scale ZUK Version 4"));
    EXPECT_TRUE(labelWindow.isVisible());

    ScalecraftWindows scaleWindows;
    TFormLabelEditor& scaleWindow = *scaleWindows.FormLabelEditor;
    scaleWindow.show();
    EXPECT_EQ(scaleWindow.windowTitle(), QStringLiteral("Параметри везни ZUK и JOV"));
    EXPECT_TRUE(scaleWindow.isVisible());
}
