/*
 * Parses and rewrites the comma-separated definition lines of printer variables and counters.
 * cutLine splits a line into the raw texts of its fields without altering them.
 * ReadDefinitionFields turns those texts into the typed values the window shows.
 * RebuildDefinitionLine compares the edited values with the values read from the old line, so only
 * changed fields get new text and every other field keeps its original spelling.
 * FreeDefinitionNumber and NewDefinitionLine together pick the number for a new definition and
 * build its line.
 */
#include "labeldesigner/model/data/VariableLines.h"

#include "labeldesigner/model/data/DataRefs.h"

#include <array>

namespace lc {

namespace {

// A letter's position here is its justification index: N is 0, L 1, C 2 and R 3. A letter that is
// not found maps to kNoJustification (4), which lies just past the last index.
constexpr QByteArrayView kJustificationLetters = "NLCR";

// Takes the text up to the next comma and removes it, with the comma, from `rest`.
QByteArrayView takeField(QByteArrayView& rest)
{
    const qsizetype comma = rest.indexOf(',');
    // With no comma left, the whole rest is the field and rest becomes empty, so further calls on
    // a short line yield empty views instead of failing.
    if (comma < 0) {
        const QByteArrayView field = rest;
        rest = {};
        return field;
    }
    const QByteArrayView field = rest.first(comma);
    rest = rest.sliced(comma + 1);
    return field;
}

// Empty or unparsable text gives none rather than 0, so a missing number can be told apart from a
// written zero.
std::optional<int> numberOf(QByteArrayView text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QByteArray withoutQuotes(QByteArrayView text)
{
    // Every double quote is removed, not only the enclosing pair: "12" becomes 12.
    QByteArray result = text.toByteArray();
    result.replace('"', QByteArrayView());
    return result;
}

// The line cut into the texts of its fields, as they stand.
struct LineTexts {
    QByteArrayView Name;
    QByteArrayView Length;
    QByteArrayView Justification;
    QByteArrayView Step;
    QByteArrayView Prompt;
    QByteArrayView Value;
    // Tail begins with its comma, so appending it restores the separator.
    QByteArrayView Tail; // from the comma after the value on
    // False when the line ends after the justification (or after the step); Prompt, Value and Tail
    // then stay empty.
    bool HasPrompt = false;
};

// Example: V05,8,R0,"P",7,x gives Name V05, Length 8, Justification R0, Prompt "P" with its
// quotes, Value 7 and Tail ,x. The prompt ends at its first comma, even a comma inside its quotes.
LineTexts cutLine(QByteArrayView line, DefinitionKind kind)
{
    LineTexts texts;
    QByteArrayView rest = line;
    texts.Name = takeField(rest);
    texts.Length = takeField(rest);
    texts.Justification = takeField(rest);
    if (kind == DefinitionKind::Counter) {
        texts.Step = takeField(rest);
    }
    // A line such as V05,8,R0, leaves rest empty after the justification, so a lone trailing comma
    // also counts as no prompt.
    if (rest.isEmpty()) {
        return texts;
    }
    texts.HasPrompt = true;
    texts.Prompt = takeField(rest);
    // The value is cut by hand rather than with takeField, so that Tail keeps its leading comma.
    const qsizetype comma = rest.indexOf(',');
    texts.Value = comma < 0 ? rest : rest.first(comma);
    texts.Tail = comma < 0 ? QByteArrayView() : rest.sliced(comma);
    return texts;
}

QByteArray signedStep(int step)
{
    // Only positive steps get an explicit plus: 5 gives +5, while 0 and -2 stay as they are.
    return step > 0 ? "+" + QByteArray::number(step) : QByteArray::number(step);
}

} // namespace

DefinitionList& DefinitionsOfKind(DataDefinitions& defs, DefinitionKind kind)
{
    return kind == DefinitionKind::Variable ? defs.VariableDefs : defs.CounterDefs;
}

QByteArray DefinitionNumberText(QByteArrayView line)
{
    // The first character (V or C) is skipped, so C01,6,L,... gives 01; a one-character line gives
    // empty text.
    if (line.isEmpty()) {
        return {};
    }
    QByteArrayView rest = line.sliced(1);
    return takeField(rest).toByteArray();
}

QByteArray DefinitionListItem(QByteArrayView line, DefinitionKind kind)
{
    return (kind == DefinitionKind::Variable ? "Variable " : "Counter ") + DefinitionNumberText(line);
}

std::optional<int> FreeDefinitionNumber(const DefinitionList& list)
{
    // Numbers whose text does not parse or lies outside 0..99 mark nothing. Both 5 and 05 mark
    // slot 5. With V00, V01 and V03 present, the result is 2.
    std::array<bool, kDefinitionNumbers> used{};
    for (const QByteArray& line : list.Lines()) {
        const std::optional<int> number = numberOf(DefinitionNumberText(line));
        if (number && *number >= 0 && *number < kDefinitionNumbers) {
            used[static_cast<std::size_t>(*number)] = true;
        }
    }
    for (int number = 0; number < kDefinitionNumbers; ++number) {
        if (!used[static_cast<std::size_t>(number)]) {
            return number;
        }
    }
    return std::nullopt;
}

QByteArray NewDefinitionLine(DefinitionKind kind, int number)
{
    const QByteArray digits = QByteArray::number(number);
    if (kind == DefinitionKind::Variable) {
        // The number is padded in the name but written plain in the prompt: 7 gives V07 and
        // "Variable 7". The value is a single space.
        return "V" + ZeroPadInt(number, 2) + ",1,N,\"Variable " + digits + "\", ";
    }
    return "C" + ZeroPadInt(number, 2) + ",1,N,+1,\"COUNTER " + digits + "\", ";
}

DefinitionFields ReadDefinitionFields(QByteArrayView line, DefinitionKind kind)
{
    const LineTexts texts = cutLine(line, kind);
    DefinitionFields fields;
    fields.Name = texts.Name.toByteArray();
    fields.Length = numberOf(texts.Length);
    // An empty justification text leaves kNoJustification. The second character is the fill: R0
    // gives index 3 and fill 0, while a one-letter text gives a space.
    if (!texts.Justification.isEmpty()) {
        const qsizetype index = kJustificationLetters.indexOf(texts.Justification.front());
        fields.Justification = index < 0 ? kNoJustification : static_cast<int>(index);
    }
    fields.Fill = texts.Justification.size() >= 2 ? texts.Justification.at(1) : ' ';
    if (kind == DefinitionKind::Counter) {
        fields.Step = numberOf(texts.Step);
    }
    fields.Value = withoutQuotes(texts.Value);
    return fields;
}

bool FieldsAreComplete(const DefinitionFields& fields, DefinitionKind kind)
{
    // A variable needs only a readable length; a counter also needs a readable step.
    return fields.Length.has_value() && (kind == DefinitionKind::Variable || fields.Step.has_value());
}

QByteArray RebuildDefinitionLine(QByteArrayView oldLine, DefinitionKind kind, const DefinitionFields& edited,
                                 int position)
{
    const LineTexts texts = cutLine(oldLine, kind);
    const DefinitionFields old = ReadDefinitionFields(oldLine, kind);
    // When nothing was changed, the old line is returned byte for byte, including any spacing the
    // fields do not capture.
    if (edited == old) {
        return oldLine.toByteArray();
    }

    // The name is always kept from the old text and never taken from edited.
    QByteArray line = texts.Name.toByteArray() + ",";
    // A length that is none, or equal to the old one, keeps the old text, so unparsable length
    // text survives an edit.
    line += edited.Length && edited.Length != old.Length ? QByteArray::number(*edited.Length)
                                                         : texts.Length.toByteArray();
    line += ",";
    // Letter and fill are written together when either one changes. An index outside 0..3,
    // including kNoJustification, writes N. Example: index 2 with a space fill gives "C ".
    if (edited.Justification != old.Justification || edited.Fill != old.Fill) {
        const int index = edited.Justification >= 0 && edited.Justification < kNoJustification
                              ? edited.Justification
                              : 0;
        line += kJustificationLetters.at(index);
        line += edited.Fill;
    } else {
        line += texts.Justification.toByteArray();
    }
    if (kind == DefinitionKind::Counter) {
        line += ",";
        // An edited step of 3 is written as +3.
        line += edited.Step && edited.Step != old.Step ? signedStep(*edited.Step) : texts.Step.toByteArray();
    }
    line += ",";
    // An existing prompt is copied with its quotes. A missing one is generated from the list
    // position: position 4 gives "Variable 4".
    if (texts.HasPrompt) {
        line += texts.Prompt.toByteArray();
    } else {
        line += (kind == DefinitionKind::Variable ? "\"Variable " : "\"Counter ") + QByteArray::number(position) + "\"";
    }
    line += ",";
    // An edited value loses its quotes before it is written.
    line += edited.Value != old.Value ? withoutQuotes(edited.Value) : texts.Value.toByteArray();
    line += texts.Tail.toByteArray();
    return line;
}

} // namespace lc
