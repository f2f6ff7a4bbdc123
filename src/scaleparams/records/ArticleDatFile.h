#pragma once

#include "scaleparams/records/PluRecord.h"

#include <QByteArrayView>
#include <QString>

namespace lc {

// The ".dat" article file: one block of 256 bytes per PLU, from PLU 1 on. The first 214 bytes of
// a block are the record as it stands in memory, in either layout; the other 42 are ignored.
inline constexpr qsizetype kDatBlockSize = 256;

// Fills PLUs 1..ListedPluCount() from the bytes, in order, until they end. PLUs past the end keep
// their content; a shorter last block fills only the bytes it has.
void LoadArticleBytes(PluTable& table, QByteArrayView datBytes);

// The same from a file. A file that cannot be opened or read is the "File error: " UserError
// naming it, and the table stays as it was.
void LoadArticle(PluTable& table, const QString& path);

} // namespace lc
