#include "scaleparams/records/AbbreviationTexts.h"

#include "shared/core/WholeFile.h"
#include "shared/text/TextFileLines.h"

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
    bool isNumber = false;
    const int number = line.left(2).trimmed().toInt(&isNumber);
    const bool numbered = line.size() >= 3 && isNumber && number == index + 1 && line[2] == u'.';
    AbbrevLineEdit edit{numbered ? line : lineNumber(index) + line, false};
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
