#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace lc::cp1251 {

// The one place where stored bytes (Windows Cyrillic, cp1251) become text for a widget and back.
// Every byte has a character (the one unassigned byte, 0x98, maps to U+0098), so decoding and
// encoding again gives the same bytes. A character with no cp1251 byte encodes as '?'.

QChar decodeByte(unsigned char byte);
std::optional<unsigned char> encodeChar(QChar ch);

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

} // namespace lc::cp1251
