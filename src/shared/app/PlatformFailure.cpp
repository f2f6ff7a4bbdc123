#include "shared/app/PlatformFailure.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace lc {

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool IsX11(std::string_view platform)
{
    return platform == "xcb";
}

bool IsWayland(std::string_view platform)
{
    return platform.starts_with("wayland");
}

// The platforms a choice such as "wayland;xcb" or "xcb:nograb" lists, in its order, by the names
// Qt loads them by.
std::vector<FailedPlatform> Listed(std::string_view choice)
{
    std::vector<FailedPlatform> listed;
    while (!choice.empty()) {
        const std::size_t end = choice.find(';');
        const std::string_view entry = choice.substr(0, end);
        std::string name(entry.substr(0, entry.find(':')));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (!name.empty()) {
            const bool hasDisplay = IsX11(name) || IsWayland(name);
            listed.push_back({name, hasDisplay ? PlatformFailure::NoConnection : PlatformFailure::Other});
        }
        choice = end == std::string_view::npos ? std::string_view() : choice.substr(end + 1);
    }
    return listed;
}

// What chose the platform: the argument before the variable, as in Qt; empty for Qt's own choice.
std::string Choice(const DisplayRequest& request)
{
    if (!request.platformArgument.empty()) {
        return "-platform " + request.platformArgument;
    }
    if (!request.platformVariable.empty()) {
        return "QT_QPA_PLATFORM=" + request.platformVariable;
    }
    return {};
}

// The platforms Qt tries where it did not say which ones it tried.
std::vector<FailedPlatform> Expected(const DisplayRequest& request)
{
    if (!request.platformArgument.empty()) {
        return Listed(request.platformArgument);
    }
    if (!request.platformVariable.empty()) {
        return Listed(request.platformVariable);
    }
    std::vector<FailedPlatform> expected;
    if (!request.waylandDisplay.empty() || !request.waylandSocket.empty() || request.waylandSession) {
        expected.push_back({"wayland", PlatformFailure::NoConnection});
    }
    expected.push_back({"xcb", PlatformFailure::NoConnection});
    return expected;
}

// The X display the xcb platform connects to: its "-display" argument, else DISPLAY.
std::string X11Display(const DisplayRequest& request)
{
    if (!request.displayArgument.empty()) {
        return "the X display " + request.displayArgument + " given by -display";
    }
    if (!request.x11Display.empty()) {
        return "the X display DISPLAY=" + request.x11Display;
    }
    return "the X display (DISPLAY is not set)";
}

// The Wayland display the Wayland library connects to: a socket handed in, else WAYLAND_DISPLAY,
// else "wayland-0", found by name in XDG_RUNTIME_DIR unless it is a path.
std::string WaylandDisplay(const DisplayRequest& request)
{
    if (!request.waylandSocket.empty()) {
        return "the Wayland socket WAYLAND_SOCKET=" + request.waylandSocket;
    }
    std::vector<std::string> unset;
    if (request.waylandDisplay.empty()) {
        unset.emplace_back("WAYLAND_DISPLAY");
    }
    if (!request.runtimeDirSet && !request.waylandDisplay.starts_with('/')) {
        unset.emplace_back("XDG_RUNTIME_DIR");
    }
    std::string where = "the Wayland display ";
    where += request.waylandDisplay.empty() ? "wayland-0" : "WAYLAND_DISPLAY=" + request.waylandDisplay;
    if (unset.size() == 1) {
        where += " (" + unset[0] + " is not set)";
    } else if (unset.size() == 2) {
        where += " (" + unset[0] + " and " + unset[1] + " are not set)";
    }
    return where;
}

std::string Where(const FailedPlatform& platform, const DisplayRequest& request)
{
    const std::string named = "the platform \"" + platform.name + "\"";
    switch (platform.failure) {
    case PlatformFailure::NoConnection:
        if (IsX11(platform.name)) {
            return X11Display(request);
        }
        return IsWayland(platform.name) ? WaylandDisplay(request) : named;
    case PlatformFailure::Refused:
        return X11Display(request) + ", which refused the program";
    case PlatformFailure::NotLoaded:
        return named + ", whose plugin could not be loaded (a library it needs may be missing; reinstalling the Qt "
                       "packages mends it)";
    case PlatformFailure::NotInstalled:
        return named + ", which is not installed";
    case PlatformFailure::NoScreen:
        return named + ", which finds no screen";
    case PlatformFailure::Other:
        break;
    }
    return named;
}

// The session names no display and nothing chose a platform: the program was started outside a
// graphical session, as over ssh without X forwarding.
bool OutsideGraphicalSession(const DisplayRequest& request, const std::vector<FailedPlatform>& tried)
{
    const bool named = !request.displayArgument.empty() || !request.x11Display.empty() ||
                       !request.waylandDisplay.empty() || !request.waylandSocket.empty() || !Choice(request).empty();
    return !named && std::all_of(tried.begin(), tried.end(), [](const FailedPlatform& platform) {
        return platform.failure == PlatformFailure::NoConnection && (IsX11(platform.name) || IsWayland(platform.name));
    });
}

// Qt says, for each platform it gives up on:
//   Could not load the Qt platform plugin "xcb" in "" even though it was found.
//   Could not find the Qt platform plugin "foo" in "/usr/lib"
std::optional<FailedPlatform> PlatformGivenUp(const QtLine& line)
{
    if (line.category != "qt.qpa.plugin") {
        return std::nullopt;
    }
    std::string_view text = line.text;
    const bool found = text.starts_with("Could not load the Qt platform plugin \"");
    if (!found && !text.starts_with("Could not find the Qt platform plugin \"")) {
        return std::nullopt;
    }
    text.remove_prefix(text.find('"') + 1);
    const std::size_t end = text.find('"');
    if (end == std::string_view::npos || end == 0) {
        return std::nullopt;
    }
    return FailedPlatform{std::string(text.substr(0, end)), found ? PlatformFailure::Other : PlatformFailure::NotInstalled};
}

constexpr std::string_view kXcbCategory = "qt.qpa.xcb";
constexpr std::string_view kXcbNoConnection = "could not connect to display";

// The Wayland platform's own lines on a display it could not reach (an errno line, which comes
// without a category) or lost while it started.
bool WaylandConnectionLine(const QtLine& line)
{
    return (line.category.empty() && line.text.starts_with("Failed to create wl_display")) ||
           WaylandConnectionLost(line);
}

// How a platform Qt found failed, from the lines its plugin said before Qt gave up on it. A
// display platform whose plugin was loaded says that it could not connect; one that says
// nothing was never loaded, unless the logging rules kept its line back.
PlatformFailure FoundPlatformFailure(std::string_view name, const std::vector<const QtLine*>& before,
                                     const SessionChecks& checks)
{
    if (IsX11(name)) {
        for (const QtLine* line : before) {
            if (line->category == kXcbCategory && line->text.starts_with(kXcbNoConnection)) {
                std::string_view display = line->text;
                display.remove_prefix(kXcbNoConnection.size());
                while (display.starts_with(' ')) {
                    display.remove_prefix(1);
                }
                return !display.empty() && checks.refuses(display) ? PlatformFailure::Refused
                                                                    : PlatformFailure::NoConnection;
            }
        }
        return checks.showsWarnings(kXcbCategory) ? PlatformFailure::NotLoaded : PlatformFailure::Other;
    }
    if (IsWayland(name)) {
        const bool connected = std::none_of(before.begin(), before.end(), [](const QtLine* line) {
            return WaylandConnectionLine(*line);
        });
        return connected ? PlatformFailure::NotLoaded : PlatformFailure::NoConnection;
    }
    return PlatformFailure::Other;
}

} // namespace

// Qt's Wayland platform says so in a plain warning, which Qt files under "default":
//   The Wayland connection broke. Did the Wayland compositor die?
//   The Wayland connection experienced a fatal error: Protocol error
bool WaylandConnectionLost(const QtLine& line)
{
    return line.category == "default" && line.text.starts_with("The Wayland connection ");
}

DisplayRequest CurrentDisplayRequest(int argc, char* argv[])
{
    DisplayRequest request;
    request.platformVariable = Variable("QT_QPA_PLATFORM");
    // As Qt reads them: with one dash or two, the last one given counts.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument == "-platform") {
            request.platformArgument = argv[++i];
        } else if (argument == "-display") {
            request.displayArgument = argv[++i];
        }
    }
    request.x11Display = Variable("DISPLAY");
    request.waylandDisplay = Variable("WAYLAND_DISPLAY");
    request.waylandSocket = Variable("WAYLAND_SOCKET");
    request.runtimeDirSet = !Variable("XDG_RUNTIME_DIR").empty();
    request.waylandSession = Variable("XDG_SESSION_TYPE") == "wayland";
    return request;
}

std::vector<FailedPlatform> PlatformsQtCouldNotOpen(const std::vector<QtLine>& said, const SessionChecks& checks)
{
    std::vector<FailedPlatform> tried;
    std::vector<const QtLine*> before;
    for (const QtLine& line : said) {
        if (std::optional<FailedPlatform> platform = PlatformGivenUp(line)) {
            if (platform->failure != PlatformFailure::NotInstalled) {
                platform->failure = FoundPlatformFailure(platform->name, before, checks);
            }
            tried.push_back(std::move(*platform));
            before.clear();
        } else {
            before.push_back(&line);
        }
    }
    // The Wayland platform ends the program itself, without giving up first, when its connection
    // breaks while it starts.
    if (std::any_of(before.begin(), before.end(), [](const QtLine* line) { return WaylandConnectionLost(*line); })) {
        tried.push_back({"wayland", PlatformFailure::NoConnection});
    }
    return tried;
}

std::string CannotOpenWindowsMessage(const std::string& program, const DisplayRequest& request,
                                     const std::vector<FailedPlatform>& tried)
{
    const std::vector<FailedPlatform> platforms = tried.empty() ? Expected(request) : tried;
    if (OutsideGraphicalSession(request, platforms)) {
        return program + ": needs a graphical session (X11 or Wayland) to open its windows and finds no display here "
                         "(DISPLAY, WAYLAND_DISPLAY)";
    }
    std::vector<std::string> places;
    for (const FailedPlatform& platform : platforms) {
        std::string where = Where(platform, request);
        if (std::find(places.begin(), places.end(), where) == places.end()) {
            places.push_back(std::move(where));
        }
    }
    std::string line = program + ": cannot open its windows";
    if (const std::string choice = Choice(request); !choice.empty()) {
        line += " with " + choice;
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        line += (i == 0 ? " on " : " nor on ") + places[i];
    }
    return line;
}

bool MayTryWayland(const DisplayRequest& request)
{
    const std::vector<FailedPlatform> platforms = Expected(request);
    return std::any_of(platforms.begin(), platforms.end(),
                       [](const FailedPlatform& platform) { return IsWayland(platform.name); });
}

} // namespace lc
