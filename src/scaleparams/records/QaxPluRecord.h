#pragma once

#include "scaleparams/records/ArticleFields.h"
#include "scaleparams/records/ArticleTable.h"

namespace lc {

// The QAX article record of 631 bytes. Its first 214 bytes are laid out as ZUK/JOV layout B.
struct QaxPluRecord : ArticleRecord<631> {
    ArticleFields Fields() { return {Bytes, kQaxLayout}; }
    ConstArticleFields Fields() const { return {Bytes, kQaxLayout}; }
};
static_assert(kQaxLayout.RecordSize == QaxPluRecord::kSize);

// 9000 QAX records; MaxPluCount starts at 9000.
using QaxPluTable = ArticleTable<QaxPluRecord, 9000>;

} // namespace lc
