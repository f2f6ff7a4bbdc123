// Any bytes as the abbreviation file or the common parameters' text file load within their lists,
// and what a list saves reads back to the same list and saves to the same bytes. The abbreviation
// list's lines give back the texts they show.
#include "scaleparams/records/AbbreviationTexts.h"
#include "scaleparams/records/AggTextFile.h"
#include "shared/text/Cp1251.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The rows of the common parameters' grid (96 rows), and fewer, as other grids have them.
constexpr int kRowCounts[] = {96, 7};

void abbreviations(QByteArrayView bytes)
{
    const lc::AbbrevTextArray texts = lc::ParseAbbrevFile(bytes);
    for (int i = 0; i < lc::kAbbrevCount; ++i) {
        const QByteArray& text = texts[std::size_t(i)];
        if (text.size() > lc::kAbbrevTextBytes || text.contains('\n')) {
            std::abort();
        }
        const QString shown = lc::cp1251::decode(text);
        if (lc::cp1251::encode(lc::AbbrevLineText(lc::AbbrevLine(i, shown))) != text) {
            std::abort();
        }
    }
    const QByteArray saved = lc::AbbrevFileBytes(texts);
    const lc::AbbrevTextArray back = lc::ParseAbbrevFile(saved);
    if (back != texts || lc::AbbrevFileBytes(back) != saved) {
        std::abort();
    }
}

void commonParameters(QByteArrayView bytes, int rowCount)
{
    const QList<QByteArray> texts = lc::ParseAggTextFile(bytes, rowCount);
    if (texts.size() != rowCount) {
        std::abort();
    }
    const QByteArray saved = lc::AggTextFileBytes(texts);
    const QList<QByteArray> back = lc::ParseAggTextFile(saved, rowCount);
    if (back != texts || lc::AggTextFileBytes(back) != saved) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    abbreviations(bytes);
    for (int rows : kRowCounts) {
        commonParameters(bytes, rows);
    }
    return 0;
}
