/*
 * Fills a PLU table from the ".dat" article file. LoadArticle asks for just the blocks of the
 * listed PLUs and passes the bytes to LoadArticleBytes, which copies the start of each 256-byte
 * block into its PLU's record.
 */
#include "scaleparams/records/ArticleDatFile.h"

#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"

#include <algorithm>

namespace lc {

void LoadArticleBytes(PluTable& table, QByteArrayView datBytes)
{
    for (int plu = 1; plu <= table.ListedPluCount(); ++plu) {
        const qsizetype start = (plu - 1) * kDatBlockSize;
        if (start >= datBytes.size()) {
            break;
        }
        const qsizetype count = std::min(PluRecord::kSize, datBytes.size() - start);
        std::copy_n(datBytes.data() + start, count, table.Plu(plu).Bytes.data());
    }
}

void LoadArticle(PluTable& table, const QString& path)
{
    if (path.isEmpty()) {
        throw fileError(path, QStringLiteral("no file name"));
    }
    // Only ListedPluCount() blocks are requested, so the PLUs that a longer file holds past them
    // are never read.
    const QByteArray bytes = ReadFileStart(path, qint64(table.ListedPluCount()) * kDatBlockSize);
    LoadArticleBytes(table, bytes);
}

} // namespace lc
