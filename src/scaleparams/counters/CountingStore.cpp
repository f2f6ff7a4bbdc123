#include "scaleparams/counters/CountingStore.h"

#include "shared/core/UserError.h"
#include "shared/send/LogoList.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace lc {

namespace {

constexpr int kBasePrecision = 8;
constexpr int kBaseDecimals = 6;
constexpr int kTarePrecision = 6;
constexpr int kTareDecimals = 3;

// Fixed notation after rounding to `precision` significant digits, as the file always had it.
QByteArray FixedText(double value, int precision, int decimals, QChar separator)
{
    const double rounded = QByteArray::number(value, 'g', precision).toDouble();
    QByteArray text = QByteArray::number(rounded, 'f', decimals);
    if (separator != u'.') {
        text.replace('.', separator.toLatin1());
    }
    return text;
}

// A decimal number with '.' or ',' as separator and nothing else around it but blanks.
std::optional<double> FileDecimal(QByteArrayView field)
{
    QByteArray text = field.trimmed().toByteArray();
    text.replace(',', '.');
    const char* begin = text.constData();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (text.isEmpty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> FileInteger(QByteArrayView field, int maximum)
{
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > maximum) {
        return std::nullopt;
    }
    return value;
}

UserError BadField(int lineNumber, const char* what, QByteArrayView field)
{
    return UserError(QStringLiteral("Line %1: the %2 \"%3\" is not a valid number")
                         .arg(lineNumber)
                         .arg(QString::fromLatin1(what), QString::fromLatin1(field.trimmed().toByteArray().left(40))));
}

} // namespace

const CountingRecord& CountingStore::Record(int plu) const
{
    if (!ValidPlu(plu)) {
        throw RangeError(QStringLiteral("PLU %1 is outside 1..%2").arg(plu).arg(kLastCounterPlu));
    }
    return m_records[static_cast<std::size_t>(plu)];
}

CountingRecord& CountingStore::Record(int plu)
{
    return const_cast<CountingRecord&>(std::as_const(*this).Record(plu));
}

QByteArray WriteCountingFile(const CountingStore& store, int lastPlu, QChar separator)
{
    QByteArray out;
    for (int plu = kFirstCounterPlu; plu <= std::min(lastPlu, kLastCounterPlu); ++plu) {
        const CountingRecord& r = store.Record(plu);
        out += QByteArray::number(plu) + ';' + FixedText(r.BaseWeight, kBasePrecision, kBaseDecimals, separator) +
               ';' + QByteArray::number(r.Count) + ';' + FixedText(r.Tare, kTarePrecision, kTareDecimals, separator) +
               ";\r\n";
    }
    return out;
}

std::vector<QByteArrayView> SplitFields(QByteArrayView line)
{
    std::vector<QByteArrayView> fields;
    for (;;) {
        const qsizetype end = line.indexOf(';');
        if (end < 0) {
            fields.push_back(line);
            return fields;
        }
        fields.push_back(line.first(end));
        line = line.sliced(end + 1);
    }
}

void ReadCountingFile(QByteArrayView bytes, CountingStore& store)
{
    CountingStore read = store;
    int lineNumber = 0;
    for (const QByteArray& line : TextLines(bytes)) {
        ++lineNumber;
        const std::vector<QByteArrayView> fields = SplitFields(line);
        const std::optional<int> plu = FileInteger(fields[0], kLastCounterPlu);
        if (!plu || !CountingStore::ValidPlu(*plu)) {
            continue;
        }
        const QByteArrayView none;
        const QByteArrayView baseField = fields.size() > 1 ? fields[1] : none;
        const QByteArrayView countField = fields.size() > 2 ? fields[2] : none;
        const QByteArrayView tareField = fields.size() > 3 ? fields[3] : none;
        const std::optional<double> base = FileDecimal(baseField);
        if (!base) {
            throw BadField(lineNumber, "base weight", baseField);
        }
        const std::optional<int> count = FileInteger(countField, 0xFFFF);
        if (!count) {
            throw BadField(lineNumber, "count", countField);
        }
        const std::optional<double> tare = FileDecimal(tareField);
        if (!tare) {
            throw BadField(lineNumber, "tare", tareField);
        }
        read.Record(*plu) = {*base, *tare, static_cast<std::uint16_t>(*count)};
    }
    store = std::move(read);
}

} // namespace lc
