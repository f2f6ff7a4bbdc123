#include "labeldesigner/model/import/EplImport.h"

#include "labeldesigner/model/data/DataRefs.h"
#include "labeldesigner/model/document/LabelDataRefs.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/drawing/TextPreview.h"
#include "labeldesigner/model/elements/FieldCode.h"
#include "labeldesigner/model/elements/FieldParameters.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/generator/ElementDots.h"
#include "labeldesigner/model/geometry/WinColor.h"
#include "labeldesigner/model/settings/PictureLoader.h"
#include "shared/core/UserError.h"
#include "shared/printer/FormCodePage.h"
#include "shared/text/QuotedBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

namespace lc {

namespace {

constexpr char kQuote = '"';

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return 0;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Where a packet number's code ends in its format, and the format; a code without one ends in
// its text.
struct PacketFormat {
    qsizetype At = 0;
    int Format = 0;
};

PacketFormat packetFormat(QByteArrayView code)
{
    if (code.size() >= 6 && code.endsWith("^00")) {
        return {code.size() - 3, 0};
    }
    const qsizetype g = code.lastIndexOf("^G");
    const qsizetype digits = code.size() - g - 2;
    if (g >= 3 && digits >= 1 && digits <= 2 && std::all_of(code.begin() + g + 2, code.end(), isHexDigit)) {
        return {g, code.sliced(g + 2).toByteArray().toInt(nullptr, 16)};
    }
    return {code.size(), 0};
}

std::uint16_t fieldIndex(int kind, int format)
{
    return static_cast<std::uint16_t>(((kind & 0xFF) << 8) | (format & 0xFF));
}

// The largest distance in printer dots a command may name: the printers count dots in 16 bits. The
// range keeps every position and size a label can hold and leaves room for the sums the import
// makes with them.
constexpr int kMostDots = 65535;
// The fonts a text command can write back (the element's Size is the font less one).
constexpr int kHighestFont = 99;

// Failures carry the line they were found on.
[[noreturn]] void fail(int lineNo, const QString& what)
{
    throw UserError(QStringLiteral("line %1: %2").arg(lineNo).arg(what));
}

// A whole number as the command writer writes it: an optional minus and decimal digits, nothing
// else (no sign, space or NUL byte that a looser reading would skip or stop at).
std::optional<int> strictNumber(QByteArrayView text)
{
    const qsizetype start = text.startsWith('-') ? 1 : 0;
    if (text.size() == start || text.size() - start > 10) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (const char c : text.sliced(start)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    value = start == 1 ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

class LineReader {
public:
    LineReader(int lineNo, QList<QByteArray> params) : m_lineNo(lineNo), m_params(std::move(params)) {}

    qsizetype count() const { return m_params.size(); }

    const QByteArray& text(qsizetype index) const
    {
        if (index >= m_params.size()) {
            fail(m_lineNo, QStringLiteral("the line has %1 parameters, %2 are needed").arg(m_params.size()).arg(index + 1));
        }
        return m_params.at(index);
    }

    // A number from low to high; the import never calculates with one outside its range.
    int number(qsizetype index, int low, int high) const
    {
        const int n = toNumber(text(index));
        if (n < low || n > high) {
            fail(m_lineNo, QStringLiteral("%1 is not a value from %2 to %3").arg(n).arg(low).arg(high));
        }
        return n;
    }

    // A position in dots, which may lie left of or above the label.
    int position(qsizetype index) const { return number(index, -kMostDots, kMostDots); }
    // A length, thickness or height in dots.
    int length(qsizetype index) const { return number(index, 0, kMostDots); }

    int toNumber(QByteArrayView value) const
    {
        const std::optional<int> n = strictNumber(value);
        if (!n) {
            fail(m_lineNo, QStringLiteral("'%1' is not a valid integer value").arg(QuotedBytes(value)));
        }
        return *n;
    }

    int byteNumber(qsizetype index) const { return number(index, 0, 255); }

    int lineNo() const { return m_lineNo; }

private:
    int m_lineNo;
    QList<QByteArray> m_params;
};

float dotsToMm(int dots)
{
    return static_cast<float>(dots) / 8.0f;
}

std::int32_t rotationOf(const QByteArray& p)
{
    if (p == "1") {
        return 270;
    }
    if (p == "2") {
        return 180;
    }
    if (p == "3") {
        return 90;
    }
    return 0;
}

QByteArray withoutQuotes(QByteArrayView text)
{
    QByteArray out;
    for (char c : text) {
        if (c != kQuote) {
            out += c;
        }
    }
    return out;
}

// "V5", "V05" and "V05 and more" all name V05.
QByteArray referenceName(QByteArrayView reference)
{
    if (reference.size() < 2 || (reference[0] != 'V' && reference[0] != 'C')) {
        return {};
    }
    qsizetype end = 1;
    while (end < reference.size() && end < 3 && reference[end] >= '0' && reference[end] <= '9') {
        ++end;
    }
    if (end == 1) {
        return {};
    }
    QByteArray digits = reference.sliced(1, end - 1).toByteArray();
    if (digits.size() == 1) {
        digits.prepend('0');
    }
    return reference[0] + digits;
}

// Drops a code's three characters from the front of a fixed text; a further "^" code becomes the
// "##" between the weight-mode and the count-mode text; the text ends at any code left.
QByteArray fixedTextOfCode(QByteArray text)
{
    if (!text.startsWith('^')) {
        return text;
    }
    text.remove(0, std::min<qsizetype>(3, text.size()));
    const qsizetype next = text.indexOf('^');
    if (next >= 0) {
        text.replace(next, std::min<qsizetype>(3, text.size() - next), "##");
    }
    const qsizetype rest = text.indexOf('^');
    return rest >= 0 ? text.first(rest) : text;
}

// The forms of the program's other printer languages, known by the first line they write: ESC @
// for ESC/POS, the SIZE line for TSPL, TD'name' for the Samsung dialect. Read as EPL they would
// give an empty label, or a message about a line that means something else in their language.
void refuseOtherLanguages(const QList<QByteArray>& lines)
{
    const auto first = std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) { return !line.isEmpty(); });
    if (first == lines.end()) {
        return;
    }
    // With its article: "an ESC/POS form".
    const char* language = first->startsWith("\x1B@")  ? "an ESC/POS"
                           : first->startsWith("SIZE ") ? "a TSPL"
                           : first->startsWith("TD'")   ? "a Samsung"
                                                        : nullptr;
    if (language != nullptr) {
        throw UserError(QStringLiteral("This text is %1 form: only EPL forms can be opened as a label")
                            .arg(QLatin1String(language)));
    }
}

// A scale parameter's value line taken apart: the text it adds to the field's prefix, the
// placeholder code from its "^" on, and the text it adds to the suffix.
struct ScaleValue {
    QByteArray Before;
    QByteArray Code;
    QByteArray After;
};

// The field writer writes [^y1 weight ^z1 count] code [^y1 weight ^z1 count ^OA]: the "##" texts of
// the prefix before the code and of the suffix after it, whatever the code (a "^" alone for KZ,
// nothing for a set element of a label without sets). A value written by hand may hold plain text
// before the code.
ScaleValue SplitScaleValue(QByteArrayView value)
{
    ScaleValue parts;
    QByteArrayView rest = value;
    if (rest.endsWith("^OA")) {
        const qsizetype end = rest.size() - 3;
        const qsizetype weight = end >= 2 ? rest.lastIndexOf("^y", end - 2) : -1;
        const qsizetype count = weight < 0 ? -1 : rest.indexOf('^', weight + 2);
        if (count >= 0 && count < end) {
            parts.After = fixedTextOfCode(rest.sliced(weight, end - weight).toByteArray());
            rest = rest.first(weight);
        }
    }
    if (rest.startsWith("^y")) {
        const qsizetype count = rest.indexOf('^', 2);
        const qsizetype code = count < 0 ? -1 : rest.indexOf('^', count + 1);
        const qsizetype end = count < 0 ? 0 : code < 0 ? rest.size() : code;
        parts.Before = fixedTextOfCode(rest.first(end).toByteArray());
        rest = rest.sliced(end);
    }
    const qsizetype code = rest.indexOf('^');
    parts.Before += rest.first(code < 0 ? rest.size() : code).toByteArray();
    parts.Code = code < 0 ? QByteArray() : rest.sliced(code).toByteArray();
    return parts;
}

class Importer {
public:
    Importer(const QList<QByteArray>& lines, const EplImportOptions& options) : m_lines(lines), m_options(options) {}

    EplImport run()
    {
        refuseOtherLanguages(m_lines);
        collectValues();
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QByteArray& line = m_lines.at(i);
            if (line.isEmpty()) {
                continue;
            }
            if (line.startsWith('?')) {
                break;
            }
            command(static_cast<int>(i + 1), line);
        }
        const bool condensed = m_result.CondensedPrint.value_or(m_options.CondensedPrint);
        for (const EplTextAnchor& anchor : m_result.TextAnchors) {
            PlaceEplText(anchor, condensed ? 0 : 1);
        }
        m_result.FromPrinter = m_options.FromPrinter;
        return std::move(m_result);
    }

private:
    // The lines after the "?" line are the values by their place, the n-th for the n-th definition
    // of the form, as the printer takes them: whatever a line begins with, a ";" or nothing at all
    // (the empty value of a set element on a label without sets, or of a variable without data),
    // it is the value of its variable. Lines past the last value (the print command, a comment)
    // belong to no variable.
    void collectValues()
    {
        const auto question = std::find_if(m_lines.begin(), m_lines.end(), [](const QByteArray& line) {
            return line.startsWith('?');
        });
        if (question != m_lines.end()) {
            m_values = QList<QByteArray>(question + 1, m_lines.end());
        }
    }

    void command(int lineNo, const QByteArray& line)
    {
        const char first = line[0];
        const auto params = [&](qsizetype skip) {
            return LineReader(lineNo, SplitEplParams(QByteArrayView(line).sliced(skip)));
        };
        switch (first) {
        case 'I':
            codePage(lineNo, line.sliced(1));
            break;
        case 'L':
            if (line.size() >= 2 && line[1] != 'S' && std::isalpha(static_cast<unsigned char>(line[1]))) {
                addLine(line[1], params(2));
            }
            break;
        case 'X':
            addBox(params(1));
            break;
        case 'V':
        case 'C':
            definition(lineNo, line);
            break;
        case 'Q': {
            const LineReader p = params(1);
            if (!p.text(0).startsWith('A')) {
                m_result.Height = dotsToMm(p.length(0));
            }
            break;
        }
        case 'q':
            m_result.Width = dotsToMm(params(1).length(0));
            break;
        case 'D': {
            const int density = LineReader(lineNo, {}).toNumber(line.sliced(1));
            if (density < 0 || density > 127) {
                fail(lineNo, QStringLiteral("density %1 is not from 0 to 127").arg(density));
            }
            m_result.Density = density;
            break;
        }
        case 'Z':
            m_result.PrintDirection = line == "ZT" ? 0 : 1;
            break;
        case 'j':
            m_result.CondensedPrint = !(line.size() > 1 && line[1] == '0');
            break;
        case 'G':
            if (line.startsWith("GG") && m_options.EditLoadedForm) {
                addImage(params(2));
            }
            break;
        case 'A':
            addText(params(1));
            break;
        case 'B':
            addBarCode(params(1));
            break;
        case '^':
            if (line.startsWith("^V")) {
                setElements(lineNo, line.sliced(2));
            }
            break;
        default:
            break;
        }
    }

    // "^V" n "^F" p: n elements to a set of common parameters, changed by the scale parameter Pp.
    void setElements(int lineNo, QByteArrayView text)
    {
        const qsizetype f = text.indexOf("^F");
        const LineReader numbers(lineNo, {});
        const int count = numbers.toNumber(f < 0 ? text : text.first(f));
        const int change = f < 0 ? 0 : numbers.toNumber(text.sliced(f + 2));
        if (count < 0 || count > 7 || change < 0 || change > 3) {
            fail(lineNo, QStringLiteral("a set of %1 elements changed by P%2 is not one of 0 to 7 elements changed by P0 "
                                        "to P3")
                             .arg(count)
                             .arg(change));
        }
        m_result.SetElementCount = count;
        m_result.SetChangeParam = change;
    }

    void codePage(int lineNo, const QByteArray& text)
    {
        const std::optional<int> table = CodeTableOfPageLine(text);
        if (!table) {
            fail(lineNo, QStringLiteral("unknown code page '%1'").arg(QuotedBytes(text)));
        }
        m_result.CodeTable = *table;
    }

    void addLine(char kind, const LineReader& p)
    {
        auto line = std::make_unique<TPLLine>();
        line->X1 = dotsToMm(p.position(0));
        line->Y1 = dotsToMm(p.position(1));
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(kind)));
        if (upper == 'O' || upper == 'E' || upper == 'W') {
            const int across = p.length(2);
            const int down = p.length(3);
            if (across > down) {
                line->PenWidth = PenWidthOfTenths(down);
                line->X2 = line->X1 + dotsToMm(across);
                line->Y2 = line->Y1;
            } else {
                line->PenWidth = PenWidthOfTenths(across);
                line->Y2 = line->Y1 + dotsToMm(down);
                line->X2 = line->X1;
            }
        } else {
            line->PenWidth = PenWidthOfTenths(p.length(2));
            line->X2 = dotsToMm(p.position(3));
            line->Y2 = dotsToMm(p.position(4));
        }
        line->Color = upper == 'E' ? TColor(0xFF0000) : upper == 'W' ? TColor(0xFFFFFF) : clBlack;
        m_result.Elements.push_back(std::move(line));
    }

    void addBox(const LineReader& p)
    {
        auto box = std::make_unique<TPLRect>();
        box->X1 = dotsToMm(p.position(0));
        box->Y1 = dotsToMm(p.position(1));
        box->PenWidth = PenWidthOfTenths(p.length(2));
        box->X2 = dotsToMm(p.position(3));
        box->Y2 = dotsToMm(p.position(4));
        m_result.Elements.push_back(std::move(box));
    }

    void definition(int lineNo, const QByteArray& line)
    {
        if (line.size() < 3) {
            fail(lineNo, QStringLiteral("a definition needs its number"));
        }
        // A definition takes the next value line; a name defined again refers to its newest one.
        const QByteArray name = referenceName(line);
        if (!name.isEmpty()) {
            m_currentDefinition.insert(name, m_definitionCount);
        }
        ++m_definitionCount;
        if (!m_options.FromPrinter) {
            addFormDefinition(line);
            return;
        }
        const int number = LineReader(lineNo, {}).toNumber(line.sliced(1, 2));
        if (number < 0 || number > 99) {
            fail(lineNo, QStringLiteral("%1 is not a value from 0 to 99").arg(number));
        }
        std::set<int>& written = line[0] == 'V' ? m_result.VariablesWritten : m_result.CountersWritten;
        if (!written.insert(number).second) {
            return;
        }
        QByteArray kept = line;
        int dataPos = 0;
        try {
            dataPos = DefDataPos(line);
        } catch (const UserError&) {
            fail(lineNo, QStringLiteral("the definition '%1' is too long: its data does not begin within 255 characters")
                             .arg(QuotedBytes(line)));
        }
        if (dataPos > 0) {
            kept = line.first(dataPos - 1) + withoutQuotes(QByteArrayView(line).sliced(dataPos - 1));
        }
        if (line[0] == 'V') {
            m_result.Defs.VariableDefs.Add(kept);
        } else {
            m_result.Defs.CounterDefs.Add(kept);
        }
        addFormDefinition(kept);
    }

    // The form's definitions so far, which its later fields resolve their references against.
    void addFormDefinition(const QByteArray& line)
    {
        (line.startsWith('V') ? m_formDefs.VariableDefs : m_formDefs.CounterDefs).Add(line);
    }

    // The value line of the variable a reference names; empty when the form defines no such
    // variable or the text holds no value for it.
    QByteArray valueOf(QByteArrayView reference) const
    {
        const qsizetype at = m_currentDefinition.value(referenceName(reference), -1);
        return at >= 0 && at < m_values.size() ? m_values.at(at) : QByteArray();
    }

    // The form defines the name as one of the label's own variables or counters, whose empty data is
    // still a value. The scale's variables, which an empty value leaves with nothing to print, are
    // all prompted "ZUK...".
    bool isLabelVariable(QByteArrayView reference) const
    {
        const QByteArray* line = FindDefinition(reference, m_formDefs);
        if (line == nullptr) {
            return false;
        }
        const qsizetype prompt = CommaPosition(*line, line->startsWith('C') ? 4 : 3);
        return prompt > 0 && !line->sliced(prompt).startsWith("\"ZUK");
    }

    // The label's definition of the variable or counter a reference names, as a text file holds it:
    // the form's definition line and, after its data comma, the value line of the variable. Empty
    // when the form defines no such name.
    QByteArray definitionWithValue(QByteArrayView reference) const
    {
        const QByteArray* line = FindDefinition(reference, m_formDefs);
        if (line == nullptr) {
            return {};
        }
        const bool hasData = DefinitionCommaPosition(*line, DefinitionComma::Data) > 0;
        if (hasData) {
            return *line;
        }
        // A variable without data is written with an empty value.
        const QByteArray value = valueOf(reference);
        return value.isEmpty() ? *line : *line + ',' + value;
    }

    // A scale parameter's reference: "D00", the modifier (written after the variable's name, or for
    // KZ after its code), and the length, justification and prompt of the variable's definition;
    // empty for the definition that a field without a reference writes (length 63, no
    // justification, prompt ZUK + nn).
    QByteArray scaleParameterReference(const QByteArray& outside, const QByteArray& modifier) const
    {
        const QByteArray* line = FindDefinition(outside, m_formDefs);
        const qsizetype comma = line == nullptr ? -1 : line->indexOf(',');
        if (comma < 3) {
            return {};
        }
        const QByteArray nn = line->sliced(1, 2);
        if (modifier.isEmpty() && *line == FieldParameters::DefaultScaleVariable(nn)) {
            return {};
        }
        return FieldParameters::ScaleReference(modifier, line->sliced(comma));
    }

    void addImage(const LineReader& p)
    {
        auto image = std::make_unique<TPLImage>();
        image->X1 = dotsToMm(p.position(0));
        image->Y1 = dotsToMm(p.position(1));
        if (m_options.ImageFileName.isEmpty()) {
            return;
        }
        image->FileName = m_options.ImageFileName;
        const QString path = QString::fromLocal8Bit(m_options.ImageFileName);
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            fail(p.lineNo(), QStringLiteral("the picture %1 cannot be read").arg(path));
        }
        const QByteArray header = file.read(12);
        if (header.size() < 12) {
            fail(p.lineNo(), QStringLiteral("the picture %1 has no PCX header").arg(path));
        }
        const auto word = [&](int offset) {
            return static_cast<int>(static_cast<unsigned char>(header[offset]) |
                                    (static_cast<unsigned char>(header[offset + 1]) << 8));
        };
        image->X2 = image->X1 + dotsToMm(word(8) - word(4));
        image->Y2 = image->Y1 + dotsToMm(word(10) - word(6));
        const PictureLoader& loader = m_options.Loader != nullptr ? *m_options.Loader : defaultPictureLoader();
        if (image->LoadPicture(loader)) {
            m_result.Elements.push_back(std::move(image));
        }
    }

    static void applyReverse(TPLDataText& text, const QByteArray& reverse)
    {
        if (reverse == "B" || reverse == "W") {
            text.Bold = 1;
        }
        if (reverse == "R" || reverse == "W") {
            text.Color = clWhite;
            text.BackColor = clBlack;
        }
    }

    void addText(const LineReader& p)
    {
        if (p.count() == 0 || (p.count() == 1 && p.text(0).isEmpty())) {
            return;
        }
        int x = p.position(0);
        int y = p.position(1);
        const std::int32_t rotation = rotationOf(p.text(2));
        const int font = p.number(3, 0, kHighestFont);
        const int hMul = p.byteNumber(4);
        const int vMul = p.byteNumber(5);
        const QByteArray& reverse = p.text(6);
        const QByteArray& data = p.text(7);
        const EplQuotedParts parts = SplitEplQuoted(data);

        std::unique_ptr<TPLDataText> element;
        if (parts.Outside.isEmpty()) {
            auto text = std::make_unique<TPLText>();
            text->Text = parts.QuotedFirst;
            element = std::move(text);
        } else {
            auto field = std::make_unique<TPLAddText>();
            field->Prefix = parts.QuotedFirst;
            field->Suffix = parts.QuotedAfter;
            field->Text = parts.Outside;
            if (!fieldReference(*field, parts.Outside)) {
                return;
            }
            x = std::max(x, 0);
            y = std::max(y, 0);
            element = std::move(field);
        }
        applyReverse(*element, reverse);
        element->Size = static_cast<float>(font - 1);
        element->HMul = static_cast<std::uint8_t>(hMul);
        element->VMul = static_cast<std::uint8_t>(vMul);
        element->Rotation = rotation;
        // Placed once the whole text is read: the cells depend on its "j" line.
        m_result.TextAnchors.push_back({element.get(), x, y});
        m_result.Elements.push_back(std::move(element));
    }

    // False when the field has no value and is left out.
    bool fieldReference(TPLAddText& field, const QByteArray& outside) const
    {
        if (outside.startsWith('T')) {
            field.DataRef.clear();
            field.FieldIndex = fieldIndex(outside.size() > 1 && outside[1] == 'D' ? kPrinterDateField : kPrinterTimeField, 0);
            return true;
        }
        if (m_options.FromPrinter) {
            field.DataRef = ResolveDataRef(outside, m_formDefs);
            field.FieldIndex = fieldIndex(TPLAddText::kVariableField, 0);
            return true;
        }
        const QByteArray value = valueOf(outside);
        if (value.isEmpty() && !isLabelVariable(outside)) {
            return false;
        }
        if (!value.contains('^') || isLabelVariable(outside)) {
            // The data of a printer variable or counter: no scale code to read. What the text line
            // writes after the name is the field's own further text.
            const QByteArray definition = definitionWithValue(outside);
            const QByteArray further = outside.sliced(std::min<qsizetype>(3, outside.size()));
            field.DataRef = definition.isEmpty() || further.isEmpty() ? definition : definition + ',' + further;
            field.FieldIndex = fieldIndex(TPLAddText::kVariableField, 0);
            return true;
        }
        const QByteArray modifier = outside.sliced(std::min<qsizetype>(3, outside.size()));
        field.DataRef = scaleParameterReference(outside, modifier);
        const ScaleValue parts = SplitScaleValue(value);
        field.Prefix += parts.Before;
        field.Suffix += parts.After;
        if (parts.Code.isEmpty()) {
            // The one field that writes no code but its "##" texts: a set element of a label
            // without sets.
            field.FieldIndex = fieldIndex(kFirstSetElementField, 0);
            return true;
        }
        const ParamCode code = ParseParamCode(parts.Code);
        if (code.FieldIndex >> 8 == FieldParameters::kPacketNoKind) {
            field.Prefix = code.InnerText;
        } else if (code.FieldIndex >> 8 == kKzField && !code.InnerText.isEmpty()) {
            field.DataRef = scaleParameterReference(outside, code.InnerText);
        }
        field.Suffix += fixedTextOfCode(parts.Code.sliced(std::min(parts.Code.size(), code.Length)));
        field.FieldIndex = code.FieldIndex;
        return true;
    }

    void addBarCode(const LineReader& p)
    {
        if (p.count() == 0 || (p.count() == 1 && p.text(0).isEmpty())) {
            return;
        }
        auto bar = std::make_unique<TPLBarCode>();
        bar->X1 = dotsToMm(p.position(0));
        bar->Y1 = dotsToMm(p.position(1));
        const QByteArray& rotation = p.text(2);
        bar->Rotation = rotationOf(rotation);
        const float extra = rotation == "1" || rotation == "3" ? 0.05f : 0.0f;
        static const std::array<QByteArray, 10> kSelections = {"E30", "A30", "E80", "3", "UA", "1E", "0", "1", "9", "3C"};
        const QByteArray& selection = p.text(3);
        bar->BarType = 0;
        for (std::size_t i = 0; i < kSelections.size(); ++i) {
            if (selection == kSelections.at(i)) {
                bar->BarType = static_cast<std::uint8_t>(i);
            }
        }
        const QByteArray& narrowText = p.text(4);
        if (narrowText.isEmpty() || narrowText[0] < '0' || narrowText[0] > '9') {
            fail(p.lineNo(), QStringLiteral("'%1' is not a valid integer value").arg(QuotedBytes(narrowText)));
        }
        int narrow = narrowText[0] - '0';
        // Code 128 and CODE93 are written one step wider than their module.
        const std::uint8_t type = bar->BarType;
        if (type == 5 || type == 6 || type == 7 || type == 8) {
            --narrow;
        }
        const bool variableLength = type == 3 || type == 5 || type == 6 || type == 7;
        bar->Sample = variableLength ? QByteArray() : QByteArrayLiteral("8410894000109");
        static constexpr std::array<float, 5> kModules = {0.25f, 0.375f, 0.5f, 0.625f, 0.75f};
        const float module = narrow >= 2 && narrow <= 6 ? kModules.at(static_cast<std::size_t>(narrow - 2)) : 0.125f;
        bar->ModuleWidth = module + extra;
        bar->Code128Module = bar->ModuleWidth / 1.25f;
        bar->TextHeight = static_cast<float>((narrow - 1) * 2);
        bar->Spacing = 0;
        bar->Size = dotsToMm(p.length(6));
        bar->ShowText = p.text(7) == "B" ? 1 : 0;
        const EplQuotedParts parts = SplitEplQuoted(p.text(8));
        // The fixed digits in quotes, then the names of the variables and counters it prints.
        const QByteArray written = parts.QuotedFirst + parts.Outside + parts.QuotedAfter;
        const QByteArrayView names = parts.Outside;
        const auto reference = [&](qsizetype at, const auto& resolve) {
            return at + 3 <= names.size() ? resolve(names.sliced(at, 3)) : QByteArray();
        };
        if (m_options.FromPrinter) {
            const auto resolve = [this](QByteArrayView name) { return ResolveDataRef(name, m_formDefs); };
            bar->DataRef1 = reference(0, resolve);
            bar->DataRef2 = reference(3, resolve);
            bar->DataCode = written;
        } else {
            // From a file the value lines tell scale codes (the scale fills the variable in) from
            // the data of the label's own variables and counters, which stay referred to.
            QByteArray values;
            for (qsizetype at = 0; at + 3 <= names.size(); at += 3) {
                values += valueOf(names.sliced(at, 3));
            }
            if (values.contains('^')) {
                bar->DataCode = parts.QuotedFirst + values + parts.QuotedAfter;
            } else {
                const auto resolve = [this](QByteArrayView name) { return definitionWithValue(name); };
                bar->DataRef1 = reference(0, resolve);
                bar->DataRef2 = reference(3, resolve);
                bar->DataCode = written;
            }
            if (bar->Sample.isEmpty()) {
                static const QByteArray kDigits = "841089400010912345678901234567890123456";
                bar->Sample = kDigits.first(std::min(kDigits.size(), bar->DataCode.size() + 1));
            }
        }
        bar->MarginX = 0;
        bar->MarginY = 0;
        m_result.Elements.push_back(std::move(bar));
    }

    const QList<QByteArray>& m_lines;
    const EplImportOptions& m_options;
    QList<QByteArray> m_values;
    QHash<QByteArray, qsizetype> m_currentDefinition;
    qsizetype m_definitionCount = 0;
    DataDefinitions m_formDefs;
    EplImport m_result;
};

} // namespace

QList<QByteArray> SplitEplText(QByteArrayView text)
{
    // A CR alone ends a line too: a form read back from a printer follows the last line of its
    // variables, which ends in CR.
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            continue;
        }
        lines.append(text.sliced(start, i - start).toByteArray());
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < text.size()) {
        lines.append(text.sliced(start).toByteArray());
    }
    return lines;
}

EplImport ImportEplLines(const QList<QByteArray>& lines, const EplImportOptions& options)
{
    return Importer(lines, options).run();
}

QList<QByteArray> SplitEplParams(QByteArrayView line)
{
    QList<QByteArray> list;
    QByteArray entry;
    bool quoted = false; // the entry began with a double quote
    bool inside = false;
    for (const char c : line) {
        if (c == ',' && !inside) {
            list.append(entry);
            entry.clear();
            quoted = false;
            continue;
        }
        if (c == kQuote) {
            if (entry.isEmpty()) {
                quoted = true;
                inside = true;
            } else if (quoted && !entry.endsWith('/')) {
                inside = !inside;
            }
        }
        entry += c;
    }
    list.append(entry);
    return list;
}

namespace {

// "V05", "C01" or "TD" and "TT" (the printer's date and time) begin the data of a field.
bool beginsWithReference(QByteArrayView text)
{
    if (text.size() < 2) {
        return false;
    }
    if (text[0] == 'V' || text[0] == 'C') {
        return text[1] >= '0' && text[1] <= '9';
    }
    return text[0] == 'T' && (text[1] == 'D' || text[1] == 'T');
}

// The parts as the quotes split them: "/" before a double quote makes the quote a character,
// except that the last character of the parameter always closes a quoted text (a text ending in
// "/" is written with "/" just before its closing quote). False when a quote is left open.
bool splitAtQuotes(QByteArrayView parameter, EplQuotedParts& parts)
{
    bool inside = false;
    for (qsizetype i = 0; i < parameter.size(); ++i) {
        char c = parameter[i];
        const bool escape = c == '/' && i + 1 < parameter.size() && parameter[i + 1] == kQuote;
        if (escape && !(inside && i + 2 == parameter.size())) {
            c = kQuote;
            ++i;
        } else if (c == kQuote) {
            inside = !inside;
            continue;
        }
        if (!inside) {
            parts.Outside += c;
        } else if (parts.Outside.isEmpty()) {
            parts.QuotedFirst += c;
        } else {
            parts.QuotedAfter += c;
        }
    }
    return !inside;
}

QByteArray unescapedQuotes(QByteArrayView text)
{
    return text.toByteArray().replace("/\"", "\"");
}

// A field written as "prefix"V05"suffix" whose prefix ends in "/": its closing quote looks escaped,
// and is the escaped-looking quote followed by the reference. The reference runs to the next quote,
// the suffix from there to the last character.
std::optional<EplQuotedParts> splitFieldWithSlashBeforeReference(QByteArrayView parameter)
{
    if (parameter.size() < 2 || parameter.front() != kQuote || parameter.back() != kQuote) {
        return std::nullopt;
    }
    for (qsizetype at = parameter.indexOf("/\""); at >= 0; at = parameter.indexOf("/\"", at + 1)) {
        const qsizetype close = at + 1;
        const QByteArrayView rest = parameter.sliced(close + 1);
        const qsizetype open = rest.indexOf(kQuote);
        if (!beginsWithReference(rest) || open < 0 || open == rest.size() - 1) {
            continue;
        }
        return EplQuotedParts{rest.first(open).toByteArray(), unescapedQuotes(parameter.sliced(1, close - 1)),
                              unescapedQuotes(rest.sliced(open + 1).chopped(1))};
    }
    return std::nullopt;
}

} // namespace

EplQuotedParts SplitEplQuoted(QByteArrayView parameter)
{
    EplQuotedParts parts;
    const bool closed = splitAtQuotes(parameter, parts);
    if (closed && (parts.Outside.isEmpty() || beginsWithReference(parts.Outside))) {
        return parts;
    }
    return splitFieldWithSlashBeforeReference(parameter).value_or(parts);
}

EplPointMm EplTextPosToMm(int x, int y, std::int32_t rotation, HersheyDots picture)
{
    const auto mm = [](qint64 dots) { return static_cast<float>(static_cast<double>(dots) / 8.0); };
    switch (rotation) {
    case 90:
        return {mm(x), mm(y - picture.Height)};
    case 180:
        return {mm(x - picture.Width), mm(y - picture.Height)};
    case 270:
        return {mm(x - picture.Width), mm(y)};
    default:
        return {mm(x), mm(y)};
    }
}

void PlaceEplText(const EplTextAnchor& anchor, std::uint8_t normalPrint)
{
    TPLDataText& element = *anchor.Element;
    // What the label control draws for the element, and so where it puts the far corner.
    const QByteArray shown = ShownPrinterText(element);
    const HersheyCell cell = PrinterFontCell(element, normalPrint);
    const EplPointMm at = EplTextPosToMm(anchor.X, anchor.Y, element.Rotation, HersheyImageSize(shown.size(), cell));
    element.X1 = at.X;
    element.Y1 = at.Y;
    PlacePrinterText(element, shown.size(), cell);
}

ParamCode ParseParamCode(QByteArrayView code)
{
    ParamCode out;
    // The KZ code is a "^" alone: at the end of the line, or before the "^y" of a "##" suffix.
    if (code == "^" || code.startsWith("^^")) {
        out.FieldIndex = fieldIndex(kKzField, 0);
        out.Length = 1;
        return out;
    }
    // Or followed by the field's modifier ("^+1"), where every other code has a letter.
    if (code.size() >= 2 && code[0] == '^' && !std::isalpha(static_cast<unsigned char>(code[1]))) {
        out.FieldIndex = fieldIndex(kKzField, 0);
        out.InnerText = code.sliced(1).toByteArray();
        out.Length = code.size();
        return out;
    }
    if (code.size() < 2 || code[0] != '^') {
        out.Length = code.size();
        return out;
    }
    const char letter = code[1];
    const char c = code.size() > 2 ? code[2] : '\0';
    const int v = hexValue(c);
    out.Length = std::min<qsizetype>(3, code.size());
    switch (letter) {
    case 'p':
        out.FieldIndex = fieldIndex(0, v);
        break;
    case 'W':
        out.FieldIndex = fieldIndex(1, v);
        break;
    case 'D':
        out.FieldIndex = v < 5 ? fieldIndex(2, v) : fieldIndex(5, v - 5);
        break;
    case 'd':
        out.FieldIndex = v < 5 ? fieldIndex(2, v + 5) : fieldIndex(5, v);
        break;
    case 'T':
        out.FieldIndex = fieldIndex(3, v);
        break;
    case 's':
        out.FieldIndex = fieldIndex(4, v);
        break;
    case 'U':
        out.FieldIndex = fieldIndex(v <= 4 ? v + 6 : v <= 7 ? v + 15 : v + 12, 0);
        break;
    case 'u':
        if (code.size() >= 6 && code[3] == '^' && code[4] == 'U') {
            out.FieldIndex = fieldIndex(hexValue(code[5]) + 15, v - 1);
            out.Length = 6;
        }
        break;
    case 'w':
        out.FieldIndex = fieldIndex(23, v);
        break;
    case 't':
        out.FieldIndex = fieldIndex(24, v);
        break;
    case 'A':
        if (c >= 'E' && c <= 'M') {
            out.FieldIndex = fieldIndex(c - 17, 0);
        } else if (c >= 'A' && c <= 'C') {
            out.FieldIndex = fieldIndex(v + 39, 0);
        } else {
            out.FieldIndex = fieldIndex(v + 12, 0);
        }
        break;
    case 'C':
        out.FieldIndex = fieldIndex(v + 25, 0);
        break;
    case 'H':
        if (code.size() >= 6 && code.sliced(2, 3) == "0^I") {
            out.FieldIndex = fieldIndex(hexValue(code[5]) + kFirstSetElementField, 0);
            out.Length = 6;
        }
        break;
    case 'X': {
        // "^X1" + the field's prefix + "^G" + the format in hexadecimal, or "^00" for format 0: the
        // prefix may hold any "^", so the format is read from the end.
        const PacketFormat format = packetFormat(code);
        const qsizetype textStart = std::min<qsizetype>(3, code.size());
        out.InnerText = code.sliced(textStart, std::max(textStart, format.At) - textStart).toByteArray();
        out.FieldIndex = fieldIndex(FieldParameters::kPacketNoKind, format.Format);
        out.Length = code.size();
        break;
    }
    default:
        break;
    }
    return out;
}

void ApplyEplImport(EplImport& import, LabelDocument& document)
{
    TPLMeasure& measure = document.Settings.Measure;
    if (import.Height) {
        measure.SetHeight(*import.Height);
        measure.SetPaperHeight(*import.Height);
    }
    if (import.Width) {
        measure.SetWidth(*import.Width);
        measure.SetPaperWidth(*import.Width);
    }
    PackedPrintSettings settings = measure.PrintSettings();
    if (import.CodeTable) {
        settings.CodeTable = *import.CodeTable;
    }
    if (import.Density) {
        settings.Density = *import.Density;
    }
    if (import.PrintDirection) {
        settings.PrintDirection = *import.PrintDirection;
    }
    if (import.CondensedPrint) {
        settings.CondensedPrint = *import.CondensedPrint;
    }
    settings.SetElementCount = import.SetElementCount;
    if (import.SetChangeParam) {
        settings.SetChangeParam = *import.SetChangeParam;
    }
    measure.SetPrintSettings(settings);
    for (auto& element : import.Elements) {
        document.Elements.Add(std::move(element));
    }
    import.Elements.clear();
    const auto addAll = [](const DefinitionList& from, DefinitionList& to) {
        for (const QByteArray& line : from.Lines()) {
            to.Add(line);
        }
    };
    addAll(import.Defs.VariableDefs, document.Defs.VariableDefs);
    addAll(import.Defs.CounterDefs, document.Defs.CounterDefs);
    document.VariablesWritten = import.VariablesWritten;
    document.CountersWritten = import.CountersWritten;
    if (import.FromPrinter) {
        RefreshDataRefs(document.Elements, document.Defs);
    }
    // The label's own cells and the fields' samples as they now stand: drawing the label moves
    // no text away from the corner its line named.
    const std::uint8_t normalPrint = measure.DerivedPrintVariables().NormalPrint;
    for (const EplTextAnchor& anchor : import.TextAnchors) {
        PlaceEplText(anchor, normalPrint);
    }
    import.TextAnchors.clear();
}

} // namespace lc
