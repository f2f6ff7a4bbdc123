#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

namespace lc {

// The 20 abbreviations a scale keeps, cp1251 bytes. A text from the editor or a file holds at most
// 9 bytes; one read from a scale can be longer.
inline constexpr int kAbbrevCount = 20;
inline constexpr qsizetype kAbbrevTextBytes = 9;
using AbbrevTextArray = std::array<QByteArray, kAbbrevCount>;

// The list line of text `index` (0..19): the number index + 1 right-aligned in two characters, a
// full stop and the text: " 1.JAN".
QString AbbrevLine(int index, const QString& text);

// The longest line an edit may leave: the number, the full stop and 9 characters of text.
inline constexpr qsizetype kAbbrevLineMax = 3 + kAbbrevTextBytes;

// A line as an edit of line `index` leaves it: the number and full stop are put in front, once,
// whether the line was typed without them or began with them (with or without the blank before a
// one-digit number); too long a line is refused.
struct AbbrevLineEdit {
    QString Line;
    bool Accepted;
};
AbbrevLineEdit CheckAbbrevLine(const QString& line, int index);

// The text a list line holds: the line without its number and full stop.
QString AbbrevLineText(const QString& line);

// The abbreviation file: one text per line in list order, cp1251, lines ended by CR LF. Loading
// takes at most 20 lines and cuts each to 9 bytes; lines that are missing leave empty texts.
AbbrevTextArray ParseAbbrevFile(QByteArrayView bytes);
QByteArray AbbrevFileBytes(const AbbrevTextArray& texts);

// Reads an abbreviation file safely (regular files only, size capped); throws "File error: ".
AbbrevTextArray LoadAbbrevFile(const QString& path);
// Writes it whole or not at all; throws "File error: ".
void SaveAbbrevFile(const QString& path, const AbbrevTextArray& texts);

} // namespace lc
