#pragma once

namespace lc {

class CommandSink;
class TPLRect;

// The rectangle's printer command for the sink's language: EPL "X" and Samsung "BD ...,B,t" to the
// form file, TSPL "BOX" to the execute file; nothing in ESC/POS. Only the outline is printed: the
// fill and the colours are not written. Throws lc::RangeError for a corner beyond 32-bit dots.
void WriteRectCommands(CommandSink& sink, const TPLRect& rect);

} // namespace lc
