/*
 * Reads and writes the KZ label-slot and allowed-value files, and checks the counter edits.
 * textLines, fields and firstFields return views into the caller's bytes, so those bytes must
 * outlive the parse; numberIn turns a field into a checked int. Parsers start from an empty or
 * given value and change only what valid lines name, so bad lines are skipped, not reported.
 */
#include "scaleparams/records/KzParameters.h"

#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/text/Cp1251.h"

#include <QList>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace lc {

namespace {

// 500 lines of long texts stay far below this.
constexpr qint64 kMaxParameterFileBytes = 4 * 1024 * 1024;

// The lines of a text file without their CR LF or LF.
QList<QByteArrayView> textLines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    // One line more than the LF count is enough, because the loop stops once the rest is empty and
    // a final LF adds no empty line: "a\r\n\nb" gives "a", "", "b".
    lines.reserve(bytes.count('\n') + 1);
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        lines.append(line);
    }
    return lines;
}

// Fields split at every ';', empty ones kept.
QList<QByteArrayView> fields(QByteArrayView line)
{
    QList<QByteArrayView> result;
    // A trailing ';' yields an empty last field: "1;x;" gives "1", "x", "".
    result.reserve(line.count(';') + 1);
    for (;;) {
        const qsizetype end = line.indexOf(';');
        if (end < 0) {
            result.append(line);
            return result;
        }
        result.append(line.first(end));
        line = line.sliced(end + 1);
    }
}

QByteArray fieldAt(const QList<QByteArrayView>& list, qsizetype index)
{
    // A field past the end of the list reads as empty, as in FirstFields::At.
    return index < list.size() ? list[index].toByteArray() : QByteArray();
}

// The first four fields of a line as `fields` gives them, with how many the line has (up to four):
// a table file of 500 lines is read without a list for each line.
struct FirstFields {
    std::array<QByteArrayView, 4> Views;
    qsizetype Count = 0;

    QByteArray At(qsizetype index) const { return index < Count ? Views[size_t(index)].toByteArray() : QByteArray(); }
};

FirstFields firstFields(QByteArrayView line)
{
    FirstFields first;
    // Count rises before each split, so a line without ';' has Count 1 and one with four or more
    // fields has 4; the fourth view stops at its ';', so "0;5;AB;Txt;x" gives "0", "5", "AB",
    // "Txt".
    for (QByteArrayView& view : first.Views) {
        ++first.Count;
        const qsizetype end = line.indexOf(';');
        if (end < 0) {
            view = line;
            break;
        }
        view = line.first(end);
        line = line.sliced(end + 1);
    }
    return first;
}

std::optional<int> numberIn(QByteArrayView text, int low, int high)
{
    bool ok = false;
    // Blanks around the number are allowed; text that is no plain decimal int, or lies outside
    // low..high inclusive, gives none.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

KzCounters CheckedKzCounters(const std::array<double, kKzCounterCount>& edits)
{
    KzCounters counters{};
    for (int i = 0; i < kKzCounterCount; ++i) {
        // Rounding to the nearest integer comes before the range check: 65535.4 passes as an
        // internal counter, while 65535.6 becomes 65536 and fails.
        const double rounded = std::nearbyint(edits[i]);
        const double low = i < kKzInternalCounters ? 0.0 : double(std::numeric_limits<std::int32_t>::min());
        const double high = i < kKzInternalCounters ? 65535.0 : double(std::numeric_limits<std::int32_t>::max());
        // The negated test also refuses NaN, for which both comparisons are false.
        if (!(rounded >= low && rounded <= high)) {
            throw RangeError(QStringLiteral("Range check error"));
        }
        counters[i] = static_cast<std::int64_t>(rounded);
    }
    return counters;
}

std::optional<int> ScaleTableNo(QByteArrayView scaleId)
{
    if (scaleId.size() < 3) {
        return std::nullopt;
    }
    bool ok = false;
    // Only characters 2..3 count: "P03" gives "03", that is table 3.
    const int number = scaleId.sliced(1, 2).toByteArray().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QByteArray LabelSlotFileBytes(const DocumentLabels& labels)
{
    QByteArray bytes;
    for (int k = 1; k <= kKzSlotCount; ++k) {
        const KzSlot& slot = labels[k - 1];
        // Unchecked slots write no line, so a file may hold only "3;Text" CR LF.
        if (slot.Checked) {
            bytes += QByteArray::number(k) + ';' + cp1251::encode(slot.Text) + "\r\n";
        }
    }
    return bytes;
}

DocumentLabels ParseLabelSlotFile(QByteArrayView bytes)
{
    DocumentLabels labels;
    for (QByteArrayView line : textLines(bytes)) {
        QList<QByteArrayView> words = fields(line);
        // Dropping empty words lets ";;3;;Text" read as slot 3 with "Text"; a later line for the
        // same slot replaces an earlier one, and a first word outside 1..16 skips the line.
        words.removeIf([](QByteArrayView word) { return word.isEmpty(); });
        if (words.isEmpty()) {
            continue;
        }
        if (const std::optional<int> k = numberIn(words[0], 1, kKzSlotCount)) {
            labels[*k - 1] = {true, cp1251::decode(fieldAt(words, 1))};
        }
    }
    return labels;
}

QByteArray AllowedValuesFileBytes(const AllowedValueTables& tables)
{
    // Written in place: the file is 500 lines whatever the tables hold.
    constexpr qsizetype kNumbersAndSeparators = 11;
    // Only a capacity estimate: each entry's code and text plus 11 bytes, more than the at most
    // nine that "4;99;", the two later ';' and CR LF take.
    qsizetype size = 0;
    for (const AllowedValueTable& table : tables) {
        for (const AllowedValue& value : table) {
            size += kNumbersAndSeparators + value.Code.size() + value.Text.size();
        }
    }
    QByteArray bytes;
    bytes.reserve(size);
    for (int t = 0; t < kAllowedTableCount; ++t) {
        for (int e = 0; e < kAllowedEntryCount; ++e) {
            const AllowedValue& value = tables[t][e];
            char numbers[16];
            char* end = std::to_chars(numbers, numbers + sizeof numbers, t).ptr;
            *end++ = ';';
            end = std::to_chars(end, numbers + sizeof numbers, e).ptr;
            *end++ = ';';
            bytes.append(numbers, end - numbers).append(value.Code).append(';').append(value.Text).append(";\r\n");
        }
    }
    return bytes;
}

AllowedValueTables ParseAllowedValuesFile(QByteArrayView bytes, AllowedValueTables tables)
{
    for (QByteArrayView line : textLines(bytes)) {
        const FirstFields list = firstFields(line);
        // A line needs one ';' to name both table and entry; missing third and fourth fields set
        // an empty Code and Text.
        if (list.Count < 2) {
            continue;
        }
        const std::optional<int> t = numberIn(list.Views[0], 0, kAllowedTableCount - 1);
        const std::optional<int> e = numberIn(list.Views[1], 0, kAllowedEntryCount - 1);
        if (t && e) {
            tables[*t][*e] = {list.At(2), list.At(3)};
        }
    }
    return tables;
}

AllowedValueTables LoadTablesFromVezniIni(const IniFile& vezniIni, int tableNo, AllowedValueTables tables,
                                          const std::function<QByteArray(const QByteArray& name)>& readFile)
{
    for (int k = 1; k <= kAllowedTableCount; ++k) {
        const std::optional<QByteArray> name = vezniIni.value("TABLES", "Table" + QByteArray::number(k));
        // A table without a name in [TABLES] keeps its given entries.
        if (!name) {
            continue;
        }
        AllowedValueTable& table = tables[k - 1];
        // Entries fill from 0 in file order; entries past the last one filled keep their given
        // values.
        int entry = 0;
        // The lines are views into the file's bytes, which must outlive the loop.
        const QByteArray file = readFile(*name);
        for (QByteArrayView line : textLines(file)) {
            const FirstFields list = firstFields(line);
            bool ok = false;
            // toInt gives 0 for text that is no number, so !ok keeps such a line from matching
            // table 0.
            if (list.Views[0].trimmed().toInt(&ok) != tableNo || !ok) {
                continue;
            }
            // The check comes before the write, and `tables` is a copy, so a throw leaves the
            // caller's tables unchanged.
            if (entry >= kAllowedEntryCount) {
                throw RangeError(QStringLiteral("Range check error: %1 holds more than %2 values for table %3")
                                     .arg(cp1251::decode(*name))
                                     .arg(kAllowedEntryCount)
                                     .arg(tableNo));
            }
            table[entry++] = {list.At(1), list.At(2)};
        }
    }
    return tables;
}

DocumentLabels LoadLabelSlotFile(const QString& path)
{
    return ParseLabelSlotFile(ReadKzParameterFile(path));
}

void SaveLabelSlotFile(const QString& path, const DocumentLabels& labels)
{
    WriteWholeFile(path, LabelSlotFileBytes(labels));
}

AllowedValueTables LoadAllowedValuesFile(const QString& path, const AllowedValueTables& tables)
{
    return ParseAllowedValuesFile(ReadKzParameterFile(path), tables);
}

void SaveAllowedValuesFile(const QString& path, const AllowedValueTables& tables)
{
    WriteWholeFile(path, AllowedValuesFileBytes(tables));
}

QByteArray ReadKzParameterFile(const QString& path)
{
    // Both loaders read through here with the 4 MiB limit.
    return ReadWholeFile(path, kMaxParameterFileBytes);
}

} // namespace lc
