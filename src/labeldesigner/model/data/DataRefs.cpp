/*
 * Reads the comma-separated definition lines of variables (starting V) and counters (starting C).
 * It finds where the data and prompt fields begin, resolves V, C and T references to their
 * definition lines, parses a definition's length, justification and fill, and pads or cuts field
 * text to that width. A counter line carries one more leading field, so each comma number is one
 * higher on lines starting with C.
 */
#include "labeldesigner/model/data/DataRefs.h"

#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"

#include <QString>

#include <algorithm>

namespace lc {

namespace {

bool isCounterLine(QByteArrayView line)
{
    return line.startsWith('C');
}

int commaNumber(QByteArrayView line, DefinitionComma comma)
{
    // Data begins after comma 4 and the prompt after comma 5, or after 5 and 6 on a counter line.
    return (comma == DefinitionComma::Data ? 4 : 5) + (isCounterLine(line) ? 1 : 0);
}

int bytePosition(QByteArrayView line, DefinitionComma comma)
{
    const int n = commaNumber(line, comma);
    const qsizetype pos = CommaPosition(line, n);
    // A missing comma gives 0, which callers read as no such field.
    if (pos > 255) {
        throw RangeError(QStringLiteral("The definition \"%1\" is too long: its comma %2 stands at character %3, "
                                        "past the limit of 255.")
                             .arg(cp1251::decode(line))
                             .arg(n)
                             .arg(pos));
    }
    return static_cast<int>(pos);
}

// The reference as it is looked up: "V5" is "V05".
QByteArray normalisedRef(QByteArrayView reference)
{
    QByteArray ref = reference.toByteArray();
    if (ref.size() == 2) {
        ref.insert(1, '0');
    }
    return ref;
}

const QByteArray* lastLineNamed(const DefinitionList& list, QByteArrayView name)
{
    // Searched from the end, so when two lines share a name the later one wins; only the first
    // three bytes are compared.
    for (qsizetype i = list.Count() - 1; i >= 0; --i) {
        if (QByteArrayView(list.at(i)).first(std::min<qsizetype>(3, list.at(i).size())) == name) {
            return &list.at(i);
        }
    }
    return nullptr;
}

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

qsizetype CommaPosition(QByteArrayView line, int n)
{
    int seen = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // Returns the index just after the nth comma, which is that comma's 1-based position: in
        // "a,b,c" comma 2 gives 4, the index of c. Fewer commas give 0.
        if (line[i] == ',' && ++seen == n) {
            return i + 1;
        }
    }
    return 0;
}

qsizetype DefinitionCommaPosition(QByteArrayView line, DefinitionComma comma)
{
    return CommaPosition(line, commaNumber(line, comma));
}

int DefDataPos(QByteArrayView line)
{
    return bytePosition(line, DefinitionComma::Data);
}

int DefPromptPos(QByteArrayView line)
{
    return bytePosition(line, DefinitionComma::Prompt);
}

QByteArray DefinitionSample(QByteArrayView definition)
{
    const int dataAt = DefDataPos(definition);
    if (dataAt == 0) {
        return {};
    }
    const int promptAt = DefPromptPos(definition);
    // Example: for V01,x,y,z,"Abc",Prompt the data starts at 10 and the prompt at 16, so bytes 10
    // to 14 are taken and the quotes dropped, giving Abc. Without a prompt comma the rest of the
    // line is taken.
    QByteArray sample = promptAt > 0 ? definition.sliced(dataAt, promptAt - 1 - dataAt).toByteArray()
                                     : definition.sliced(dataAt).toByteArray();
    sample.replace('"', QByteArray());
    return sample;
}

bool IsResolvableRef(QByteArrayView reference)
{
    return reference.startsWith('V') || reference.startsWith('C') || reference.startsWith('T');
}

const QByteArray* FindDefinition(QByteArrayView reference, const DataDefinitions& defs)
{
    const QByteArray ref = normalisedRef(reference);
    const QByteArrayView name = QByteArrayView(ref).first(std::min<qsizetype>(3, ref.size()));
    // T references and any others have no definition line and give null.
    if (ref.startsWith('V')) {
        return lastLineNamed(defs.VariableDefs, name);
    }
    if (ref.startsWith('C')) {
        return lastLineNamed(defs.CounterDefs, name);
    }
    return nullptr;
}

QByteArray ResolveDataRef(QByteArrayView reference, const DataDefinitions& defs)
{
    if (reference.isEmpty()) {
        return {};
    }
    const QByteArray ref = normalisedRef(reference);
    switch (ref.front()) {
    case 'V': {
        const QByteArray* line = FindDefinition(ref, defs);
        if (line == nullptr) {
            return {};
        }
        // A V reference with its own text after comma 5 has that text, the comma included,
        // appended to the definition line.
        const int furtherAt = DefPromptPos(ref);
        return furtherAt == 0 ? *line : *line + ref.sliced(furtherAt - 1);
    }
    case 'C': {
        const QByteArray* line = FindDefinition(ref, defs);
        return line == nullptr ? QByteArray() : *line;
    }
    case 'T':
        // A T reference resolves to itself, after the zero is inserted, so "T5" gives "T05".
        return ref;
    default:
        return {};
    }
}

DataDef ParseDataDef(QByteArrayView line)
{
    DataDef def;
    const int furtherAt = DefPromptPos(line);
    if (furtherAt > 0) {
        def.FurtherText = line.sliced(furtherAt).toByteArray();
    }

    QByteArrayView rest = line;
    rest = rest.sliced(rest.indexOf(',') + 1);
    qsizetype comma = rest.indexOf(',');
    // The length is read only when a comma follows it, so "V01,12" leaves every field at its
    // default.
    if (comma < 0) {
        return def;
    }
    const QByteArray lengthText = rest.first(comma).toByteArray().trimmed();
    bool ok = false;
    const long long length = lengthText.toLongLong(&ok);
    if (!ok) {
        throw UserError(QStringLiteral("\"%1\" is not a valid length in the definition \"%2\".")
                            .arg(cp1251::decode(lengthText), cp1251::decode(line)));
    }
    if (length < 0 || length > 255) {
        throw RangeError(QStringLiteral("The length %1 in the definition \"%2\" is outside 0..255.")
                             .arg(length)
                             .arg(cp1251::decode(line)));
    }
    def.Length = static_cast<std::uint8_t>(length);

    rest = rest.sliced(comma + 1);
    comma = rest.indexOf(',');
    if (comma < 0) {
        return def;
    }
    if (comma >= 1) {
        // The field's first byte is looked up in "NLCR" and its index stored; another byte, or an
        // empty field, gives djUnknown. A second byte, if there is one, is the fill, so ",12,R0,"
        // gives length 12, the index of R and fill '0'.
        const qsizetype index = QByteArrayView("NLCR").indexOf(rest.front());
        def.Justification = index < 0 ? std::uint8_t(djUnknown) : static_cast<std::uint8_t>(index);
    } else {
        def.Justification = djUnknown;
    }
    if (comma >= 2) {
        def.Fill = rest[1];
    }
    return def;
}

QByteArray PadText(PadMode mode, QByteArrayView text, std::uint8_t width, char fill)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every byte up to space, control characters included, is trimmed from both ends before
    // cutting.
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    // Longer text keeps its start and loses its end; width 0 gives an empty result.
    const QByteArray cut = text.sliced(begin, std::min<qsizetype>(end - begin, width)).toByteArray();
    const qsizetype missing = width - cut.size();
    switch (mode) {
    case pmFillBefore:
        return QByteArray(missing, fill) + cut;
    case pmFillAfter:
        return cut + QByteArray(missing, fill);
    case pmFillBoth:
        // The odd byte goes after: "ab" centred in 5 with * gives *ab**.
        return QByteArray(missing / 2, fill) + cut + QByteArray(missing - missing / 2, fill);
    }
    return cut;
}

QByteArray ZeroPadInt(std::int64_t number, int width)
{
    const QByteArray digits = QByteArray::number(number);
    // At most ten zeros are added: 42 at width 5 gives 00042, but 7 at width 15 gives only eleven
    // bytes.
    const qsizetype zeros = std::clamp<qsizetype>(width - digits.size(), 0, 10);
    return QByteArray(zeros, '0') + digits;
}

QByteArray FieldDisplayValue(QByteArrayView text, QByteArrayView definition)
{
    const DataDef def = ParseDataDef(definition);
    // Only the three padding justifications change the text; any other value returns it untrimmed
    // and uncut.
    switch (def.Justification) {
    case djLeft:
        return PadText(pmFillAfter, text, def.Length, def.Fill);
    case djCentre:
        return PadText(pmFillBoth, text, def.Length, def.Fill);
    case djRight:
        return PadText(pmFillBefore, text, def.Length, def.Fill);
    default:
        return text.toByteArray();
    }
}

} // namespace lc
