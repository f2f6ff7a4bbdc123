#pragma once

#include <functional>

namespace lc {

// The short warning sound of an edit that refuses a key or a click. Tests put a handler in its
// place to count the beeps.
void Beep();

using BeepHandler = std::function<void()>;

// Replaces the sound by the handler (none: the sound again) and returns the handler it replaced.
BeepHandler SetBeepHandler(BeepHandler handler);

} // namespace lc
