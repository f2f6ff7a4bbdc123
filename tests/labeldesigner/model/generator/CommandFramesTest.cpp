/*
 * Checks the command frame that a label's settings give each printer code. A label with no
 * elements, generated through the command sink, must match the golden files. The golden cases must
 * cover exactly the dialog's codes, and the Zebra header's code-page line must follow the code
 * table. Codes without a printer model must throw RangeError. The frame must carry the code-table
 * text, the packed flags and the form name taken from the settings.
 */
#include "labeldesigner/model/generator/GoldenCommandFiles.h"
#include "labeldesigner/model/generator/PrinterCommandFiles.h"
#include "shared/core/UserError.h"

#include <QList>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace lc;

using lc::test::GoldenCase;
using lc::test::goldenCases;

TEST(CommandFrames, GoldenFilesOfALabelWithoutElements)
{
    for (const GoldenCase& c : goldenCases()) {
        SCOPED_TRACE(std::string(c.fixture) + " label, printer code " + std::to_string(c.code));
        // The empty callback writes no elements, so the sink holds only the frame's own lines for
        // these settings and this code.
        const lc::CommandFileSet files = lc::GenerateCommandFiles(c.settings, c.code, [](lc::CommandSink&) {});
        EXPECT_EQ(files.Form, c.form) << files.Form.toHex(' ').constData();
        EXPECT_EQ(files.Execute, c.execute) << files.Execute.toHex(' ').constData();
        EXPECT_EQ(files.LogoList, QByteArray());
    }
}

TEST(CommandFrames, EveryCodeOfTheDialogHasAGoldenCase)
{
    std::set<int> covered;
    for (const GoldenCase& c : goldenCases()) {
        covered.insert(c.code);
    }
    // Code 2 is left out because CommandFrameFor refuses it, as the test below shows.
    EXPECT_EQ(covered, (std::set<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(CommandFrames, ZebraCodePageLineByCodeTable)
{
    const struct {
        int codeTable;
        const char* line;
    } cases[] = {{0, "I8,0,001"}, {1, "I8,C,001"}, {2, "I8,10,001"}, {3, "I8,C,001"}, {4, "I8,C,001"},
                 {5, "I8,B,001"}, {6, "I8,C,001"}, {7, "I8,A,001"},  {8, "I8,C,001"}, {9, "I8,D,001"},
                 {10, "I8,E,001"}, {11, "I8,F,001"}};
    for (const auto& c : cases) {
        TPLMeasure::Fields f;
        f.DiVer = float(c.codeTable);
        const QByteArray header = lc::FormHeader(lc::CommandFrameFor(f, lc::ptZebraLP2824));
        // The header starts with an empty line, then FK and FS, so index 3 is the code-page line.
        // Splitting on LF leaves each line's CR at its end.
        EXPECT_EQ(header.split('\n').at(3), QByteArray(c.line) + '\r') << c.codeTable;
    }
}

TEST(CommandFrames, CodesWithoutAPrinterModelAreRefused)
{
    for (const int code : {2, 11, 90, 98, 99, 255}) {
        // TPrinterType(code) accepts any int, so values that have no printer model reach
        // CommandFrameFor, and each must throw.
        EXPECT_THROW(lc::CommandFrameFor({}, lc::TPrinterType(code)), lc::RangeError) << code;
    }
}

TEST(CommandFrames, CodeTableTextAndPrinterFlagsComeFromTheSettings)
{
    const lc::CommandFrame frame = lc::CommandFrameFor(lc::test::rollLabel(), lc::ptKW);
    EXPECT_EQ(frame.CodeTableText, QByteArray("10"));
    // 39 is the DiHor value that rollLabel packs, 1 + 3 * 2 + 2 * 16. "Ten_Letters" keeps the
    // letters of its first eight bytes, "Ten_Lett", which gives TenLett.
    EXPECT_EQ(frame.PrinterFlags, 39);
    EXPECT_EQ(frame.FormName, QByteArray("TenLett"));
}
