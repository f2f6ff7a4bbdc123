#include "labeldesigner/app/LabelMainWindow.h"
#include "scaleparams/ScaleMainWindow.h"
#include "scaleparams/ScalecraftWindows.h"
#include "shared/app/ApplicationSetup.h"

#include <QApplication>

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

TEST(Startup, TheProgramsTitleCaptionsMessageBoxesAndNoWindowTitle)
{
    setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()), QStringLiteral("Parameter Editor"));
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Parameter Editor"));
    // The window system adds an application's display name to every window title (" — Parameter
    // Editor"); the programs give none, so titles read as the windows set them.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}
