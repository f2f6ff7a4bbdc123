#pragma once

#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace lc {

// The 30-byte service block of a QAX scale: its IP address, serial speed, network address,
// switches, print density, extra label lines, code page and two currency texts. The reserved
// bytes (6..7, 9, 14..20) are carried over from the block they were read with.
inline constexpr int kServiceBlockSize = 30;
inline constexpr int kServiceSwitchCount = 11;
inline constexpr int kServiceCodePageCount = 7;
inline constexpr int kCurrencyLength = 3;

// What the block's controls show. The currency texts are cp1251 bytes.
struct QaxServiceFields {
    std::array<std::uint8_t, 4> ip{};
    std::uint32_t baud = 0;
    std::uint8_t netAddress = 0;
    std::uint16_t switches = 0;
    std::uint8_t density = 0;
    std::uint8_t addLines = 0;
    std::uint8_t codePage = 0;
    QByteArray currency1;
    QByteArray currency2;
};

// The block as the controls show it; the currency texts through DosToWin with the block's code
// page. A block shorter than 30 bytes reads as if padded with zeros.
QaxServiceFields ReadServiceBlock(const QByteArray& block);
// The fields written over `block` (its reserved bytes kept); the currency texts through WinToDos
// with the fields' code page, cut to three bytes. Throws RangeError for a value the block cannot
// hold (a network address, density or line count above 99, a speed above 999900, a code page
// above 6).
QByteArray WriteServiceBlock(const QByteArray& block, const QaxServiceFields& fields);
// "По подразбиране": address unchanged, 38400 baud, switch 5, density 85 %, 23 lines, MIK, the
// currencies "ЛВ" and "?".
QByteArray DefaultServiceBlock();

// The speed box's list, each item as it stands ("9600 ").
const QStringList& ServiceSpeedItems();
// The speed of the box's text, blanks ignored; RangeError for a speed not in the list.
std::uint32_t ParseServiceSpeed(const QString& text);
// The IP box's text "000.000.000.000" as four groups; RangeError for a group above 255 or a
// text that is not four groups of digits.
std::array<std::uint8_t, 4> ParseServiceIp(const QString& text);
QString ServiceIpText(const std::array<std::uint8_t, 4>& ip);
// A value of 0..99 typed into a box named `what`; RangeError otherwise.
std::uint8_t ParseServicePercent(const QString& text, const QString& what);

// The keyboard password: six digits as three BCD bytes, the lowest pair first.
inline constexpr std::uint32_t kMaxPassword = 999999;
// RangeError for a text that is not a number of at most six digits.
std::uint32_t ParsePassword(const QString& text);
QByteArray PasswordBytes(std::uint32_t password);
// The six digits of the three bytes, the highest pair first ("010203").
QString PasswordText(std::uint8_t low, std::uint8_t middle, std::uint8_t high);

} // namespace lc
