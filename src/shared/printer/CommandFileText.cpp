#include "shared/printer/CommandFileText.h"

#include "shared/core/UserError.h"
#include "shared/printer/CommandFileNames.h"
#include "shared/text/Cp1251.h"
#include "shared/text/TextFileLines.h"

#include <QList>

#include <algorithm>

namespace lc {

namespace {

constexpr char16_t kEscape = u'$';
constexpr unsigned char kLineFeed = 0x0A;

bool isPrintable(unsigned char byte)
{
    if (byte == kEscape) {
        return false;
    }
    if (byte >= 0x20 && byte < 0x7F) {
        return true;
    }
    // 0x98 has no character, 0xA0 and 0xAD do not show.
    return byte >= 0x80 && byte != 0x98 && byte != 0xA0 && byte != 0xAD;
}

QString escaped(QByteArrayView bytes, bool breakAfterLineFeed)
{
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (isPrintable(byte)) {
            out += cp1251::decodeByte(byte);
            continue;
        }
        out += QChar(kEscape) + QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
        if (breakAfterLineFeed && byte == kLineFeed) {
            out += u'\n';
        }
    }
    return out;
}

// A memo's lines as a list of strings holds them: a final line break starts no further line.
QList<QStringView> memoLines(QStringView memo)
{
    QList<QStringView> lines;
    while (!memo.isEmpty()) {
        const qsizetype end = memo.indexOf(u'\n');
        lines.append(end < 0 ? memo : memo.first(end));
        memo = end < 0 ? QStringView() : memo.sliced(end + 1);
    }
    return lines;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

QByteArray unescaped(QStringView line, qsizetype lineNumber, const QString& what)
{
    QByteArray out;
    out.reserve(line.size());
    qsizetype i = 0;
    while (i < line.size()) {
        const qsizetype escape = line.indexOf(QChar(kEscape), i);
        out += cp1251::encode(line.sliced(i, (escape < 0 ? line.size() : escape) - i));
        if (escape < 0) {
            break;
        }
        const int high = escape + 1 < line.size() ? hexValue(line[escape + 1]) : -1;
        const int low = escape + 2 < line.size() ? hexValue(line[escape + 2]) : -1;
        if (high < 0 || low < 0) {
            throw UserError(QStringLiteral("%1, line %2, column %3: \"%4\" is not a byte; a $ is followed by two "
                                           "hexadecimal digits, as in $1B")
                                .arg(what)
                                .arg(lineNumber)
                                .arg(escape + 1)
                                .arg(line.sliced(escape, std::min<qsizetype>(3, line.size() - escape))));
        }
        out += char(high * 16 + low);
        i = escape + 3;
    }
    return out;
}

} // namespace

CommandFilePaths EditedCommandFiles(const QString& baseName, TPrinterType printerType)
{
    const std::optional<PrinterModel> model = PrinterModelFor(printerType);
    const QString form = model ? QString::fromLatin1(model->FormExtension) : QStringLiteral(".elf");
    const QString execute = model ? QString::fromLatin1(model->ExecuteExtension) : QStringLiteral(".ele");
    return {FindCommandFile(baseName, form), FindCommandFile(baseName, execute)};
}

CommandMemoKind FormMemoKind(TPrinterType printerType)
{
    const std::optional<PrinterModel> model = PrinterModelFor(printerType);
    return model && model->Language == PrinterLanguage::EscPos ? CommandMemoKind::Binary : CommandMemoKind::Lines;
}

CommandMemoKind ExecuteMemoKind(TPrinterType printerType)
{
    return FormMemoKind(printerType) == CommandMemoKind::Binary ? CommandMemoKind::Binary : CommandMemoKind::Escaped;
}

QString CommandFileToMemo(QByteArrayView bytes, CommandMemoKind kind)
{
    if (kind == CommandMemoKind::Binary) {
        return escaped(bytes, true);
    }
    // Each line ends at LF, a CR just before it being part of the line end. In the memo every line
    // the file ends is followed by a line break, so that the memo's lines are the file's, its
    // trailing empty lines too.
    QString memo;
    memo.reserve(bytes.size());
    const QList<QByteArrayView> lines = TextFileLines(bytes, bytes.size(), FinalCr::Kept);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            memo += u'\n';
        }
        memo += kind == CommandMemoKind::Lines ? cp1251::decode(lines[i]) : escaped(lines[i], false);
    }
    if (bytes.endsWith('\n')) {
        memo += u'\n';
    }
    return memo;
}

QByteArray MemoToCommandFile(QStringView memo, CommandMemoKind kind, const QString& what)
{
    QByteArray out;
    qsizetype lineNumber = 0;
    for (const QStringView line : memoLines(memo)) {
        ++lineNumber;
        out += kind == CommandMemoKind::Lines ? cp1251::encode(line) : unescaped(line, lineNumber, what);
        if (kind != CommandMemoKind::Binary) {
            out += "\r\n";
        }
    }
    return out;
}

} // namespace lc
