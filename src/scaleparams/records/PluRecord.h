#pragma once

#include "scaleparams/records/ArticleFields.h"
#include "scaleparams/records/ArticleTable.h"

#include <cstdint>

namespace lc {

// The ZUK/JOV article record of 214 bytes in its two layouts: A for the older firmware (scale
// mode 4), B for scale modes 0..3. The record does not know its layout; the scale mode at the
// moment of each command decides it.
enum class PluLayout { A, B };

inline constexpr std::uint8_t kOldFirmwareScaleMode = 4;

PluLayout PluLayoutFor(std::uint8_t scaleMode);
const ArticleLayout& ArticleLayoutOf(PluLayout layout);

struct PluRecord : ArticleRecord<214> {
    ArticleFields Fields(PluLayout layout) { return {Bytes, ArticleLayoutOf(layout)}; }
    ConstArticleFields Fields(PluLayout layout) const { return {Bytes, ArticleLayoutOf(layout)}; }
};

// 4000 ZUK/JOV records; MaxPluCount starts at 4000.
using PluTable = ArticleTable<PluRecord, 4000>;

} // namespace lc
