#pragma once

#include <optional>
#include <string>

namespace lc {

// What decides whether a window can be opened: the platforms Qt would try (the "-platform"
// argument, else QT_QPA_PLATFORM, else the desktop's own, empty), the displays the session names
// and whether each of them answers.
struct DisplayEnvironment {
    std::string platform;
    std::string x11Display;     // DISPLAY, empty when unset
    std::string waylandDisplay; // WAYLAND_DISPLAY, empty when unset
    bool x11Reachable = false;
    bool waylandReachable = false;
};

// The environment of this process and its arguments; each display named is connected to once.
DisplayEnvironment CurrentDisplayEnvironment(int argc, char* argv[]);

// The one line telling the user that no window can be opened, when the platforms to try all need
// a display that the session does not name or that does not answer; nothing when a window can be
// opened. It is said before the application object exists, since Qt aborts there.
std::optional<std::string> MissingDisplayMessage(const std::string& program, const DisplayEnvironment& environment);

// What each program does first: says that line on standard error when it applies, and then
// answers true, for the program to end with 1.
bool TellMissingDisplay(const char* program, int argc, char* argv[]);

// Held while the application object connects to the display. Should Qt still find no platform
// it can open (a display that refuses the connection, a missing platform plugin), the user reads
// one line naming the displays and the program ends with 1, in place of Qt's abort. Qt's own
// messages of that time are passed on once the connection stands.
class DisplayConnectionGuard {
public:
    explicit DisplayConnectionGuard(const char* program);
    ~DisplayConnectionGuard();
    DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
    DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;
};

} // namespace lc
