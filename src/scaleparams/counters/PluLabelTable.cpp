/*
 * Converts between the PLU-to-label list and its file form, and reads PLU and label numbers out of
 * list lines. The list keeps each entry as "P.L", split at the first '.'. LineOfPlu finds a PLU's
 * line by checking the index it would have in a default list first, then scanning. The file form
 * writes each entry as "P;L;" lines in cp1251. Reading a file rebuilds "P.L" entries, keeping only
 * lines whose first field is a valid PLU.
 */
#include "scaleparams/counters/PluLabelTable.h"

#include "scaleparams/counters/CountingStore.h"
#include "shared/send/LogoList.h"
#include "shared/text/Cp1251.h"

namespace lc {

namespace {

// Trims the text before parsing, so " 12 " gives 12; empty or non-numeric text and numbers outside
// minimum..maximum all give none.
std::optional<int> NumberIn(QStringView text, int minimum, int maximum)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum || value > maximum) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> LinePlu(const QString& line)
{
    const qsizetype dot = line.indexOf(u'.');
    // For "12.3" only "12" is parsed, giving 12; a line with no '.' is parsed whole, so "12" also
    // gives 12.
    return NumberIn(dot < 0 ? QStringView(line) : QStringView(line).first(dot), kFirstCounterPlu, kLastCounterPlu);
}

QString LineLabelText(const QString& line)
{
    const qsizetype dot = line.indexOf(u'.');
    return dot < 0 ? QString() : line.mid(dot + 1);
}

std::optional<int> LineLabel(const QString& line)
{
    // A line without a '.' has empty label text, which does not parse, so "12" has no label while
    // "12.3" has label 3.
    return NumberIn(LineLabelText(line), 0, kLastLabelNumber);
}

QString PluLabelLine(int plu, int label)
{
    return QString::number(plu) + u'.' + QString::number(label);
}

QStringList DefaultPluLabelLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int plu = 1; plu <= count; ++plu) {
        lines.append(PluLabelLine(plu, 0));
    }
    return lines;
}

qsizetype LineOfPlu(const QStringList& lines, int plu)
{
    // A list filled from the scale's MAX PLU holds PLU n in line n - 1.
    if (plu >= 1 && plu <= lines.size() && LinePlu(lines[plu - 1]) == plu) {
        return plu - 1;
    }
    // Falls back to a linear scan when the list is not in PLU order, so a reordered or sparse list
    // still finds its line.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (LinePlu(lines[i]) == plu) {
            return i;
        }
    }
    return -1;
}

QByteArray WritePluLabelFile(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        const qsizetype dot = line.indexOf(u'.');
        // Lines without a '.' produce nothing in the file, so they are lost on a write and read.
        if (dot < 0) {
            continue;
        }
        // "12.3" becomes the bytes "12;3;" followed by CR LF.
        out += cp1251::encode(line.left(dot)) + ';' + cp1251::encode(line.mid(dot + 1)) + ";\r\n";
    }
    return out;
}

QStringList ReadPluLabelFile(QByteArrayView bytes)
{
    QStringList lines;
    for (const QByteArray& line : TextLines(bytes)) {
        const std::vector<QByteArrayView> fields = SplitFields(line);
        const std::optional<int> plu = NumberIn(cp1251::decode(fields[0].toByteArray()), kFirstCounterPlu,
                                                kLastCounterPlu);
        if (!plu) {
            continue;
        }
        const QString label = fields.size() > 1 ? cp1251::decode(fields[1].toByteArray()) : QString();
        // The PLU is written back as the parsed number, so a field " 012 " reads as "12.", and a
        // line with no second field gives "12." with an empty label.
        lines.append(QString::number(*plu) + u'.' + label);
    }
    return lines;
}

} // namespace lc
