#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace lc {

// One picture of a label's logo list (".img"), four lines per picture: its logo number, its left
// and top edge in tenths of a millimetre, and its picture file, all as written.
struct LogoRecord {
    QByteArray Number;
    QByteArray Left;
    QByteArray Top;
    QByteArray FileName;
};

// The records of a logo list. A record of fewer than four lines is a "File error: " naming the list.
std::vector<LogoRecord> ParseLogoList(QByteArrayView bytes, const QString& listPath);

// The text lines of a file: each ends at LF, a CR before it is not part of the line, and a last
// line without an end counts as a line.
std::vector<QByteArray> TextLines(QByteArrayView bytes);

// The record whose number is the decimal value, if any.
std::optional<LogoRecord> FindLogo(const std::vector<LogoRecord>& records, int number);

} // namespace lc
