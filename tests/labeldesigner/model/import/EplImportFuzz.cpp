// Any bytes as a printer-language text are refused with a message naming their line or read into
// elements, from a file and as a printer's read-back; the label they would go to is never reached.
#include "labeldesigner/model/import/EplImport.h"
#include "shared/core/UserError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArray> lines =
        lc::SplitEplText(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    for (bool fromPrinter : {false, true}) {
        lc::EplImportOptions options;
        options.FromPrinter = fromPrinter;
        try {
            (void)lc::ImportEplLines(lines, options);
        } catch (const lc::UserError&) {
        }
    }
    return 0;
}
