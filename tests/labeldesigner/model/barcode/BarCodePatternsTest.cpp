/*
 * Checks the barcode pattern functions against hand-traced strings and against zint's module
 * strings. EAN and UPC-A modules are compared with zint after the guard marks are removed,
 * validation is checked type by type, and the Code 128 and Code 39 encoders are checked against
 * width and element strings traced by hand. zint must be runnable for the first test, because
 * zintModules reaches it through runTool.
 */
#include "labeldesigner/model/barcode/BarCodeOracles.h"
#include "labeldesigner/model/barcode/BarCodePatterns.h"
#include "labeldesigner/model/barcode/BarCodeTables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// EanModules mixes '3' and '4' marks into its '1'/'0' modules. Removing them leaves only the
// modules, which is the form zint's dump takes.
QByteArray withoutGuardMarks(QByteArray modules)
{
    return modules.replace('3', QByteArray()).replace('4', QByteArray());
}

TEST(BarCodePatterns, EanModulesEqualZintsForValidDigits)
{
    // zint's symbology numbers: 13 EAN (EAN-13 from 12 digits, EAN-8 from 7), 34 UPC-A.
    struct Case {
        // The barcode type whose modules are built from digits.
        std::uint8_t type;
        // The full number, check digit included.
        const char* digits;
        int zintSymbology;
        // The same number without its last digit; the two module strings must still be equal, so
        // zint's symbol encodes the same final digit.
        const char* zintData;
        // The module count expected after the guard marks are removed: 95 for EAN-13 and UPC-A, 67
        // for EAN-8.
        int modules;
    };
    const Case cases[] = {
        {lc::btEan13, "8410894000109", 13, "841089400010", 95},
        {lc::btEan13Internal, "4006381333931", 13, "400638133393", 95},
        {lc::btEan8, "96385074", 13, "9638507", 67},
        {lc::btUpcA, "036000291452", 34, "03600029145", 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        const QByteArray ours = withoutGuardMarks(lc::EanModules(c.type, c.digits));
        ASSERT_EQ(ours.size(), c.modules);
        // zint's dump comes as hex digits, and each digit gives four bits, so 95 modules come back
        // as at least 96 bits; only the first c.modules are compared.
        EXPECT_EQ(ours, lc::test::zintModules(c.zintSymbology, c.zintData).left(c.modules));
    }
}

TEST(BarCodePatterns, GuardMarksEncloseTheLongerBars)
{
    // EAN-13: start, centre and end guards; UPC-A also the first and last digit.
    EXPECT_EQ(lc::EanModules(lc::btEan13, "8410894000109").count('3'), 3);
    const QByteArray upc = lc::EanModules(lc::btUpcA, "036000291452");
    // A '3' opens a stretch of longer bars and a '4' closes it. In UPC-A the opening stretch holds
    // the start guard 101 and the first digit 0 in the left set.
    EXPECT_TRUE(upc.startsWith("3101" + QByteArray(lc::kEanSetL[0]) + "4"));
    // At the end, the last digit 2 in the right set sits inside the stretch with the end guard.
    EXPECT_TRUE(upc.endsWith("3" + QByteArray(lc::kEanSetR[2]) + "1014"));
}

TEST(BarCodePatterns, ValidDataByType)
{
    struct Case {
        std::uint8_t type;
        const char* sample;
        bool valid;
    };
    // The EAN types accept exact digit counts only: 13, 8, and 12 for UPC-A. Code 39 takes upper
    // case and the empty string. The Code 128 types accept lower case and bytes above 0x7F. Type
    // 10 is rejected.
    const Case cases[] = {
        {lc::btEan13, "8410894000109", true},
        {lc::btEan13, "841089400010", false}, // 12 digits
        {lc::btEan13, "841089400010A", false},
        {lc::btEan13Internal, "8410894000109", true},
        {lc::btEan8, "96385074", true},
        {lc::btEan8, "9638507", false},
        {lc::btUpcA, "036000291452", true},
        {lc::btUpcA, "0360002914520", false},
        {lc::btCode39, "A1", true},
        {lc::btCode39, "", true},
        {lc::btCode39, "a1", false},
        {lc::btCode93, "ABC-$/+%. *", true},
        {lc::btCode39Cks, "A_", false},
        {lc::btEan128, "abc", true},
        {lc::btCode128Ucc, "", true},
        {lc::btCode128Abc, "\x01\xC0", true},
        {10, "8410894000109", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lc::IsValidData(c.type, c.sample), c.valid) << int(c.type) << " " << c.sample;
    }
}

TEST(BarCodePatterns, Code128IndexesTheCodeSetA)
{
    // Code set A order: printable characters from ' ' at 0 to '_' at 63, then control characters
    // from '\0' at 64 to 0x1F at 95. Lower case gives -1.
    EXPECT_EQ(lc::Code128IndexOf(' '), 0);
    EXPECT_EQ(lc::Code128IndexOf('A'), 33);
    EXPECT_EQ(lc::Code128IndexOf('_'), 63);
    EXPECT_EQ(lc::Code128IndexOf('\0'), 64);
    EXPECT_EQ(lc::Code128IndexOf('\x1F'), 95);
    EXPECT_EQ(lc::Code128IndexOf('a'), -1);
    EXPECT_EQ(std::string(lc::kCode128[0].Widths), "212222");
    // Entry 102 of the table is the FNC1 pattern that follows the start character.
    EXPECT_EQ(std::string(lc::kCode128[102].Widths), lc::kCode128Fnc1);
}

TEST(BarCodePatterns, Code128CheckValueAndLowerCaseAsSpaces)
{
    // Start A, FNC1, the data, the check value, stop. "A1": A is 33, 1 is 17, and the check value
    // is (103 + 102 + 33 x 2 + 17 x 3) mod 103 = 13.
    EXPECT_EQ(lc::Code128Widths("A1"), QByteArray("211412" "411131" "111323" "123221" "122132" "2331112"));
    // "a" is not in code set A: a space (0), check (103 + 102) mod 103 = 102.
    EXPECT_EQ(lc::Code128Widths("a"), QByteArray("211412" "411131" "212222" "411131" "2331112"));
}

TEST(BarCodePatterns, Code39FramesTheSampleInAsterisks)
{
    // N is a narrow element and W a wide one, nine per character. Each sample is framed by the
    // asterisk pattern NWNNWNWNN, so an empty sample gives just the two asterisks.
    EXPECT_EQ(lc::Code39Elements("A1"), QByteArray("NWNNWNWNN" "WNNNNWNNW" "WNNWNNNNW" "NWNNWNWNN"));
    EXPECT_EQ(lc::Code39Elements(""), QByteArray("NWNNWNWNN" "NWNNWNWNN"));
}

} // namespace
