// Both programs started where there is no display: one line that says so, and exit code 1,
// rather than Qt's abort.
#include "shared/app/DisplayCheck.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace lc;

TEST(DisplayCheck, AWindowNeedsADisplayOnlyOnX11AndWayland)
{
    struct Case {
        const char* platform;
        bool x11;
        bool wayland;
        bool missing;
    };
    const Case cases[] = {
        {"", false, false, true},
        {"", true, false, false},
        {"", false, true, false},
        {"xcb", false, false, true},
        {"xcb", false, true, true},
        {"xcb", true, false, false},
        {"wayland", true, false, true},
        {"wayland-egl", false, true, false},
        {"wayland;xcb", true, false, false},
        {"wayland;xcb", false, false, true},
        {"xcb:nograb", false, false, true},
        {"offscreen", false, false, false},
        {"minimal", false, false, false},
        {"xcb;offscreen", false, false, false},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> message = MissingDisplayMessage("labelcraft", {c.platform, c.x11, c.wayland});
        EXPECT_EQ(message.has_value(), c.missing) << "'" << c.platform << "' " << c.x11 << c.wayland;
    }
}

TEST(DisplayCheck, TheProgramArgumentChoosesThePlatformBeforeTheEnvironment)
{
    char program[] = "scalecraft";
    char option[] = "-platform";
    char offscreen[] = "offscreen";
    char folder[] = "/tmp";
    char* withOption[] = {program, option, offscreen, folder};
    EXPECT_EQ(CurrentDisplayEnvironment(4, withOption).platform, "offscreen");
}

TEST(DisplayCheck, BothProgramsSayInOneLineThatTheyNeedAGraphicalSession)
{
    for (const char* path : {LABELCRAFT_PROGRAM, SCALECRAFT_PROGRAM}) {
        SCOPED_TRACE(path);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(variable));
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromLocal8Bit(path), {});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "not an abort";
        EXPECT_EQ(process.exitCode(), 1);
        const QString said = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("needs a graphical session"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("QT_QPA_PLATFORM=offscreen"))) << said.toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    }
}
