/*
 * Holds the hand-built form and execute bytes of a label with no elements, for each supported
 * printer code and the three fixture labels. Tests compare both the generator and the full save
 * against them. Each GoldenCase pairs a fixture name, its settings and a printer code with the two
 * expected files. goldenCases assembles them from shared EPL lines, an ESC/POS builder and
 * literals for each code. The small label has no case for codes 1 and 7.
 */
#pragma once

// The command files of a label without elements for every printer code, written out by hand from
// the frames of the printer languages.

#include "labeldesigner/model/generator/GeneratorFixtures.h"
#include "shared/printer/PrinterType.h"

#include <QByteArray>

#include <vector>

namespace lc::test {

// One expectation. The settings, generated or loaded into a label and saved for this code, must
// give exactly form and execute, and fixture names the case in traces.
struct GoldenCase {
    const char* fixture;
    TPLMeasure::Fields settings;
    lc::TPrinterType code;
    QByteArray form;
    QByteArray execute;
};

// The command files of a label without elements, written out from the printer languages' frames.
inline std::vector<GoldenCase> goldenCases()
{
    const TPLMeasure::Fields def = lc::test::defaultLabel();
    const TPLMeasure::Fields roll = lc::test::rollLabel();
    const TPLMeasure::Fields small = lc::test::smallLabel();

    // Printer codes 0 and 1 write the same form.
    const QByteArray eplFormDefault = crlfLines({"", "FK\"MyLabel\"", "FS\"MyLabel\"", "I0", "R0,0", "ZT", "D10",
                                                 "TDDD-MN-Y2", "TTH:M", "S2", "Q0368,20", "q0448", "j0", "FE"});
    // The left margin of 2.5 mm is 20 dots and the top margin of 0.0625 mm rounds to 0, giving
    // R20,0. Code table 10 gives I10, density 12 gives D12, and upside-down printing gives ZB
    // instead of ZT.
    const QByteArray eplFormRoll = crlfLines({"", "FK\"TenLett\"", "FS\"TenLett\"", "I10", "R20,0", "ZB", "D12",
                                              "TDDD-MN-Y2", "TTH:M", "S2", "Q0368,20", "q0448", "j1", "^V3^F2", "FE",
                                              "Y2"});
    const QByteArray eplExecDefault = crlfLines({"", "FR\"MyLabel\"", "?", "P1,1", ""});
    // The name Ten_Letters becomes TenLett, built from the letters of its first eight bytes.
    const QByteArray eplExecRoll = crlfLines({"", "FR\"TenLett\"", "?", "P1,^U8", ""});
    // _-__- has no letter or digit, so the form name falls back to FORMA1.
    const QByteArray eplExecSmall = crlfLines({"", "FR\"FORMA1\"", "?", "P1,1", ""});

    // ESC/POS: 56 x 46 mm is 396 x 651 dots on the TM-L90 (180 x 360 dpi), 448 x 368 at 8 dots/mm;
    // 40 x 5 mm is 283 x 70 and 320 x 40.
    const auto escPosExec = [](bool tml90, int w, int h) {
        QByteArray out = rawBytes({0x1B, 0x4C});
        if (tml90) {
            out += rawBytes({0x1D, 0x50, 0x00, 0x00});
        }
        // Width and height go out low byte first: 396 is 0x018C, written as 0x8C and then 0x01.
        out += rawBytes({0x1B, 0x57, 0x00, 0x00, 0x00, 0x00, w & 0xFF, w >> 8, h & 0xFF, h >> 8});
        out += rawBytes({0x1B, 0x4D, 0x00, 0x1B, 0x74, 0x2E, 0x1B, 0x54, 0x00});
        out += tml90 ? rawBytes({0x0C}) : rawBytes({0x1B, 0x0C, 0x1D, 0x0C, 0x18});
        return out;
    };
    const QByteArray escPosForm = rawBytes({0x1B, 0x40});

    // Code 2 has no case, since CommandFrameFor refuses it. Code 5 writes SD as the density plus 5
    // (10 gives SD15, 12 gives SD17, 3 gives SD8) and writes SOB in place of SOT when printing
    // upside down. Code 6 writes the code page as I8 with a letter taken from the code table. Code
    // 7 adds QA followed by the extra line count, 0 or 5. Code 8 writes I8,10,001 and JF whatever
    // the code table is. Code 9 writes GAP 0 mm for the roll, and code 10 leaves out the D line.
    return {
        // --- the default label ---
        {"default", def, 0, eplFormDefault, eplExecDefault},
        {"default", def, 1, eplFormDefault, eplExecDefault},
        {"default", def, 3, escPosForm, escPosExec(true, 396, 651)},
        {"default", def, 4, escPosForm, escPosExec(false, 448, 368)},
        {"default", def, 5,
         crlfLines({"", "TD'MyLabel'", "", "TS'MyLabel'", "", "CB", "SS3", "SD15", "SOT", "SL368", "SW448", "", "",
                    "TE", ""}),
         crlfLines({"TR'MyLabel'", "?", "P1"})},
        {"default", def, 6,
         crlfLines({"", "FK\"MyLabel\"", "FS\"MyLabel\"", "I8,0,001", "R0,0", "ZT", "D10", "S4", "Q0368,20", "q0448",
                    "FE"}),
         eplExecDefault},
        {"default", def, 7,
         crlfLines({"", "FK\"MyLabel\"", "FS\"MyLabel\"", "I0", "R0,0", "ZT", "D10", "TDDD-MN-Y2", "TTH:M", "S2",
                    "Q0368,20", "q0448", "QA0", "j0", "FE"}),
         eplExecDefault},
        {"default", def, 8,
         crlfLines({"", "FK\"MyLabel\"", "FS\"MyLabel\"", "I8,10,001", "JF", "R0,0", "ZT", "D10", "TDDD-MN-Y2",
                    "TTH:M", "S2", "Q0368,20", "q0448", "FE"}),
         eplExecDefault},
        {"default", def, 9,
         crlfLines({"SIZE 56 mm, 46 mm", "GAP 2 mm, 0", "DENSITY 10", "DIRECTION 0", "CODEPAGE 866"}),
         crlfLines({"CLS", "PRINT 1"})},
        {"default", def, 10,
         crlfLines({"", "FK\"MyLabel\"", "FS\"MyLabel\"", "I0", "R0,0", "ZT", "TDDD-MN-Y2", "TTH:M", "S2",
                    "Q0368,20", "q0448", "j0", "FE"}),
         eplExecDefault},

        // --- a roll with every setting on ---
        {"roll", roll, 0, eplFormRoll, eplExecRoll},
        {"roll", roll, 1, eplFormRoll, eplExecRoll},
        {"roll", roll, 3, escPosForm, escPosExec(true, 396, 651)},
        {"roll", roll, 4, escPosForm, escPosExec(false, 448, 368)},
        {"roll", roll, 5,
         crlfLines({"", "TD'TenLett'", "", "TS'TenLett'", "", "CB", "SS3", "SD17", "SOB", "SL368", "SW448", "", "",
                    "TE", ""}),
         crlfLines({"TR'TenLett'", "?", "P1"})},
        {"roll", roll, 6,
         crlfLines({"", "FK\"TenLett\"", "FS\"TenLett\"", "I8,E,001", "R20,0", "ZB", "D12", "S4", "Q0368,20", "q0448",
                    "^V3^F2", "FE", "Y2"}),
         eplExecRoll},
        {"roll", roll, 7,
         crlfLines({"", "FK\"TenLett\"", "FS\"TenLett\"", "I10", "R20,0", "ZB", "D12", "TDDD-MN-Y2", "TTH:M", "S2",
                    "Q0368,20", "q0448", "QA5", "j1", "^V3^F2", "FE", "Y2"}),
         eplExecRoll},
        {"roll", roll, 8,
         crlfLines({"", "FK\"TenLett\"", "FS\"TenLett\"", "I8,10,001", "JF", "R20,0", "ZB", "D12", "TDDD-MN-Y2",
                    "TTH:M", "S2", "Q0368,20", "q0448", "^V3^F2", "FE", "Y2"}),
         eplExecRoll},
        {"roll", roll, 9,
         crlfLines({"SIZE 56 mm, 46 mm", "GAP 0 mm, 0", "DENSITY 12", "DIRECTION 1", "CODEPAGE 866"}),
         crlfLines({"CLS", "PRINT ^U8"})},
        {"roll", roll, 10,
         crlfLines({"", "FK\"TenLett\"", "FS\"TenLett\"", "I10", "R20,0", "ZB", "TDDD-MN-Y2", "TTH:M", "S2",
                    "Q0368,20", "q0448", "j1", "^V3^F2", "FE", "Y2"}),
         eplExecRoll},

        // --- a 40 x 5 mm label, code table 1 ---
        {"small", small, 0,
         crlfLines({"", "FK\"FORMA1\"", "FS\"FORMA1\"", "I1", "R0,20", "ZT", "D3", "TDDD-MN-Y2", "TTH:M", "S2",
                    "Q0040,20", "q0320", "j0", "FE"}),
         eplExecSmall},
        {"small", small, 3, escPosForm, escPosExec(true, 283, 70)},
        {"small", small, 4, escPosForm, escPosExec(false, 320, 40)},
        {"small", small, 5,
         crlfLines({"", "TD'FORMA1'", "", "TS'FORMA1'", "", "CB", "SS3", "SD8", "SOT", "SL40", "SW320", "", "", "TE",
                    ""}),
         crlfLines({"TR'FORMA1'", "?", "P1"})},
        {"small", small, 6,
         crlfLines({"", "FK\"FORMA1\"", "FS\"FORMA1\"", "I8,C,001", "R0,20", "ZT", "D3", "S4", "Q0040,20", "q0320",
                    "FE"}),
         eplExecSmall},
        {"small", small, 8,
         crlfLines({"", "FK\"FORMA1\"", "FS\"FORMA1\"", "I8,10,001", "JF", "R0,20", "ZT", "D3", "TDDD-MN-Y2",
                    "TTH:M", "S2", "Q0040,20", "q0320", "FE"}),
         eplExecSmall},
        {"small", small, 9,
         crlfLines({"SIZE 40 mm, 5 mm", "GAP 2 mm, 0", "DENSITY 3", "DIRECTION 0", "CODEPAGE 866"}),
         crlfLines({"CLS", "PRINT 1"})},
        {"small", small, 10,
         crlfLines({"", "FK\"FORMA1\"", "FS\"FORMA1\"", "I1", "R0,20", "ZT", "TDDD-MN-Y2", "TTH:M", "S2",
                    "Q0040,20", "q0320", "j0", "FE"}),
         eplExecSmall},
    };
}


} // namespace lc::test
