#include "labeldesigner/model/generator/SaveWithPrinterFiles.h"

#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/generator/DefinitionLines.h"
#include "labeldesigner/model/generator/ElementCommandGenerator.h"
#include "labeldesigner/model/settings/PictureLoader.h"

#include <QFileInfo>

namespace lc {

CommandFileSet SaveWithPrinterFiles(LabelDocument& document, const QString& fileName, TPrinterType printerType,
                                    const PictureLoader* pictures)
{
    QtPictureLoader besideTheLabel;
    besideTheLabel.SetBaseDirectory(QFileInfo(fileName).absolutePath());
    const PictureLoader& pictureFiles = pictures != nullptr ? *pictures : besideTheLabel;
    document.Elements.DropDegenerate();
    return SaveLabelWithPrinterFiles(fileName, document.Settings.Measure.fields(), printerType, [&](CommandSink& sink) {
        // Definition lines are in the text printers' syntax; the binary ESC/POS files have none.
        if (sink.Language() != PrinterLanguage::EscPos) {
            WriteDefinitionLines(document.Defs, sink, sink.Written);
        }
        ElementCommandGenerator generator(sink, &pictureFiles);
        for (const auto& element : document.Elements) {
            element->WriteCommands(generator);
        }
        // Written after the commands so that the records carry the numbers of this save.
        return WriteLabelFile(document, RecordFormat::Current);
    });
}

} // namespace lc
