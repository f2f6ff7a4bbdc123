#pragma once

namespace lc {

class CommandSink;
class TPLText;

// Writes the printer command of a printer-font text for the sink's printer language: an EPL or
// Samsung line to the form file, ESC/POS bytes or a TSPL line to the execute file.
void WriteTextCommands(CommandSink& sink, const TPLText& element);

} // namespace lc
