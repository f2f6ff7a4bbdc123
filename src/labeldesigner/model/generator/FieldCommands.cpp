#include "labeldesigner/model/generator/FieldCommands.h"

#include "labeldesigner/model/data/DataRefs.h"
#include "labeldesigner/model/elements/FieldParameters.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/generator/CommandSink.h"
#include "labeldesigner/model/generator/DefinitionLines.h"
#include "labeldesigner/model/generator/EscPosTextCommand.h"
#include "labeldesigner/model/generator/EscapeQuotes.h"
#include "labeldesigner/model/generator/PrinterFontCommands.h"
#include "shared/core/UserError.h"

namespace lc {

namespace {

// The printer variable an EPL text line prints for a field.
struct EplVariable {
    QByteArray Name;
    // The modifier the scale applies to the value, written after the name.
    QByteArray Tail;
    // Whether this field wrote the variable's definition, and so also gives its data.
    bool Defined = false;
};

UserError cannotSave(const QString& name, const QString& why)
{
    return UserError(QStringLiteral("%1 cannot be saved: %2. Nothing was saved.").arg(name, why));
}

// A scale parameter's variable: length 63 and the prompt ZUK + nn unless the field's reference
// ("D00" + modifier + ",length,justification,\"ZUK00\"") gives its own length and justification.
QByteArray scaleParameterDefinition(const QByteArray& dataRef, const QByteArray& nn)
{
    if (dataRef.isEmpty()) {
        return FieldParameters::DefaultScaleVariable(nn);
    }
    const qsizetype comma = dataRef.indexOf(',');
    if (comma >= 0) {
        return "V" + nn + dataRef.sliced(comma);
    }
    return "V" + nn + dataRef.chopped(std::min<qsizetype>(4, dataRef.size())) + nn + "\"";
}

// The modifier of a scale parameter reference: what stands between "D00" and its first comma.
QByteArray scaleParameterModifier(const QByteArray& dataRef)
{
    const qsizetype comma = dataRef.indexOf(',');
    return comma > 3 ? dataRef.sliced(3, comma - 3) : QByteArray();
}

EplVariable variableOfScaleParameter(const TPLAddText& element, const QString& name, CommandSink& sink)
{
    switch (element.FieldKind()) {
    case kPrinterDateField:
        return {"TD", {}, false};
    case kPrinterTimeField:
        return {"TT", {}, false};
    default: {
        const QByteArray nn = sink.DefineNumberedVariable(name);
        sink.FormLine(PrintableBytes(scaleParameterDefinition(element.DataRef, nn)));
        return {"V" + nn, scaleParameterModifier(element.DataRef), true};
    }
    }
}

// A printer variable or counter of the label: its definition goes to the form file once per save
// (the element list has written those it holds already).
EplVariable variableOfDefinition(const TPLAddText& element, const QString& name, CommandSink& sink)
{
    DefinitionLineParts parts;
    int furtherAt = 0;
    try {
        parts = SplitDefinitionLine(element.DataRef);
        furtherAt = DefPromptPos(element.DataRef);
    } catch (const UserError& error) {
        if (element.DataRef.isEmpty()) {
            throw cannotSave(name, QStringLiteral("the printer variable or counter it prints is no longer defined"));
        }
        throw cannotSave(name, error.text());
    }
    const bool defined = sink.DefineLabelVariable(parts, name);
    if (defined) {
        sink.FormLine(PrintableBytes(parts.FormPart));
    }
    const qsizetype comma = parts.FormPart.indexOf(',');
    return {comma < 0 ? parts.FormPart : parts.FormPart.first(comma),
            furtherAt > 0 ? element.DataRef.sliced(furtherAt) : QByteArray(), defined};
}

void writeEpl(CommandSink& sink, const TPLAddText& element, const FieldCodeParts& parts, const QString& name)
{
    const std::uint8_t kind = element.FieldKind();
    if (kind > TPLAddText::kVariableField) {
        // Only damaged or foreign labels hold such a field; the printer would get a line it cannot read.
        throw cannotSave(name, QStringLiteral("its parameter number %1 is not a scale parameter, variable or counter")
                                   .arg(kind));
    }
    const EplVariable variable = kind == TPLAddText::kVariableField ? variableOfDefinition(element, name, sink)
                                                                    : variableOfScaleParameter(element, name, sink);
    QByteArray code = parts.Code;
    QByteArray data = EscapeQuotes(variable.Name);
    if (code == "^") {
        // KZ: the modifier goes to the scale with the code, not into the printed line.
        code += variable.Tail;
    } else {
        data += variable.Tail;
    }
    sink.FormLine(EplTextHead(element, name) + EplQuotedText(PrintableBytes(parts.Prefix), name, QStringLiteral("prefix")) +
                  PrintableBytes(data) + EplQuotedText(PrintableBytes(parts.Suffix), name, QStringLiteral("suffix")));
    if (variable.Defined) {
        sink.ExecuteLine(PrintableBytes(code));
    }
}

} // namespace

void WriteFieldCommands(CommandSink& sink, const TPLAddText& element)
{
    const FieldCodeParts parts = element.MakeDataCode(sink.Frame().Print.SetElementCount);
    const QString name = PrinterTextName("field", element.Prefix + element.Text + element.Suffix);
    switch (sink.Language()) {
    case PrinterLanguage::Epl:
        writeEpl(sink, element, parts, name);
        break;
    case PrinterLanguage::Samsung: {
        const QByteArray nn = sink.VariableDigits(name);
        sink.FormLine("SV" + nn + ",63,N,'ZUK" + nn + "'");
        sink.FormLine(SamsungTextHead(element, name) + '\'' + PrintableBytes(parts.Prefix) + "'V" + nn + '\'' +
                      PrintableBytes(parts.Suffix) + '\'');
        sink.ExecuteLine(PrintableBytes(parts.Code));
        break;
    }
    case PrinterLanguage::EscPos: {
        const QByteArray printed = PrintableBytes(parts.Prefix + parts.Code + parts.Suffix);
        // Code 4 steps back over the characters of the sample, not of the code that stands for it.
        const auto charCount =
            static_cast<int>(PrintableBytes(parts.Prefix + element.Text + parts.Suffix).size());
        sink.ExecuteBytes(
            EscPosTextBytes(sink.Frame(), element, {printed, charCount, sink.PrinterType() == ptEpsonTML90}));
        break;
    }
    case PrinterLanguage::Tspl:
        // The fixed texts print only as part of the code ("##" texts, the packet number).
        sink.ExecuteLine(TsplTextHead(element, name) + '"' + TsplEscapeQuotes(PrintableBytes(parts.Code)) + '"');
        break;
    }
}

} // namespace lc
