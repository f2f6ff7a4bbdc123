/*
 * Turns barcode text into drawable patterns using the tables of BarCodeTables. EanModules gives
 * module strings for EAN-13, EAN-8 and UPC-A. Code128Widths gives element widths, including a
 * check value, and Code39Elements gives narrow and wide elements. IsValidData decides by type
 * whether a sample suits these builders; EanModules in particular indexes its tables with the
 * digits as they stand. BarCodeTypeName and the family tests map the numeric type to a name or to
 * a builder.
 */
#include "labeldesigner/model/barcode/BarCodePatterns.h"

#include "labeldesigner/model/barcode/BarCodeTables.h"

#include <array>
#include <cstring>

namespace lc {

namespace {

int digitAt(QByteArrayView digits, qsizetype index)
{
    // There is no range check: a byte that is not a digit gives a value outside 0..9. Digits must
    // therefore be checked, for example with IsAllDigits, before they reach the table lookups.
    return digits[index] - '0';
}

int code39IndexOf(char c)
{
    // std::strchr would match the string's terminating NUL, so 0 is mapped to -1 explicitly. The
    // index counts from the start of kCode39Alphabet, so 'A' gives 10.
    const char* found = c == 0 ? nullptr : std::strchr(kCode39Alphabet, c);
    return found == nullptr ? -1 : int(found - kCode39Alphabet);
}

} // namespace

QByteArray BarCodeTypeName(std::uint8_t type)
{
    static constexpr std::array<const char*, kBarCodeTypes> names = {
        "EAN-13", "EAN-13 with internal check digit", "EAN-8", "CODE 39", "UPC-A",
        "EAN128", "CODE128 UCC", "CODE128 ABC", "CODE93", "CODE39-CKS",
    };
    // Types 0..9 index the array; any other type is named by number, so 12 gives "type 12".
    return type < kBarCodeTypes ? QByteArray(names[type]) : "type " + QByteArray::number(type);
}

bool IsEanFamily(std::uint8_t type)
{
    return type == btEan13 || type == btEan13Internal || type == btEan8 || type == btUpcA;
}

bool IsCode128Family(std::uint8_t type)
{
    return type == btEan128 || type == btCode128Ucc || type == btCode128Abc;
}

bool IsAllDigits(QByteArrayView text)
{
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool IsCode39Text(QByteArrayView text)
{
    for (const char c : text) {
        if (code39IndexOf(c) < 0) {
            return false;
        }
    }
    return true;
}

bool IsValidData(std::uint8_t type, QByteArrayView sample)
{
    switch (type) {
    case btEan13:
    case btEan13Internal:
        return sample.size() == 13 && IsAllDigits(sample);
    case btEan8:
        return sample.size() == 8 && IsAllDigits(sample);
    case btUpcA:
        return sample.size() == 12 && IsAllDigits(sample);
    case btCode39:
    case btCode93:
    case btCode39Cks:
        return IsCode39Text(sample);
    case btEan128:
    case btCode128Ucc:
    case btCode128Abc:
        // Any bytes pass, because Code128Widths draws characters outside code set A as value 0.
        return true;
    default:
        return false;
    }
}

QByteArray EanModules(std::uint8_t type, QByteArrayView digits)
{
    static constexpr const char* guard = "31014";
    static constexpr const char* centre = "3010104";
    QByteArray modules;
    // Appends the seven-module pattern of each digit from index from to index to, inclusive, taken
    // from the given set.
    const auto codes = [&](const std::array<const char*, 10>& set, qsizetype from, qsizetype to) {
        for (qsizetype i = from; i <= to; ++i) {
            modules += set[std::size_t(digitAt(digits, i))];
        }
    };
    if (type == btEan8) {
        modules += guard;
        codes(kEanSetL, 0, 3);
        modules += centre;
        codes(kEanSetR, 4, 7);
        modules += guard;
    } else if (type == btUpcA) {
        // UPC-A splits its guards so that the first and last digits sit between a '3' and a '4'
        // mark. Those two digits are therefore drawn inside the long-bar stretch.
        modules += "3101";
        codes(kEanSetL, 0, 0);
        modules += "4";
        codes(kEanSetL, 1, 5);
        modules += centre;
        codes(kEanSetR, 6, 10);
        modules += "3";
        codes(kEanSetR, 11, 11);
        modules += "1014";
    } else {
        // In EAN-13 the first digit gets no bars of its own. It selects a kEanParity row, and
        // parity[i - 2] picks set L ('A') or set G ('B') for each digit 2..6; digit 1 is always in
        // set L.
        const char* parity = kEanParity[std::size_t(digitAt(digits, 0))];
        modules += guard;
        codes(kEanSetL, 1, 1);
        for (qsizetype i = 2; i <= 6; ++i) {
            modules += (parity[i - 2] == 'A' ? kEanSetL : kEanSetG)[std::size_t(digitAt(digits, i))];
        }
        modules += centre;
        codes(kEanSetR, 7, 12);
        modules += guard;
    }
    return modules;
}

QByteArray Code128Widths(QByteArrayView sample)
{
    // Start A and FNC1 open every symbol and seed the sum with 103 + 102, each weighted 1. The
    // sample characters then weigh 2, 3 and so on by position.
    QByteArray widths = QByteArray(kCode128StartA) + kCode128Fnc1;
    int sum = kCode128StartAValue + kCode128Fnc1Value;
    int position = 2;
    for (const char c : sample) {
        int value = Code128IndexOf(c);
        if (value < 0) {
            value = 0; // not in code set A: a space
        }
        widths += kCode128[std::size_t(value)].Widths;
        // For the sample "A", the value is 33 at position 2, so the sum becomes (205 + 66) % 103 =
        // 65.
        sum = (sum + value * position) % 103;
        ++position;
    }
    // After any character the sum is already below 103. This % matters only for an empty sample,
    // where 205 % 103 gives a check value of 102.
    widths += kCode128[std::size_t(sum % 103)].Widths;
    widths += kCode128Stop;
    return widths;
}

QByteArray Code39Elements(QByteArrayView sample)
{
    QByteArray elements;
    // The '*' start and stop characters are added here, so the sample must not carry them.
    // Characters outside the alphabet are skipped without being drawn.
    const QByteArray text = '*' + sample.toByteArray() + '*';
    for (const char c : text) {
        const int index = code39IndexOf(c);
        if (index >= 0) {
            elements += kCode39Elements[std::size_t(index)];
        }
    }
    return elements;
}

} // namespace lc
