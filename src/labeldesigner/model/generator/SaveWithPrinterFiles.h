#pragma once

#include "labeldesigner/model/generator/PrinterCommandFiles.h"

#include <QString>

namespace lc {

class LabelDocument;
class PictureLoader;

// Saves the label and, beside it, its command files for the printer model: the form and execute
// files, the logo list ".img" and the combined ".txt". The elements too empty to keep are dropped
// first (from the label in memory too); every text, field, barcode, line and rectangle gets its
// running number of this save. All files are written whole or none is: on any failure (a file
// that cannot be written, a field or barcode past V99) every old file stays as it was, and the
// error is thrown as a lc::UserError. Returns what was written; its CodeTableText is what the
// program-wide CodeTableText takes. The images' picture files are looked for through `pictures`
// (the loader that read them); without one, in the folder of `fileName`.
CommandFileSet SaveWithPrinterFiles(LabelDocument& document, const QString& fileName, TPrinterType printerType,
                                    const PictureLoader* pictures = nullptr);

} // namespace lc
