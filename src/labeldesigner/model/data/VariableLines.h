#pragma once

#include "labeldesigner/model/data/DefinitionList.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace lc {

// The definition lines as the variables and counters window edits them, field by field.
//
// A variable line reads  V05,8,R0,"Prompt",value[,further text]
// a counter line reads   C01,6,L,+1,"Prompt",value[,further text]

enum class DefinitionKind { Variable, Counter };

DefinitionList& DefinitionsOfKind(DataDefinitions& defs, DefinitionKind kind);

// The text from the line's second character up to its first comma ("05" of V05,...).
QByteArray DefinitionNumberText(QByteArrayView line);

// The list item of a line: "Variable " or "Counter " and its number text.
QByteArray DefinitionListItem(QByteArrayView line, DefinitionKind kind);

inline constexpr int kDefinitionNumbers = 100;

// The smallest number of 0..99 that no line of the list uses; none when all hundred are in use.
std::optional<int> FreeDefinitionNumber(const DefinitionList& list);

// The line "Нов" adds: V02,1,N,"Variable 2",  or  C02,1,N,+1,"COUNTER 2", .
QByteArray NewDefinitionLine(DefinitionKind kind, int number);

// Index of the alignment box for each justification letter of "NLCR"; 4 selects nothing.
inline constexpr int kNoJustification = 4;

struct DefinitionFields {
    QByteArray Name;
    std::optional<int> Length; // none when the line's length is not a number
    int Justification = kNoJustification;
    char Fill = ' ';
    std::optional<int> Step; // counters only; none when not a number
    QByteArray Value; // without double quotes

    bool operator==(const DefinitionFields&) const = default;
};

// The fields the window shows for a line.
DefinitionFields ReadDefinitionFields(QByteArrayView line, DefinitionKind kind);

// True when every number of the line could be read, so the line may be rebuilt from its fields.
bool FieldsAreComplete(const DefinitionFields& fields, DefinitionKind kind);

// The line after an edit: every field the user changed is written anew, every other one keeps its
// text, and the prompt and everything after the value stay as they were. A line without a prompt
// gets "Variable " or "Counter " and its list position. Fields that could not be read and were not
// set (Length or Step empty) keep their old text.
QByteArray RebuildDefinitionLine(QByteArrayView oldLine, DefinitionKind kind, const DefinitionFields& edited,
                                 int position);

} // namespace lc
