#include "labeldesigner/model/generator/PrinterCommandFiles.h"

#include "shared/printer/CombinedText.h"
#include "shared/printer/CommandFileNames.h"

#include <QDir>
#include <QFileInfo>

namespace lc {

CommandFileSet GenerateCommandFiles(const TPLMeasure::Fields& measure, TPrinterType printerType,
                                    const std::function<void(CommandSink&)>& writeBody)
{
    CommandSink sink(CommandFrameFor(measure, printerType));
    const CommandFrame& frame = sink.Frame();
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
    const auto ext = [](const char* extension) { return QString::fromLatin1(extension); };
    std::vector<FileContent> files = {
        {base + ext(model.FormExtension), commands.Form},
        {base + ext(model.ExecuteExtension), commands.Execute},
        {base + ext(".img"), commands.LogoList},
        {labelPath, labelBytes},
        {base + ext(".txt"), commands.Combined},
    };
    const QDir labelDir = QFileInfo(labelPath).dir();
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
    WriteFilesAtomically(FilesOfSave(labelPath, labelBytes, commands));
    return commands;
}

} // namespace lc
