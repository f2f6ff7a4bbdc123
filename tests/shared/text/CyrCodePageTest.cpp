/*
 * Tests the Cyrillic code page conversions byte by byte. Expected tables for each mode are built
 * from ranges moved by fixed offsets and compared with WinToDos and DosToWin over all 256 bytes.
 * Named cases, a comparison with Qt's windows-1251 and IBM866 codecs, the shared letter tables and
 * long strings follow.
 */
#include "shared/text/CyrCodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Map = std::array<int, 256>;

// The expected conversion of one mode written as ranges that move by a fixed amount; bytes that no
// range names stay as they are.
struct Shift {
    int first;
    int last;
    int delta;
};

// Starts from the identity and applies the shifts in order, so a later shift wins for a byte named
// twice. For example {0xC0, 0xFF, -64} sends 0xC0 to 0x80 and 0xFF to 0xBF.
Map mapOf(const std::vector<Shift>& shifts)
{
    Map map{};
    for (int b = 0; b < 256; ++b) {
        map[size_t(b)] = b;
    }
    for (const Shift& s : shifts) {
        for (int b = s.first; b <= s.last; ++b) {
            map[size_t(b)] = b + s.delta;
        }
    }
    return map;
}

// 0xB0 goes to 0xF8 toward DOS and 0xF8 comes back as 0xB0.
constexpr Shift kDegreeToDos{0xB0, 0xB0, 0xF8 - 0xB0};
constexpr Shift kDegreeToWin{0xF8, 0xF8, 0xB0 - 0xF8};

struct ModeTable {
    lc::TCyrCodePage mode;
    Map winToDos;
    Map dosToWin;
};

const std::vector<ModeTable>& modeTables()
{
    // Mode 0 changes nothing toward DOS but still brings the degree sign back; mode 1 moves
    // 0xC0..0xFF by 64; mode 2 moves 0xC0..0xEF by 64 and 0xF0..0xFF by 16; mode 5 converts only
    // the degree sign.
    static const std::vector<ModeTable> tables = {
        {0, mapOf({}), mapOf({kDegreeToWin})},
        {1, mapOf({{0xC0, 0xFF, -64}, kDegreeToDos}), mapOf({{0x80, 0xBF, +64}, kDegreeToWin})},
        {2, mapOf({{0xC0, 0xEF, -64}, {0xF0, 0xFF, -16}, kDegreeToDos}),
         mapOf({{0x80, 0xAF, +64}, {0xE0, 0xEF, +16}, kDegreeToWin})},
        {5, mapOf({kDegreeToDos}), mapOf({kDegreeToWin})},
    };
    return tables;
}

} // namespace

TEST(CyrCodePage, EveryByteOfEveryMode)
{
    for (const ModeTable& t : modeTables()) {
        for (int b = 0; b < 256; ++b) {
            const auto c = static_cast<unsigned char>(b);
            EXPECT_EQ(lc::WinToDos(c, t.mode), t.winToDos[size_t(b)]) << "mode " << int(t.mode) << " byte " << b;
            EXPECT_EQ(lc::DosToWin(c, t.mode), t.dosToWin[size_t(b)]) << "mode " << int(t.mode) << " byte " << b;
        }
    }
}

TEST(CyrCodePage, NamedCases)
{
    struct Case {
        lc::TCyrCodePage mode;
        bool toDos;
        int in;
        int out;
    };
    const Case cases[] = {
        {1, true, 0xC0, 0x80},  {1, true, 0xFF, 0xBF},  {1, false, 0x80, 0xC0},
        {1, false, 0xBF, 0xFF}, {1, false, 0xC5, 0xC5}, // a MIK frame-drawing character
        {2, true, 0xF0, 0xE0},  {2, false, 0xE0, 0xF0}, {2, false, 0xB3, 0xB3},
        {2, true, 0xA8, 0xA8},  {2, true, 0xB8, 0xB8}, // Ё and ё are not mapped
        {0, true, 0xB0, 0xB0},  {0, false, 0xF8, 0xB0}, // the degree sign comes back even in mode 0
        {5, true, 0xC0, 0xC0},  {5, false, 0x80, 0x80}, {5, true, 0xB0, 0xF8},
        {5, false, 0xF8, 0xB0}, {255, true, 0xB0, 0xF8}, {255, true, 0xFF, 0xFF},
    };
    for (const Case& c : cases) {
        const auto in = static_cast<unsigned char>(c.in);
        const int got = c.toDos ? lc::WinToDos(in, c.mode) : lc::DosToWin(in, c.mode);
        EXPECT_EQ(got, c.out) << "mode " << int(c.mode) << (c.toDos ? " to DOS " : " to Windows ") << c.in;
    }
    // 0x80..0xBF never change on the way to DOS, except the degree sign.
    for (const lc::TCyrCodePage mode : {0, 1, 2, 3, 4, 5, 6, 200}) {
        for (int b = 0x80; b <= 0xBF; ++b) {
            if (b != 0xB0) {
                EXPECT_EQ(lc::WinToDos(static_cast<unsigned char>(b), mode), b);
            }
        }
    }
}

// cp866 against Qt's own codecs: every letter А..я of cp1251 must land on the same character in
// IBM866, both ways.
TEST(CyrCodePage, Cp866AgreesWithThePlatformCodecs)
{
    QStringDecoder fromWin("windows-1251");
    QStringEncoder toDos("IBM866");
    QStringDecoder fromDos("IBM866");
    QStringEncoder toWin("windows-1251");
    if (!fromWin.isValid() || !toDos.isValid() || !fromDos.isValid() || !toWin.isValid()) {
        GTEST_SKIP() << "Qt has no windows-1251 or IBM866 codec here";
    }
    // Only the 64 letters 0xC0..0xFF are compared, and each must encode to a single IBM866 byte.
    for (int win = 0xC0; win <= 0xFF; ++win) {
        const QString letter = fromWin(QByteArray(1, char(win)));
        const QByteArray dos = toDos(letter);
        ASSERT_EQ(dos.size(), 1);
        const auto dosByte = static_cast<unsigned char>(dos[0]);
        EXPECT_EQ(lc::WinToDos(static_cast<unsigned char>(win), lc::kCyrCp866), dosByte) << win;
        EXPECT_EQ(lc::DosToWin(dosByte, lc::kCyrCp866), win) << win;
        EXPECT_EQ(toWin(fromDos(dos)), QByteArray(1, char(win)));
    }
}

TEST(CyrCodePage, TablesAreTheLetterMappings)
{
    const lc::CyrTables& t = lc::InitCyrTables();
    // InitCyrTables returns the same object on every call; its tables are indexed from 0x80.
    EXPECT_EQ(&t, &lc::InitCyrTables());
    for (int win = 0xC0; win <= 0xFF; ++win) {
        const unsigned char dos = t.winToDos[size_t(win - 0x80)];
        // Every letter maps to a DOS byte that maps back to it.
        EXPECT_EQ(t.dosToWin[size_t(dos - 0x80)], win);
    }
}

TEST(CyrCodePage, StringsOfAnyLength)
{
    EXPECT_EQ(lc::StrDosToWin({}, lc::kCyrMik), QByteArray());
    QByteArray dos;
    QByteArray win;
    for (int i = 0; i < 1000; ++i) { // far past the 255 characters of a short string
        const auto b = static_cast<unsigned char>(i % 256);
        dos.append(char(b));
        // The expected string is built with the single-byte conversion, so the string function
        // must agree with it at every position.
        win.append(char(lc::DosToWin(b, lc::kCyrCp866)));
    }
    EXPECT_EQ(lc::StrDosToWin(dos, lc::kCyrCp866), win);
    EXPECT_EQ(lc::StrDosToWin("\x8f\xe0\xa8\xa2\xa5\xe2 20\xf8", lc::kCyrCp866),
              QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2 20\xb0")); // "Привет 20°"
}
