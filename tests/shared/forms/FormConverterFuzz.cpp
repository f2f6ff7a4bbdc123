// Any bytes as the sources of the form converters: the combined text of a label or a report form
// splits into two files of CR LF lines that combine and split back to the same files; a receipt
// source is converted or refused with the section and key named.
#include "shared/core/UserError.h"
#include "shared/forms/FormConverters.h"
#include "shared/printer/CombinedText.h"
#include "shared/settings/IniFile.h"
#include "support/CrLfLines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using lc::testing::HasCrLfLines;

template <typename Convert>
void labelOrReport(QByteArrayView source, Convert convert)
{
    const lc::FormUpload upload = convert(QStringLiteral("/shop/a.txt"), source);
    if (upload.Files.size() != 2 || !HasCrLfLines(upload.Files[0].Bytes) || !HasCrLfLines(upload.Files[1].Bytes)) {
        std::abort();
    }
    const QByteArray combined = lc::CombineCommandFiles(upload.Files[0].Bytes, upload.Files[1].Bytes);
    const lc::FormUpload again = convert(QStringLiteral("/shop/a.txt"), combined);
    if (again.Files[0].Bytes != upload.Files[0].Bytes || again.Files[1].Bytes != upload.Files[1].Bytes) {
        std::abort();
    }
}

void receipts(QByteArrayView source)
{
    try {
        const lc::FormUpload upload =
            lc::ReceiptFormsUpload(QStringLiteral("/shop/receipt.ini"), lc::IniFile::fromBytes(source));
        if (upload.Files.size() != 6) {
            std::abort();
        }
    } catch (const lc::RangeError& e) {
        if (!e.text().startsWith(QStringLiteral("Range check error: [Form"))) {
            std::abort();
        }
    }
    // One record from the first two lines, as a section's LineN and PosN.
    const qsizetype end = source.indexOf('\n');
    const QByteArrayView text = end < 0 ? source : source.first(end);
    const QByteArrayView positions = end < 0 ? QByteArrayView() : source.sliced(end + 1);
    const std::optional<QByteArray> record = lc::ReceiptRecord(text, positions);
    if (record && !record->endsWith("\r\n")) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView source(reinterpret_cast<const char*>(data), qsizetype(size));
    labelOrReport(source, lc::LabelFormUpload);
    labelOrReport(source, lc::ReportFormUpload);
    receipts(source);
    return 0;
}
