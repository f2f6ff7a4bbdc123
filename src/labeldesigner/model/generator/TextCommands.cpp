/*
 * Picks the printer-font text command for the sink's language and sends the element's text through
 * it.
 */
#include "labeldesigner/model/generator/TextCommands.h"

#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/generator/CommandSink.h"
#include "labeldesigner/model/generator/EscPosTextCommand.h"
#include "labeldesigner/model/generator/EscapeQuotes.h"
#include "labeldesigner/model/generator/PrinterFontCommands.h"

namespace lc {

void WriteTextCommands(CommandSink& sink, const TPLText& element)
{
    // Control bytes are stripped before any language sees the text, but the name used in refusals
    // is built from the raw text.
    const QByteArray printed = PrintableBytes(element.Text);
    const QString name = PrinterTextName("text", element.Text);
    switch (sink.Language()) {
    case PrinterLanguage::Epl:
        sink.FormLine(EplTextHead(element, name) + EplQuotedText(printed, name, QStringLiteral("text")));
        break;
    case PrinterLanguage::Samsung:
        sink.FormLine(SamsungTextHead(element, name) + '\'' + printed + '\'');
        break;
    case PrinterLanguage::EscPos:
        // ESC/POS takes raw bytes in the execute file; the length passed is that of the filtered
        // bytes, not of the original text.
        sink.ExecuteBytes(EscPosTextBytes(sink.Frame(), element, {printed, static_cast<int>(printed.size()), true}));
        break;
    case PrinterLanguage::Tspl:
        sink.ExecuteLine(TsplTextHead(element, name) + '"' + TsplEscapeQuotes(printed) + '"');
        break;
    }
}

} // namespace lc
