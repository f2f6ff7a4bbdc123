/*
 * Keeps an INI file as a vector of lines, each with its own ending, so that a write touches one
 * line. fromBytes splits at LF and toBytes joins texts and endings back. Lookups go through
 * findSection, which returns a header and the span up to the next header, then findKey inside that
 * span; both compare names with sameIniName. setValue checks names and values, then rewrites a
 * matched line from its value onwards, inserts after the section's last key, or appends a new
 * section at the end.
 */
#include "shared/settings/IniFile.h"

#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/text/Cp1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lc {
namespace {

constexpr QByteArrayView kNewLine = "\r\n";
// Settings and language files are a few kilobytes; anything near this is not one.
constexpr qint64 kMaxIniFileSize = 16 * 1024 * 1024;

// The name of a section header line ("[name]", blanks allowed around it and the name).
std::optional<QByteArrayView> sectionHeaderName(QByteArrayView line)
{
    const QByteArrayView trimmed = line.trimmed();
    if (!trimmed.startsWith('[')) {
        return std::nullopt;
    }
    // Text after ']' is ignored, and "[]" gives an empty name.
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0) {
        return std::nullopt;
    }
    // For "[ab]" the ']' is at 3, so the name is the 2 bytes from index 1.
    return trimmed.sliced(1, close - 1).trimmed();
}

struct KeyLine {
    QByteArrayView key;
    qsizetype valueStart; // index in the line just past '=' and the blanks after it
};

std::optional<KeyLine> parseKeyLine(QByteArrayView line)
{
    const QByteArrayView trimmed = line.trimmed();
    // Comment lines and section headers are never keys, even when they hold '='.
    if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('[')) {
        return std::nullopt;
    }
    // '=' is looked for in the untrimmed line, so valueStart indexes the line as stored: in "  a =
    // 5" '=' is at 4 and the value starts at 6.
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) {
        return std::nullopt;
    }
    const QByteArrayView key = line.first(equals).trimmed();
    if (key.isEmpty()) {
        return std::nullopt;
    }
    qsizetype valueStart = equals + 1;
    while (valueStart < line.size() && (line[valueStart] == ' ' || line[valueStart] == '\t')) {
        ++valueStart;
    }
    return KeyLine{key, valueStart};
}

void refuseIf(bool bad, QByteArrayView what, QByteArrayView name)
{
    if (bad) {
        throw fileError(QStringLiteral("%1 \"%2\" cannot be stored in an INI file")
                            .arg(QString::fromLatin1(what), cp1251::decode(name)));
    }
}

bool holdsLineBreak(QByteArrayView text)
{
    return text.contains('\r') || text.contains('\n');
}

} // namespace

bool sameIniName(QByteArrayView a, QByteArrayView b)
{
    if (a == b) {
        return true;
    }
    if (a.size() != b.size()) {
        return false; // cp1251 folds one byte to one byte
    }
    // Equal lengths are compared after decoding cp1251, so Cyrillic capitals match their small
    // letters.
    return cp1251::decode(a).compare(cp1251::decode(b), Qt::CaseInsensitive) == 0;
}

IniFile IniFile::fromBytes(QByteArrayView bytes)
{
    IniFile ini;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            // A last line without LF keeps an empty ending; a file ending in LF adds no empty
            // line, and empty input gives no lines.
            ini.m_lines.push_back({bytes.sliced(start).toByteArray(), {}});
            break;
        }
        // A CR counts only directly before LF; a lone CR stays in the text.
        const bool crlf = newline > start && bytes[newline - 1] == '\r';
        const qsizetype textEnd = crlf ? newline - 1 : newline;
        ini.m_lines.push_back({bytes.sliced(start, textEnd - start).toByteArray(),
                               crlf ? QByteArray("\r\n") : QByteArray("\n")});
        start = newline + 1;
    }
    return ini;
}

QByteArray IniFile::toBytes() const
{
    QByteArray bytes;
    for (const Line& line : m_lines) {
        bytes += line.text;
        bytes += line.ending;
    }
    return bytes;
}

IniFile IniFile::load(const QString& path)
{
    if (!QFile::exists(path)) {
        return {};
    }
    return fromBytes(ReadWholeFile(path, kMaxIniFileSize));
}

void IniFile::save(const QString& path) const
{
    // The user's configuration directory does not exist before the first save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteWholeFile(path, toBytes());
}

std::optional<IniFile::SectionSpan> IniFile::findSection(QByteArrayView section) const
{
    const auto count = qsizetype(m_lines.size());
    for (qsizetype i = 0; i < count; ++i) {
        const auto name = sectionHeaderName(m_lines[size_t(i)].text);
        if (!name || !sameIniName(*name, section)) {
            continue;
        }
        qsizetype end = i + 1;
        // The span runs to the next header line of any name, or to the end of the file.
        while (end < count && !sectionHeaderName(m_lines[size_t(end)].text)) {
            ++end;
        }
        // Returning the first match means a later section of the same name is never reached.
        return SectionSpan{i, i + 1, end};
    }
    return std::nullopt;
}

std::optional<qsizetype> IniFile::findKey(const SectionSpan& span, QByteArrayView key) const
{
    for (qsizetype i = span.begin; i < span.end; ++i) {
        const auto parsed = parseKeyLine(m_lines[size_t(i)].text);
        if (parsed && sameIniName(parsed->key, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> IniFile::value(QByteArrayView section, QByteArrayView key) const
{
    const auto span = findSection(section);
    if (!span) {
        return std::nullopt;
    }
    const auto index = findKey(*span, key);
    if (!index) {
        return std::nullopt;
    }
    const QByteArray& line = m_lines[size_t(*index)].text;
    // findKey matched this line, so parsing it again succeeds; blanks after the value are trimmed,
    // so "a = 5  " reads "5".
    return QByteArrayView(line).sliced(parseKeyLine(line)->valueStart).trimmed().toByteArray();
}

QByteArray IniFile::value(QByteArrayView section, QByteArrayView key, QByteArrayView fallback) const
{
    return value(section, key).value_or(fallback.toByteArray());
}

void IniFile::insertLine(qsizetype at, QByteArray text)
{
    // A last line without an ending gets CR LF first, so the new line does not join onto it.
    if (at > 0 && m_lines[size_t(at - 1)].ending.isEmpty()) {
        m_lines[size_t(at - 1)].ending = kNewLine.toByteArray();
    }
    m_lines.insert(m_lines.begin() + at, Line{std::move(text), kNewLine.toByteArray()});
}

void IniFile::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    // Empty names are refused as well, since they could not be found again.
    refuseIf(holdsLineBreak(section) || section.contains(']') || section.trimmed().isEmpty(),
             "The section", section);
    refuseIf(holdsLineBreak(key) || key.contains('=') || key.trimmed().isEmpty(), "The key", key);
    refuseIf(holdsLineBreak(value), "The value of", key);

    const auto span = findSection(section);
    if (!span) {
        insertLine(qsizetype(m_lines.size()), '[' + section.toByteArray() + ']');
        insertLine(qsizetype(m_lines.size()), key.toByteArray() + '=' + value.toByteArray());
        return;
    }
    if (const auto index = findKey(*span, key)) {
        QByteArray& line = m_lines[size_t(*index)].text;
        // Everything up to the value stays, key spacing and "= " included; the rest is replaced,
        // so "a = 5 ; note" becomes "a = 7".
        line = line.first(parseKeyLine(line)->valueStart) + value.toByteArray();
        return;
    }
    // After the section's last key, so that comments and blank lines that lead into the next
    // section stay with it.
    qsizetype at = span->begin;
    for (qsizetype i = span->begin; i < span->end; ++i) {
        if (parseKeyLine(m_lines[size_t(i)].text)) {
            at = i + 1;
        }
    }
    insertLine(at, key.toByteArray() + '=' + value.toByteArray());
}

bool IniFile::hasSection(QByteArrayView section) const
{
    return findSection(section).has_value();
}

QList<QByteArray> IniFile::sections() const
{
    QList<QByteArray> names;
    for (const Line& line : m_lines) {
        if (const auto name = sectionHeaderName(line.text)) {
            names.append(name->toByteArray());
        }
    }
    return names;
}

QList<QByteArray> IniFile::keys(QByteArrayView section) const
{
    QList<QByteArray> names;
    if (const auto span = findSection(section)) {
        // Only lines that parse as keys are listed; comments and blank lines are skipped.
        for (qsizetype i = span->begin; i < span->end; ++i) {
            if (const auto parsed = parseKeyLine(m_lines[size_t(i)].text)) {
                names.append(parsed->key.toByteArray());
            }
        }
    }
    return names;
}

} // namespace lc
