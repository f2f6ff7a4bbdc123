#pragma once

#include "shared/settings/IniFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace lc {

// The KZ parameters of a QAX scale: which of its 16 label slots a document uses and their texts,
// five tables of allowed values for the fields 1 to 5, and the document counters.

inline constexpr int kKzSlotCount = 16;
inline constexpr int kAllowedTableCount = 5;
inline constexpr int kAllowedEntryCount = 100;
// What the scale keeps of an allowed value.
inline constexpr qsizetype kAllowedCodeChars = 8;
inline constexpr qsizetype kAllowedTextChars = 16;

struct KzSlot {
    bool Checked = false;
    QString Text;
    bool operator==(const KzSlot&) const = default;
};
// Slot k (1..16) at index k - 1.
using DocumentLabels = std::array<KzSlot, kKzSlotCount>;

// Texts in cp1251 as files hold them.
struct AllowedValue {
    QByteArray Code;
    QByteArray Text;
    bool operator==(const AllowedValue&) const = default;
};
using AllowedValueTable = std::array<AllowedValue, kAllowedEntryCount>;
using AllowedValueTables = std::array<AllowedValueTable, kAllowedTableCount>;

// Internal document, carton and measurement numbers (16-bit unsigned), then the user's document,
// carton and measurement numbers (32-bit signed).
inline constexpr int kKzCounterCount = 6;
inline constexpr int kKzInternalCounters = 3;
using KzCounters = std::array<std::int64_t, kKzCounterCount>;

// The counters as the edits hold them, rounded; a value outside its type is a RangeError.
KzCounters CheckedKzCounters(const std::array<double, kKzCounterCount>& edits);

// The scale's id before vezni.INI names one, and the table number in its characters 2..3 ("P03"
// selects the lines of table files whose first field is 3); none when they are not a number.
inline constexpr QByteArrayView kDefaultScaleId = "P01";
std::optional<int> ScaleTableNo(QByteArrayView scaleId);

// The label-slot file: "k;text" CR LF for every checked slot.
QByteArray LabelSlotFileBytes(const DocumentLabels& labels);
// Every slot unchecked and empty, then each line whose first ';'-separated word (empty words
// skipped) is a slot 1..16 checks it and gives it the second word.
DocumentLabels ParseLabelSlotFile(QByteArrayView bytes);

// The own allowed-value format: "t;e;Code;Text;" for all 500 entries.
QByteArray AllowedValuesFileBytes(const AllowedValueTables& tables);
// Lines "t;e;Code;Text" with t 0..4 and e 0..99 set their entries; other lines are ignored.
AllowedValueTables ParseAllowedValuesFile(QByteArrayView bytes, AllowedValueTables tables);

// The vezni.INI format: [TABLES] "Table1".."Table5" name one file per table; the lines of each
// whose first field is tableNo fill its entries from 0 (Code, Text in the second and third
// fields). A 101st line used is a RangeError; a file that cannot be read throws. Either way the
// tables given stay as they were: the result is built whole or not at all. readFile reads a named
// file (relative names beside vezni.INI).
AllowedValueTables LoadTablesFromVezniIni(const IniFile& vezniIni, int tableNo, AllowedValueTables tables,
                                          const std::function<QByteArray(const QByteArray& name)>& readFile);

// The files, read safely and written whole.
DocumentLabels LoadLabelSlotFile(const QString& path);
void SaveLabelSlotFile(const QString& path, const DocumentLabels& labels);
AllowedValueTables LoadAllowedValuesFile(const QString& path, const AllowedValueTables& tables);
void SaveAllowedValuesFile(const QString& path, const AllowedValueTables& tables);
QByteArray ReadKzParameterFile(const QString& path);

} // namespace lc
