/*
 * Tells, before the application object exists, whether windows can open, and guards Qt's logging
 * meanwhile. CurrentDisplayEnvironment reads the platform from QT_QPA_PLATFORM or a -platform
 * argument and the DISPLAY and WAYLAND_DISPLAY names, then asks each named display whether it
 * answers through its client library, loaded at run time. MissingDisplayMessage turns that into no
 * message or one line, which TellMissingDisplay prints to standard error. DisplayConnectionGuard
 * swaps in a handler that holds Qt's messages until the guard ends and then replays them through
 * the handler it replaced; a fatal message instead prints a line of its own and ends the program
 * with 1.
 */
#include "shared/app/DisplayCheck.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace lc {

namespace {

std::string Variable(const char* name)
{
    // An unset variable and an empty one both come back empty, so either counts as not named.
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// The display libraries are those Qt's own platform plugins load; asked directly, they follow the
// same rules for the display's name, its socket and its authorisation.
bool X11DisplayAnswers(const std::string& display)
{
    // Without the library, no X display counts as reachable.
    void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (xcb == nullptr) {
        return false;
    }
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(::dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(::dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(xcb, "xcb_disconnect"));
    bool answers = false;
    if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
        // The screen number is not wanted, hence null; a returned connection still needs
        // xcb_connection_has_error to tell whether it failed.
        void* connection = connect(display.c_str(), nullptr);
        answers = connection != nullptr && hasError(connection) == 0;
        disconnect(connection);
    }
    ::dlclose(xcb);
    return answers;
}

bool WaylandDisplayAnswers(const std::string& display)
{
    void* wayland = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (wayland == nullptr) {
        return false;
    }
    using Connect = void* (*)(const char*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(::dlsym(wayland, "wl_display_connect"));
    const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(wayland, "wl_display_disconnect"));
    bool answers = false;
    if (connect != nullptr && disconnect != nullptr) {
        // Here a null connection is the failure, and only a real connection is closed again.
        if (void* connection = connect(display.c_str())) {
            answers = true;
            disconnect(connection);
        }
    }
    ::dlclose(wayland);
    return answers;
}

// Whether a window can be opened on this platform ("xcb", "wayland-egl", "offscreen:opts", ...).
bool CanOpenWindows(std::string_view platform, const DisplayEnvironment& environment)
{
    // Options after ':' are dropped, so "xcb:opts" is checked as "xcb"; without ':' find gives
    // npos and the whole name stays.
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb") {
        return environment.x11Reachable;
    }
    if (platform.starts_with("wayland")) {
        return environment.waylandReachable;
    }
    // offscreen, minimal, vnc, eglfs, linuxfb, ...: no display server needed.
    return true;
}

// "DISPLAY=:42", "WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0": the displays the session names.
std::string NamedDisplays(const DisplayEnvironment& environment)
{
    std::string named;
    if (!environment.waylandDisplay.empty()) {
        named = "WAYLAND_DISPLAY=" + environment.waylandDisplay;
    }
    if (!environment.x11Display.empty()) {
        named += (named.empty() ? "" : " and ") + std::string("DISPLAY=") + environment.x11Display;
    }
    return named;
}

// The platforms and displays named, not yet asked whether they answer.
DisplayEnvironment NamedEnvironment(int argc, char* argv[])
{
    DisplayEnvironment environment;
    environment.platform = Variable("QT_QPA_PLATFORM");
    // A platform argument overrides the variable, and a later one overrides an earlier one; a flag
    // given as the last argument has no value and is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") {
            environment.platform = argv[i + 1];
        }
    }
    environment.x11Display = Variable("DISPLAY");
    environment.waylandDisplay = Variable("WAYLAND_DISPLAY");
    return environment;
}

const char kWithoutDisplay[] = "; tests run without a display with QT_QPA_PLATFORM=offscreen";

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct GuardState {
    std::string program;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

// Set only while a DisplayConnectionGuard lives, which is the only time HoldMessage is installed.
GuardState* guardState = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Only QT_QPA_PLATFORM counts here, because no arguments are at hand inside the handler.
        const DisplayEnvironment environment = NamedEnvironment(0, nullptr);
        const std::string named = NamedDisplays(environment);
        const std::string line = guardState->program + ": cannot open its windows" +
                                 (named.empty() ? std::string() : " on " + named) +
                                 (environment.platform.empty() ? std::string() : " (QT_QPA_PLATFORM=" + environment.platform + ")") +
                                 kWithoutDisplay;
        std::fprintf(stderr, "%s\n", line.c_str());
        // _Exit skips exit handlers and destructors, so held messages are dropped and the handler
        // never returns to Qt's abort.
        std::_Exit(1);
    }
    // Every other message, of any type, is kept in arrival order for the destructor to pass on.
    guardState->held.push_back({type, QByteArray(context.category), text});
}

} // namespace

DisplayEnvironment CurrentDisplayEnvironment(int argc, char* argv[])
{
    DisplayEnvironment environment = NamedEnvironment(argc, argv);
    // Displays are asked only when named, so an empty DISPLAY never loads the library.
    environment.x11Reachable = !environment.x11Display.empty() && X11DisplayAnswers(environment.x11Display);
    environment.waylandReachable =
        !environment.waylandDisplay.empty() && WaylandDisplayAnswers(environment.waylandDisplay);
    return environment;
}

std::optional<std::string> MissingDisplayMessage(const std::string& program, const DisplayEnvironment& environment)
{
    if (environment.platform.empty()) {
        // The desktop's own platform: X11, or Wayland.
        if (environment.x11Reachable || environment.waylandReachable) {
            return std::nullopt;
        }
    } else {
        // A list such as "wayland;xcb" is tried in order; one that works is enough.
        std::string_view candidates = environment.platform;
        while (!candidates.empty()) {
            const std::size_t end = candidates.find(';');
            // For example "wayland;xcb" with only X11 answering fails on "wayland" and succeeds on
            // "xcb".
            if (CanOpenWindows(candidates.substr(0, end), environment)) {
                return std::nullopt;
            }
            // After the last entry there is no ';', so the rest becomes empty and the loop ends.
            candidates = end == std::string_view::npos ? std::string_view() : candidates.substr(end + 1);
        }
    }
    const std::string named = NamedDisplays(environment);
    // Either displays were named but none answered, or a named platform needs one that does not;
    // in both cases the message names them.
    if (!named.empty()) {
        return program + ": cannot reach the display " + named + " to open its windows" + kWithoutDisplay;
    }
    return program + ": needs a graphical session (X11 or Wayland) to open its windows and finds no display here "
                     "(DISPLAY, WAYLAND_DISPLAY)" + kWithoutDisplay;
}

bool TellMissingDisplay(const char* program, int argc, char* argv[])
{
    // Without a display Qt would abort in the application object, suggesting a reinstall.
    const std::optional<std::string> missing = MissingDisplayMessage(program, CurrentDisplayEnvironment(argc, argv));
    if (missing) {
        std::fprintf(stderr, "%s\n", missing->c_str());
    }
    // True exactly when the message was printed.
    return missing.has_value();
}

DisplayConnectionGuard::DisplayConnectionGuard(const char* program)
{
    guardState = new GuardState{program, nullptr, {}};
    // The replaced handler is kept for the destructor, which installs it again and replays the
    // held messages through it.
    guardState->previous = qInstallMessageHandler(HoldMessage);
}

DisplayConnectionGuard::~DisplayConnectionGuard()
{
    qInstallMessageHandler(guardState->previous);
    for (const HeldMessage& message : guardState->held) {
        // The file, line and function are gone; only the category survives, and it is null when it
        // was empty.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.isEmpty() ? nullptr : message.category.constData());
        if (guardState->previous != nullptr) {
            guardState->previous(message.type, context, message.text);
        }
    }
    delete guardState;
    guardState = nullptr;
}

} // namespace lc
