/*
 * Splits stored definition lines into a part for the form file and a part for the execute file,
 * and records in per-letter bitsets which variable and counter numbers this save's form file
 * already defines. WriteDefinitionLines sets the bits for every line of a label's lists.
 * MarkDefinitionWritten tests and sets the same bit for a line an element brings. Because both
 * share one DefinitionsWritten, a definition already written through either path is reported as
 * written.
 */
#include "labeldesigner/model/generator/DefinitionLines.h"

#include "labeldesigner/model/data/DataRefs.h"
#include "shared/core/UserError.h"
#include "shared/text/QuotedBytes.h"

#include <QString>

namespace lc {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

void writeList(const DefinitionList& list, std::bitset<256>& numbers, CommandFiles& files)
{
    // Each line's form part goes to the form file and its data to the execute file, so the two
    // files keep one entry per definition in the same order; the bit is set unconditionally,
    // without a duplicate check.
    for (const QByteArray& line : list.Lines()) {
        const DefinitionLineParts parts = SplitDefinitionLine(line);
        files.FormLine(parts.FormPart);
        numbers.set(static_cast<std::size_t>(parts.Number));
        files.ExecuteLine(parts.ExecutePart);
    }
}

} // namespace

DefinitionLineParts SplitDefinitionLine(QByteArrayView line)
{
    // Only positions 1 and 2 are checked, so the number is always 0..99 and fits the 256-bit sets.
    if (line.size() < 3 || !isDigit(line[1]) || !isDigit(line[2])) {
        throw UserError(QStringLiteral("The definition \"%1\" does not start with a letter and two digits.")
                            .arg(QuotedBytes(line)));
    }
    const int dataAt = DefDataPos(line);
    DefinitionLineParts parts;
    // A definition without data (as a printer may report it) is the whole line, and its value
    // line is empty: each definition of the form keeps exactly one value line.
    parts.FormPart = dataAt > 0 ? line.first(dataAt - 1).toByteArray() : line.toByteArray();
    parts.Letter = line[0];
    // "C07..." gives 0 * 10 + 7 = 7.
    parts.Number = (line[1] - '0') * 10 + (line[2] - '0');
    parts.ExecutePart = dataAt > 0 ? line.sliced(dataAt).toByteArray() : QByteArray();
    return parts;
}

bool MarkDefinitionWritten(const DefinitionLineParts& parts, DefinitionsWritten& written)
{
    // Any letter other than 'V' counts as a counter.
    std::bitset<256>& numbers = parts.Letter == 'V' ? written.VariablesWritten : written.CountersWritten;
    const auto number = static_cast<std::size_t>(parts.Number);
    if (numbers.test(number)) {
        return false;
    }
    numbers.set(number);
    return true;
}

void WriteDefinitionLines(const DataDefinitions& defs, CommandFiles& files, DefinitionsWritten& written)
{
    writeList(defs.VariableDefs, written.VariablesWritten, files);
    writeList(defs.CounterDefs, written.CountersWritten, files);
}

} // namespace lc
