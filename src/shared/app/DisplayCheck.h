#pragma once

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

// A platform that Qt tried and could not open.
struct FailedPlatform {
    std::string name;       // "xcb", "wayland-egl", ...
    bool installed = true;  // false: Qt has no plugin of that name
};

// The platform a message of Qt's plugin loading (category "qt.qpa.plugin") says it could not open.
std::optional<FailedPlatform> PlatformNamedByFailure(std::string_view category, std::string_view text);

// The one line that tells the user why no window opens: each display or platform that Qt tried, in
// its order, with what chose it. With no platform reported, the ones the request names stand for them.
std::string CannotOpenWindowsMessage(const std::string& program, const DisplayRequest& request,
                                     const std::vector<FailedPlatform>& tried);

// Held while the application object opens its platform, which is left to Qt entirely, so that the
// programs take "-platform", "-display" and QT_QPA_PLATFORM as every Qt program does. Should Qt find
// no platform it can open, the user reads the one line above on standard error in place of Qt's
// abort, and the program ends with 1. What Qt and the Wayland library say meanwhile is held, and
// passed on once a platform stands.
class DisplayConnectionGuard {
public:
    DisplayConnectionGuard(const char* program, int argc, char* argv[]);
    ~DisplayConnectionGuard();
    DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
    DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;
};

} // namespace lc
