#pragma once

namespace lc {

class CommandSink;
class TPLAddText;

// Writes the printer commands of a scale parameter field for the sink's printer language: the
// printer variable that the field prints (its definition once per save), the text line that prints
// the prefix, the variable and the suffix, and the field's placeholder code as the variable's data.
// The field's ObjectNo is its variable's number.
void WriteFieldCommands(CommandSink& sink, const TPLAddText& element);

} // namespace lc
