/*
 * Converts between a TPLMeasure and the label settings dialog's values. ReadLabelSettingsForm
 * turns the stored name, sizes and offsets into text and unpacks the printer settings from NuHor,
 * NuVer, DiHor and DiVer. ApplyLabelSettingsForm parses the four numbers first, and only then
 * writes everything back, repacking the same bits. PackedBits and ShortestDecimalText serve the
 * read side and ParseDecimal the write side, while PrintSpeedText maps a density to the speed the
 * dialog shows.
 */
#include "labeldesigner/model/settings/LabelSettingsForm.h"

#include "labeldesigner/model/settings/TPLMeasure.h"
#include "shared/core/Rounding.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>

namespace lc {

namespace {

// The locale's form first, then a point; a group separator is never read, so "1.234" is not
// taken as a thousand anywhere.
std::optional<float> ParseDecimal(const QString& text)
{
    bool ok = false;
    double value = 0;
    // Tries the current locale, then the C locale: under a locale whose decimal separator is a
    // comma, "1,5" parses on the first pass and "1.5" on the second.
    for (QLocale locale : {QLocale(), QLocale::c()}) {
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        value = locale.toDouble(text.trimmed(), &ok);
        if (ok) {
            break;
        }
    }
    // The finiteness test is made on the float: a double such as 1e300 parses but becomes infinite
    // as a float, and it is refused like text that does not parse.
    if (!ok || !std::isfinite(float(value))) {
        return std::nullopt;
    }
    return float(value);
}

} // namespace

// roundHalfEven throws RangeError for a value that is NaN or outside 32 bits; that case reads as
// 0, so a damaged DiHor or DiVer unpacks as if the field were 0 instead of failing the read.
std::int32_t PackedBits(float value)
{
    try {
        return roundHalfEven(value);
    } catch (const RangeError&) {
        return 0;
    }
}

LabelSettingsFormValues ReadLabelSettingsForm(const TPLMeasure& measure)
{
    LabelSettingsFormValues values;
    values.Name = cp1251::decode(measure.LabelName());
    values.Width = ShortestDecimalText(measure.PaperWidth());
    values.Height = ShortestDecimalText(measure.PaperHeight());
    values.MarLeft = ShortestDecimalText(measure.MarLeft());
    values.MarTop = ShortestDecimalText(measure.MarTop());

    // Density is the low seven bits of NuHor and direction is bit 7, e.g. NuHor 138 = 128 + 10
    // gives density 10 and direction 1.
    const std::int32_t nuHor = measure.NuHor();
    values.Density = nuHor & 0x7F;
    values.PrintDirection = (nuHor >> 7) & 1;
    values.ExtraLines = measure.NuVer();

    const std::int32_t diHor = PackedBits(measure.DiHor());
    values.PrintType = diHor & 1;
    values.SetElementCount = (diHor >> 1) & 7;
    // Every bit from 4 up, minus one: DiHor 21 (16 + 4 + 1) gives SetChangeIndex 0,
    // SetElementCount 2 and PrintType 1, and any DiHor below 16 gives -1, none.
    values.SetChangeIndex = (diHor >> 4) - 1;

    const std::int32_t diVer = PackedBits(measure.DiVer());
    values.P1LabelCount = (diVer & 0x80) != 0;
    values.PaperRoll = (diVer & 0x40) != 0;
    // The low six bits are shown as stored, so a value above 11 reaches the dialog unchanged.
    values.CodeTable = diVer & 0x3F;
    return values;
}

std::optional<QString> ApplyLabelSettingsForm(const LabelSettingsFormValues& values, TPLMeasure& measure)
{
    // Each text field paired with the dialog's label for it, which is returned when that field
    // does not parse; the order here is the order of checking.
    const std::array<std::pair<const QString*, const char16_t*>, 4> fields{{
        {&values.Width, u"ШИРИНА:"},
        {&values.Height, u"ВИСОЧИНА :"},
        {&values.MarLeft, u"Отместване отляво:"},
        {&values.MarTop, u"Отместване отгоре:"},
    }};
    std::array<float, 4> numbers{};
    // All four are parsed before anything is stored, so a bad Height returns its label with the
    // measure untouched, even though Width parsed.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<float> number = ParseDecimal(*fields[i].first);
        if (!number) {
            return QString::fromUtf16(fields[i].second);
        }
        numbers[i] = *number;
    }
    const auto [width, height, marLeft, marTop] = numbers;

    const QByteArray name = cp1251::encode(values.Name);
    // One name, encoded to code page 1251, becomes both the label and the paper name.
    measure.SetLabelName(name);
    measure.SetPaperName(name);
    measure.SetMarLeft(marLeft);
    measure.SetMarTop(marTop);
    // Width and height are stored as both the label size and the paper size.
    measure.SetWidth(width);
    measure.SetHeight(height);
    measure.SetPaperWidth(width);
    measure.SetPaperHeight(height);
    // Inverse of the read: PrintType 1, SetChangeIndex 0 and SetElementCount 2 pack to 1 + 16 + 4
    // = 21.
    measure.SetDiHor(float(values.PrintType + (values.SetChangeIndex + 1) * 16 + values.SetElementCount * 2));
    measure.SetDiVer(float(int(values.PaperRoll) * 64 + values.CodeTable + int(values.P1LabelCount) * 128));
    // Density 10 with direction 1 packs to 138.
    measure.SetNuHor(values.Density + values.PrintDirection * 128);
    measure.SetNuVer(values.ExtraLines);
    return std::nullopt;
}

// Three bands: 1 to 10, 11 to 13, and 14 or 15.
std::optional<QString> PrintSpeedText(int density)
{
    if (density >= 1 && density <= 10) {
        return QStringLiteral("100 mm/s");
    }
    if (density >= 11 && density <= 13) {
        return QStringLiteral("80 mm/s");
    }
    if (density == 14 || density == 15) {
        return QStringLiteral("60 mm/s");
    }
    return std::nullopt;
}

QString ShortestDecimalText(float value)
{
    std::array<char, 32> buffer{};
    // to_chars with no format or precision gives the shortest text that round-trips, always with a
    // point, e.g. 56.0f as "56" and 0.2f as "0.2"; 32 bytes is more than any float needs.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

} // namespace lc
