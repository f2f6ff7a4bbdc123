#include "shared/app/DisplayCheck.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace lc {

namespace {

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Whether a window can be opened on this platform ("xcb", "wayland-egl", "offscreen:opts", ...).
bool CanOpenWindows(std::string_view platform, const DisplayEnvironment& environment)
{
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb") {
        return environment.x11Display;
    }
    if (platform.starts_with("wayland")) {
        return environment.waylandDisplay;
    }
    // offscreen, minimal, vnc, eglfs, linuxfb, ...: no display server needed.
    return true;
}

} // namespace

DisplayEnvironment CurrentDisplayEnvironment(int argc, char* argv[])
{
    DisplayEnvironment environment;
    if (const char* platform = std::getenv("QT_QPA_PLATFORM")) {
        environment.platform = platform;
    }
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") {
            environment.platform = argv[i + 1];
        }
    }
    environment.x11Display = IsSet("DISPLAY");
    environment.waylandDisplay = IsSet("WAYLAND_DISPLAY");
    return environment;
}

std::optional<std::string> MissingDisplayMessage(const std::string& program, const DisplayEnvironment& environment)
{
    if (environment.platform.empty()) {
        // The desktop's own platform: X11, or Wayland.
        if (environment.x11Display || environment.waylandDisplay) {
            return std::nullopt;
        }
    } else {
        // A list such as "wayland;xcb" is tried in order; one that works is enough.
        std::string_view candidates = environment.platform;
        while (!candidates.empty()) {
            const std::size_t end = candidates.find(';');
            if (CanOpenWindows(candidates.substr(0, end), environment)) {
                return std::nullopt;
            }
            candidates = end == std::string_view::npos ? std::string_view() : candidates.substr(end + 1);
        }
    }
    return program + ": needs a graphical session (X11 or Wayland) to open its windows and finds no display here "
                     "(DISPLAY, WAYLAND_DISPLAY); tests run without one with QT_QPA_PLATFORM=offscreen";
}

bool TellMissingDisplay(const char* program, int argc, char* argv[])
{
    // Without a display Qt would abort in the application object, suggesting a reinstall.
    const std::optional<std::string> missing = MissingDisplayMessage(program, CurrentDisplayEnvironment(argc, argv));
    if (missing) {
        std::fprintf(stderr, "%s\n", missing->c_str());
    }
    return missing.has_value();
}

} // namespace lc
