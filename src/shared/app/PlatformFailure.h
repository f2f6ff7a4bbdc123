#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lc {

// What Qt reads to choose the platform and the display a program's windows open on, as the
// program was started. Taken before the application object exists: Qt then takes its own options
// out of the arguments, and a Wayland connection takes WAYLAND_SOCKET out of the environment.
struct DisplayRequest {
    std::string platformArgument; // "-platform NAME"
    std::string platformVariable; // QT_QPA_PLATFORM
    std::string displayArgument;  // "-display NAME", the X display
    std::string x11Display;       // DISPLAY
    std::string waylandDisplay;   // WAYLAND_DISPLAY
    std::string waylandSocket;    // WAYLAND_SOCKET, a connection a compositor handed in
    bool runtimeDirSet = false;   // XDG_RUNTIME_DIR, where Wayland displays are looked for by name
    bool waylandSession = false;  // XDG_SESSION_TYPE=wayland
};

DisplayRequest CurrentDisplayRequest(int argc, char* argv[]);

// Why a platform that Qt tried opened no window.
enum class PlatformFailure {
    NoConnection, // it could not connect to its display (or, for one Qt did not report, it is assumed so)
    Refused,      // its X server answered and turned the program away (authorisation)
    NotLoaded,    // its plugin is installed but could not be loaded, as when a library it needs is missing
    NotInstalled, // Qt has no plugin of that name
    NoScreen,     // it started and found no screen to show a window on
    Other,        // it could not be opened, and Qt said nothing more of why
};

// A platform that Qt tried and could not open.
struct FailedPlatform {
    std::string name; // "xcb", "wayland-egl", ...
    PlatformFailure failure = PlatformFailure::Other;
};

// A line Qt (or the Wayland library) said while it looked for a platform: its logging category,
// empty for none, and its text.
struct QtLine {
    std::string category;
    std::string text;
};

// What the reading of Qt's lines asks of the session it runs in.
struct SessionChecks {
    // Whether the logging rules let warnings of a category through (a line ruled out says nothing).
    std::function<bool(std::string_view category)> showsWarnings;
    // Whether the X server of the display answers and turns away a client that brings no authorisation.
    std::function<bool(std::string_view x11Display)> refuses;
};

// The platforms Qt tried and could not open, in its order, read from what it said: Qt names each
// platform it gives up on, and a platform that could not reach its display has said so first.
std::vector<FailedPlatform> PlatformsQtCouldNotOpen(const std::vector<QtLine>& said, const SessionChecks& checks);

// Whether the Wayland platform said that its connection broke or failed; it ends the program right
// after, whatever else it had begun.
bool WaylandConnectionLost(const QtLine& line);

// The one line that tells the user why no window opens: each display or platform that Qt tried, in
// its order, with what chose it. With no platform reported, the ones the request names stand for them.
std::string CannotOpenWindowsMessage(const std::string& program, const DisplayRequest& request,
                                     const std::vector<FailedPlatform>& tried);

// Whether Wayland is among the platforms Qt tries, read as Qt reads the request (and as the line
// names them where Qt says nothing).
bool MayTryWayland(const DisplayRequest& request);

} // namespace lc
