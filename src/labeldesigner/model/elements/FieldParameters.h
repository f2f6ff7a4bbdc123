#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace lc {

// The scale parameters a field can show (kinds 0..63) with the formats offered for each; a field's
// FieldIndex is kind x 256 + the position of its format in that list. Kind 64 is a printer variable
// or counter.
namespace FieldParameters {

constexpr int kParameterCount = 64;
constexpr int kVariableKind = 64;
constexpr int kPacketNoKind = 11;
constexpr int kDefaultLength = 32;

QStringList Names();
QStringList Formats(int kind);
// The single format of a printer variable or counter.
QString NamedFormat(QStringView name);

// The sample a format shows on the label: the text before its ";" less the blank before it, or the
// whole text when ";" is missing or stands first or second.
QString SampleOf(QStringView format);

// The definition of a scale parameter field: "D00" + modifier + "," + length + "," + justification
// letter (and the fill character when it is not a blank) + "," + "ZUK00" in double quotes. Empty when
// no justification is chosen (alignIndex 0 or less) and the modifier is empty.
QByteArray ScaleDataRef(QByteArrayView modifier, int length, int alignIndex, char fill);

// A scale parameter field's reference from its modifier and the parameters of its variable's
// definition, from their first comma on (",length,justification,prompt"): "D00" + modifier + those.
QByteArray ScaleReference(QByteArrayView modifier, QByteArrayView definitionParameters);

// The variable V + nn that a scale parameter field without a reference prints: length 63, no
// justification, prompt ZUK + nn.
QByteArray DefaultScaleVariable(QByteArrayView nn);

} // namespace FieldParameters
} // namespace lc
