#pragma once

#include "labeldesigner/model/data/DefinitionList.h"
#include "labeldesigner/model/generator/CommandFiles.h"

#include <QByteArray>

namespace lc {

// A definition line as the command files take it: the definition (name, length, justification,
// a counter's step, the prompt) for the form file, and the default data after it for the execute
// file.
struct DefinitionLineParts {
    QByteArray FormPart;
    char Letter = 0; // 'V' for a variable; a counter's line starts with 'C'
    int Number = 0;
    QByteArray ExecutePart;
};

// Splits at the data comma (DefDataPos); a line without data is all definition, with empty data.
// The number is the two digits after the letter; a line without them is refused.
DefinitionLineParts SplitDefinitionLine(QByteArrayView line);

// Marks the variable ('V') or counter (any other letter) of the line as defined in this save's form
// file. True when it was not yet: the caller writes its definition now, and no later element of
// the save writes it again.
bool MarkDefinitionWritten(const DefinitionLineParts& parts, DefinitionsWritten& written);

// Writes the variable definitions, then the counter definitions, each in its sorted order, and
// marks their numbers as written.
void WriteDefinitionLines(const DataDefinitions& defs, CommandFiles& files, DefinitionsWritten& written);

} // namespace lc
