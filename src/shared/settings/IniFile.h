#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace lc {

// A Windows INI file (Label.INI, vezni.INI, the language files) held as its own lines, so that a
// write changes one line and every other byte of the file stays as it was.
//
// Sections and keys match without regard to case, and the first match wins: a later section of
// the same name is never read or written. Values are raw bytes after the '=' with the surrounding
// blanks removed; a ';' or ',' inside a value is part of it. New lines end in CR LF; existing lines
// keep whatever ending they had.
class IniFile {
public:
    IniFile() = default;

    static IniFile fromBytes(QByteArrayView bytes);
    QByteArray toBytes() const;

    // A missing file reads as an empty one. A file that exists but cannot be read, or is far too
    // large for a settings file (over 16 MiB), is a lc::UserError ("File error: <path> (<why>)").
    static IniFile load(const QString& path);
    // Writes the whole file or nothing (temporary file renamed over the old one), creating the
    // directory when it is missing. Failure is a lc::UserError and leaves the old file untouched.
    void save(const QString& path) const;

    std::optional<QByteArray> value(QByteArrayView section, QByteArrayView key) const;
    QByteArray value(QByteArrayView section, QByteArrayView key, QByteArrayView fallback) const;

    // Replaces the value of the first matching key, or adds the key at the end of the first
    // matching section, or adds the section at the end of the file. A value holding a line break
    // (or a name holding '=' or ']') would change the file's structure and is refused with a
    // lc::UserError.
    void setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);

    bool hasSection(QByteArrayView section) const;
    // Section names in file order, as written (duplicates included).
    QList<QByteArray> sections() const;
    // Key names of the first matching section, in file order, as written.
    QList<QByteArray> keys(QByteArrayView section) const;

private:
    struct Line {
        QByteArray text; // without the line ending
        QByteArray ending; // "\r\n", "\n" or empty for a last line without one
    };

    // Index range [begin, end) of the lines that belong to a section, its header excluded.
    struct SectionSpan {
        qsizetype header;
        qsizetype begin;
        qsizetype end;
    };

    std::optional<SectionSpan> findSection(QByteArrayView section) const;
    std::optional<qsizetype> findKey(const SectionSpan& span, QByteArrayView key) const;
    void insertLine(qsizetype at, QByteArray text);

    std::vector<Line> m_lines;
};

// Whether two INI names are the same, compared as Windows compares them (case-insensitively, for
// the Cyrillic letters of cp1251 too).
bool sameIniName(QByteArrayView a, QByteArrayView b);

} // namespace lc
