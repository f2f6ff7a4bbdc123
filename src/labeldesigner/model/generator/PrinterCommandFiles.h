#pragma once

#include "labeldesigner/model/generator/CommandSink.h"
#include "labeldesigner/model/settings/TPLMeasure.h"
#include "shared/core/AtomicFileSet.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace lc {

// The command files of one save, as they are to be written.
struct CommandFileSet {
    TPrinterType PrinterType = 0;
    QByteArray Form;
    QByteArray Execute;
    QByteArray LogoList;
    QByteArray Combined; // the ".txt": form, "; --- end form ---", execute
    std::vector<CommandSink::ExtraFile> ExtraFiles;
    QByteArray CodeTableText; // for the program-wide CodeTableText
};

// Builds the command files of a label for a printer model: the frame's header, then what
// writeBody puts into the sink (the definitions and the elements' commands), then the trailer.
CommandFileSet GenerateCommandFiles(const TPLMeasure::Fields& measure, TPrinterType printerType,
                                    const std::function<void(CommandSink&)>& writeBody);

// Every file of a save at its place beside the label: the form and execute files, the logo list
// ".img", the label file itself, the combined ".txt" and any image rasters.
std::vector<FileContent> FilesOfSave(const QString& labelPath, const QByteArray& labelBytes,
                                     const CommandFileSet& commands);

// A whole save: generates the command files while writeLabel produces the label file's bytes
// (writing the commands of its elements into the sink it is given), then writes every file or,
// on any failure, none. Returns the command files written.
CommandFileSet SaveLabelWithPrinterFiles(const QString& labelPath, const TPLMeasure::Fields& measure,
                                         TPrinterType printerType,
                                         const std::function<QByteArray(CommandSink&)>& writeLabel);

} // namespace lc
