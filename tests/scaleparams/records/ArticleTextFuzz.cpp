// Any bytes given to the three article text imports either load or are refused with a UserError,
// and a table that loaded goes out and back through a Standard file unchanged. The first byte
// picks the import and the layout the user answered.
#include "scaleparams/records/ArticleTextFile.h"
#include "shared/core/UserError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Tables of few PLUs keep each run short; the lines of the PLUs past them are read and checked all
// the same.
constexpr int kHeldPlus = 120;

template <typename Table, typename Import, typename Export>
void importAndRoundTrip(QByteArrayView text, lc::ArticleTextLayout layout, Import import, Export exportTable)
{
    Table table(kHeldPlus);
    try {
        import(table, text, layout);
    } catch (const lc::UserError&) {
        return;
    }
    QByteArray exported;
    try {
        exported = exportTable(table, lc::ArticleTextLayout::Standard, ',');
    } catch (const lc::UserError&) {
        return; // a text holding a CR or ';' is refused, not written
    }
    Table back(kHeldPlus);
    if (import(back, exported, lc::ArticleTextLayout::Standard).StoppedAtLine ||
        exportTable(back, lc::ArticleTextLayout::Standard, ',') != exported) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const auto layout = static_cast<lc::ArticleTextLayout>(data[0] % 3);
    const QByteArrayView text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] / 3 % 3) {
    case 0:
        importAndRoundTrip<lc::PluTable>(text, layout, lc::ImportTxt, lc::ExportTxt);
        break;
    case 1:
        importAndRoundTrip<lc::PluTable>(text, layout, lc::ImportTxtOld, lc::ExportTxtOld);
        break;
    default:
        importAndRoundTrip<lc::QaxPluTable>(text, layout, lc::ImportQaxTxt, lc::ExportQaxTxt);
        break;
    }
    return 0;
}
