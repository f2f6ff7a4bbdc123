// The one line the programs say where Qt opens no window: how it reads what Qt said and names
// what failed, and the guard that holds Qt's lines while the platform opens.
#include "shared/app/DisplayConnectionGuard.h"
#include "shared/app/PlatformFailure.h"
#include "shared/app/XServerProbe.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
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
    DisplayRequest framebuffer;
    framebuffer.platformVariable = "linuxfb:fb=/nonexistent/fb0";

    const FailedPlatform xcb{"xcb", PlatformFailure::NoConnection};
    const FailedPlatform wayland{"wayland", PlatformFailure::NoConnection};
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
        {"Wayland chosen, the X display not tried", forcedWayland, {wayland},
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
        {"two Wayland plugins, one display", forcedWayland, {{"wayland-egl", PlatformFailure::NoConnection}, wayland},
         "labelcraft: cannot open its windows with QT_QPA_PLATFORM=wayland on the Wayland display wayland-0 "
         "(WAYLAND_DISPLAY is not set)"},
        {"a platform Qt lacks", unknown, {{"no-such-platform", PlatformFailure::NotInstalled}},
         "labelcraft: cannot open its windows with QT_QPA_PLATFORM=no-such-platform on the platform "
         "\"no-such-platform\", which is not installed"},
        {"a platform without a display server", eglfs, {{"eglfs", PlatformFailure::Other}},
         "labelcraft: cannot open its windows with -platform eglfs on the platform \"eglfs\""},
        // The plugin, not the display, where Qt could not load it: the display may well work.
        {"the X platform's plugin", x11, {{"xcb", PlatformFailure::NotLoaded}},
         "labelcraft: cannot open its windows on the platform \"xcb\", whose plugin could not be loaded (a library it "
         "needs may be missing; reinstalling the Qt packages mends it)"},
        {"the X platform's plugin, outside a session", {}, {{"xcb", PlatformFailure::NotLoaded}},
         "labelcraft: cannot open its windows on the platform \"xcb\", whose plugin could not be loaded (a library it "
         "needs may be missing; reinstalling the Qt packages mends it)"},
        {"one plugin missing its library, the other display silent", noRuntimeDir,
         {{"wayland", PlatformFailure::NotLoaded}, xcb},
         "labelcraft: cannot open its windows on the platform \"wayland\", whose plugin could not be loaded (a library "
         "it needs may be missing; reinstalling the Qt packages mends it) nor on the X display (DISPLAY is not set)"},
        {"an X server that refused the program", x11, {{"xcb", PlatformFailure::Refused}},
         "labelcraft: cannot open its windows on the X display DISPLAY=:42, which refused the program"},
        {"refused at the display given by -display", displayArgument, {{"xcb", PlatformFailure::Refused}},
         "labelcraft: cannot open its windows on the X display other:0 given by -display, which refused the program"},
        {"a platform that found no screen", framebuffer, {{"linuxfb", PlatformFailure::NoScreen}},
         "labelcraft: cannot open its windows with QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0 on the platform "
         "\"linuxfb\", which finds no screen"},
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

namespace {

struct ReadingCase {
    const char* about;
    std::vector<QtLine> said;
    const char* platforms; // each tried platform and how it failed, as named() writes them
    bool xcbWarningsShown = true;
};

const char* failureName(PlatformFailure failure)
{
    switch (failure) {
    case PlatformFailure::NoConnection:
        return "no connection";
    case PlatformFailure::Refused:
        return "refused";
    case PlatformFailure::NotLoaded:
        return "not loaded";
    case PlatformFailure::NotInstalled:
        return "not installed";
    case PlatformFailure::NoScreen:
        return "no screen";
    case PlatformFailure::Other:
        break;
    }
    return "other";
}

std::string named(const std::vector<FailedPlatform>& platforms)
{
    std::string text;
    for (const FailedPlatform& platform : platforms) {
        text += (text.empty() ? "" : ", ") + platform.name + " " + failureName(platform.failure);
    }
    return text.empty() ? "-" : text;
}

} // namespace

// The lines are Qt's (6.4) as a bare Qt program prints them in each case.
TEST(DisplayCheck, QtsOwnWordsTellWhichPlatformsFailedAndWhy)
{
    const QtLine xcbGivenUp{"qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."};
    const QtLine waylandGivenUp{"qt.qpa.plugin",
                                "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found."};
    const QtLine noWaylandDisplay{"", "Failed to create wl_display (No such file or directory)"};
    const QtLine waylandBroke{"default", "The Wayland connection broke. Did the Wayland compositor die?"};
    const QtLine refusingDisplay{"qt.qpa.xcb", "could not connect to display :92"};
    const ReadingCase cases[] = {
        {"a display that does not answer", {{"qt.qpa.xcb", "could not connect to display :77"}, xcbGivenUp},
         "xcb no connection"},
        {"no display named", {{"qt.qpa.xcb", "could not connect to display "}, xcbGivenUp}, "xcb no connection"},
        {"a display that answers and refuses", {refusingDisplay, xcbGivenUp}, "xcb refused"},
        {"the plugin could not be loaded", {xcbGivenUp}, "xcb not loaded"},
        {"the same, as QT_DEBUG_PLUGINS tells it",
         {{"qt.core.plugin.factoryloader", "looking at \"/tmp/p/platforms/libqxcb.so\""},
          {"qt.core.library", "\"/tmp/p/platforms/libqxcb.so\" cannot load: Cannot load library "
                              "/tmp/p/platforms/libqxcb.so: (libQt6XcbQpX.so.6: cannot open shared object file: No such "
                              "file or directory)"},
          xcbGivenUp},
         "xcb not loaded"},
        {"the X platform's line ruled out by the logging rules", {xcbGivenUp}, "xcb other", false},
        {"no Wayland display, then no X display",
         {{"", "error: XDG_RUNTIME_DIR is invalid or not set in the environment."}, noWaylandDisplay, waylandGivenUp,
          {"qt.qpa.xcb", "could not connect to display "}, xcbGivenUp},
         "wayland no connection, xcb no connection"},
        {"each line belongs to the platform it came before", {refusingDisplay, xcbGivenUp, waylandGivenUp},
         "xcb refused, wayland not loaded"},
        {"the Wayland plugin could not be loaded", {waylandGivenUp}, "wayland not loaded"},
        // A compositor that took the connection and closed it; one that ended it for a fault, which
        // the Wayland library names first.
        {"the Wayland connection broke while it started",
         {{"qt.qpa.wayland", "Creating a fake screen in order for Qt not to crash"}, waylandBroke},
         "wayland no connection"},
        {"the Wayland connection failed while it started",
         {{"", "wl_display@1: error 2: no memory"},
          {"default", "The Wayland connection experienced a fatal error: Protocol error"}},
         "wayland no connection"},
        {"a platform Qt lacks", {{"qt.qpa.plugin", "Could not find the Qt platform plugin \"foo\" in \"/usr/lib\""}},
         "foo not installed"},
        {"a platform without a display", {{"qt.qpa.plugin", "Could not load the Qt platform plugin \"eglfs\" in \"\""}},
         "eglfs other"},
        {"another category",
         {{"default", xcbGivenUp.text},
          {"qt.qpa.xcb", "could not connect to display :42"},
          {"qt.qpa.wayland", waylandBroke.text},
          {"", waylandBroke.text}},
         "-"},
        {"another category, then given up", {{"default", noWaylandDisplay.text}, waylandGivenUp}, "wayland not loaded"},
        {"no name", {{"qt.qpa.plugin", "Could not load the Qt platform plugin \"\" in \"\""}}, "-"},
        {"no end to the name", {{"qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb"}}, "-"},
    };
    std::vector<std::string> asked;
    for (const ReadingCase& c : cases) {
        const SessionChecks checks{[&c](std::string_view category) { return c.xcbWarningsShown || category != "qt.qpa.xcb"; },
                                   [&asked](std::string_view display) {
                                       asked.emplace_back(display);
                                       return display == ":92";
                                   }};
        EXPECT_EQ(named(PlatformsQtCouldNotOpen(c.said, checks)), c.platforms) << c.about;
    }
    // Only the X servers Qt named are asked, and only after Qt could not connect to them.
    EXPECT_EQ(asked, (std::vector<std::string>{":77", ":92", ":92"}));
}

// Qt's Wayland platform ends the program right after it says that its connection broke or failed,
// which it may say while the application object is being made: the guard ends it first, with the
// one line, which names the Wayland display and not the X display that Qt did not come to.
TEST(DisplayCheck, TheWaylandPlatformsLastLineEndsTheProgramWithTheOneLine)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* const said[] = {"The Wayland connection broke. Did the Wayland compositor die?",
                                "The Wayland connection experienced a fatal error: Protocol error"};
    for (const char* last : said) {
        EXPECT_EXIT(
            {
                for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_SOCKET", "QT_DEBUG_PLUGINS", "QT_LOGGING_RULES",
                                             "QT_LOGGING_CONF", "QT_FATAL_WARNINGS", "QT_FATAL_CRITICALS"}) {
                    qunsetenv(variable);
                }
                qputenv("WAYLAND_DISPLAY", "wayland-gone");
                qputenv("XDG_RUNTIME_DIR", "/tmp");
                qputenv("DISPLAY", ":42");
                char program[] = "display_check_tests";
                char* argv[] = {program};
                const DisplayConnectionGuard guard("display_check_tests", 1, argv);
                qWarning("%s", last);
            },
            ::testing::ExitedWithCode(1),
            "display_check_tests: cannot open its windows on the Wayland display WAYLAND_DISPLAY=wayland-gone\n")
            << last;
    }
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

TEST(DisplayCheck, XDisplayNamesAreReadAsTheXLibrariesReadThem)
{
    struct Case {
        const char* name;
        const char* read; // protocol/host/number, or "-" for a name the libraries refuse
    };
    const Case cases[] = {
        {":0", "//0"},
        {":42.1", "//42"},
        {"unix:3", "/unix/3"},
        {"localhost:10.0", "/localhost/10"},
        {"127.0.0.1:7", "/127.0.0.1/7"},
        {"[::1]:2", "/[::1]/2"},
        {"tcp/host:1", "tcp/host/1"},
        {"unix/:5", "unix//5"},
        {"unix/host:5", "unix/host/5"},
        // A local socket of any number; a TCP port in 16 bits.
        {":2147483647", "//2147483647"},
        {"unix:70000", "/unix/70000"},
        {"host:59535", "/host/59535"},
        {"host:59536", "-"},
        {"tcp/[::1]:2147483647", "-"},
        {":2147483648", "-"},
        // Signs, and another protocol than "unix" without a host, the X libraries connect nowhere for.
        {":-5", "-"},
        {":+5", "-"},
        {": 5", "-"},
        {":5.-1", "-"},
        {"tcp/:5", "-"},
        {"inet/unix:5", "-"},
        {"0", "-"},
        {"host:", "-"},
        {":x", "-"},
        {":1.", "-"},
        {":1.0x", "-"},
        {":1x", "-"},
    };
    for (const Case& c : cases) {
        const std::optional<XServerAddress> address = ParseXDisplayName(c.name);
        const std::string read =
            address ? address->protocol + "/" + address->host + "/" + std::to_string(address->number) : "-";
        EXPECT_EQ(read, c.read) << c.name;
    }
}

// A display numbered past the TCP ports is asked on its local socket alone, which no server here has.
TEST(DisplayCheck, AnXDisplayPastTheTcpPortsIsAskedOnItsLocalSocketAlone)
{
    EXPECT_EQ(AskXServer(":2147483647", std::chrono::seconds(60)), XServerAnswer::None);
    EXPECT_EQ(AskXServer("unix:2147483647", std::chrono::seconds(60)), XServerAnswer::None);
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

// The Wayland library's line where it finds no runtime folder.
const QString kRuntimeLine = QStringLiteral("XDG_RUNTIME_DIR is invalid or not set");

// The handler before the guard: it counts the lines the guard passes on, from whichever thread.
std::atomic<int> passedOnHeld{0};
std::atomic<int> passedOnLogged{0};
std::atomic<int> passedOnRuntime{0};

void CountPassedOn(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text == u"held") {
        ++passedOnHeld;
    } else if (text == u"logged") {
        ++passedOnLogged;
    } else if (text.contains(kRuntimeLine)) {
        ++passedOnRuntime;
    }
}

// A thread that logs one line after another, through Qt or through the Wayland library, until it
// is stopped, and counts them.
class Logger {
public:
    explicit Logger(std::function<void()> logOne)
        : m_thread([this, logOne = std::move(logOne)] {
              while (!m_stop) {
                  logOne();
                  ++m_lines;
                  m_lines.notify_all();
              }
          })
    {
    }
    ~Logger() { stop(); }
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    int lines() const { return m_lines; }
    // Waits until the thread has logged a whole line begun after it had counted `seen`.
    void awaitLineAfter(int seen) const
    {
        for (int now = m_lines; now < seen + 2; now = m_lines) {
            m_lines.wait(now);
        }
    }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_lines{0};
    std::thread m_thread;
};

} // namespace

// The Wayland platform logs from its event thread, also while the guard ends. Two threads log
// without a pause, through Qt and through the Wayland library, while guards are made and end, so
// that lines come while each guard detaches its state and passes on what it held: every line is
// passed on once, and the guard's state is never read after it is freed (the sanitizer sees to
// that).
TEST(DisplayCheck, LinesLoggedWhileTheGuardEndsArePassedOnOnce)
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

    char* written = nullptr;
    std::size_t writtenSize = 0;
    FILE* captured = ::open_memstream(&written, &writtenSize);
    ASSERT_NE(captured, nullptr);
    FILE* const standardError = stderr;
    stderr = captured;
    const QtMessageHandler before = qInstallMessageHandler(CountPassedOn);
    passedOnHeld = 0;
    passedOnLogged = 0;
    passedOnRuntime = 0;

    char program[] = "display_check_tests";
    char option[] = "-platform";
    char wayland[] = "wayland";
    char* argv[] = {program, option, wayland};
    constexpr int kRounds = 500;
    Logger qtLogger([] { qWarning("logged"); });
    Logger waylandLogger([connect] { EXPECT_EQ(connect(nullptr), nullptr); });
    for (int round = 0; round < kRounds; ++round) {
        const int qtSeen = qtLogger.lines();
        const int waylandSeen = waylandLogger.lines();
        std::optional<DisplayConnectionGuard> guard(std::in_place, "display_check_tests", 3, argv);
        qWarning("held");
        qtLogger.awaitLineAfter(qtSeen);
        waylandLogger.awaitLineAfter(waylandSeen);
        guard.reset();
    }
    qtLogger.stop();
    waylandLogger.stop();

    qInstallMessageHandler(before);
    stderr = standardError;
    std::fclose(captured);
    const QString printed = QString::fromLocal8Bit(written, qsizetype(writtenSize));
    std::free(written);

    EXPECT_EQ(passedOnHeld.load(), kRounds);
    EXPECT_EQ(passedOnLogged.load(), qtLogger.lines());
    EXPECT_EQ(passedOnRuntime.load() + printed.count(kRuntimeLine), waylandLogger.lines());
}
