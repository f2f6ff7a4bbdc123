/*
 * Converts single bytes and strings between Windows Cyrillic and a DOS code page chosen on each
 * call. MIK shifts letters by a fixed 64, cp866 goes through two tables that buildTables computes
 * at compile time, and the degree sign is handled before either.
 */
#include "shared/text/CyrCodePage.h"

namespace lc {
namespace {

constexpr unsigned char kWinDegree = 0xB0;
constexpr unsigned char kDosDegree = 0xF8;

// The letter mapping of cp866: А..п at 0x80..0xAF, р..я at 0xE0..0xEF. Ё/ё and the pseudo-graphics
// are not mapped.
constexpr CyrTables buildTables()
{
    CyrTables t{};
    for (int i = 0; i < 128; ++i) {
        const int win = 0x80 + i;
        // winToDos lowers 0xC0..0xEF by 64 (0xC0 becomes 0x80) and 0xF0..0xFF by 16 (0xF0 becomes
        // 0xE0); lower bytes map to themselves.
        t.winToDos[size_t(i)] = static_cast<unsigned char>(win < 0xC0   ? win
                                                           : win < 0xF0 ? win - 64
                                                                        : win - 16);
        const int dos = 0x80 + i;
        // dosToWin reverses the letter ranges: 0x80..0xAF rise by 64 and 0xE0..0xEF by 16, while
        // 0xB0..0xDF and 0xF0..0xFF stay.
        t.dosToWin[size_t(i)] = static_cast<unsigned char>(dos < 0xB0   ? dos + 64
                                                           : dos < 0xE0 ? dos
                                                           : dos < 0xF0 ? dos + 16
                                                                        : dos);
    }
    return t;
}

constexpr CyrTables kTables = buildTables();

} // namespace

const CyrTables& InitCyrTables()
{
    return kTables;
}

unsigned char WinToDos(unsigned char c, TCyrCodePage codePage)
{
    if (c == kWinDegree) {
        // The degree sign is checked first, so under kCyrNone it stays 0xB0, while any other
        // value, even an unknown one, gives 0xF8.
        return codePage == kCyrNone ? kWinDegree : kDosDegree;
    }
    if (c < 0xC0) {
        return c;
    }
    switch (codePage) {
    case kCyrMik:
        return static_cast<unsigned char>(c - 0x40);
    case kCyrCp866:
        return kTables.winToDos[size_t(c - 0x80)];
    default:
        return c;
    }
}

unsigned char DosToWin(unsigned char c, TCyrCodePage codePage)
{
    // The DOS degree sign becomes 0xB0 whatever the code page, kCyrNone included.
    if (c == kDosDegree) {
        return kWinDegree;
    }
    if (c < 0x80 || c >= 0xF0) {
        return c;
    }
    if (codePage == kCyrCp866) {
        return kTables.dosToWin[size_t(c - 0x80)];
    }
    // MIK letters occupy 0x80..0xBF, so only those move up by 64, and 0xC0..0xEF stay.
    if (codePage == kCyrMik && c < 0xC0) {
        return static_cast<unsigned char>(c + 0x40);
    }
    return c;
}

QByteArray StrDosToWin(QByteArrayView text, TCyrCodePage codePage)
{
    QByteArray result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        result[i] = char(DosToWin(static_cast<unsigned char>(text[i]), codePage));
    }
    return result;
}

} // namespace lc
