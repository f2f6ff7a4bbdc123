/*
 * Tests the printer commands a TPLBarCode writes, through an ElementCommandGenerator, into a
 * CommandSink set up for the default label and a printer type. Depending on the printer, the
 * output lands in the form section (EPL-style V and B lines, Samsung SV variables) or the execute
 * section (variable values, TSPL BARCODE lines, ESC/POS bytes). write reserves object numbers so
 * the barcode under test is numbered 05. The tables trace selectors, rotations, module steps and
 * positions. The last test checks that unsupported type and printer pairs throw UserError and
 * leave no files.
 */
#include "labeldesigner/model/generator/GeneratorFixtures.h"
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/barcode/BarCodePatterns.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/generator/ElementCommandGenerator.h"
#include "labeldesigner/model/generator/SaveWithPrinterFiles.h"
#include "shared/core/UserError.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lc::test::crlfLines;
using lc::test::rawBytes;

namespace {

// The sink's two outputs, compared separately because each printer puts its lines in one or both.
struct Commands {
    QByteArray Form;
    QByteArray Execute;
};

// The commands of barcodes written one after the other in one save of the default label, the
// first numbered `firstNumber` (05 when five texts, fields or barcodes come before it).
Commands write(lc::TPrinterType printerType, std::vector<lc::TPLBarCode*> barCodes, int firstNumber = 5)
{
    lc::CommandSink sink(lc::CommandFrameFor(lc::test::defaultLabel(), printerType));
    // Each taken number is one an earlier text, field or barcode would have used, so the first
    // barcode written gets firstNumber, as in V05 and ObjectNo 5.
    for (int i = 0; i < firstNumber; ++i) {
        sink.TakeTextObjectNo();
    }
    lc::ElementCommandGenerator generator(sink);
    for (lc::TPLBarCode* barCode : barCodes) {
        barCode->WriteCommands(generator);
    }
    return {sink.Form(), sink.Execute()};
}

Commands write(lc::TPrinterType printerType, lc::TPLBarCode& barCode)
{
    return write(printerType, std::vector<lc::TPLBarCode*>{&barCode});
}

// How a barcode is drawn; by default EAN-13, module 0.375 mm, upright, its digits shown.
struct Look {
    std::uint8_t type = lc::btEan13;
    int rotation = 0;
    // Module width in mm; the printers turn it into a step and the step above it, 0.375 giving 3
    // and 4.
    float module = 0.375f;
    std::uint8_t showText = 1;
};

// A barcode with bars 10 mm high at (10, 20) mm.
lc::TPLBarCode placed(const char* dataCode, const Look& look = {})
{
    lc::TPLBarCode element;
    // At 8 dots per mm, 10 mm and 20 mm become the 80,160 at the start of the EPL and TSPL lines,
    // and the 10 mm bars become height 80.
    element.X1 = 10;
    element.Y1 = 20;
    element.DataCode = dataCode;
    element.BarType = look.type;
    element.Rotation = look.rotation;
    element.ModuleWidth = look.module;
    element.ShowText = look.showText;
    return element;
}

TEST(BarCodeCommands, EplScaleCodeDefinesItsVariable)
{
    // The code ^P1^W is not written into the barcode line. It becomes variable V05, numbered after
    // the barcode, with 12 places for EAN-13, and the code itself goes to the execute section.
    lc::TPLBarCode element = placed("^P1^W");
    const Commands out = write(lc::ptDatecsLP50M, element);
    EXPECT_EQ(out.Form, crlfLines({"V05,12,N,\"ZUK05\"", "B80,160,0,E30,3,4,80,B,V05"}));
    EXPECT_EQ(out.Execute, crlfLines({"^P1^W"}));
    EXPECT_EQ(element.ObjectNo, 5);
}

TEST(BarCodeCommands, EplHeadsBySelectorRotationAndModule)
{
    struct Case {
        Look look;
        const char* definition;
        const char* command;
    };
    // Each B line reads position, rotation (0, 3, 2, 1 for 0, 90, 180, 270 degrees), selector, the
    // module step and the one above, bar height 80, B or N for shown or hidden digits, and the
    // variable. Steps are multiples of 0.125 mm. The turned Code 128 row at 0.3 mm uses both
    // rules: 0.3 - 0.05 + 0.125 = 0.375, which is step 3.
    const Case cases[] = {
        // Turned bars carry the 0.05 mm allowance: 0.425 is step 3.
        {{lc::btEan13, 90, 0.425f, 1}, "V05,12,N,\"ZUK05\"", "B80,160,3,E30,3,4,80,B,V05"},
        {{lc::btEan13, 180, 0.25f, 0}, "V05,12,N,\"ZUK05\"", "B80,160,2,E30,2,3,80,N,V05"},
        {{lc::btEan13, 270, 0.175f, 1}, "V05,12,N,\"ZUK05\"", "B80,160,1,E30,1,2,80,B,V05"},
        // No step: 2,3.
        {{lc::btEan13, 0, 0.3f, 1}, "V05,12,N,\"ZUK05\"", "B80,160,0,E30,2,3,80,B,V05"},
        {{lc::btEan13Internal, 0, 0.75f, 1}, "V05,12,N,\"ZUK05\"", "B80,160,0,A30,6,7,80,B,V05"},
        {{lc::btEan8, 0, 0.5f, 1}, "V05,7,N,\"ZUK05\"", "B80,160,0,E80,4,5,80,B,V05"},
        {{lc::btCode39, 0, 0.125f, 1}, "V05,63,N,\"ZUK05\"", "B80,160,0,3,1,2,80,B,V05"},
        // UPC-A holds 11 data digits.
        {{lc::btUpcA, 0, 0.375f, 1}, "V05,11,N,\"ZUK05\"", "B80,160,0,UA,3,4,80,B,V05"},
        // Code 128 and CODE93 are a step narrower: 0.25 + 0.125 is step 3.
        {{lc::btEan128, 0, 0.25f, 1}, "V05,63,N,\"ZUK05\"", "B80,160,0,1E,3,4,80,B,V05"},
        {{lc::btCode128Ucc, 0, 0.25f, 1}, "V05,63,N,\"ZUK05\"", "B80,160,0,0,3,4,80,B,V05"},
        {{lc::btCode128Abc, 0, 0.25f, 1}, "V05,63,N,\"ZUK05\"", "B80,160,0,1,3,4,80,B,V05"},
        {{lc::btCode128Abc, 90, 0.3f, 1}, "V05,63,N,\"ZUK05\"", "B80,160,3,1,3,4,80,B,V05"},
        {{lc::btCode93, 0, 0.125f, 1}, "V05,63,N,\"ZUK05\"", "B80,160,0,9,2,3,80,B,V05"},
        {{lc::btCode39Cks, 0, 0.375f, 1}, "V05,63,N,\"ZUK05\"", "B80,160,0,3C,3,4,80,B,V05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        lc::TPLBarCode element = placed("^P1", c.look);
        EXPECT_EQ(write(lc::ptZebraLP2824, element).Form, crlfLines({c.definition, c.command}));
    }
}

TEST(BarCodeCommands, EplPositionsAreUnsigned16Bit)
{
    lc::TPLBarCode element = placed("123");
    element.X1 = -1; // -8 dots
    // -8 dots is written as its 16-bit two's complement, 65536 - 8 = 65528.
    EXPECT_EQ(write(lc::ptDatecsLP50M, element).Form, crlfLines({"B65528,160,0,E30,3,4,80,B,\"123\""}));
}

TEST(BarCodeCommands, EplLiteralAndReferencedData)
{
    // A data reference: its first four fields become the V03 definition in the form, and its last,
    // without quotes, becomes the value in the execute section.
    const QByteArray v03 = "V03,5,R0,\"Weight\",\"00250\"";
    struct Case {
        std::uint8_t type;
        const char* dataCode;
        QByteArray dataRef1;
        const char* form;
        const char* execute;
    };
    // Only EAN-13, its internal variant, EAN-8 and Code 39 split 21V03 into quoted leading digits
    // and the variable. UPC-A and Code 128 quote the whole code but still define V03 and send its
    // value.
    const Case cases[] = {
        // Literal data, quoted; "/" escapes a quote.
        {lc::btCode39, "CAT", "", "B80,160,0,3,3,4,80,B,\"CAT\"", nullptr},
        {lc::btCode128Abc, "VC10", "", "B80,160,0,1,4,5,80,B,\"VC10\"", nullptr},
        {lc::btCode128Abc, "A\"B", "", "B80,160,0,1,4,5,80,B,\"A/\"B\"", nullptr},
        // A name that is not its data reference's is literal too.
        {lc::btCode39, "21V04", v03, "B80,160,0,3,3,4,80,B,\"21V04\"", nullptr},
        // Fixed leading digits quoted, then the variable.
        {lc::btEan13, "21V03", v03, "B80,160,0,E30,3,4,80,B,\"21\"V03", "00250"},
        {lc::btEan13Internal, "21V03", v03, "B80,160,0,A30,3,4,80,B,\"21\"V03", "00250"},
        {lc::btEan8, "21V03", v03, "B80,160,0,E80,3,4,80,B,\"21\"V03", "00250"},
        {lc::btCode39, "21V03", v03, "B80,160,0,3,3,4,80,B,\"21\"V03", "00250"},
        {lc::btUpcA, "21V03", v03, "B80,160,0,UA,3,4,80,B,\"21V03\"", "00250"},
        {lc::btCode128Abc, "21V03", v03, "B80,160,0,1,4,5,80,B,\"21V03\"", "00250"},
        // Control bytes never reach a command.
        {lc::btCode39, "1\r\n2\x1B", "", "B80,160,0,3,3,4,80,B,\"12\"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        lc::TPLBarCode element = placed(c.dataCode, {.type = c.type});
        element.DataRef1 = c.dataRef1;
        const Commands out = write(lc::ptDatecsLP1000, element);
        if (c.execute == nullptr) {
            EXPECT_EQ(out.Form, crlfLines({c.form}));
            EXPECT_EQ(out.Execute, QByteArray());
        } else {
            EXPECT_EQ(out.Form, crlfLines({"V03,5,R0,\"Weight\"", c.form}));
            EXPECT_EQ(out.Execute, crlfLines({c.execute}));
        }
    }
}

TEST(BarCodeCommands, EachReferenceIsDefinedOncePerSave)
{
    // V03 is named by first's DataRef1 and second's DataRef2, and C01 only by first's DataRef2.
    lc::TPLBarCode first = placed("V03C01");
    first.BarType = lc::btCode128Abc;
    first.DataRef1 = "V03,5,N,\"Weight\",00250";
    first.DataRef2 = "C01,6,L,+1,\"Count\",000001";
    lc::TPLBarCode second = placed("V03");
    second.BarType = lc::btCode128Abc;
    second.DataRef2 = first.DataRef1;
    const Commands out = write(lc::ptDatecsLP50M, {&first, &second});
    // The second barcode's reference is already defined, so each definition and each value appears
    // once, and the second barcode takes number 6.
    EXPECT_EQ(out.Form, crlfLines({"V03,5,N,\"Weight\"", "C01,6,L,+1,\"Count\"", "B80,160,0,1,4,5,80,B,\"V03C01\"",
                                   "B80,160,0,1,4,5,80,B,\"V03\""}));
    EXPECT_EQ(out.Execute, crlfLines({"00250", "000001"}));
    EXPECT_EQ(second.ObjectNo, 6);
}

TEST(BarCodeCommands, SamsungVariableAndCommand)
{
    struct Case {
        Look look;
        const char* variable;
        const char* command;
    };
    // Samsung lines read position, selector, step pair, height, rotation, text flag and variable.
    // The SV line uses single quotes and 39 or 128 places for Code 39 and EAN-128. The execute
    // section carries the whole code, 21V03, without splitting it.
    const Case cases[] = {
        {{lc::btEan13, 0, 0.375f, 1}, "SV05,12,N,'ZUK05'", "B180,160,7,3,4,80,0,1,V05"},
        {{lc::btEan13Internal, 90, 0.425f, 0}, "SV05,12,N,'ZUK05'", "B180,160,7,3,4,80,3,0,V05"},
        {{lc::btEan8, 180, 0.3f, 1}, "SV05,7,N,'ZUK05'", "B180,160,8,2,3,80,2,1,V05"},
        {{lc::btCode39, 270, 0.3f, 1}, "SV05,39,N,'ZUK05'", "B180,160,0,2,3,80,1,1,V05"},
        {{lc::btUpcA, 0, 0.5f, 1}, "SV05,11,N,'ZUK05'", "B180,160,5,4,5,80,0,1,V05"},
        // No step for Code 128 in this dialect: 0.25 mm is step 2.
        {{lc::btEan128, 0, 0.25f, 1}, "SV05,128,N,'ZUK05'", "B180,160,9,2,3,80,0,1,V05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        lc::TPLBarCode element = placed("21V03", c.look);
        const Commands out = write(lc::ptSamsungSRP770, element);
        EXPECT_EQ(out.Form, crlfLines({c.variable, c.command}));
        EXPECT_EQ(out.Execute, crlfLines({"21V03"}));
    }
}

TEST(BarCodeCommands, TsplBarcodeLine)
{
    struct Case {
        Look look;
        const char* dataCode;
        const char* line;
    };
    // TSPL writes nothing to the form. Each BARCODE line goes to the execute section with type
    // name, height, text flag, rotation in degrees with 90 and 270 swapped, steps and quoted data,
    // where a quote becomes \["].
    const Case cases[] = {
        {{lc::btEan13, 0, 0.375f, 1}, "^P1", "BARCODE 80,160,\"EAN13\",80,1,0,3,4,\"^P1\""},
        {{lc::btEan8, 90, 0.425f, 0}, "1234567", "BARCODE 80,160,\"EAN8\",80,0,270,3,4,\"1234567\""},
        {{lc::btCode39, 180, 0.5f, 1}, "A-1", "BARCODE 80,160,\"39\",80,1,180,4,5,\"A-1\""},
        // Beyond step 4, and between the steps: 2,3.
        {{lc::btUpcA, 270, 0.675f, 1}, "12345678901", "BARCODE 80,160,\"UPCA\",80,1,90,2,3,\"12345678901\""},
        {{lc::btEan128, 0, 0.3f, 1}, "A\"B", "BARCODE 80,160,\"EAN128\",80,1,0,2,3,\"A\\[\"]B\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        lc::TPLBarCode element = placed(c.dataCode, c.look);
        const Commands out = write(lc::ptLpq58Tspl, element);
        EXPECT_EQ(out.Form, QByteArray());
        EXPECT_EQ(out.Execute, crlfLines({c.line}));
        // No variable is defined, yet the barcode still takes number 5.
        EXPECT_EQ(element.ObjectNo, 5);
    }
}

// GS h, GS w, ESC T, ESC $ 0 0, GS $ 0 0, ESC \ H, GS \ V, GS f 0, GS H, GS k m, the data, 00.
QByteArray escPos(int barHeight, int step, int direction, int h, int v, bool text, int symbology, const QByteArray& data)
{
    // Two-byte positions go low byte first, so h = 368 is written as 0x70, 0x01.
    return rawBytes({0x1D, 0x68, barHeight, 0x1D, 0x77, step, 0x1B, 0x54, direction, 0x1B, 0x24, 0, 0, 0x1D, 0x24, 0, 0,
                     0x1B, 0x5C, h & 0xFF, h >> 8, 0x1D, 0x5C, v & 0xFF, v >> 8, 0x1D, 0x66, 0, 0x1D, 0x48,
                     text ? 2 : 0, 0x1D, 0x6B, symbology}) +
           data + rawBytes({0});
}

TEST(BarCodeCommands, EscPosBytesByModelRotationAndText)
{
    // The default 56 x 46 mm label. Code 3: 180 dots per inch across, 360 down; the page is 396 x
    // 651 dots; the barcode at (10, 20) mm is at (70, 283), its 10 mm bars 70 motion units (GS h)
    // and 141 dots (V). Code 4: 8 dots per mm both ways, a page of 448 x 368, the barcode at
    // (80, 160), bars 80 dots in GS h and V, and 21 dots more in V under shown text.
    struct Case {
        lc::TPrinterType code;
        int rotation;
        bool text;
        int barHeight;
        int h;
        int v;
    };
    // Turning swaps and mirrors the axes. At 0, h is x and v is bars plus y; at 90, h is the page
    // height minus y and v is bars plus x; at 180, h is the page width minus x and v is bars plus
    // the page height minus y; at 270, h is y and v is bars plus the page width minus x. Epson's v
    // ignores shown text.
    const Case cases[] = {
        {lc::ptEpsonTML90, 0, true, 70, 70, 141 + 283},         {lc::ptEpsonTML90, 0, false, 70, 70, 141 + 283},
        {lc::ptEpsonTML90, 90, true, 70, 651 - 283, 141 + 70},  {lc::ptEpsonTML90, 90, false, 70, 651 - 283, 141 + 70},
        {lc::ptEpsonTML90, 180, true, 70, 396 - 70, 141 + 651 - 283},
        {lc::ptEpsonTML90, 180, false, 70, 396 - 70, 141 + 651 - 283},
        {lc::ptEpsonTML90, 270, true, 70, 283, 141 + 396 - 70}, {lc::ptEpsonTML90, 270, false, 70, 283, 141 + 396 - 70},
        {lc::ptLpq58EscPos, 0, true, 80, 80, 80 + 21 + 160},    {lc::ptLpq58EscPos, 0, false, 80, 80, 80 + 160},
        {lc::ptLpq58EscPos, 90, true, 80, 368 - 160, 80 + 21 + 80},
        {lc::ptLpq58EscPos, 90, false, 80, 368 - 160, 80 + 80},
        {lc::ptLpq58EscPos, 180, true, 80, 448 - 80, 80 + 21 + 368 - 160},
        {lc::ptLpq58EscPos, 180, false, 80, 448 - 80, 80 + 368 - 160},
        {lc::ptLpq58EscPos, 270, true, 80, 160, 80 + 21 + 448 - 80},
        {lc::ptLpq58EscPos, 270, false, 80, 160, 80 + 448 - 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " at " + std::to_string(c.rotation) + (c.text ? " with text" : ""));
        lc::TPLBarCode element = placed("8410894000109", {.rotation = c.rotation, .showText = std::uint8_t(c.text ? 1 : 0)});
        const Commands out = write(c.code, element);
        EXPECT_EQ(out.Form, QByteArray());
        // Module 0.375 is step 3, ESC T takes the rotation in quarter turns, and EAN-13 is
        // symbology 2.
        EXPECT_EQ(out.Execute, escPos(c.barHeight, 3, c.rotation / 90, c.h, c.v, c.text, 2, "8410894000109"));
    }
}

TEST(BarCodeCommands, EscPosSymbologiesAndModuleSteps)
{
    // GS k m: EAN-13 2 (also EAN128), EAN-8 3, CODE39 4, UPC-A 0; an unmatched module is step 2.
    const std::pair<std::uint8_t, int> symbologies[] = {{lc::btEan13, 2}, {lc::btEan13Internal, 2}, {lc::btEan8, 3},
                                                        {lc::btCode39, 4}, {lc::btUpcA, 0},          {lc::btEan128, 2}};
    for (const auto& [type, m] : symbologies) {
        // With hidden text v is 80 + 160 = 240, and 0.3 mm matches no step, so GS w gets 2.
        lc::TPLBarCode element = placed("123", {.type = type, .module = 0.3f, .showText = 0});
        EXPECT_EQ(write(lc::ptLpq58EscPos, element).Execute, escPos(80, 2, 0, 80, 240, false, m, "123")) << int(type);
    }
}

TEST(BarCodeCommands, EscPosRefusesBarsTooHighForGsH)
{
    lc::TPLBarCode element = placed("123");
    // 40 mm is 320 dots at 8 per mm, more than the one byte of GS h holds.
    element.Size = 40; // 320 dots
    EXPECT_THROW(write(lc::ptLpq58EscPos, element), lc::UserError);
    element.Size = 31.875f; // 255 dots, the most
    EXPECT_NO_THROW(write(lc::ptLpq58EscPos, element));
}

TEST(BarCodeCommands, TypesWithoutASelectorStopTheSave)
{
    struct Case {
        lc::TPrinterType code;
        std::uint8_t type;
    };
    const Case refused[] = {
        {lc::ptSamsungSRP770, lc::btCode128Ucc}, {lc::ptSamsungSRP770, lc::btCode39Cks}, {lc::ptLpq58Tspl, lc::btEan13Internal},
        {lc::ptLpq58Tspl, lc::btCode128Abc},     {lc::ptEpsonTML90, lc::btCode93},       {lc::ptLpq58EscPos, lc::btCode128Ucc},
    };
    for (const Case& c : refused) {
        lc::TPLBarCode element = placed("123", {.type = c.type});
        try {
            write(c.code, element);
            ADD_FAILURE() << "type " << int(c.type) << " written for code " << int(c.code);
        } catch (const lc::UserError& error) {
            const QString message = error.text();
            // The message must name both the barcode type and the printer model's caption.
            EXPECT_TRUE(message.contains(QString::fromLatin1(lc::BarCodeTypeName(c.type)))) << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromLatin1(lc::PrinterModelFor(c.code)->Caption))) << message.toStdString();
        }
    }

    // Through a whole save: nothing is written.
    FakeSettingsOwner owner;
    lc::LabelDocument doc(owner);
    auto element = std::make_unique<lc::TPLBarCode>(placed("123", {.type = lc::btCode128Ucc}));
    doc.Elements.Add(std::move(element));
    QTemporaryDir dir;
    EXPECT_THROW(lc::SaveWithPrinterFiles(doc, dir.filePath(QStringLiteral("label.eti")), lc::ptSamsungSRP770), lc::UserError);
    // The folder is still empty after the throw, so neither the label file nor any printer file
    // was left behind.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
