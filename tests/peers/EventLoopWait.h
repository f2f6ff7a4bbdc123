#pragma once

#include <functional>

class QWidget;

namespace lc::sim {

// Runs the event loop until the condition holds or the guard time passes; true when it held.
// Tests wait this way for replies and timers instead of sleeping. The guard only bounds a hang,
// so it outlasts every timer a test runs, however loaded the machine.
bool waitUntil(const std::function<bool()>& condition, int guardMs = 30000);

// Waits until the window is on screen and has painted once. A window's first paint (its fonts,
// its layouts) can hold a loaded machine's event loop for longer than a reply's quiet time, so a
// test lets it pass before it starts an exchange whose reply must come in time.
bool waitUntilPainted(QWidget& window, int guardMs = 30000);

} // namespace lc::sim
