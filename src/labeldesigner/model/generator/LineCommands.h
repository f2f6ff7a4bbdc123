#pragma once

namespace lc {

class CommandSink;
class TPLLine;

// The line's printer command for the sink's language: EPL "LO" (or "LE" in the inverse colour,
// "LW" in white) to the form file, Samsung "BD" to the form file, TSPL "BAR" to the execute file;
// nothing in ESC/POS. Throws lc::RangeError for an end beyond 32-bit dots.
void WriteLineCommands(CommandSink& sink, const TPLLine& line);

// The colour of the line dialog's "inverse" choice, printed as EPL "LE".
inline constexpr unsigned kInverseLineColor = 0xFF0000;

} // namespace lc
