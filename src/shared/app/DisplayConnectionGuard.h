#pragma once

namespace lc {

// Held while the application object opens its platform, which is left to Qt entirely, so that the
// programs take "-platform", "-display" and QT_QPA_PLATFORM as every Qt program does. Should Qt find
// no platform it can open, or a platform without a screen, the user reads the one line of
// CannotOpenWindowsMessage on standard error in place of Qt's abort, and the program ends with 1. What Qt and the Wayland
// library say meanwhile is held, and passed on once a platform stands, or after the line where the
// user asked Qt for its diagnosis (QT_DEBUG_PLUGINS, QT_LOGGING_RULES, QT_LOGGING_CONF). Where Qt
// is told to end at a warning (QT_FATAL_WARNINGS, QT_FATAL_CRITICALS) nothing is held.
class DisplayConnectionGuard {
public:
    DisplayConnectionGuard(const char* program, int argc, char* argv[]);
    ~DisplayConnectionGuard();
    DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
    DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;
};

} // namespace lc
