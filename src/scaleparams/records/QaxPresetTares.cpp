/*
 * Reads and writes the preset-tare table as grams, and converts tares to and from the grid's
 * kilogram text. Each tare sits as three BCD bytes at offset 3 of its 11-byte record.
 */
#include "scaleparams/records/QaxPresetTares.h"

#include "scaleparams/records/ArticleCodings.h"
#include "shared/core/UserError.h"

#include <algorithm>
#include <span>

namespace lc {

namespace {

constexpr int kTareOffset = 3;

} // namespace

std::uint32_t TareGrams(const QByteArray& tares, int n)
{
    // Tare 2 starts at 1 * 11 + 3 = 14; an n outside 1..50, or a table too short for the three
    // bytes, gives 0.
    const int at = (n - 1) * kTareRecordSize + kTareOffset;
    if (n < 1 || n > kTareCount || at + 3 > tares.size()) {
        return 0;
    }
    return ReadBcdAmount(std::span<const char, 3>(tares.constData() + at, 3));
}

QString TareText(std::uint32_t grams)
{
    return QString::fromLatin1(FormatAmount(grams, kTareDecimals, '.'));
}

std::uint32_t ParseTareText(const QString& text)
{
    const QByteArray typed = text.trimmed().toLatin1();
    if (typed.isEmpty()) {
        return 0;
    }
    // The exact decimal form is tried first; only text it rejects goes through a double and is
    // scaled.
    std::optional<std::uint32_t> grams = PlainAmount(typed, kTareDecimals);
    if (!grams) {
        if (const std::optional<double> value = ParseDecimal(typed)) {
            grams = ScaledAmount(*value, kTareDecimals);
        }
    }
    if (!grams) {
        throw RangeError(QStringLiteral("Tare '%1' is not within 0..999.999 kg").arg(text.trimmed()));
    }
    return *grams;
}

QByteArray TareTableFromGrams(const QByteArray& tares, const std::vector<std::uint32_t>& grams)
{
    // All tares are checked before any byte changes; values past the fiftieth are ignored, and
    // records without a grid value keep their bytes or the zero padding.
    for (std::size_t i = 0; i < grams.size() && i < std::size_t(kTareCount); ++i) {
        if (grams[i] > kMaxBcdAmount) {
            throw RangeError(QStringLiteral("Tare %1 is not within 0..999.999 kg").arg(i + 1));
        }
    }
    QByteArray table = tares.left(kPresetTaresSize);
    table.resize(kPresetTaresSize, '\0');
    for (std::size_t i = 0; i < grams.size() && i < std::size_t(kTareCount); ++i) {
        const int n = int(i) + 1;
        if (TareGrams(table, n) == grams[i]) {
            continue;
        }
        char* record = table.data() + i * kTareRecordSize;
        std::fill_n(record, kTareRecordSize, '\0');
        WriteBcdAmount(std::span<char, 3>(record + kTareOffset, 3), grams[i]);
    }
    return table;
}

} // namespace lc
