#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace lc {

// One section of a barcode's data code: a scale item (price, weight, dates, ...) with its format, or a
// printer variable or counter named by its definition (V01, C03).
struct BarSection {
    static constexpr int kNamed = -1;

    int item = 0;   // 0..21 (BarDataCode::ItemNames), or kNamed
    int format = 0; // index into BarDataCode::FormatList(item)
    int shift = 0;  // quantity shift; coded only in sections 1 and 2
    QByteArray name;

    bool operator==(const BarSection&) const = default;
};

struct BarDataCodeParts {
    QByteArray fixedPart;      // leading fixed digits
    QByteArray fixedCountPart; // fixed digits of count mode; non-empty selects the ^y1..^z1 form
    std::array<std::optional<BarSection>, 6> sections; // an empty slot is a section switched off

    bool operator==(const BarDataCodeParts&) const = default;
};

struct BarDataCodeReading {
    BarDataCodeParts parts;
    bool complete = true; // false: the code was understood only as far as parts shows
};

// One entry of the barcode type list, in list order.
struct BarTypeChoice {
    QString item;
    std::uint8_t barType;
    std::uint8_t totalDigits;
    const char* mask; // nullptr: the fixed digits are not masked
};

// The data code that a barcode element hands to the printer or scale, built from its fixed digits and
// up to six sections, and read back into them.
namespace BarDataCode {

constexpr int kSectionCount = 6;
constexpr int kFixedItemCount = 22;
// Sections 1 and 2 list the items through "Комплект ел.4", then variables and counters.
constexpr int kFirstSectionsItemCount = 19;
constexpr int kQuantityItem = 2;

QStringList ItemNames();
QStringList FormatList(int item);
QString NamedFormat(int length);

// Digits a section fills; a variable or counter fills its definition's length.
using NameLength = std::function<int(QByteArrayView name)>;
int SectionDigits(const BarSection& section, const NameLength& nameLength);

// sectionIndex 0..5; the quantity shift is coded only for 0 and 1.
QByteArray SectionCode(const BarSection& section, int sectionIndex);
QByteArray Encode(const BarDataCodeParts& parts);
int FilledDigits(const BarDataCodeParts& parts, const NameLength& nameLength);
BarDataCodeReading Decode(QByteArrayView code);

// The sample digits drawn for a code that fills `filledDigits`.
QByteArray SampleFor(int filledDigits);
QString Balance(int filledDigits, int emptyDigits);

const std::array<BarTypeChoice, 10>& TypeChoices();
int TypeIndexOf(std::uint8_t barType); // 0 when the type is unknown

} // namespace BarDataCode
} // namespace lc
