#pragma once

#include <functional>

namespace lc::sim {

// Runs the event loop until the condition holds or the guard time passes; true when it held.
// Tests wait this way for replies and timers instead of sleeping. The guard only bounds a hang,
// so it outlasts every timer a test runs, however loaded the machine.
bool waitUntil(const std::function<bool()>& condition, int guardMs = 30000);

} // namespace lc::sim
