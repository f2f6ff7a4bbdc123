#pragma once

namespace lc {

class CommandSink;
class TPLBarCode;

// Writes a barcode's printer commands for the language of the save: a "B" command with a printer
// variable in the EPL family, "SV" and "B1" in the Samsung dialect, GS k in ESC/POS page mode and
// a BARCODE line in TSPL. The element has already taken its running number in this save; a
// barcode of scale codes in the EPL family, and every barcode in the Samsung dialect, prints
// through the printer variable "V" + that number.
//
// A barcode that the chosen printer cannot print (a type its language has no selector for, an
// ESC/POS bar too high for the GS h byte, a printer variable past V99) stops the save with
// lc::UserError naming the barcode.
void WriteBarCodeCommands(CommandSink& sink, const TPLBarCode& element);

} // namespace lc
