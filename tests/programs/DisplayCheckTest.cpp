// The one line the programs say where Qt opens no window: how it reads what Qt said and names
// what failed.
#include "shared/app/DisplayCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace lc;

namespace {

struct MessageCase {
    const char* about;
    DisplayRequest request;
    std::vector<FailedPlatform> tried;
    const char* line;
};

} // namespace

TEST(DisplayCheck, TheLineNamesEachDisplayOrPlatformQtTriedAndWhatChoseIt)
{
    DisplayRequest x11;
    x11.x11Display = ":42";
    x11.runtimeDirSet = true;
    DisplayRequest displayArgument = x11;
    displayArgument.displayArgument = "other:0";
    DisplayRequest forcedWayland = x11;
    forcedWayland.platformVariable = "wayland";
    DisplayRequest noRuntimeDir;
    noRuntimeDir.waylandDisplay = "wayland-1";
    DisplayRequest socket = forcedWayland;
    socket.waylandSocket = "3";
    DisplayRequest argumentBeforeVariable = forcedWayland;
    argumentBeforeVariable.platformArgument = "xcb:nograb";
    DisplayRequest waylandPath = noRuntimeDir;
    waylandPath.waylandDisplay = "/run/user/1000/wayland-0";
    DisplayRequest unknown;
    unknown.platformVariable = "no-such-platform";
    DisplayRequest eglfs;
    eglfs.platformArgument = "eglfs";
    DisplayRequest waylandSession;
    waylandSession.waylandSession = true;

    const FailedPlatform xcb{"xcb", true};
    const FailedPlatform wayland{"wayland", true};
    const MessageCase cases[] = {
        {"nothing names a display", {}, {xcb},
         "labelcraft: needs a graphical session (X11 or Wayland) to open its windows and finds no display here "
         "(DISPLAY, WAYLAND_DISPLAY)"},
        {"a Wayland session without its display", waylandSession, {wayland, xcb},
         "labelcraft: needs a graphical session (X11 or Wayland) to open its windows and finds no display here "
         "(DISPLAY, WAYLAND_DISPLAY)"},
        {"the X display of the session", x11, {xcb},
         "labelcraft: cannot open its windows on the X display DISPLAY=:42"},
        {"-display before DISPLAY", displayArgument, {xcb},
         "labelcraft: cannot open its windows on the X display other:0 given by -display"},
        {"Wayland chosen, the X display not tried", forcedWayland, {{"wayland", true}},
         "labelcraft: cannot open its windows with QT_QPA_PLATFORM=wayland on the Wayland display wayland-0 "
         "(WAYLAND_DISPLAY is not set)"},
        {"both tried in Qt's order", noRuntimeDir, {wayland, xcb},
         "labelcraft: cannot open its windows on the Wayland display WAYLAND_DISPLAY=wayland-1 (XDG_RUNTIME_DIR is "
         "not set) nor on the X display (DISPLAY is not set)"},
        {"a socket handed in", socket, {},
         "labelcraft: cannot open its windows with QT_QPA_PLATFORM=wayland on the Wayland socket WAYLAND_SOCKET=3"},
        {"the argument before the variable", argumentBeforeVariable, {xcb},
         "labelcraft: cannot open its windows with -platform xcb:nograb on the X display DISPLAY=:42"},
        {"a Wayland display named by its path", waylandPath, {wayland},
         "labelcraft: cannot open its windows on the Wayland display WAYLAND_DISPLAY=/run/user/1000/wayland-0"},
        {"two Wayland plugins, one display", forcedWayland, {{"wayland-egl", true}, wayland},
         "labelcraft: cannot open its windows with QT_QPA_PLATFORM=wayland on the Wayland display wayland-0 "
         "(WAYLAND_DISPLAY is not set)"},
        {"a platform Qt lacks", unknown, {{"no-such-platform", false}},
         "labelcraft: cannot open its windows with QT_QPA_PLATFORM=no-such-platform on the platform "
         "\"no-such-platform\", which is not installed"},
        {"a platform without a display server", eglfs, {{"eglfs", true}},
         "labelcraft: cannot open its windows with -platform eglfs on the platform \"eglfs\""},
        // Where Qt said nothing of the platforms it tried, those the request names stand for them.
        {"unreported: the chosen list", argumentBeforeVariable, {},
         "labelcraft: cannot open its windows with -platform xcb:nograb on the X display DISPLAY=:42"},
        {"unreported: Qt's own choice", noRuntimeDir, {},
         "labelcraft: cannot open its windows on the Wayland display WAYLAND_DISPLAY=wayland-1 (XDG_RUNTIME_DIR is "
         "not set) nor on the X display (DISPLAY is not set)"},
    };
    for (const MessageCase& c : cases) {
        EXPECT_EQ(CannotOpenWindowsMessage("labelcraft", c.request, c.tried), c.line) << c.about;
    }
}

TEST(DisplayCheck, QtsOwnWordsNameThePlatformsItCouldNotOpen)
{
    const auto named = [](std::string_view category, std::string_view text) {
        const std::optional<FailedPlatform> platform = PlatformNamedByFailure(category, text);
        return platform ? platform->name + (platform->installed ? "" : " (missing)") : std::string("-");
    };
    EXPECT_EQ(named("qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."),
              "xcb");
    EXPECT_EQ(named("qt.qpa.plugin", "Could not find the Qt platform plugin \"foo\" in \"/usr/lib\""), "foo (missing)");
    EXPECT_EQ(named("qt.qpa.xcb", "could not connect to display :42"), "-");
    EXPECT_EQ(named("default", "Could not load the Qt platform plugin \"xcb\" in \"\""), "-");
    EXPECT_EQ(named("qt.qpa.plugin", "Could not load the Qt platform plugin \"\" in \"\""), "-");
    EXPECT_EQ(named("qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb"), "-");
}

TEST(DisplayCheck, TheOptionsAreReadAsQtReadsThem)
{
    char program[] = "scalecraft";
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char display[] = "--display";
    char first[] = ":1";
    char again[] = "-display";
    char last[] = ":2";
    char folder[] = "/tmp";
    char dangling[] = "-platform";
    char* argv[] = {program, platform, offscreen, display, first, again, last, folder, dangling};
    const DisplayRequest request = CurrentDisplayRequest(9, argv);
    EXPECT_EQ(request.platformArgument, "offscreen");
    EXPECT_EQ(request.displayArgument, ":2");
}
