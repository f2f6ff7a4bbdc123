/*
 * Holds the counting records and writes and reads them as a semicolon-separated text file. Record
 * gives range-checked access by PLU. The writer formats every PLU up to the lesser of lastPlu and
 * 9000. The reader takes four fields per line, skips lines without a valid PLU, and checks every
 * field before it changes the store, so one bad line leaves the store as it was.
 */
#include "scaleparams/counters/CountingStore.h"

#include "shared/core/UserError.h"
#include "shared/text/TextFileLines.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace lc {

namespace {

constexpr int kBasePrecision = 8;
constexpr int kBaseDecimals = 6;
constexpr int kTarePrecision = 6;
constexpr int kTareDecimals = 3;

// Fixed notation after rounding to `precision` significant digits, as the file always had it.
QByteArray FixedText(double value, int precision, int decimals, QChar separator)
{
    // The value is first rounded to significant digits and only then fixed: 123.456789 at 8
    // significant digits becomes 123.45679 and is written "123.456790", so digits past the eighth
    // become zeros.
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
    // A file holds 18,000 of them: a number of usual length is read without a heap copy.
    const QByteArrayView trimmed = field.trimmed();
    QVarLengthArray<char, 32> text;
    text.append(trimmed.data(), trimmed.size());
    // Both separators are accepted by turning ',' into '.' first. A leading '+' is stepped over
    // because from_chars does not take one, while '-' is read. The fixed format refuses "1e3", and
    // stop != end refuses trailing text such as "1.5kg".
    std::replace(text.begin(), text.end(), ',', '.');
    const char* begin = text.constData();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
    // An empty or missing field gives nullopt, which the reader turns into an error naming the
    // line.
    if (text.isEmpty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> FileInteger(QByteArrayView field, int maximum)
{
    bool ok = false;
    // Example: a count of "70000" is over 0xFFFF and refused, as is "-1".
    const int value = field.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > maximum) {
        return std::nullopt;
    }
    return value;
}

UserError BadField(int lineNumber, const char* what, QByteArrayView field)
{
    // The line number counts from 1; the quoted field is cut to 40 characters.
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
    // The PLU is the index itself; slot 0 is never used.
    return m_records[static_cast<std::size_t>(plu)];
}

CountingRecord& CountingStore::Record(int plu)
{
    // Calls the const overload so that both overloads share one range check.
    return const_cast<CountingRecord&>(std::as_const(*this).Record(plu));
}

QByteArray WriteCountingFile(const CountingStore& store, int lastPlu, QChar separator)
{
    const auto fieldsOf = [separator](const CountingRecord& r) {
        return ';' + FixedText(r.BaseWeight, kBasePrecision, kBaseDecimals, separator) + ';' +
               QByteArray::number(r.Count) + ';' + FixedText(r.Tare, kTarePrecision, kTareDecimals, separator) +
               ";\r\n";
    };
    // Most PLUs of a file hold nothing: their fields are written once.
    const QByteArray emptyFields = fieldsOf(CountingRecord{});
    // A lastPlu above 9000 is capped; zero or a negative value gives empty output, and std::max
    // keeps the reserve at zero then.
    const int last = std::min(lastPlu, kLastCounterPlu);
    QByteArray out;
    // The extra 4 bytes per line are a rough allowance for the PLU digits.
    out.reserve(qsizetype(std::max(last, 0)) * (emptyFields.size() + 4));
    for (int plu = kFirstCounterPlu; plu <= last; ++plu) {
        const CountingRecord& r = store.Record(plu);
        char digits[12];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, plu).ptr - digits);
        // Example with '.' as separator: an empty PLU 7 is written "7;0.000000;0;0.000;" followed
        // by CR LF.
        out += r == CountingRecord{} ? emptyFields : fieldsOf(r);
    }
    return out;
}

std::vector<QByteArrayView> SplitFields(QByteArrayView line)
{
    std::vector<QByteArrayView> fields;
    for (;;) {
        // A trailing ';' gives a last empty field: "1;2;" splits into "1", "2" and "".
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
    // The lines read, put into the store only when the whole file has been read.
    std::vector<std::pair<int, CountingRecord>> read;
    int lineNumber = 0;
    for (QByteArrayView line : TextFileLines(bytes, bytes.size())) {
        // Counts every line, including skipped ones, so an error names the line as it stands in
        // the file.
        ++lineNumber;
        // The first four fields, as SplitFields gives them; those the line lacks stay empty.
        std::array<QByteArrayView, 4> fields;
        // Splits off at most four fields and ignores the rest of the line. A short line leaves its
        // last fields empty, and those fail below: "5;0.1" is refused for its count.
        for (QByteArrayView& field : fields) {
            const qsizetype end = line.indexOf(';');
            field = end < 0 ? line : line.first(end);
            line = end < 0 ? QByteArrayView() : line.sliced(end + 1);
            if (end < 0) {
                break;
            }
        }
        const std::optional<int> plu = FileInteger(fields[0], kLastCounterPlu);
        // The PLU's upper limit is already checked by FileInteger; ValidPlu also excludes 0. Blank
        // or heading lines are skipped here without error.
        if (!plu || !CountingStore::ValidPlu(*plu)) {
            continue;
        }
        const QByteArrayView baseField = fields[1];
        const QByteArrayView countField = fields[2];
        const QByteArrayView tareField = fields[3];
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
        // The braces follow the struct's member order: base weight, tare, count.
        read.emplace_back(*plu, CountingRecord{*base, *tare, static_cast<std::uint16_t>(*count)});
    }
    // Applied in file order only after the whole file has been read, so a PLU listed twice keeps
    // its later line.
    for (const auto& [plu, record] : read) {
        store.Record(plu) = record;
    }
}

} // namespace lc
