#pragma once

#include "labeldesigner/model/data/DefinitionList.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace lc {

// Definition lines and data references of printer variables and counters.
//
// A variable line reads  V05,8,R0,"Prompt",sample[,further text]
// a counter line reads   C01,6,L,+1,"Prompt",sample[,further text]
// Positions are 1-based character positions as the lines show them; 0 means "no such comma".

// Position of the n-th comma (1-based), 0 when the line has fewer. No limit on the position.
qsizetype CommaPosition(QByteArrayView line, int n);

// The commas of a definition line that stand around its data.
enum class DefinitionComma : std::uint8_t {
    Data,   // before the data: the 4th of a variable line, the 5th of a counter line ("C...")
    Prompt, // after the data: the 5th, or the 6th of a counter line
};

// Position of that comma of a definition line or reference, 0 when it has none. No limit on the
// position, for the readers that must not fail over a long prompt.
qsizetype DefinitionCommaPosition(QByteArrayView line, DefinitionComma comma);

// Position of the comma before the data (DefinitionComma::Data). Throws RangeError when it lies
// past 255: the position is a byte, and a wrapped position would cut the line in the wrong place.
int DefDataPos(QByteArrayView line);

// Position of the comma after the data (DefinitionComma::Prompt), with the same limit.
int DefPromptPos(QByteArrayView line);

// The data part of a resolved definition: the text between its data comma and the comma after,
// without double quotes.
QByteArray DefinitionSample(QByteArrayView definition);

// The current definition a reference stands for: a V reference becomes the last variable line of
// that name plus the reference's own further text, a C reference the counter line alone, a T
// reference itself; an empty or unknown reference gives an empty result. "V5" means "V05".
QByteArray ResolveDataRef(QByteArrayView reference, const DataDefinitions& defs);

// The last definition line named as the V or C reference is ("V5" means "V05"); null when none is
// held or the reference is of another kind.
const QByteArray* FindDefinition(QByteArrayView reference, const DataDefinitions& defs);

// True for the references that ResolveDataRef looks up or keeps: V, C and T. A scale parameter
// reference ("D00...") is none of these and must be left alone.
bool IsResolvableRef(QByteArrayView reference);

// Justification letters of a definition line, in the order of "NLCR".
enum DataJustification : std::uint8_t { djNone = 0, djLeft = 1, djCentre = 2, djRight = 3, djUnknown = 4 };

struct DataDef {
    std::uint8_t Length = 31;
    std::uint8_t Justification = djNone;
    QByteArray FurtherText;
    char Fill = ' ';

    bool operator==(const DataDef&) const = default;
};

// Reads the length, justification, fill character and further text of a definition line. A length
// that is not a number throws UserError; one over 255 throws RangeError.
DataDef ParseDataDef(QByteArrayView line);

enum PadMode : std::uint8_t { pmFillBefore = 0, pmFillAfter = 1, pmFillBoth = 2 };

// Trims blanks, cuts to width and fills up to width: before, after, or (width - length) div 2
// before and the rest after.
QByteArray PadText(PadMode mode, QByteArrayView text, std::uint8_t width, char fill);

// The number in decimal, preceded by as many "0" as make up the width (at most 10).
QByteArray ZeroPadInt(std::int64_t number, int width);

// A field's sample value as its definition asks to show it: L pads after, C on both sides, R
// before, to the definition's length with its fill character; N (or no definition) leaves it.
QByteArray FieldDisplayValue(QByteArrayView text, QByteArrayView definition);

} // namespace lc
