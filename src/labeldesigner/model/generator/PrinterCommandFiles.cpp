/*
 * Turns a label's element commands into its full set of printer command files and writes them
 * beside the label. GenerateCommandFiles wraps whatever the caller writes into a CommandSink
 * between the frame's header and trailer. FilesOfSave maps each resulting byte array to its path
 * and refuses a layout where a command file would land on the label itself.
 * SaveLabelWithPrinterFiles runs both, capturing the label bytes from inside the body callback so
 * that the label and its command files come from the same pass.
 */
#include "labeldesigner/model/generator/PrinterCommandFiles.h"

#include "shared/core/UserError.h"
#include "shared/printer/CombinedText.h"
#include "shared/printer/CommandFileNames.h"

#include <QDir>
#include <QFileInfo>

namespace lc {

CommandFileSet GenerateCommandFiles(const TPLMeasure::Fields& measure, TPrinterType printerType,
                                    const std::function<void(CommandSink&)>& writeBody)
{
    // The frame built from the measure and the printer type fixes the language and the header and
    // trailer bytes; everything below reads it back through the sink.
    CommandSink sink(CommandFrameFor(measure, printerType));
    const CommandFrame& frame = sink.Frame();
    // Headers go in first, then the body, then the trailers, in both files; writing the body after
    // the trailers would put it after the trailer bytes.
    sink.FormBytes(FormHeader(frame));
    sink.ExecuteBytes(ExecuteHeader(frame));
    writeBody(sink);
    sink.FormBytes(FormTrailer(frame));
    sink.ExecuteBytes(ExecuteTrailer(frame));

    CommandFileSet files;
    files.PrinterType = printerType;
    files.Form = sink.Form();
    files.Execute = sink.Execute();
    files.LogoList = sink.LogoList();
    // Built from the finished form and execute bytes, so it has to follow the trailers.
    files.Combined = CombineCommandFiles(files.Form, files.Execute);
    files.ExtraFiles = sink.ExtraFiles();
    files.CodeTableText = frame.CodeTableText;
    return files;
}

std::vector<FileContent> FilesOfSave(const QString& labelPath, const QByteArray& labelBytes,
                                     const CommandFileSet& commands)
{
    const PrinterModel model = *PrinterModelFor(commands.PrinterType);
    const QString base = CommandBaseName(labelPath);
    // A file of the label whose extension differs only in case is the same file to the readers,
    // so it is replaced rather than joined by a second one.
    const auto beside = [&base](const char* extension) { return FindCommandFile(base, QString::fromLatin1(extension)); };
    std::vector<FileContent> files = {
        {beside(model.FormExtension), commands.Form},
        {beside(model.ExecuteExtension), commands.Execute},
        {beside(".img"), commands.LogoList},
        {labelPath, labelBytes},
        {beside(".txt"), commands.Combined},
    };
    // A label named like one of its own command files ("shop.txt") would be overwritten by it.
    const QString labelFile = QFileInfo(labelPath).absoluteFilePath();
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Paths are compared in absolute form, so "shop.txt" and "./shop.txt" count as the same
        // file; the entry that is labelPath itself is skipped by the raw string test first.
        if (files[i].Path != labelPath && QFileInfo(files[i].Path).absoluteFilePath() == labelFile) {
            throw fileError(QDir::toNativeSeparators(labelPath),
                            QStringLiteral("a label file cannot have the extension of its command files; use .eti"));
        }
    }
    const QDir labelDir = QFileInfo(labelPath).dir();
    // Extra raster files carry only a file name and are joined to the label's folder directly, not
    // through FindCommandFile; they are added after the clash check above.
    for (const CommandSink::ExtraFile& extra : commands.ExtraFiles) {
        files.push_back({labelDir.filePath(extra.FileName), extra.Bytes});
    }
    return files;
}

CommandFileSet SaveLabelWithPrinterFiles(const QString& labelPath, const TPLMeasure::Fields& measure,
                                         TPrinterType printerType,
                                         const std::function<QByteArray(CommandSink&)>& writeLabel)
{
    QByteArray labelBytes;
    CommandFileSet commands = GenerateCommandFiles(measure, printerType,
                                                   [&](CommandSink& sink) { labelBytes = writeLabel(sink); });
    // Nothing is written until generation has finished, so a throw while generating leaves every
    // file untouched.
    WriteFilesAtomically(FilesOfSave(labelPath, labelBytes, commands));
    return commands;
}

} // namespace lc
