#include "shared/printer/CommandFileText.h"

#include "shared/core/UserError.h"
#include "shared/printer/CommandFileNames.h"
#include "shared/text/Cp1251.h"

#include <QList>

#include <algorithm>
#include <cstdint>
#include <vector>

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

// A memo line as bytes of the file, without its line end.
QByteArray lineBytes(QStringView line, CommandMemoKind kind, qsizetype lineNumber, const QString& what)
{
    return kind == CommandMemoKind::Lines ? cp1251::encode(line) : unescaped(line, lineNumber, what);
}

// The file's lines, each with its end: a line ends after its LF, a last one maybe without any.
QList<QByteArrayView> fileLines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        lines.append(end < 0 ? bytes : bytes.first(end + 1));
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
    }
    return lines;
}

// A line of the file as the memo shows it, followed by a line break when the file ends the line.
// In the text kinds a CR just before the LF belongs to the line end.
QString memoText(QByteArrayView line, CommandMemoKind kind)
{
    if (kind == CommandMemoKind::Binary) {
        return escaped(line, true);
    }
    const bool ended = line.endsWith('\n');
    QByteArrayView text = line;
    if (ended) {
        text.chop(text.endsWith("\r\n") ? 2 : 1);
    }
    QString memo = kind == CommandMemoKind::Lines ? cp1251::decode(text) : escaped(text, false);
    if (ended) {
        memo += u'\n';
    }
    return memo;
}

struct Span {
    qsizetype start;
    qsizetype size;
};

// The editor lines of a memo, without their breaks: the editor's text document breaks a line at
// LF, CR, CR LF, the paragraph separator and its frame marks.
QList<Span> editorLineSpans(QStringView memo)
{
    QList<Span> spans;
    qsizetype start = 0;
    for (qsizetype i = 0; i < memo.size(); ++i) {
        const char16_t c = memo[i].unicode();
        if (c != u'\n' && c != u'\r' && c != QChar::ParagraphSeparator && c != 0xFDD0 && c != 0xFDD1) {
            continue;
        }
        spans.append({start, i - start});
        if (c == u'\r' && i + 1 < memo.size() && memo[i + 1] == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    spans.append({start, memo.size() - start});
    return spans;
}

// Lines compared at most this many pairs at a time: a larger stretch of changed lines between
// unchanged ones is written from the editor.
constexpr qsizetype kMaxComparedPairs = 4'000'000;

// For each line now, the line before that it still is, or -1: the longest run in order of lines
// that stayed.
QList<qsizetype> keptLines(const QStringList& before, const QStringList& now)
{
    QList<qsizetype> kept(now.size(), -1);
    qsizetype head = 0;
    while (head < before.size() && head < now.size() && before[head] == now[head]) {
        kept[head] = head;
        ++head;
    }
    qsizetype tail = 0;
    while (head + tail < before.size() && head + tail < now.size() &&
           before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) {
        kept[now.size() - 1 - tail] = before.size() - 1 - tail;
        ++tail;
    }
    const qsizetype n = before.size() - head - tail;
    const qsizetype m = now.size() - head - tail;
    if (n == 0 || m == 0 || n * m > kMaxComparedPairs) {
        return kept;
    }
    // common(i, j): how many lines of before[head + i ..] and now[head + j ..] stay, in order.
    std::vector<std::uint32_t> counts(static_cast<std::size_t>((n + 1) * (m + 1)), 0);
    const auto common = [&](qsizetype i, qsizetype j) -> std::uint32_t& { return counts[std::size_t(i * (m + 1) + j)]; };
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j) {
            common(i, j) = before[head + i] == now[head + j] ? common(i + 1, j + 1) + 1
                                                              : std::max(common(i + 1, j), common(i, j + 1));
        }
    }
    for (qsizetype i = 0, j = 0; i < n && j < m;) {
        if (before[head + i] == now[head + j]) {
            kept[head + j] = head + i;
            ++i;
            ++j;
        } else if (common(i + 1, j) >= common(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return kept;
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
    // In the memo every line the file ends is followed by a line break, so that the memo's lines
    // are the file's, its trailing empty lines too.
    QString memo;
    memo.reserve(bytes.size());
    for (const QByteArrayView line : fileLines(bytes)) {
        memo += memoText(line, kind);
    }
    return memo;
}

QByteArray MemoToCommandFile(QStringView memo, CommandMemoKind kind, const QString& what)
{
    QByteArray out;
    qsizetype lineNumber = 0;
    for (const QStringView line : memoLines(memo)) {
        ++lineNumber;
        out += lineBytes(line, kind, lineNumber, what);
        if (kind != CommandMemoKind::Binary) {
            out += "\r\n";
        }
    }
    return out;
}

} // namespace lc

namespace lc {

QStringList EditorLines(QStringView memo)
{
    QStringList lines;
    for (const Span span : editorLineSpans(memo)) {
        lines.append(memo.sliced(span.start, span.size).toString());
    }
    return lines;
}

OpenedCommandFile::OpenedCommandFile(QByteArrayView bytes, CommandMemoKind kind) : m_kind(kind), m_bytes(bytes.toByteArray())
{
    QList<qsizetype> memoStarts; // where each file line's text begins in the memo
    qsizetype at = 0;
    for (const QByteArrayView line : fileLines(m_bytes)) {
        m_fileLineStart.append(at);
        at += line.size();
        memoStarts.append(m_memo.size());
        m_memo += memoText(line, kind);
    }
    m_fileLineStart.append(at);
    // An editor line belongs to the file line its text begins in; each file line begins an editor
    // line. After a last line end the editor keeps one more, empty line that shows no line of the
    // file (a last line without its end may still end in a CR: the line after it is that line's).
    const bool lastLineEnded = m_memo.isEmpty() || m_memo.endsWith(u'\n');
    qsizetype fileLine = -1;
    for (const Span span : editorLineSpans(m_memo)) {
        m_lines.append(m_memo.sliced(span.start, span.size));
        if (fileLine + 1 < memoStarts.size() && memoStarts[fileLine + 1] == span.start) {
            ++fileLine;
            m_firstEditorLine.append(m_fileLineOf.size());
        }
        m_fileLineOf.append(span.start == m_memo.size() && lastLineEnded ? -1 : fileLine);
    }
}

QByteArray OpenedCommandFile::Saved(const QStringList& editorLines, const QString& what) const
{
    // The editor's last line, when empty, is no line of the file but the end of the one before; the
    // empty line after the file's last line end (or its final CR) can only still be that line.
    const bool trailing = !m_fileLineOf.isEmpty() && m_fileLineOf.last() < 0;
    const bool lastStays = !editorLines.isEmpty() && editorLines.last().isEmpty() && m_lines.last().isEmpty();
    QList<qsizetype> kept;
    if (lastStays) {
        kept = keptLines(m_lines.first(m_lines.size() - 1), editorLines.first(editorLines.size() - 1));
        kept.append(m_lines.size() - 1);
    } else {
        kept = keptLines(trailing ? m_lines.first(m_lines.size() - 1) : m_lines, editorLines);
    }
    const bool lineBreaks = m_kind != CommandMemoKind::Binary;
    QByteArray out;
    bool endMissing = false; // the last thing written is a line of the file that had no end
    const auto write = [&](QByteArrayView bytes) {
        if (endMissing) {
            out += "\r\n";
        }
        out += bytes;
        endMissing = false;
    };
    for (qsizetype j = 0; j < editorLines.size();) {
        const qsizetype i = kept[j];
        const qsizetype fileLine = i < 0 ? -1 : m_fileLineOf[i];
        if (fileLine >= 0 && m_firstEditorLine[fileLine] == i) {
            const qsizetype count = (fileLine + 1 < m_firstEditorLine.size() ? m_firstEditorLine[fileLine + 1]
                                                                              : m_lines.size() - (trailing ? 1 : 0)) -
                                    i;
            bool whole = j + count <= editorLines.size();
            for (qsizetype k = 1; whole && k < count; ++k) {
                whole = kept[j + k] == i + k;
            }
            if (whole) {
                const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(
                    m_fileLineStart[fileLine], m_fileLineStart[fileLine + 1] - m_fileLineStart[fileLine]);
                write(bytes);
                endMissing = lineBreaks && !bytes.endsWith('\n');
                j += count;
                continue;
            }
        }
        if (j + 1 == editorLines.size() && editorLines[j].isEmpty()) {
            write({});
            break;
        }
        write(lineBytes(editorLines[j], m_kind, j + 1, what));
        if (lineBreaks) {
            out += "\r\n";
        }
        ++j;
    }
    return out;
}

} // namespace lc
