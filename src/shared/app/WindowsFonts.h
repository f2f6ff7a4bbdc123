#pragma once

namespace lc {

// Maps the Windows font names that windows and stored files ask for to installed fonts with
// Cyrillic glyphs. Called once at start-up, before the first window.
void InstallWindowsFontSubstitutes();

} // namespace lc
