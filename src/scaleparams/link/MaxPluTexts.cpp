/*
 * Builds the fixed English texts of the MAX PLU label, the all-PLU check box and the scale-info
 * warnings by filling numbers into Qt string literals; MaxPluModeText chooses between the short
 * and the long caption by scale mode.
 */
#include "scaleparams/link/MaxPluTexts.h"

#include "scaleparams/link/ScaleInfo.h"

namespace lc {

QString MaxPluText(int maxPlu)
{
    return QStringLiteral("MAX PLU = %1").arg(maxPlu);
}

QString MaxPluUnknownText()
{
    return QStringLiteral("MAX PLU = ???");
}

QString MaxPluModeText(int maxPlu, std::uint8_t scaleMode, std::uint8_t subMode, int memoryKb)
{
    // The older firmware's mode 4 answer has no mode byte or memory to show, so only the number
    // appears.
    if (scaleMode == kOldFirmwareMode) {
        return MaxPluText(maxPlu);
    }
    return MaxPluInfoText(maxPlu, scaleMode, subMode, memoryKb);
}

QString MaxPluInfoText(int maxPlu, std::uint8_t scaleMode, std::uint8_t subMode, int memoryKb)
{
    return QStringLiteral("MAX PLU=%1 MODE=%2/%3 %4 kB").arg(maxPlu).arg(scaleMode).arg(subMode).arg(memoryKb);
}

QString AllPluText(int maxPlu)
{
    return QStringLiteral("All %1 PLU").arg(maxPlu);
}

QString OldSoftwareText()
{
    return QStringLiteral("Old software version! MAX PLU = 90!");
}

QString QaxModelText()
{
    return QStringLiteral("The scale model is QAX!Choose menu \"Parameters/Articles ZUK/JOV\", to continue the setup!");
}

QString ZukModelText()
{
    return QStringLiteral("The scale model is ZUK!Choose menu \"Scale QAX/Articles QAX\", to continue the setup!");
}

QString MaxPluClampedText(int reported, int held)
{
    // arg fills every %2 with held, so (5000, 4000) ends in "holds 4000 PLUs and uses 4000."
    return QStringLiteral("The scale reports MAX PLU = %1; the editor holds %2 PLUs and uses %2.").arg(reported).arg(held);
}

} // namespace lc
