// Any bytes as a printer-language text are refused with a message naming their line or read into
// elements, from a file and as a printer's read-back; the label they would go to is never reached.
// Every text and field read is placed so that the command writer anchors it on the dots its line
// named, in either cell size, as long as it is small enough to be drawn.
#include "labeldesigner/model/drawing/TextPreview.h"
#include "labeldesigner/model/elements/TPLDataText.h"
#include "labeldesigner/model/generator/PrinterFontCommands.h"
#include "labeldesigner/model/import/EplImport.h"
#include "shared/core/UserError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void expectWrittenAtItsAnchor(const lc::EplTextAnchor& anchor, std::uint8_t normalPrint)
{
    lc::TPLDataText& element = *anchor.Element;
    lc::PlaceEplText(anchor, normalPrint);
    if (!lc::HersheyImageFits(lc::ShownPrinterText(element).size(), lc::PrinterFontCell(element, normalPrint))) {
        return; // shown as a box; millimetres that far out no longer hold every dot
    }
    const lc::EplAnchor written = lc::EplAnchorOf(element);
    if (written.X != anchor.X || written.Y != anchor.Y) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArray> lines =
        lc::SplitEplText(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    for (bool fromPrinter : {false, true}) {
        lc::EplImportOptions options;
        options.FromPrinter = fromPrinter;
        try {
            const lc::EplImport import = lc::ImportEplLines(lines, options);
            for (const lc::EplTextAnchor& anchor : import.TextAnchors) {
                expectWrittenAtItsAnchor(anchor, 0);
                expectWrittenAtItsAnchor(anchor, 1);
            }
        } catch (const lc::UserError&) {
        }
    }
    return 0;
}
