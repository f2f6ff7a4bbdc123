// Any bytes as a ".dat" article file fill the PLUs block by block, never past a block's record or
// the table, and the PLUs they fill show and export: an export the table gives reads back to the
// same export. A text the export refuses (one holding ';', CR or LF) is refused with a message.
#include "scaleparams/records/ArticleDatFile.h"
#include "scaleparams/records/ArticleTextFile.h"
#include "shared/core/UserError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Few listed PLUs keep each run short; the blocks past them must be left alone all the same, so
// the table holds one PLU more than it lists.
constexpr int kMostListedPlus = 40;

using Import = lc::ArticleTextImport (*)(lc::PluTable&, QByteArrayView, lc::ArticleTextLayout);
using Export = QByteArray (*)(const lc::PluTable&, lc::ArticleTextLayout, char);

void exportAndReadBack(const lc::PluTable& table, Import import, Export exportTable)
{
    QByteArray exported;
    try {
        exported = exportTable(table, lc::ArticleTextLayout::Standard, '.');
    } catch (const lc::UserError&) {
        return;
    }
    lc::PluTable back(table.HeldPluCount());
    back.MaxPluCount = table.MaxPluCount;
    try {
        if (import(back, exported, lc::ArticleTextLayout::Standard).StoppedAtLine) {
            std::abort();
        }
    } catch (const lc::UserError&) {
        return; // a value no program writes (a BCD digit above 9) is refused with a message
    }
    if (exportTable(back, lc::ArticleTextLayout::Standard, '.') != exported) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype blocks = (bytes.size() + lc::kDatBlockSize - 1) / lc::kDatBlockSize;
    const int listed = int(std::clamp<qsizetype>(blocks - 1, 1, kMostListedPlus));
    lc::PluTable table(listed + 1);
    table.MaxPluCount = std::uint16_t(listed);
    for (lc::PluRecord& record : table.Records) {
        record.Bytes.fill('\x5A');
    }
    lc::LoadArticleBytes(table, bytes);

    for (int plu = 1; plu <= table.HeldPluCount(); ++plu) {
        const qsizetype start = qsizetype(plu - 1) * lc::kDatBlockSize;
        const qsizetype taken = plu > table.ListedPluCount() || start >= bytes.size()
                                    ? 0
                                    : std::min(lc::PluRecord::kSize, bytes.size() - start);
        const auto& record = table.Plu(plu).Bytes;
        if (std::memcmp(record.data(), bytes.data() + start, std::size_t(taken)) != 0 ||
            std::any_of(record.begin() + taken, record.end(), [](char c) { return c != '\x5A'; })) {
            std::abort();
        }
    }
    exportAndReadBack(table, lc::ImportTxt, lc::ExportTxt);
    exportAndReadBack(table, lc::ImportTxtOld, lc::ExportTxtOld);
    return 0;
}
