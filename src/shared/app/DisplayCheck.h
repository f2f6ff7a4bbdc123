#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lc {

// What decides whether a window can be opened: the platforms Qt would try (the "-platform"
// argument, else QT_QPA_PLATFORM, else the desktop's own, empty) and the displays the session has.
struct DisplayEnvironment {
    std::string platform;
    bool x11Display = false;     // DISPLAY
    bool waylandDisplay = false; // WAYLAND_DISPLAY
};

// The environment of this process and its arguments.
DisplayEnvironment CurrentDisplayEnvironment(int argc, char* argv[]);

// The one line telling the user that the program needs a graphical session, when the platforms
// to try all need a display the session does not have; nothing when a window can be opened. It
// is said before the application object exists, since Qt aborts there without a display.
std::optional<std::string> MissingDisplayMessage(const std::string& program, const DisplayEnvironment& environment);

// What each program does first: says that line on standard error when it applies, and then
// answers true, for the program to end with 1.
bool TellMissingDisplay(const char* program, int argc, char* argv[]);

} // namespace lc
