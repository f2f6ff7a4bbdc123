/*
 * Packs the label printer's settings into the four sheet-layout fields and unpacks them.
 * EncodePrintSettings checks each sub-field's range with checkedField before shifting it into
 * place. DecodePrintSettings rounds the floats and masks the same bit positions back out. The
 * helpers at the end compute the two derived print variables straight from the stored floats.
 */
#include "labeldesigner/model/settings/PackedPrintSettings.h"

#include "shared/core/Rounding.h"
#include "shared/core/UserError.h"

#include <QString>

namespace lc {

namespace {

// Throws instead of masking, so an oversized setting is refused instead of truncated:
// SetElementCount 8 would otherwise set bit 4, which belongs to SetChangeParam.
std::int32_t checkedField(std::int32_t value, std::int32_t highest, const char* name)
{
    if (value < 0 || value > highest) {
        throw lc::RangeError(QStringLiteral("Range check error: %1 = %2 is outside 0..%3")
                                 .arg(QLatin1String(name))
                                 .arg(value)
                                 .arg(highest));
    }
    return value;
}

} // namespace

std::int32_t UsedCodeTable(std::int32_t storedBits)
{
    // Masks off the paper-roll and P1 bits first: a stored DiVer of 193 (128 + 64 + 1) gives table
    // 1, while 12 to 63 give 0.
    const std::int32_t table = storedBits & 63;
    return table > kHighestCodeTable ? 0 : table;
}

PackedPrintSettings DecodePrintSettings(const PackedLayoutFields& fields)
{
    const std::int32_t hor = lc::roundHalfEven(fields.DiHor);
    const std::int32_t ver = lc::roundHalfEven(fields.DiVer);
    PackedPrintSettings s;
    s.CondensedPrint = (hor & 1) != 0;
    s.SetElementCount = (hor >> 1) & 7;
    // Only two bits are read, so bits 6 and above of DiHor never reach SetChangeParam.
    s.SetChangeParam = (hor >> 4) & 3;
    s.CodeTable = UsedCodeTable(ver);
    s.PaperRoll = (ver & 64) != 0;
    s.P1LabelCount = (ver & 128) != 0;
    s.Density = fields.NuHor & 127;
    s.PrintDirection = (fields.NuHor >> 7) & 1;
    // NuVer is taken whole here, and the encoder stores it whole without a check.
    s.ExtraLines = fields.NuVer;
    return s;
}

PackedLayoutFields EncodePrintSettings(const PackedPrintSettings& s)
{
    PackedLayoutFields f;
    f.DiHor = static_cast<float>(int(s.CondensedPrint) + checkedField(s.SetElementCount, 7, "SetElementCount") * 2 +
                                 checkedField(s.SetChangeParam, 3, "SetChangeParam") * 16);
    f.DiVer = static_cast<float>(checkedField(s.CodeTable, 63, "CodeTable") + int(s.PaperRoll) * 64 +
                                 int(s.P1LabelCount) * 128);
    f.NuHor = checkedField(s.Density, 127, "Density") + checkedField(s.PrintDirection, 1, "PrintDirection") * 128;
    f.NuVer = s.ExtraLines;
    return f;
}

std::uint8_t NormalPrintFor(float DiHor)
{
    // An even DiHor (condensed bit clear) gives 1 and an odd one gives 0; like
    // DecodePrintSettings, this throws RangeError for a value roundHalfEven cannot take.
    return (lc::roundHalfEven(DiHor) & 1) == 0 ? 1 : 0;
}

QByteArray CodeTableTextFor(float DiVer)
{
    return QByteArray::number(UsedCodeTable(lc::roundHalfEven(DiVer)));
}

PrintVariables DerivePrintVariables(float DiHor, float DiVer)
{
    return PrintVariables{NormalPrintFor(DiHor), CodeTableTextFor(DiVer)};
}

} // namespace lc
