// The one line the programs say where Qt opens no window: how it reads what Qt said and names
// what failed, and the guard that holds Qt's lines while the platform opens.
#include "shared/app/DisplayCheck.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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

namespace {

// A variable of this process set aside for as long as it lives.
class VariableUnset {
public:
    explicit VariableUnset(const char* name) : m_name(name), m_set(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name))
    {
        qunsetenv(name);
    }
    ~VariableUnset()
    {
        if (m_set) {
            qputenv(m_name, m_value);
        }
    }
    VariableUnset(const VariableUnset&) = delete;
    VariableUnset& operator=(const VariableUnset&) = delete;

private:
    const char* m_name;
    bool m_set;
    QByteArray m_value;
};

// The handler before the guard: it takes each line the guard passes on, from whichever thread, and
// runs `whileEnding` once on the thread that ends the guard, at the first line passed on there.
std::mutex passedOnLock;
QStringList passedOn;
std::thread::id endingThread;
std::function<void()> whileEnding;

void PassedOn(QtMsgType, const QMessageLogContext&, const QString& text)
{
    std::function<void()> run;
    {
        std::lock_guard lock(passedOnLock);
        passedOn.push_back(text);
        if (std::this_thread::get_id() == endingThread) {
            std::swap(run, whileEnding);
        }
    }
    if (run) {
        run();
    }
}

} // namespace

// The Wayland platform logs from its event thread, also while the guard ends: every line logged
// then is passed on once, and the guard's state is never read after it is freed (the sanitizer
// sees to that).
TEST(DisplayCheck, ALineLoggedWhileTheGuardEndsIsPassedOnOnce)
{
    void* library = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        GTEST_SKIP() << "the Wayland library is not installed";
    }
    using Connect = void* (*)(const char*);
    const auto connect = reinterpret_cast<Connect>(::dlsym(library, "wl_display_connect"));
    ASSERT_NE(connect, nullptr);
    // Without a runtime folder the library says so in one line each time it is asked to connect.
    const VariableUnset runtime("XDG_RUNTIME_DIR");
    const VariableUnset handedIn("WAYLAND_SOCKET");
    const VariableUnset display("WAYLAND_DISPLAY");
    const auto waylandLine = [connect] { EXPECT_EQ(connect(nullptr), nullptr); };

    char* written = nullptr;
    std::size_t writtenSize = 0;
    FILE* captured = ::open_memstream(&written, &writtenSize);
    ASSERT_NE(captured, nullptr);
    FILE* const standardError = stderr;
    stderr = captured;
    const QtMessageHandler before = qInstallMessageHandler(PassedOn);

    char program[] = "display_check_tests";
    char option[] = "-platform";
    char wayland[] = "wayland";
    char* argv[] = {program, option, wayland};
    constexpr int kRounds = 10;
    constexpr int kLinesWhileEnding = 100;
    for (int round = 0; round < kRounds; ++round) {
        std::optional<DisplayConnectionGuard> guard(std::in_place, "display_check_tests", 3, argv);
        waylandLine();
        qWarning("held");

        std::mutex lock;
        std::condition_variable changed;
        bool go = false;
        bool done = false;
        std::thread logger([&] {
            {
                std::unique_lock waiting(lock);
                EXPECT_TRUE(changed.wait_for(waiting, std::chrono::seconds(60), [&] { return go; }));
            }
            for (int i = 0; i < kLinesWhileEnding; ++i) {
                waylandLine();
                qWarning("logged");
            }
            std::lock_guard finished(lock);
            done = true;
            changed.notify_all();
        });
        {
            std::lock_guard setting(passedOnLock);
            endingThread = std::this_thread::get_id();
            whileEnding = [&] {
                std::unique_lock waiting(lock);
                go = true;
                changed.notify_all();
                EXPECT_TRUE(changed.wait_for(waiting, std::chrono::seconds(60), [&] { return done; }));
            };
        }
        guard.reset();
        logger.join();
    }

    qInstallMessageHandler(before);
    stderr = standardError;
    std::fclose(captured);
    const QString printed = QString::fromLocal8Bit(written, qsizetype(writtenSize));
    std::free(written);

    const auto count = [](const QStringList& lines, const QString& text) {
        return std::count_if(lines.begin(), lines.end(), [&text](const QString& line) { return line.contains(text); });
    };
    const QString runtimeLine = QStringLiteral("XDG_RUNTIME_DIR");
    EXPECT_EQ(count(passedOn, runtimeLine) + printed.count(runtimeLine), kRounds * (1 + kLinesWhileEnding));
    EXPECT_EQ(count(passedOn, QStringLiteral("held")), kRounds);
    EXPECT_EQ(count(passedOn, QStringLiteral("logged")), kRounds * kLinesWhileEnding);
}
