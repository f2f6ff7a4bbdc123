#pragma once

#include <functional>

namespace lc::sim {

// Runs the event loop until the condition holds or the guard time passes; true when it held.
// Tests wait this way for replies and timers instead of sleeping.
bool waitUntil(const std::function<bool()>& condition, int guardMs = 5000);

} // namespace lc::sim
