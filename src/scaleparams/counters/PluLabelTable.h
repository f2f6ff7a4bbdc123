#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace lc {

// The table that assigns a label number to each PLU: lines "P.L" as the list shows them. A line
// stands for the PLU written before its first '.', wherever it stands in the list.

inline constexpr int kLastLabelNumber = 255;

// The PLU of a line: the number before its first '.' (the whole text when it has none); none when
// that is not a PLU number 1..9000.
std::optional<int> LinePlu(const QString& line);
// The text after the first '.'; empty when the line has none.
QString LineLabelText(const QString& line);
// The label number of a line, none when the text after its '.' is not a number 0..255.
std::optional<int> LineLabel(const QString& line);
QString PluLabelLine(int plu, int label);

// One line "n.0" for each PLU 1..count, as after a scale has told its MAX PLU.
QStringList DefaultPluLabelLines(int count);

// The line standing for the PLU, or -1.
qsizetype LineOfPlu(const QStringList& lines, int plu);

// The PLU-to-label file: "P;L;" with CR LF for every line that holds a '.', P being the text
// before the '.' and L the text after it, in cp1251.
QByteArray WritePluLabelFile(const QStringList& lines);
// Its lines in file order as "P.L"; a line whose first field is not a PLU 1..9000 is skipped.
QStringList ReadPluLabelFile(QByteArrayView bytes);

} // namespace lc
