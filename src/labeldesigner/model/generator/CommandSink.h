#pragma once

#include "labeldesigner/model/generator/CommandFiles.h"
#include "labeldesigner/model/generator/CommandFrames.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace lc {

struct DefinitionLineParts;

// Where the elements of a label write their printer commands during one save. The generator
// creates one per save and hands it to each element in list order; nothing else can reach it, so
// no element can write commands outside a save (saving to the clipboard simply has no sink).
//
// It holds the files being built (the form file, the execute file, the logo list and any raster
// files of images) and the running state of the save: the numbers given to texts, fields,
// barcodes, lines and rectangles, and which printer variables and counters are already defined.
class CommandSink : public CommandFiles {
public:
    explicit CommandSink(CommandFrame frame);

    const CommandFrame& Frame() const { return m_frame; }
    TPrinterType PrinterType() const { return m_frame.Model.Code; }
    PrinterLanguage Language() const { return m_frame.Model.Language; }

    // One text line; the sink ends it with CR LF.
    void FormLine(QByteArrayView line) override;
    void ExecuteLine(QByteArrayView line) override;
    // Raw bytes without a line end (ESC/POS commands and logo placeholders).
    void FormBytes(QByteArrayView bytes);
    void ExecuteBytes(QByteArrayView bytes);
    // One line of the logo list (four per image).
    void LogoLine(QByteArrayView line);
    // A further file written with the others (an image's raster for the ESC/POS printers), named
    // as it goes beside the label.
    void AddFile(const QString& fileName, QByteArray bytes);

    // Running numbers. Texts, fields and barcodes share one: each takes the current number as its
    // ObjectNo, which keeps the number's low byte as the label file does, and the next element gets
    // one more.
    std::uint8_t TakeTextObjectNo();
    // The two digits of the printer variable ("V" + digits, defined as "SV" + digits in the Samsung
    // dialect) that the field or barcode which took the last running number prints through. Stops
    // the save (lc::UserError naming the element) when that number, counted in full rather than
    // by its low byte, passes 99: the variable's name has two digits. Only the element writers
    // that name such a variable ask, so a label of more elements still saves where none does.
    QByteArray VariableDigits(const QString& elementName) const;
    // Lines advance their number by 1, rectangles by 4; the stored number keeps its low byte.
    std::uint8_t TakeGraphicObjectNo(int step);
    int TextObjectNo() const { return m_textObjectNo; }
    int GraphicObjectNo() const { return m_graphicObjectNo; }

    // The printer variables and counters whose definition line the form file already holds
    // (VariablesWritten, CountersWritten).
    DefinitionsWritten Written;

    // A field or barcode that prints scale parameters in the EPL family defines the printer
    // variable "V" + its running number, whose two digits this returns (as VariableDigits). The
    // printer keeps one variable per number and prints the data of the later definition in both
    // places, so the save stops (lc::UserError naming the element and the variable) when that
    // number is one of the label's own variables, defined before it by the label or by a field or
    // barcode that prints it. elementName begins with "The field" or "The barcode".
    QByteArray DefineNumberedVariable(const QString& elementName);
    // As MarkDefinitionWritten for a variable or counter of the label that a field or barcode
    // defines; stops the save when a field or barcode took the variable's number as its own.
    bool DefineLabelVariable(const DefinitionLineParts& parts, const QString& elementName);

    QByteArray Form() const { return m_form; }
    QByteArray Execute() const { return m_execute; }
    QByteArray LogoList() const { return m_logoList; }
    struct ExtraFile {
        QString FileName;
        QByteArray Bytes;
    };
    const std::vector<ExtraFile>& ExtraFiles() const { return m_extraFiles; }

private:
    // The running number the element being written took, in full.
    int lastTextObjectNo() const { return m_textObjectNo - 1; }

    CommandFrame m_frame;
    QByteArray m_form;
    QByteArray m_execute;
    QByteArray m_logoList;
    std::vector<ExtraFile> m_extraFiles;
    int m_textObjectNo = 0;
    int m_graphicObjectNo = 0;
    // The numbers of the variables DefineNumberedVariable defined, with the elements that took them.
    std::map<int, QString> m_numberedVariables;
};

// The highest running number a field or barcode can print its value through: its printer
// variable is "V" + two digits.
inline constexpr int kHighestVariableObjectNo = 99;

} // namespace lc
