#pragma once

// The sample labels, built through the label model and written as Labelcraft writes them: the one
// of the README's picture of Labelcraft, and the large mixed labels that the benchmarks open.
// make_sample_label writes them for a user; the benchmarks link the same code.

#include <QString>

class QDir;

namespace lc::samples {

// A label of `count` elements with the nine kinds in turn (printer-font text, scale parameter
// field, barcode, vertical line, horizontal line, rectangle, image, symbol, paragraph), twenty to a
// row of 2 mm on a label 100 mm wide and as long as its rows: the texts and fields numbered, in
// every font, multiplier and quarter turn; the images sharing three pictures of different sizes and
// depths. Writes "elements-<count>.eti" and the pictures "logo0.bmp" to "logo2.bmp" into the
// folder and gives the label's path. A file that cannot be written throws UserError.
QString WriteMixedLabel(const QDir& folder, int count);

// A 70 x 40 mm label with a printer-font text, a price field, a barcode, two lines, a rectangle, a
// logo, a symbol and a paragraph. Writes "every-element.eti" and "logo.png" into the folder and
// gives the label's path. A file that cannot be written throws UserError.
QString WriteEveryElementLabel(const QDir& folder);

} // namespace lc::samples
