/*
 * Tests the printer commands WriteTextCommands produces for one text element. It covers the
 * EPL-style A lines, the Samsung T lines, TSPL TEXT lines and ESC/POS bytes, the refusal of values
 * a command cannot hold, recoding of Cyrillic bytes for ptEpsonTML90, and running object numbers.
 * sinkFor builds a CommandSink from the fixture's default label and the printer code. lineFor then
 * reads the stream that language writes to, and expectLines runs every case against each listed
 * code on a fresh copy of sampleText.
 */
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/generator/CommandSink.h"
#include "labeldesigner/model/generator/ElementCommandGenerator.h"
#include "labeldesigner/model/generator/EscPosTextCommand.h"
#include "labeldesigner/model/generator/TextCommands.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"
#include "../generator/GeneratorFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using lc::test::rawBytes;

// Font 2 at (10, 5) mm, its preview reaching (15, 7.5) mm: x1 80, y1 40, x2 120, y2 60 dots.
lc::TPLText sampleText(const char* text = "Price")
{
    lc::TPLText t;
    t.Text = text;
    t.Size = 2;
    t.X1 = 10;
    t.Y1 = 5;
    t.X2 = 15;
    t.Y2 = 7.5f;
    return t;
}

lc::CommandSink sinkFor(lc::TPrinterType code)
{
    // The frame comes from the fixture's default label. Its page sizes are the ones the ESC/POS
    // positions below are computed from.
    return lc::CommandSink(lc::CommandFrameFor(lc::test::defaultLabel(), code));
}

struct LineCase {
    // The expected line is given without its end; expectLines appends "\r\n".
    const char* what;
    std::function<void(lc::TPLText&)> change;
    const char* line;
};

// The one line that the text writes for the printer code, in the file its language uses.
QByteArray lineFor(lc::TPrinterType code, const lc::TPLText& text)
{
    lc::CommandSink sink = sinkFor(code);
    lc::WriteTextCommands(sink, text);
    // TSPL writes the text to Execute and the other languages write it to Form, so only the stream
    // in use is compared.
    return sink.Language() == lc::PrinterLanguage::Tspl ? sink.Execute() : sink.Form();
}

void expectLines(std::initializer_list<lc::TPrinterType> codes, const std::vector<LineCase>& cases)
{
    // Every case runs for every listed code, so all those printer types must write identical
    // lines.
    for (const lc::TPrinterType code : codes) {
        for (const LineCase& c : cases) {
            lc::TPLText text = sampleText();
            c.change(text);
            EXPECT_EQ(lineFor(code, text), QByteArray(c.line) + "\r\n") << "code " << int(code) << ": " << c.what;
        }
    }
}

} // namespace

TEST(TextCommands, EplLinesAnchorByRotationAndCarryTheStyleLetter)
{
    // The anchor follows the rotation. At 0 it is (x1, y1) = 80,40 with turn 0; at 90 it is (x1,
    // y2) = 80,60 with 3; at 180 it is (x2, y2) = 120,60 with 2; and at 270 it is (x2, y1) =
    // 120,40 with 1. Font 2 is written as 3. The style letter is N, B for bold, R for white on
    // black, and W for both. 10.99 mm is 87.92 dots, truncated to 87. A double quote gets a slash
    // before it.
    expectLines({lc::ptDatecsLP50M, lc::ptDatecsLP1000, lc::ptZebraLP2824, lc::ptKW, lc::ptDaisy, lc::ptQAX},
                {
                    {"font 2 at (10, 5) mm", [](lc::TPLText&) {}, "A80,40,0,3,1,1,N,\"Price\""},
                    {"a double quote", [](lc::TPLText& t) { t.Text = "12\" pipe"; }, "A80,40,0,3,1,1,N,\"12/\" pipe\""},
                    {"10.99 mm truncates", [](lc::TPLText& t) { t.X1 = 10.99f; }, "A87,40,0,3,1,1,N,\"Price\""},
                    {"rotation 90", [](lc::TPLText& t) { t.Rotation = 90; }, "A80,60,3,3,1,1,N,\"Price\""},
                    {"rotation 180", [](lc::TPLText& t) { t.Rotation = 180; }, "A120,60,2,3,1,1,N,\"Price\""},
                    {"rotation 270", [](lc::TPLText& t) { t.Rotation = 270; }, "A120,40,1,3,1,1,N,\"Price\""},
                    {"white on black, bold",
                     [](lc::TPLText& t) {
                         t.Color = lc::clWhite;
                         t.BackColor = lc::clBlack;
                         t.Bold = 1;
                     },
                     "A80,40,0,3,1,1,W,\"Price\""},
                    {"white on black",
                     [](lc::TPLText& t) {
                         t.Color = lc::clWhite;
                         t.BackColor = lc::clBlack;
                     },
                     "A80,40,0,3,1,1,R,\"Price\""},
                    {"bold", [](lc::TPLText& t) { t.Bold = 1; }, "A80,40,0,3,1,1,B,\"Price\""},
                    {"white on white is not reversed", [](lc::TPLText& t) { t.Color = lc::clWhite; },
                     "A80,40,0,3,1,1,N,\"Price\""},
                    {"font 0.5 rounds to 0, 4 and multipliers",
                     [](lc::TPLText& t) {
                         // 0.5 is written as font 1, the same as a size of 0. The multipliers are
                         // written as given.
                         t.Size = 0.5f;
                         t.HMul = 2;
                         t.VMul = 9;
                     },
                     "A80,40,0,1,2,9,N,\"Price\""},
                    {"a CR LF inside writes no extra line", [](lc::TPLText& t) { t.Text = "Pri\r\nce\x1B"; },
                     "A80,40,0,3,1,1,N,\"Price\""},
                    // A label made from printer text keeps that text's font less one and its
                    // multipliers, and writes them back as they came.
                    {"imported font 0", [](lc::TPLText& t) { t.Size = -1; }, "A80,40,0,0,1,1,N,\"Price\""},
                    {"imported font 10, multiplier 0",
                     [](lc::TPLText& t) {
                         t.Size = 9;
                         t.VMul = 0;
                     },
                     "A80,40,0,10,1,0,N,\"Price\""},
                });
}

TEST(TextCommands, SamsungLinesUseTheEplAnchorsWithTheirOwnLetters)
{
    // The Samsung line uses the same anchors and the same font number 3 as the EPL line, but with
    // turns 0, 3 and 1. Reverse and bold sit in separate fields. The text is in single quotes, so
    // a double quote is left unescaped.
    expectLines({lc::ptSamsungSRP770},
                {
                    {"font 2 at (10, 5) mm", [](lc::TPLText&) {}, "T80,40,3,1,1,0,0,N,N,'Price'"},
                    {"rotation 90", [](lc::TPLText& t) { t.Rotation = 90; }, "T80,60,3,1,1,0,3,N,N,'Price'"},
                    {"rotation 270", [](lc::TPLText& t) { t.Rotation = 270; }, "T120,40,3,1,1,0,1,N,N,'Price'"},
                    {"white on black, bold",
                     [](lc::TPLText& t) {
                         t.Color = lc::clWhite;
                         t.BackColor = lc::clBlack;
                         t.Bold = 1;
                     },
                     "T80,40,3,1,1,0,0,R,B,'Price'"},
                    {"quotes stay", [](lc::TPLText& t) { t.Text = "a\"b"; }, "T80,40,3,1,1,0,0,N,N,'a\"b'"},
                });
}

TEST(TextCommands, TsplLinesAnchorTopLeftAndTurnTheOtherWay)
{
    // TSPL always anchors at (x1, y1) and writes 90 as 270 and 270 as 90. Fonts 1 and 2 both write
    // "2", 3.9 truncates to "3", and 0 writes "1". A double quote becomes \["]. Carriage returns
    // and line feeds are dropped.
    expectLines({lc::ptLpq58Tspl},
                {
                    {"font 2 at (10, 5) mm", [](lc::TPLText&) {}, "TEXT 80,40,\"2\",0,1,1,\"Price\""},
                    {"a double quote", [](lc::TPLText& t) { t.Text = "12\" pipe"; },
                     "TEXT 80,40,\"2\",0,1,1,\"12\\[\"] pipe\""},
                    {"rotation 90", [](lc::TPLText& t) { t.Rotation = 90; }, "TEXT 80,40,\"2\",270,1,1,\"Price\""},
                    {"rotation 180", [](lc::TPLText& t) { t.Rotation = 180; }, "TEXT 80,40,\"2\",180,1,1,\"Price\""},
                    {"rotation 270", [](lc::TPLText& t) { t.Rotation = 270; }, "TEXT 80,40,\"2\",90,1,1,\"Price\""},
                    {"font 0", [](lc::TPLText& t) { t.Size = 0; }, "TEXT 80,40,\"1\",0,1,1,\"Price\""},
                    {"font 1", [](lc::TPLText& t) { t.Size = 1; }, "TEXT 80,40,\"2\",0,1,1,\"Price\""},
                    {"font 3.9 truncates", [](lc::TPLText& t) { t.Size = 3.9f; }, "TEXT 80,40,\"3\",0,1,1,\"Price\""},
                    {"font 5", [](lc::TPLText& t) { t.Size = 5; }, "TEXT 80,40,\"5\",0,1,1,\"Price\""},
                    {"multipliers", [](lc::TPLText& t) { t.HMul = 3; t.VMul = 4; }, "TEXT 80,40,\"2\",0,3,4,\"Price\""},
                    {"a CR LF inside writes no extra line", [](lc::TPLText& t) { t.Text = "Pr\ri\nce"; },
                     "TEXT 80,40,\"2\",0,1,1,\"Price\""},
                });
}

TEST(TextCommands, ValuesNoCommandCanHoldStopTheSaveNamingTheText)
{
    const struct {
        lc::TPrinterType code;
        std::function<void(lc::TPLText&)> change;
    } cases[] = {
        {lc::ptDatecsLP50M, [](lc::TPLText& t) { t.HMul = 10; }},
        {lc::ptSamsungSRP770, [](lc::TPLText& t) { t.VMul = 25; }},
        {lc::ptLpq58Tspl, [](lc::TPLText& t) { t.HMul = 12; }},
        {lc::ptLpq58Tspl, [](lc::TPLText& t) { t.Size = 6; }},
        {lc::ptLpq58Tspl, [](lc::TPLText& t) { t.Size = -1; }},
        {lc::ptQAX, [](lc::TPLText& t) { t.Size = 99; }},
        {lc::ptSamsungSRP770, [](lc::TPLText& t) { t.Size = 1e30f; }},
    };
    for (const auto& c : cases) {
        lc::TPLText text = sampleText();
        // The text is stored as cp1251 bytes. The error must decode them back and name the text in
        // double quotes.
        text.Text = lc::cp1251::encode(u"Шоколад");
        c.change(text);
        lc::CommandSink sink = sinkFor(c.code);
        // A normal return means a command was written despite the bad value, which fails the case.
        try {
            lc::WriteTextCommands(sink, text);
            ADD_FAILURE() << "code " << int(c.code) << " wrote a command it cannot hold";
        } catch (const lc::UserError& error) {
            EXPECT_TRUE(error.text().contains(QStringLiteral("\"Шоколад\""))) << error.text().toStdString();
        }
    }
}

TEST(TextCommands, EscPosBytesPlaceTheTextByRotationForBothPrinters)
{
    // Code 4: 8 dots/mm, page 448 x 368 dots; X 80, Y 40, baseline offset 24, "AB" steps back 24.
    // Code 3: 180/25.4 and 360/25.4 dots/mm, page 396 x 651; X 70, Y 70, baseline offset 42.
    const auto head = [](int direction) {
        // A fixed 20-byte prefix. Its twelfth byte carries the direction, 0 to 3, for rotations 0
        // to 270.
        return rawBytes({0x1D, 0x42, 0, 0x1B, 0x20, 0, 0x1B, 0x21, 0, 0x1B, 0x54, direction, 0x1B, 0x24, 0, 0, 0x1D,
                         0x24, 0, 0});
    };
    const auto place = [](bool epson, int p, int q) {
        // Two positions, p then q, each written low byte first. The second byte of each command
        // depends on whether the code is ptEpsonTML90.
        return rawBytes({0x1B, epson ? 0x5C : 0x24, p & 0xFF, p >> 8, 0x1D, epson ? 0x5C : 0x24, q & 0xFF, q >> 8});
    };
    const struct {
        lc::TPrinterType code;
        int rotation;
        int direction;
        int p;
        int q;
    } cases[] = {
        {lc::ptLpq58EscPos, 0, 0, 80, 24 + 40},
        {lc::ptLpq58EscPos, 90, 1, 368 - 40 - 24, 24 + 80},
        {lc::ptLpq58EscPos, 180, 2, 448 - 80 - 24, 368 - 40},
        {lc::ptLpq58EscPos, 270, 3, 40, 448 - 80},
        {lc::ptEpsonTML90, 0, 0, 70, 42 + 70},
        {lc::ptEpsonTML90, 90, 1, 651 - 70, 42 + 70},
        {lc::ptEpsonTML90, 180, 2, 396 - 70, 42 + 651 - 70},
        {lc::ptEpsonTML90, 270, 3, 70, 42 + 396 - 70},
    };
    for (const auto& c : cases) {
        lc::TPLText text = sampleText("AB");
        text.Rotation = c.rotation;
        lc::CommandSink sink = sinkFor(c.code);
        lc::WriteTextCommands(sink, text);
        EXPECT_EQ(sink.Execute(), head(c.direction) + place(c.code == lc::ptEpsonTML90, c.p, c.q) + "AB")
            << "code " << int(c.code) << " at " << c.rotation;
        // ESC/POS writes nothing to Form.
        EXPECT_TRUE(sink.Form().isEmpty());
    }
}

TEST(TextCommands, EscPosModeByteSpacingReverseAndSixteenBitPositions)
{
    lc::TPLText text = sampleText("AB");
    text.Size = 1;
    text.Bold = 1;
    text.Underline = 1;
    text.HMul = 2;
    text.VMul = 2;
    text.Color = lc::clWhite;
    text.BackColor = lc::clBlack;
    text.Spacing = 25;
    lc::CommandSink sink = sinkFor(lc::ptLpq58EscPos);
    // The size, bold, underline, multipliers, reversed colours and spacing of 25 each change one
    // byte of the prefix.
    lc::WriteTextCommands(sink, text);
    // 1 + 8 + 16 + 32 + 128; the doubled height doubles the baseline offset to 48.
    EXPECT_EQ(sink.Execute(), rawBytes({0x1D, 0x42, 1, 0x1B, 0x20, 2, 0x1B, 0x21, 0xB9, 0x1B, 0x54, 0, 0x1B, 0x24, 0,
                                        0, 0x1D, 0x24, 0, 0, 0x1B, 0x24, 80, 0, 0x1D, 0x24, 48 + 40, 0, 'A', 'B'}));

    // Past the top of the page at 90 degrees: 368 - 360 - 24 wraps to 0xFFF0.
    text = sampleText("AB");
    text.Y1 = 45;
    text.Rotation = 90;
    lc::CommandSink wrapped = sinkFor(lc::ptLpq58EscPos);
    lc::WriteTextCommands(wrapped, text);
    // Bytes 20 to 23 hold the first position. -16 wraps to 0xFFF0 and is written low byte first.
    EXPECT_EQ(wrapped.Execute().mid(20, 4), rawBytes({0x1B, 0x24, 0xF0, 0xFF}));

    // Any font a label holds reaches code 3's baseline offset in 16 bits: (4095 + 1) x 360 / 25.4
    // = 58,053.5, and 58,053 + Y 70 = 58,123 = 0xE30B.
    text = sampleText("AB");
    text.Size = 4095;
    lc::CommandSink epson = sinkFor(lc::ptEpsonTML90);
    lc::WriteTextCommands(epson, text);
    // Bytes 24 to 27 hold the second position: 0xE30B, written low byte first.
    EXPECT_EQ(epson.Execute().mid(24, 4), rawBytes({0x1D, 0x5C, 0x0B, 0xE3}));
}

TEST(TextCommands, EpsonTextIsRecodedToItsCyrillicPage)
{
    const struct {
        int from;
        int to;
    } cases[] = {{0xC0, 0x80}, {0xEF, 0xAF}, {0xF0, 0xE0}, {0xFF, 0xEF}, {0xB5, 0xE5},
                 {0xB0, 0xE0}, {0x41, 0x41}, {0x80, 0x80}, {0xAF, 0xAF}, {0x20, 0x20}};
    // Each pair is one byte in and the byte expected out. Bytes outside the recoded ranges, such
    // as 0x41, 0x80 and 0x20, pass unchanged.
    for (const auto& c : cases) {
        EXPECT_EQ(lc::EscPosCyrillicRecode(rawBytes({c.from})), rawBytes({c.to})) << std::hex << c.from;
    }
    lc::TPLText text = sampleText("\xC0\xF0");
    lc::CommandSink epson = sinkFor(lc::ptEpsonTML90);
    lc::WriteTextCommands(epson, text);
    // ptEpsonTML90 recodes its text, while ptLpq58EscPos sends the same bytes unchanged.
    EXPECT_TRUE(epson.Execute().endsWith(rawBytes({0x80, 0xE0})));
    lc::CommandSink lpq = sinkFor(lc::ptLpq58EscPos);
    lc::WriteTextCommands(lpq, text);
    EXPECT_TRUE(lpq.Execute().endsWith(rawBytes({0xC0, 0xF0})));
}

TEST(TextCommands, EveryTextTakesTheRunningNumberForEveryPrinterType)
{
    for (const lc::TPrinterType code : {lc::ptDatecsLP50M, lc::ptEpsonTML90, lc::ptSamsungSRP770, lc::ptLpq58Tspl}) {
        lc::CommandSink sink = sinkFor(code);
        // Both texts go through one generator on one sink, which hands out the running numbers.
        lc::ElementCommandGenerator generator(sink);
        lc::TPLText first = sampleText("one");
        lc::TPLText second = sampleText("two");
        first.WriteCommands(generator);
        second.WriteCommands(generator);
        // The numbers follow the order of WriteCommands: 0, then 1. The sink's TextObjectNo is
        // then 2, the next free number.
        EXPECT_EQ(first.ObjectNo, 0) << int(code);
        EXPECT_EQ(second.ObjectNo, 1) << int(code);
        EXPECT_EQ(sink.TextObjectNo(), 2) << int(code);
        // Whichever stream the language writes to, the second text's line must be there as well.
        EXPECT_TRUE(sink.Execute().contains("two") || sink.Form().contains("two")) << int(code);
    }
}
