/*
 * Chooses the ZUK/JOV record layout from the scale mode and returns its field table.
 */
#include "scaleparams/records/PluRecord.h"

namespace lc {

static_assert(kPluLayoutA.RecordSize == PluRecord::kSize && kPluLayoutB.RecordSize == PluRecord::kSize);

PluLayout PluLayoutFor(std::uint8_t scaleMode)
{
    // Every mode but 4, including values above 4, gives B.
    return scaleMode == kOldFirmwareScaleMode ? PluLayout::A : PluLayout::B;
}

const ArticleLayout& ArticleLayoutOf(PluLayout layout)
{
    return layout == PluLayout::A ? kPluLayoutA : kPluLayoutB;
}

} // namespace lc
