/*
 * Converts article tables to and from semicolon-separated text lines for record layouts B, A and
 * QAX, each described by a TextSpec. Export writes each listed PLU through a LineWriter into one
 * preallocated buffer, either as a prefix of kStandardFields or in the short form PLU, price,
 * Parameter5, Name1. Import splits the text into lines and rebuilds short lines into Standard
 * ones. It reads each line through FieldCursor and LineReader into a NewRecords, which replaces
 * the table's records only after the last line. Any bad field throws UserError.
 */
#include "scaleparams/records/ArticleTextFile.h"

#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace lc {

namespace {

// What a text column maps to in the record; writeStandardField and LineReader::store both switch
// on it.
enum class FieldKind { Plu, Name, ShelfLifeUnit, ShelfLifeValue, Parameter5, Price, Tare, GroupNo, DeptNo, LabelNo };

// NameNumber is 1..15 for Name columns and 0 for the rest. Title names the column in error
// messages.
struct TextField {
    FieldKind Kind;
    int NameNumber;
    const char16_t* Title;
};

// The Standard layout's fields in their order; each layout writes a prefix of them.
constexpr std::array<TextField, 24> kStandardFields{{
    {FieldKind::Plu, 0, u"PLU number"},
    {FieldKind::Name, 1, u"Name1"},
    {FieldKind::Name, 2, u"Name2"},
    {FieldKind::Name, 3, u"Name3"},
    {FieldKind::Name, 4, u"Name4"},
    {FieldKind::ShelfLifeUnit, 0, u"shelf-life unit"},
    {FieldKind::ShelfLifeValue, 0, u"shelf-life value"},
    {FieldKind::Parameter5, 0, u"Parameter5"},
    {FieldKind::Price, 0, u"price"},
    {FieldKind::Tare, 0, u"tare"},
    {FieldKind::Name, 5, u"Name5"},
    {FieldKind::Name, 6, u"Name6"},
    {FieldKind::GroupNo, 0, u"group number"},
    {FieldKind::DeptNo, 0, u"department number"},
    {FieldKind::LabelNo, 0, u"label number"},
    {FieldKind::Name, 7, u"Name7"},
    {FieldKind::Name, 8, u"Name8"},
    {FieldKind::Name, 9, u"Name9"},
    {FieldKind::Name, 10, u"Name10"},
    {FieldKind::Name, 11, u"Name11"},
    {FieldKind::Name, 12, u"Name12"},
    {FieldKind::Name, 13, u"Name13"},
    {FieldKind::Name, 14, u"Name14"},
    {FieldKind::Name, 15, u"Name15"},
}};

// Fields before the tare stop the import when their ';' is missing; the tare may end the line;
// fields after it are taken only with their ';'.
constexpr size_t kTareField = 9;

// Sis lines number their PLUs from this offset on import, so 666005 is PLU 5.
constexpr qint64 kSisPluOffset = 666000;
// Import rejects longer texts outright; shorter ones are cut to the field's capacity.
constexpr qsizetype kMaxTextFieldLength = 255;
// The older firmware keeps names of at most 23 characters above PLU 90.
constexpr int kOldFirmwareLongNamePlus = 90;
constexpr std::uint8_t kOldFirmwareShortName = 23;

// One record layout as text: its layout, how many kStandardFields its Standard lines carry and the
// highest PLU a line may name.
struct TextSpec {
    const ArticleLayout& Layout;
    size_t FieldCount;
    int PluCount;
    bool SkipsPluAboveTable; // layout B: such a line is skipped; otherwise it is an error
    bool ShortNamesAbove90;  // layout A
    QByteArrayView ShortLineTail; // what a rebuilt short line ends with after the tare's "0;"
};

// Standard lines hold 15 fields for layout B (up to the label number), 10 for layout A (up to the
// tare) and all 24 for QAX.
const TextSpec kLayoutBSpec{kPluLayoutB, 15, PluTable::kPluCount, true, false, ";;"};
const TextSpec kLayoutASpec{kPluLayoutA, 10, PluTable::kPluCount, false, true, ""};
// The tails supply the empty fields after the tare. For QAX that is Name5, Name6 and the group
// number; the next field then lacks its ';', which ends the line.
const TextSpec kQaxSpec{kQaxLayout, 24, QaxPluTable::kPluCount, false, false, ";;;"};

bool hidesNames(const TextSpec& textSpec, int plu)
{
    // This is true only for layout A at PLU 91 and above. Export then writes Name2..Name4 empty,
    // and import cuts every name, Name1 included, to 23 characters.
    return textSpec.ShortNamesAbove90 && plu > kOldFirmwareLongNamePlus;
}

// ---- export ----

// Whether a text holds ';', CR or LF, which would end its field or its line in a text file. Every
// exported text passes here, so it looks at eight bytes at a time.
bool holdsFieldBreak(QByteArrayView text)
{
    // XOR with a character repeated eight times turns each matching byte into zero. The expression
    // in zeroBytes is nonzero exactly when some byte of its word is zero, so any set bit means one
    // of the eight bytes is ';', CR or LF.
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    const auto breaksIn = [](const char* p) {
        std::uint64_t word;
        // memcpy loads the eight bytes at any alignment. Byte order does not matter because every
        // byte is tested alike.
        std::memcpy(&word, p, 8);
        const auto zeroBytes = [](std::uint64_t w) { return (w - kOnes) & ~w & kHighBits; };
        return (zeroBytes(word ^ (kOnes * ';')) | zeroBytes(word ^ (kOnes * '\r')) |
                zeroBytes(word ^ (kOnes * '\n'))) != 0;
    };
    const qsizetype size = text.size();
    if (size < 8) {
        // Texts under eight bytes have no whole word to load, so they are tested byte by byte.
        return std::any_of(text.begin(), text.end(), [](char c) { return c == ';' || c == '\r' || c == '\n'; });
    }
    // For 13 bytes, the loop below reads bytes 0..7 and this reads 5..12. The tail is covered
    // without reading past the end.
    bool found = breaksIn(text.data() + size - 8); // the last eight, overlapping the words before
    for (qsizetype i = 0; i + 8 <= size; i += 8) {
        found |= breaksIn(text.data() + i);
    }
    return found;
}

// Writes one line into a buffer that has room for it (kLineRoom).
class LineWriter {
public:
    // Holds a reference to the caller's end pointer, so the per-line writers advance one shared
    // buffer and exportTable can truncate at the final position.
    LineWriter(char*& out, int plu, char separator) : m_out(out), m_plu(plu), m_separator(separator) {}

    // Every value, the last of the line included, is followed by ';'.
    void number(std::uint32_t value)
    {
        m_out = WriteUnsigned(m_out, value);
        *m_out++ = ';';
    }
    void amount(std::uint32_t value, int decimals)
    {
        m_out = WriteAmount(m_out, value, decimals, m_separator);
        *m_out++ = ';';
    }
    void text(QByteArrayView bytes, const char16_t* title)
    {
        // The check comes before any byte is copied. Since export returns only after all lines are
        // done, one bad text anywhere gives no output at all.
        if (holdsFieldBreak(bytes)) {
            throw UserError(QStringLiteral("PLU %1, %2: the text holds ';' or a line break, which a text file "
                                               "cannot keep. Nothing was written.")
                                    .arg(m_plu)
                                    .arg(QString::fromUtf16(title)));
        }
        m_out = std::copy(bytes.begin(), bytes.end(), m_out);
        *m_out++ = ';';
    }
    void end()
    {
        *m_out++ = '\r';
        *m_out++ = '\n';
    }

private:
    char*& m_out;
    int m_plu;
    char m_separator;
};

// A line holds at most the record's texts, eleven numbers, 24 separators and CR LF.
qsizetype lineRoom(const TextSpec& textSpec)
{
    // For layout B this is 214 + 11 * 12 + 24 + 2 = 372 bytes. The texts fit in RecordSize because
    // each lies inside the record.
    return textSpec.Layout.RecordSize + 11 * kMaxAmountLength + 24 + 2;
}

void writeStandardField(LineWriter& line, const TextField& field, const ConstArticleFields& record, int plu,
                        const TextSpec& textSpec)
{
    switch (field.Kind) {
    case FieldKind::Plu:
        line.number(std::uint32_t(plu));
        break;
    case FieldKind::Name:
        // The Name1 column is always written; later names are emptied only where hidesNames holds.
        line.text(field.NameNumber > 1 && hidesNames(textSpec, plu) ? QByteArrayView() : record.NameView(field.NameNumber),
                  field.Title);
        break;
    case FieldKind::ShelfLifeUnit:
        line.number(record.ShelfLifeUnit());
        break;
    case FieldKind::ShelfLifeValue:
        line.number(record.ShelfLifeValue());
        break;
    case FieldKind::Parameter5:
        line.text(record.Parameter5View(), field.Title);
        break;
    case FieldKind::Price:
        line.amount(record.PriceAmount(), kPriceDecimals);
        break;
    case FieldKind::Tare:
        line.amount(record.TareAmount(), kTareDecimals);
        break;
    case FieldKind::GroupNo:
        line.number(record.GroupNo());
        break;
    case FieldKind::DeptNo:
        line.number(record.DeptNo());
        break;
    case FieldKind::LabelNo:
        line.number(record.LabelNo());
        break;
    }
}

template <typename Table>
QByteArray exportTable(const Table& table, const TextSpec& textSpec, ArticleTextLayout layout, char separator)
{
    QByteArray out(table.ListedPluCount() * lineRoom(textSpec), Qt::Uninitialized);
    char* end = out.data();
    for (int plu = 1; plu <= table.ListedPluCount(); ++plu) {
        const ConstArticleFields record(table.Plu(plu).Bytes, textSpec.Layout);
        LineWriter line(end, plu, separator);
        if (layout == ArticleTextLayout::Standard) {
            for (size_t i = 0; i < textSpec.FieldCount; ++i) {
                writeStandardField(line, kStandardFields[i], record, plu, textSpec);
            }
        } else {
            line.number(std::uint32_t(plu));
            line.amount(record.PriceAmount(), kPriceDecimals);
            line.text(record.Parameter5View(), u"Parameter5");
            line.text(record.NameView(1), u"Name1");
        }
        line.end();
    }
    out.truncate(end - out.constData());
    return out;
}

// ---- import ----

// The fields of one line: each is the text up to the next ';', and says whether that ';' was there.
class FieldCursor {
public:
    explicit FieldCursor(QByteArrayView line) : m_rest(line) {}

    std::pair<QByteArrayView, bool> next()
    {
        // Without a ';', the whole rest is returned with false and the cursor is emptied. So "a;b"
        // gives ("a", true), then ("b", false), then ("", false).
        const qsizetype end = m_rest.indexOf(';');
        if (end < 0) {
            return {std::exchange(m_rest, QByteArrayView()), false};
        }
        const QByteArrayView field = m_rest.first(end);
        m_rest = m_rest.sliced(end + 1);
        return {field, true};
    }

private:
    QByteArrayView m_rest;
};

// A short line becomes the Standard line PLU f1, Name1 f4, Parameter5 f3, price f2, shelf life and
// tare 0. Where a ';' is missing, the rest of the line is the field and the splitting stops.
QByteArray rebuildShortLine(QByteArrayView line, const TextSpec& textSpec)
{
    FieldCursor cursor(line);
    std::array<QByteArrayView, 4> f;
    // The views that are not reached stay empty, so "5;1,25" leaves Parameter5 and Name1 empty.
    for (auto& field : f) {
        bool terminated = false;
        std::tie(field, terminated) = cursor.next();
        if (!terminated) {
            break;
        }
    }
    QByteArray rebuilt;
    // The fixed separators and zeros come to 13 bytes plus a tail of up to 3, so 16 spare bytes
    // avoid reallocation.
    rebuilt.reserve(line.size() + 16);
    // "5;1,25;ab;Milk;" becomes "5;Milk;;;;0;0;ab;1,25;0;" plus the tail. The fields up to the
    // tare always get their ';', so a short-layout import never stops early; an empty line fails
    // as an invalid PLU instead.
    rebuilt.append(f[0]).append(';').append(f[3]).append(";;;;0;0;").append(f[2]).append(';').append(f[1]);
    rebuilt.append(";0;").append(textSpec.ShortLineTail);
    return rebuilt;
}

class LineReader {
public:
    // Reads and checks the fields of one line. Every failure throws a UserError naming the line
    // number and the column title.
    LineReader(int lineNo, const TextSpec& textSpec) : m_lineNo(lineNo), m_spec(textSpec) {}

    [[noreturn]] void fail(const TextField& field, const QString& why) const
    {
        throw UserError(QStringLiteral("Line %1, %2: %3").arg(m_lineNo).arg(QString::fromUtf16(field.Title), why));
    }

    static QString shown(QByteArrayView text)
    {
        constexpr qsizetype kShownLength = 40;
        // At most the first 40 bytes are quoted, decoded from CP1251, so a long bad field keeps
        // the message short.
        return QLatin1Char('"') + cp1251::decode(text.first(std::min(text.size(), kShownLength))) +
               QLatin1Char('"');
    }

    // A decimal integer with an optional sign; values beyond any field's range saturate.
    qint64 integer(const TextField& field, QByteArrayView text) const
    {
        QByteArrayView digits = text;
        const bool negative = digits.startsWith('-');
        if (negative || digits.startsWith('+')) {
            digits = digits.sliced(1);
        }
        // A sign alone, such as "-", is rejected like any other non-number.
        if (digits.isEmpty()) {
            fail(field, shown(text) + QStringLiteral(" is not a whole number"));
        }
        qint64 value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') {
                fail(field, shown(text) + QStringLiteral(" is not a whole number"));
            }
            // Capping at 2^40 keeps value * 10 from overflowing on a long digit string.
            value = std::min<qint64>(value * 10 + (c - '0'), qint64(1) << 40);
        }
        return negative ? -value : value;
    }

    // An empty number field reads as 0, as the short layouts' rebuilt lines need.
    qint64 boundedNumber(const TextField& field, QByteArrayView text, qint64 max) const
    {
        // "-0" passes as 0. A group number of "64" fails with "64 is outside 0..63".
        const qint64 value = text.isEmpty() ? 0 : integer(field, text);
        if (value < 0 || value > max) {
            fail(field, QStringLiteral("%1 is outside 0..%2").arg(value).arg(max));
        }
        return value;
    }

    std::uint32_t amount(const TextField& field, QByteArrayView text, int decimals) const
    {
        if (text.isEmpty()) {
            return 0;
        }
        // Plain texts such as "1,25" are read exactly, giving 125. Anything else goes through
        // ParseDecimal, which drops stray characters, so "3,5 kg" gives 3.5 and then 350.
        if (const std::optional<std::uint32_t> plain = PlainAmount(text, decimals)) {
            return *plain;
        }
        const std::optional<double> value = ParseDecimal(text);
        if (!value) {
            fail(field, shown(text) + QStringLiteral(" is not a number"));
        }
        const std::optional<std::uint32_t> scaled = ScaledAmount(*value, decimals);
        if (!scaled) {
            // A negative price such as "-1" parses but does not scale, so it fails with "-1 is
            // outside 0..9999.99"; the tare's bound reads 999.999.
            fail(field, QStringLiteral("%1 is outside 0..%2")
                            .arg(QString::fromLatin1(text.toByteArray()),
                                 QString::fromLatin1(FormatAmount(kMaxBcdAmount, decimals, '.'))));
        }
        return *scaled;
    }

    QByteArrayView text(const TextField& field, QByteArrayView bytes, std::uint8_t cut) const
    {
        if (bytes.size() > kMaxTextFieldLength) {
            fail(field, QStringLiteral("the text is longer than %1 characters").arg(kMaxTextFieldLength));
        }
        // Texts over 255 bytes are errors; anything shorter is cut silently, so a 40-byte name
        // keeps 31 characters in a 31-character field.
        return bytes.first(std::min<qsizetype>(bytes.size(), cut));
    }

    // The record's number, or 0 for a line that layout B skips.
    int plu(QByteArrayView text, ArticleTextLayout layout) const
    {
        const TextField& field = kStandardFields[0];
        qint64 value = integer(field, text);
        if (layout == ArticleTextLayout::Sis) {
            // For Sis, "666005" becomes PLU 5 before the range check.
            value -= kSisPluOffset;
        }
        // Layout B skips lines above its PLU count without error. Values below 1 still fail there,
        // as does any out-of-range PLU in the other layouts.
        if (value > m_spec.PluCount && m_spec.SkipsPluAboveTable) {
            return 0;
        }
        if (value < 1 || value > m_spec.PluCount) {
            fail(field, QStringLiteral("PLU %1 is outside 1..%2").arg(value).arg(m_spec.PluCount));
        }
        return int(value);
    }

    void store(const ArticleFields& record, int plu, const TextField& field, QByteArrayView value) const
    {
        switch (field.Kind) {
        // The PLU column was already used to pick the record.
        case FieldKind::Plu:
            break;
        case FieldKind::Name: {
            // The name's capacity differs by layout and name; in layout A, Name4 holds 23.
            std::uint8_t cut = m_spec.Layout.Names[size_t(field.NameNumber - 1)].Capacity;
            if (hidesNames(m_spec, plu)) {
                cut = std::min(cut, kOldFirmwareShortName);
            }
            record.SetName(field.NameNumber, text(field, value, cut));
            break;
        }
        case FieldKind::ShelfLifeUnit:
            // Each of the two shelf-life columns rewrites the whole shelf life, its length byte
            // included, and keeps the other column's current byte. The unit column comes first and
            // pairs with the zero of a fresh record.
            record.SetShelfLife(std::uint8_t(boundedNumber(field, value, kMaxShelfLifeUnit)), record.ShelfLifeValue());
            break;
        case FieldKind::ShelfLifeValue:
            record.SetShelfLife(record.ShelfLifeUnit(), std::uint8_t(boundedNumber(field, value, 255)));
            break;
        case FieldKind::Parameter5:
            record.SetParameter5(text(field, value, m_spec.Layout.Parameter5.Capacity));
            break;
        case FieldKind::Price:
            record.SetPriceAmount(amount(field, value, kPriceDecimals));
            break;
        case FieldKind::Tare:
            record.SetTareAmount(amount(field, value, kTareDecimals));
            break;
        case FieldKind::GroupNo:
            record.SetGroupNo(std::uint8_t(boundedNumber(field, value, kMaxParityValue)));
            break;
        case FieldKind::DeptNo:
            record.SetDeptNo(std::uint8_t(boundedNumber(field, value, kMaxParityValue)));
            break;
        case FieldKind::LabelNo:
            record.SetLabelNo(std::uint8_t(boundedNumber(field, value, kMaxParityValue)));
            break;
        }
    }

private:
    int m_lineNo;
    const TextSpec& m_spec;
};

enum class LineEnd { Next, StopImport };

// The records an import fills. The table grows to the PLUs the lines name: a record is zeroed just
// before its line fills it, instead of the whole table in a pass of its own before the first line.
// A table made smaller than the scale's memory reads the lines of the PLUs past it all the same
// and keeps nothing of them.
template <typename Record>
class NewRecords {
public:
    // m_held is the table's record count; the vector grows up to it on demand.
    explicit NewRecords(size_t held) : m_held(held) { m_records.reserve(held); }

    Record& At(int plu)
    {
        // Every line naming a PLU past the table writes into this one scratch record, which is
        // then dropped.
        if (size_t(plu) > m_held) {
            return m_beyondTable;
        }
        if (m_records.size() < size_t(plu)) {
            // Resizing adds value-initialized, and therefore zeroed, records. A PLU named twice is
            // not zeroed again: the second line overwrites only the fields it reaches.
            m_records.resize(size_t(plu));
        }
        return m_records[size_t(plu - 1)];
    }

    // PLUs after the last one the file names stay empty.
    std::vector<Record> Take()
    {
        // Records after the highest named PLU are added zeroed, so the table is replaced rather
        // than merged. A text with no lines gives an all-zero table.
        m_records.resize(m_held);
        return std::move(m_records);
    }

private:
    size_t m_held;
    std::vector<Record> m_records;
    Record m_beyondTable{};
};

template <typename Record>
LineEnd readLine(QByteArrayView line, int lineNo, const TextSpec& textSpec, ArticleTextLayout layout,
                 NewRecords<Record>& records)
{
    const LineReader reader(lineNo, textSpec);
    FieldCursor cursor(line);
    const auto [pluText, pluTerminated] = cursor.next();
    // A line without ';' after the PLU stops the import; in the Standard layout an empty line in
    // the middle of the file does this.
    if (!pluTerminated) {
        return LineEnd::StopImport;
    }
    const int plu = reader.plu(pluText, layout);
    if (plu == 0) {
        return LineEnd::Next;
    }
    const ArticleFields record(records.At(plu).Bytes, textSpec.Layout);
    for (size_t i = 1; i < textSpec.FieldCount; ++i) {
        const auto [value, terminated] = cursor.next();
        // A missing ';' before the tare stops the import. After the tare it ends only this line,
        // and the fields stored so far are kept.
        if (!terminated && i != kTareField) {
            return i < kTareField ? LineEnd::StopImport : LineEnd::Next;
        }
        // The tare is stored even without its ';', so "...;1,25;0,1" ends with a tare of 100 g.
        reader.store(record, plu, kStandardFields[i], value);
        if (!terminated) {
            return LineEnd::Next;
        }
    }
    return LineEnd::Next;
}

template <typename Table>
ArticleTextImport importTable(Table& table, QByteArrayView text, const TextSpec& textSpec, ArticleTextLayout layout)
{
    // Empty lines at the end of a file are no lines of it.
    while (text.endsWith('\n') || text.endsWith('\r')) {
        text.chop(1);
    }
    // Sized to the table's held PLUs, which may be fewer than the scale's memory.
    NewRecords<typename decltype(table.Records)::value_type> records(table.Records.size());
    ArticleTextImport result;
    int lineNo = 0;
    for (qsizetype pos = 0; pos < text.size();) {
        ++lineNo;
        // Lines are split at LF and a CR before it is dropped, so CR LF and LF files read alike.
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0) {
            end = text.size();
        }
        QByteArrayView line = text.sliced(pos, end - pos);
        pos = end + 1;
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        // Declared per line so the view of a rebuilt line stays valid through readLine.
        QByteArray rebuilt;
        if (layout != ArticleTextLayout::Standard) {
            rebuilt = rebuildShortLine(line, textSpec);
            line = rebuilt;
        }
        if (readLine(line, lineNo, textSpec, layout, records) == LineEnd::StopImport) {
            // Lines before the stopping line stay imported; result.StoppedAtLine tells the caller
            // where reading ended.
            result.StoppedAtLine = lineNo;
            break;
        }
    }
    // The records are assigned only once the loop is done, so a UserError from any line leaves the
    // table as it was.
    table.Records = records.Take();
    return result;
}

} // namespace

QByteArray ExportTxt(const PluTable& table, ArticleTextLayout layout, char decimalSeparator)
{
    // The plain pair uses layout B, the Old pair layout A and the Qax pair the QAX record.
    return exportTable(table, kLayoutBSpec, layout, decimalSeparator);
}

QByteArray ExportTxtOld(const PluTable& table, ArticleTextLayout layout, char decimalSeparator)
{
    return exportTable(table, kLayoutASpec, layout, decimalSeparator);
}

QByteArray ExportQaxTxt(const QaxPluTable& table, ArticleTextLayout layout, char decimalSeparator)
{
    return exportTable(table, kQaxSpec, layout, decimalSeparator);
}

ArticleTextImport ImportTxt(PluTable& table, QByteArrayView text, ArticleTextLayout layout)
{
    return importTable(table, text, kLayoutBSpec, layout);
}

ArticleTextImport ImportTxtOld(PluTable& table, QByteArrayView text, ArticleTextLayout layout)
{
    return importTable(table, text, kLayoutASpec, layout);
}

ArticleTextImport ImportQaxTxt(QaxPluTable& table, QByteArrayView text, ArticleTextLayout layout)
{
    return importTable(table, text, kQaxSpec, layout);
}

QString ImportStoppedText(int line)
{
    // The message for a nonzero ArticleTextImport::StoppedAtLine.
    return QStringLiteral("The import stopped at line %1, where a field lacks its ';'. The lines after it were not "
                          "read.")
        .arg(line);
}

char SystemDecimalSeparator()
{
    // Gives ',' only when the system locale's decimal point is a comma, and '.' for any other.
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

} // namespace lc
