#pragma once

namespace lc {

class CommandSink;
class PictureLoader;
class TPLImage;

// The image as logo number ObjectNo: its four lines of the logo list for every language, then
// EPL "GG" or Samsung "IR" to the form file; for ESC/POS the raster file "Logo" + n + ".eps" (GS *),
// the print bytes in the execute file and the placeholder "^B" + n in the form file; for TSPL the
// "DOWNLOAD" of the picture file to the form file and "PUTPCX" to the execute file.
//
// ESC/POS needs the picture and TSPL its file (found through `pictures`): without it the save
// stops with "File error: " + the file name. A raster or a position that does not fit the ESC/POS
// fields stops it too (lc::UserError).
void WriteImageCommands(CommandSink& sink, const TPLImage& image, const PictureLoader& pictures);

} // namespace lc
