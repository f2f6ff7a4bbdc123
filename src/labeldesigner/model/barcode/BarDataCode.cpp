/*
 * Converts between a barcode data code string and the dialog's BarDataCodeParts. The string holds
 * fixed digits and then caret-coded or named sections. Encode writes an optional "^y1…^z1…"
 * count-mode prefix and then each section through SectionCode. Decode reads sections with
 * ReadSection and calls a reading complete only when re-encoding reproduces the exact bytes.
 * FormatList and ItemNames supply the dialog's choices, SectionDigits and FilledDigits count the
 * digits a code fills, and SampleFor, Balance and TypeChoices feed the preview and the type list.
 */
#include "labeldesigner/model/barcode/BarDataCode.h"

namespace lc::BarDataCode {
namespace {

// The numbers follow the order of ItemNames. 6 and 15..20 have no name here but fall inside the
// batch and set-element ranges.
enum Item : int {
    kPrice = 0,
    kTotalPrice = 1,
    kQuantity = 2,
    kName4 = 3,
    kArticleNo = 4,
    kBatch1 = 5,
    kBatch3 = 7,
    kGross = 8,
    kTare = 9,
    kDate = 10,
    kTime = 11,
    kBestBefore = 12,
    kBizerba = 13,
    kSetElement0 = 14,
    kSetElement7 = 21,
};

// Hex writes upper case, so price format 3 encodes as "^P" + Hex(14) = "^PE".
QByteArray Hex(int value) { return QByteArray::number(value, 16).toUpper(); }

QStringList SymbolCounts(int count)
{
    QStringList list;
    // Entry k - 1 reads "k ;symbols", so format f means f + 1 symbols, which SectionDigits uses
    // directly.
    for (int k = 1; k <= count; ++k)
        list << NamedFormat(k);
    return list;
}

QStringList WholeNumbers()
{
    return {QStringLiteral("x ; whole number, no spaces"), QStringLiteral("xxx ;whole number, no spaces"),
            QStringLiteral("xxxx ;whole number, no spaces"), QStringLiteral("xxxxx ;whole number, no spaces"),
            QStringLiteral("xxxxxx ;whole number, no spaces")};
}

QStringList Quantities()
{
    return {QStringLiteral("XYYY ;with leading zero"), QStringLiteral("XXYYY ;with leading zero"),
            QStringLiteral("XXXYYY ;with leading zero"), QStringLiteral("XXXXYYY ;with leading zero"),
            QStringLiteral("XXXXXYYY ;with leading zero")};
}

QStringList Batches()
{
    QStringList list{QStringLiteral("x ;whole number, no spaces")};
    // Entry 0 is a plain number; widths 2..12 follow, so batch format f means f + 1 digits.
    for (int width = 2; width <= 12; ++width)
        list << QString(width, u'x') + QStringLiteral(" ; with leading zero");
    return list;
}

QStringList Dates()
{
    return {QStringLiteral("ddMMMMyyyy ;"), QStringLiteral("ddmmyyyy ;"), QStringLiteral("ddmmyy ;"),
            QStringLiteral("yyyymmdd ;"), QStringLiteral("yymmdd ;")};
}

bool IsSymbolCountList(int item)
{
    return item == kName4 || item == kArticleNo || (item >= kSetElement0 && item <= kSetElement7);
}

// The value of a code's third character: a digit, or a letter counted from "A" = 10.
std::optional<int> CodeValue(char c)
{
    // c - 55 maps 'A' to 10 and 'Z' to 35. Lower-case letters use the same offset, so 'a' gives
    // 42, not 10.
    if (c >= '0' && c <= '9')
        return c - '0';
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return c - 55;
    return std::nullopt;
}

bool StartsSection(char c) { return c == '^' || c == 'V' || c == 'C'; }

qsizetype SectionStartFrom(QByteArrayView code, qsizetype from)
{
    qsizetype at = from;
    // Returns code.size() when no '^', 'V' or 'C' follows.
    while (at < code.size() && !StartsSection(code[at]))
        ++at;
    return at;
}

// Reads one section at `at`; returns the bytes it took, or 0 when the section cannot be read.
qsizetype ReadSection(QByteArrayView code, qsizetype at, BarSection& section)
{
    const qsizetype left = code.size() - at;
    // A section not starting with '^' is a named section: its first letter plus one or two digits,
    // so "V12" takes 3 bytes. A letter with no digit after it cannot be read.
    if (code[at] != '^') {
        qsizetype end = at + 1;
        while (end < code.size() && end - at < 3 && code[end] >= '0' && code[end] <= '9')
            ++end;
        if (end == at + 1)
            return 0;
        section.item = BarSection::kNamed;
        section.name = code.sliced(at, end - at).toByteArray();
        return end - at;
    }
    if (left < 3)
        return 0;
    // Every '^' section carries its number n in the third byte; the second byte decides what n
    // means.
    const std::optional<int> value = CodeValue(code[at + 2]);
    if (!value)
        return 0;
    const int n = *value;
    qsizetype taken = 3;
    switch (code[at + 1]) {
    case 'A': section.item = kBizerba; section.format = 0; break;
    case 'E': {
        if (left < 6)
            return 0;
        // ^E keeps the shift in its own third byte and the ^W quantity format in the sixth.
        // "^E2^WA" therefore gives shift 2 and format 10 - 7 = 3.
        const std::optional<int> next = CodeValue(code[at + 5]);
        if (!next)
            return 0;
        section.shift = n;
        section.item = kQuantity;
        section.format = *next - 7;
        taken = 6;
        break;
    }
    case 'H':
        if (left < 6 || code[at + 5] < '0' || code[at + 5] > '9')
            return 0;
        // "^H3^I2" reads as set element 2 with format 3 - 1 = 2.
        section.item = kSetElement0 + (code[at + 5] - '0');
        section.format = n - 1;
        taken = 6;
        break;
    case 'J': section.item = kArticleNo; section.format = n; break;
    case 'N':
        section.item = kName4;
        section.format = n;
        // 17 to 23 symbols take two hexadecimal digits, ^N10 .. ^N16.
        if (n == 1 && left >= 4 && code[at + 3] >= '0' && code[at + 3] <= '6') {
            // SectionCode writes formats 16..22 as Hex "10".."16", so "^N13" reads back as format
            // 19, which is 20 symbols.
            section.format = 16 + (code[at + 3] - '0');
            taken = 4;
        }
        break;
    case 'P': section.item = kPrice; section.format = n - 11; break;
    case 'S': section.item = kTotalPrice; section.format = n - 11; break;
    case 'T': section.item = kTime; section.format = n - 2; break;
    // A plain ^U holds the batch item plus 6, so "^UB" is kBatch1 (11 - 6 = 5) with format 0.
    case 'U': section.item = n - 6; section.format = 0; break;
    case 'u': {
        // A batch number with leading zeros: ^u gives the width, the ^U that follows the batch.
        if (left < 6 || code[at + 3] != '^' || code[at + 4] != 'U')
            return 0;
        // Here the ^U byte is the item itself, not item + 6. "^u3^U5" is kBatch1 with format 2, a
        // width of three.
        const std::optional<int> batch = CodeValue(code[at + 5]);
        if (!batch || *batch < kBatch1 || *batch > kBatch3)
            return 0;
        section.item = *batch;
        section.format = n - 1;
        taken = 6;
        break;
    }
    case 'W': section.item = kQuantity; section.format = n - 7; break;
    case 'w': section.item = kGross; section.format = n - 7; break;
    case 't': section.item = kTare; section.format = n - 7; break;
    case 'd':
        // ^d0..^d4 select a date format and ^d5..^d9 the same five formats for best-before.
        section.item = n >= 5 ? kBestBefore : kDate;
        section.format = n >= 5 ? n - 5 : n;
        break;
    default: return 0;
    }
    // Every '^' reading ends with this range check against FormatList. For example, "^P9" gives
    // format -2 and is rejected.
    if (section.item < 0 || section.item >= kFixedItemCount || section.format < 0
        || section.format >= FormatList(section.item).size())
        return 0;
    return taken;
}

} // namespace

QStringList ItemNames()
{
    QStringList names{QStringLiteral("Цена"),        QStringLiteral("Обща цена"),
                      QStringLiteral("Количество(Нето/Брой)"), QStringLiteral("Име4"),
                      QStringLiteral("Арт No(Име5)"), QStringLiteral("P1-партида"),
                      QStringLiteral("P2-партида"),  QStringLiteral("P3-партида"),
                      QStringLiteral("Бруто"),       QStringLiteral("Тара"),
                      QStringLiteral("Дата"),        QStringLiteral("Час"),
                      QStringLiteral("Годно до"),    QStringLiteral("Баркод(BIZERBA)")};
    for (int k = 0; k <= 7; ++k)
        names << QStringLiteral("Комплект ел.%1").arg(k);
    return names;
}

QString NamedFormat(int length) { return QString::number(length) + QStringLiteral(" ;symbols"); }

QStringList FormatList(int item)
{
    switch (item) {
    case kPrice:
    case kTotalPrice: return WholeNumbers();
    case kQuantity:
    case kGross:
    case kTare: return Quantities();
    case kName4: return SymbolCounts(23);
    case kArticleNo: return SymbolCounts(8);
    case kDate:
    case kBestBefore: return Dates();
    case kTime: return {QStringLiteral("hhmm ;")};
    case kBizerba: return {QStringLiteral("7 ;symbols")};
    default: break;
    }
    if (item >= kBatch1 && item <= kBatch3)
        return Batches();
    if (item >= kSetElement0 && item <= kSetElement7)
        return SymbolCounts(8);
    return {};
}

int SectionDigits(const BarSection& section, const NameLength& nameLength)
{
    // A named section counts what the caller's nameLength reports, or 0 without one.
    if (section.item == BarSection::kNamed)
        return nameLength ? nameLength(section.name) : 0;
    if (IsSymbolCountList(section.item))
        return section.format + 1;
    if (section.item == kBizerba)
        return 7;
    const QStringList formats = FormatList(section.item);
    if (section.format < 0 || section.format >= formats.size())
        return 0;
    // The count comes from the format text: the position just past ';', less 2 when above 2. "xxx
    // ;whole…" gives 5 - 2 = 3, "hhmm ;" gives 4, and "x ;" gives 1.
    const int position = int(formats[section.format].indexOf(u';')) + 1;
    return position <= 2 ? position : position - 2;
}

QByteArray SectionCode(const BarSection& section, int sectionIndex)
{
    const int f = section.format;
    switch (section.item) {
    case BarSection::kNamed: return section.name;
    case kPrice: return "^P" + Hex(f + 11);
    case kTotalPrice: return "^S" + Hex(f + 11);
    case kQuantity: {
        QByteArray code = "^W" + Hex(f + 7);
        // The ^E prefix is written only in slots 0 and 1 and only for a positive shift. A ^E
        // section that Decode reads in a later slot therefore fails the byte comparison.
        if (sectionIndex < 2 && section.shift > 0)
            code.prepend("^E" + QByteArray::number(section.shift));
        return code;
    }
    case kName4: return "^N" + Hex(f);
    case kArticleNo: return "^J" + Hex(f);
    case kGross: return "^w" + Hex(f + 7);
    case kTare: return "^t" + Hex(f + 7);
    case kDate: return "^d" + Hex(f);
    case kTime: return "^T2";
    case kBestBefore: return "^d" + Hex(f + 5);
    case kBizerba: return "^A3";
    default: break;
    }
    // Format 0 is an unpadded batch written as ^U with the item + 6. Wider formats write ^u with
    // the width and then ^U with the bare item, mirroring ReadSection.
    if (section.item >= kBatch1 && section.item <= kBatch3)
        return f == 0 ? "^U" + Hex(section.item + 6) : "^u" + Hex(f + 1) + "^U" + Hex(section.item);
    if (section.item >= kSetElement0 && section.item <= kSetElement7)
        return "^H" + QByteArray::number(f + 1) + "^I" + QByteArray::number(section.item - kSetElement0);
    return {};
}

QByteArray Encode(const BarDataCodeParts& parts)
{
    // With a count part, fixed "21" and count "5" give "^y121^z15" ahead of the sections.
    QByteArray code;
    if (!parts.fixedCountPart.isEmpty())
        code = "^y1" + parts.fixedPart + "^z1" + parts.fixedCountPart;
    else
        code = parts.fixedPart;
    // Empty slots write nothing. Decode fills slots from 0 in order, so a section after a gap
    // reads back one slot earlier.
    for (int index = 0; index < kSectionCount; ++index)
        if (parts.sections[index])
            code += SectionCode(*parts.sections[index], index);
    return code;
}

int FilledDigits(const BarDataCodeParts& parts, const NameLength& nameLength)
{
    // Each fixed byte counts as one digit; the count-mode part adds nothing here.
    int filled = int(parts.fixedPart.size());
    for (const std::optional<BarSection>& section : parts.sections)
        if (section)
            filled += SectionDigits(*section, nameLength);
    return filled;
}

BarDataCodeReading Decode(QByteArrayView code)
{
    BarDataCodeReading reading;
    BarDataCodeParts& parts = reading.parts;
    qsizetype at = 0;
    // Bytes before the first '^', 'V' or 'C' are the fixed part; a code starting with one of those
    // has no fixed part.
    if (!code.isEmpty() && !StartsSection(code[0])) {
        at = SectionStartFrom(code, 0);
        parts.fixedPart = code.first(at).toByteArray();
    }
    if (code.sliced(at).startsWith("^y")) {
        // The fixed part lies between "^y" plus one byte and "^z", and ^z needs a third byte.
        // "^y1123^z" ends too early and is incomplete.
        const qsizetype z = code.size() < at + 3 ? -1 : code.indexOf("^z", at + 3);
        if (z < 0 || z + 3 > code.size()) {
            reading.complete = false;
            return reading;
        }
        parts.fixedPart = code.sliced(at + 3, z - at - 3).toByteArray();
        const qsizetype countStart = z + 3;
        // The count part runs from the byte after "^z" and its digit up to the next section start.
        at = SectionStartFrom(code, countStart);
        parts.fixedCountPart = code.sliced(countStart, at - countStart).toByteArray();
    }
    int slot = 0;
    while (at < code.size() && slot < kSectionCount) {
        BarSection section;
        const qsizetype taken = ReadSection(code, at, section);
        // Only what the dialog writes back byte for byte is taken as read.
        if (taken == 0 || SectionCode(section, slot) != code.sliced(at, taken)) {
            reading.complete = false;
            return reading;
        }
        parts.sections[slot++] = section;
        at += taken;
    }
    // Fixed digits and the count-mode form count as read only when they, too, are written back as found.
    reading.complete = at == code.size() && Encode(parts) == code;
    // A reading is complete only after the full round trip. "^y2…" re-encodes as "^y1…" and fails,
    // and so does a code with more sections than kSectionCount, because the loop stops short of
    // its end.
    return reading;
}

QByteArray SampleFor(int filledDigits)
{
    static const QByteArray digits = QByteArrayLiteral("841089400010912345678901234567890123456");
    // One digit more than the filled count, at most the whole string. 12 gives the first 13
    // digits, and -1 or less gives an empty sample.
    return digits.left(std::max(0, filledDigits + 1));
}

QString Balance(int filledDigits, int emptyDigits)
{
    return QStringLiteral("FILL IN: %1 EMPTY: %2").arg(filledDigits).arg(emptyDigits);
}

const std::array<BarTypeChoice, 10>& TypeChoices()
{
    // The types that have no capacity of their own in the list get the 63 characters of the printer
    // variable that feeds them.
    static const std::array<BarTypeChoice, 10> choices{{
        {QStringLiteral("EAN 13"), 0, 12, "999999999999;1;_"},
        {QStringLiteral("EAN 13, с вътр.контр. цифра"), 1, 12, "999999999999;1;_"},
        {QStringLiteral("EAN 8"), 2, 7, "9999999;1;_"},
        {QStringLiteral("UPC A"), 4, 11, "99999999999;1;_"},
        {QStringLiteral("CODE 39"), 3, 39, nullptr},
        {QStringLiteral("EAN128"), 5, 128, nullptr},
        {QStringLiteral("CODE39 - CKS"), 9, 63, nullptr},
        {QStringLiteral("CODE128 UCC"), 6, 63, nullptr},
        {QStringLiteral("CODE128 ABC"), 7, 63, nullptr},
        {QStringLiteral("CODE93"), 8, 63, nullptr},
    }};
    return choices;
}

int TypeIndexOf(std::uint8_t barType)
{
    const auto& choices = TypeChoices();
    for (std::size_t index = 0; index < choices.size(); ++index)
        if (choices[index].barType == barType)
            return int(index);
    // A type that is not in the list falls back to the first choice, EAN 13.
    return 0;
}

} // namespace lc::BarDataCode
