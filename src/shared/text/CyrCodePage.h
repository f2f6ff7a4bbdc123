#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>

namespace lc {

// Which DOS code page a scale or printer keeps its texts in. Only the Cyrillic letters and the
// degree sign are converted; every other byte passes unchanged.
using TCyrCodePage = std::uint8_t;

inline constexpr TCyrCodePage kCyrNone = 0; // nothing converted, not even the degree sign to DOS
inline constexpr TCyrCodePage kCyrMik = 1; // Bulgarian MIK: letters shifted by 64
inline constexpr TCyrCodePage kCyrCp866 = 2; // cp866: letters through the tables below
// Every other value converts only the degree sign.

// The cp866 letter tables for the bytes 0x80..0xFF (index = byte - 0x80).
struct CyrTables {
    std::array<unsigned char, 128> winToDos;
    std::array<unsigned char, 128> dosToWin;
};

// The tables. They are built when the program is compiled, so calling this at start-up, as the main
// windows do, is harmless and never needed before a conversion.
const CyrTables& InitCyrTables();

unsigned char WinToDos(unsigned char c, TCyrCodePage codePage);
unsigned char DosToWin(unsigned char c, TCyrCodePage codePage);

// Every byte of a DOS text through DosToWin; any length.
QByteArray StrDosToWin(QByteArrayView text, TCyrCodePage codePage);

} // namespace lc
