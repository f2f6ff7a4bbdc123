#include "scaleparams/records/AbbreviationTexts.h"

#include "shared/core/WholeFile.h"
#include "shared/text/TextFileLines.h"

#include <QRegularExpression>

namespace lc {

namespace {

// Twenty lines of nine letters need a few hundred bytes; reading stops after the twentieth line,
// so only the start of a larger file matters.
constexpr qint64 kFileBytesRead = 64 * 1024;

QString lineNumber(int index)
{
    return QStringLiteral("%1.").arg(index + 1, 2);
}

} // namespace

QString AbbrevLine(int index, const QString& text)
{
    return lineNumber(index) + text;
}

AbbrevLineEdit CheckAbbrevLine(const QString& line, int index)
{
    // The line's own number may be typed with or without the blank the list puts before a
    // one-digit number ("3.JAN" or " 3.JAN" on line 3); the line shows it once either way.
    static const QRegularExpression typedNumber(QStringLiteral("^ ?([0-9]{1,2})\\."));
    const QRegularExpressionMatch number = typedNumber.match(line);
    const bool numbered = number.hasMatch() && number.captured(1).toInt() == index + 1;
    AbbrevLineEdit edit{lineNumber(index) + (numbered ? line.mid(number.capturedLength()) : line), false};
    edit.Accepted = edit.Line.size() <= kAbbrevLineMax;
    return edit;
}

QString AbbrevLineText(const QString& line)
{
    return line.mid(3);
}

AbbrevTextArray ParseAbbrevFile(QByteArrayView bytes)
{
    AbbrevTextArray texts;
    const QList<QByteArrayView> lines = TextFileLines(bytes, kAbbrevCount);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        texts[i] = lines[i].first(std::min(lines[i].size(), kAbbrevTextBytes)).toByteArray();
    }
    return texts;
}

QByteArray AbbrevFileBytes(const AbbrevTextArray& texts)
{
    QByteArray bytes;
    for (const QByteArray& text : texts) {
        bytes += text + "\r\n";
    }
    return bytes;
}

AbbrevTextArray LoadAbbrevFile(const QString& path)
{
    return ParseAbbrevFile(ReadFileStart(path, kFileBytesRead));
}

void SaveAbbrevFile(const QString& path, const AbbrevTextArray& texts)
{
    WriteWholeFile(path, AbbrevFileBytes(texts));
}

} // namespace lc
