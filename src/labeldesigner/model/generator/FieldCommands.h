#pragma once

namespace lc {

class CommandSink;
class TPLAddText;

// Writes the printer commands of a scale parameter field for the sink's printer language: the
// printer variable that the field prints (its definition once per save), the text line that prints
// the prefix, the variable and the suffix, and the field's placeholder code as the variable's data.
// The field has already taken its running number in this save, which numbers the variable of a
// scale parameter in the EPL family and of every field in the Samsung dialect; a number past 99
// stops the save with lc::UserError naming the field.
void WriteFieldCommands(CommandSink& sink, const TPLAddText& element);

} // namespace lc
