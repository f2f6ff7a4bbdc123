#include "labeldesigner/model/elements/FieldCode.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/import/EplImport.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lc;

namespace {

EplImport importText(QByteArrayView text, bool fromPrinter = false)
{
    EplImportOptions options;
    options.FromPrinter = fromPrinter;
    return ImportEplLines(SplitEplText(text), options);
}

// The import stops with this message.
void expectRefused(const QByteArray& text, const char* message, bool fromPrinter = false)
{
    try {
        importText(text, fromPrinter);
        ADD_FAILURE() << text.constData();
    } catch (const UserError& error) {
        EXPECT_EQ(error.text(), QString::fromUtf8(message)) << text.constData();
    }
}

template <class T>
const T& only(const EplImport& import)
{
    EXPECT_EQ(import.Elements.size(), 1u);
    const T* element = dynamic_cast<const T*>(import.Elements.at(0).get());
    EXPECT_NE(element, nullptr);
    return *element;
}

} // namespace

TEST(EplImport, TextLineAndBoxCommands)
{
    const EplImport text = importText("A10,20,0,3,1,1,N,\"AB\"\n");
    const TPLText& t = only<TPLText>(text);
    EXPECT_EQ(t.Text, "AB");
    EXPECT_FLOAT_EQ(t.Size, 2);
    EXPECT_FLOAT_EQ(t.X1, 1.25f);
    EXPECT_FLOAT_EQ(t.Y1, 2.5f);

    const EplImport line = importText("LO8,16,80,4\n");
    const TPLLine& l = only<TPLLine>(line);
    EXPECT_FLOAT_EQ(l.X1, 1);
    EXPECT_FLOAT_EQ(l.Y1, 2);
    EXPECT_FLOAT_EQ(l.X2, 11);
    EXPECT_FLOAT_EQ(l.Y2, 2);
    EXPECT_FLOAT_EQ(l.PenWidth, 0.4f);
    EXPECT_EQ(l.Color, clBlack);

    const EplImport vertical = importText("LE8,16,4,80\n");
    const TPLLine& v = only<TPLLine>(vertical);
    EXPECT_FLOAT_EQ(v.X2, 1);
    EXPECT_FLOAT_EQ(v.Y2, 12);
    EXPECT_EQ(v.Color, TColor(0xFF0000));

    const EplImport endPoint = importText("LD8,16,3,40,48\nX8,16,5,80,96\n");
    ASSERT_EQ(endPoint.Elements.size(), 2u);
    const auto& w = dynamic_cast<const TPLLine&>(*endPoint.Elements.at(0));
    EXPECT_FLOAT_EQ(w.PenWidth, 0.3f);
    EXPECT_FLOAT_EQ(w.X2, 5);
    EXPECT_FLOAT_EQ(w.Y2, 6);
    const auto& box = dynamic_cast<const TPLRect&>(*endPoint.Elements.at(1));
    EXPECT_FLOAT_EQ(box.X1, 1);
    EXPECT_FLOAT_EQ(box.Y2, 12);
    EXPECT_FLOAT_EQ(box.PenWidth, 0.5f);
}

TEST(EplImport, TextAttributesAndQuotes)
{
    const EplImport rotated = importText("A100,200,1,2,2,1,W,\"/\"x/\"\"\n");
    const TPLText& t = only<TPLText>(rotated);
    EXPECT_EQ(t.Text, "\"x\"");
    EXPECT_EQ(t.Rotation, 270);
    EXPECT_EQ(t.Bold, 1);
    EXPECT_EQ(t.Color, clWhite);
    EXPECT_EQ(t.BackColor, clBlack);
    EXPECT_EQ(t.HMul, 2);
    // Turned by 270 the line names the top-right corner: the text's cell as the label shows it
    // (font 2: 10 by 16 dots, 2 more each way without condensed print) moves it left.
    EXPECT_FLOAT_EQ(t.X1, (100 - 18) / 8.0f);
    EXPECT_FLOAT_EQ(t.Y1, 25);
    EXPECT_FLOAT_EQ(t.X2, 100 / 8.0f);
    EXPECT_FLOAT_EQ(t.Y2, (200 + 3 * 24) / 8.0f);
}

TEST(EplImport, BarCodeCommand)
{
    const EplImport import = importText("B16,24,1,E30,3,7,80,B,\"2000000000001\"\n");
    const TPLBarCode& b = only<TPLBarCode>(import);
    EXPECT_EQ(b.BarType, 0);
    EXPECT_EQ(b.Rotation, 270);
    EXPECT_FLOAT_EQ(b.ModuleWidth, 0.425f);
    EXPECT_FLOAT_EQ(b.TextHeight, 4);
    EXPECT_FLOAT_EQ(b.Size, 10);
    EXPECT_EQ(b.ShowText, 1);
    EXPECT_EQ(b.DataCode, "2000000000001");
    EXPECT_EQ(b.Sample, "8410894000109");
    EXPECT_FLOAT_EQ(b.X1, 2);
    EXPECT_FLOAT_EQ(b.MarginX, 0);

    const EplImport code128 = importText("B0,0,0,1,3,7,40,N,\"AB12\"\n");
    const TPLBarCode& c = only<TPLBarCode>(code128);
    EXPECT_EQ(c.BarType, 7);
    EXPECT_FLOAT_EQ(c.ModuleWidth, 0.25f);
    EXPECT_FLOAT_EQ(c.TextHeight, 2);
    EXPECT_EQ(c.ShowText, 0);
    EXPECT_EQ(c.Sample, "84108");
}

TEST(EplImport, LabelSettings)
{
    const EplImport import = importText("q448\nQ200,24\nD7\nZB\nj1\nI8,D,001\n");
    EXPECT_EQ(import.Width, 56.0f);
    EXPECT_EQ(import.Height, 25.0f);
    EXPECT_EQ(import.Density, 7);
    EXPECT_EQ(import.PrintDirection, 1);
    EXPECT_EQ(import.CondensedPrint, true);
    EXPECT_EQ(import.CodeTable, 9);

    struct Case {
        QByteArray line;
        int table;
    };
    for (const Case& c : std::vector<Case>{{"I0", 0}, {"I10", 10}, {"I11", 11}, {"I8,A,001", 7}, {"I8,0,001", 0},
                                           {"I8,1,001", 2}, {"I8,B,001", 5}, {"I8,C,001", 1}, {"I8,E,001", 10},
                                           {"I8,F,001", 11}}) {
        EXPECT_EQ(importText(c.line).CodeTable, c.table) << c.line.constData();
    }
    const EplImport order = importText("ZT\nD12\nj0\nQA\n");
    EXPECT_EQ(order.PrintDirection, 0);
    EXPECT_EQ(order.Density, 12);
    EXPECT_EQ(order.CondensedPrint, false);
    EXPECT_FALSE(order.Height.has_value());
}

// The code-page lines of the Zebra and Daisy printers name the table by the printer's own number
// or letter: "10" is the DOS 866 page of table 2, "C" stands for tables 1, 3, 4, 6 and 8 and is
// read as table 1, the one of them whose letters a device holds in its own page (MIK).
TEST(EplImport, CodePageLinesOfEveryPrinterModel)
{
    struct Case {
        QByteArray line;
        int table;
    };
    for (const Case& c : std::vector<Case>{{"I8,0,001", 0}, {"I8,10,001", 2}, {"I8,B,001", 5}, {"I8,A,001", 7},
                                           {"I8,D,001", 9}, {"I8,E,001", 10}, {"I8,F,001", 11}, {"I8,C,001", 1},
                                           {"I0", 0}, {"I2", 2}, {"I11", 11}}) {
        EXPECT_EQ(importText(c.line + "\r\n").CodeTable, c.table) << c.line.constData();
    }
    // The head of a Daisy form.
    const EplImport daisy = importText("\r\nFK\"L\"\r\nFS\"L\"\r\nI8,10,001\r\nJF\r\nR0,0\r\nZT\r\nD10\r\n");
    EXPECT_EQ(daisy.CodeTable, 2);
}

// A value line belongs to the variable defined at its place, whatever it begins with: an empty one
// (a set element on a label without sets) leaves out its own field and no other, and one that
// begins with ";" is a value, not a comment.
TEST(EplImport, AValueLineBelongsToTheVariableAtItsPlace)
{
    const QByteArray text = "V00,63,N,\"ZUK00\"\r\nA0,0,0,1,1,1,N,\"a\"V00\"b\"\r\n"
                            "V01,63,N,\"ZUK01\"\r\nA0,40,0,1,1,1,N,\"c\"V01\"d\"\r\n"
                            "V02,12,N,\"ZUK02\"\r\nB0,80,0,E30,2,4,80,B,V02\r\n"
                            "V03,63,N,\"ZUK03\"\r\nA0,120,0,1,1,1,N,\"\"V03\"\"\r\n"
                            "V04,12,N,\"ZUK04\"\r\nB0,160,0,E30,2,4,80,B,V04\r\n"
                            "V05,63,N,\"ZUK05\"\r\nA0,200,0,1,1,1,N,\"\"V05\"\"\r\n"
                            "FE\r\n; --- end form ---\r\n\r\nFR\"L\"\r\n?\r\n\r\n^W1\r\n^p2^W1\r\n;x^p0\r\n;21^p2\r\n^W0\r\n"
                            "P1,1\r\n\r\n";
    const EplImport import = importText(text);
    ASSERT_EQ(import.Elements.size(), 5u);
    const auto& field = dynamic_cast<const TPLAddText&>(*import.Elements.at(0));
    EXPECT_EQ(field.FieldIndex, 0x0101);
    EXPECT_EQ(field.Prefix, "c");
    EXPECT_EQ(dynamic_cast<const TPLBarCode&>(*import.Elements.at(1)).DataCode, "^p2^W1");
    const auto& price = dynamic_cast<const TPLAddText&>(*import.Elements.at(2));
    EXPECT_EQ(price.FieldIndex, 0x0000);
    EXPECT_EQ(price.Prefix, ";x");
    EXPECT_EQ(dynamic_cast<const TPLBarCode&>(*import.Elements.at(3)).DataCode, ";21^p2");
    EXPECT_EQ(dynamic_cast<const TPLAddText&>(*import.Elements.at(4)).FieldIndex, 0x0100);
}

// Texts, fixed texts of fields and barcode data hold double quotes written as /" and commas; the
// parameters split only at commas outside the quotes, and the quotes come back as they were.
TEST(EplImport, EscapedQuotesAndCommasComeBackAsWritten)
{
    struct Case {
        QByteArray data;
        QByteArray text;
    };
    for (const Case& c : std::vector<Case>{{"\"Say /\"hi/\", ok\"", "Say \"hi\", ok"},
                                           {"\"x/\",y\"", "x\",y"},
                                           {"\"a,b\"", "a,b"},
                                           {"\"/\"\"", "\""},
                                           {"\"Цена, лв\"", "Цена, лв"}}) {
        const EplImport import = importText("A10,20,0,3,1,1,N," + c.data + "\r\n");
        EXPECT_EQ(only<TPLText>(import).Text, c.text) << c.data.constData();
    }

    const EplImport field = importText("V00,63,N,\"ZUK00\"\r\nA0,0,0,1,1,1,N,\"a/\",b\"V00\"c/\", d\"\r\n?\r\n^p0\r\n");
    const auto& f = only<TPLAddText>(field);
    EXPECT_EQ(f.Prefix, "a\",b");
    EXPECT_EQ(f.Suffix, "c\", d");
    EXPECT_EQ(f.FieldIndex, 0x0000);
    const EplImport printerField = importText("V05,8,L,\"N\",\"x\"\r\nA0,0,0,1,1,1,N,\"/\"\"V05\"/\",\"\r\n", true);
    EXPECT_EQ(only<TPLAddText>(printerField).Prefix, "\"");
    EXPECT_EQ(only<TPLAddText>(printerField).Suffix, "\",");

    const EplImport bar = importText("B0,0,0,3,2,4,80,B,\"1/\",2\"\r\n");
    EXPECT_EQ(only<TPLBarCode>(bar).DataCode, "1\",2");
}

// The writer escapes a barcode's quote like a text's; the import takes the escape off again.
TEST(EplImport, ABarcodesEscapedQuoteIsUnescaped)
{
    EXPECT_EQ(only<TPLBarCode>(importText("B0,0,0,3,2,4,80,B,\"12/\"34\"\r\n")).DataCode, "12\"34");
    EXPECT_EQ(only<TPLBarCode>(importText("B0,0,0,3,2,4,80,B,\"12/\"34\"\r\n", true)).DataCode, "12\"34");
}

// A text ending in "/" (and a field's fixed texts) is written with "/" just before its closing
// quote; the closing quote is the last of the parameter, or the one before the variable's name.
TEST(EplImport, ATextEndingInASlashKeepsIt)
{
    EXPECT_EQ(only<TPLText>(importText("A0,0,0,1,1,1,N,\"1/\"\r\n")).Text, "1/");
    EXPECT_EQ(only<TPLText>(importText("A0,0,0,1,1,1,N,\"a/\"V05\"\r\n")).Text, "a\"V05");
    EXPECT_EQ(only<TPLBarCode>(importText("B0,0,0,3,2,4,80,B,\"12/\"\r\n")).DataCode, "12/");
    for (const QByteArray data : {"\"kg/\"V00\"x\"", "\"kg/\"V00\"/\"", "\"kg/\"V00\"\""}) {
        const EplImport import = importText("V00,63,N,\"ZUK00\"\r\nA0,0,0,1,1,1,N," + data + "\r\n?\r\n^W0\r\n");
        const auto& field = only<TPLAddText>(import);
        EXPECT_EQ(field.Prefix, "kg/") << data.constData();
        EXPECT_EQ(field.FieldIndex, 0x0100) << data.constData();
    }
    const EplImport suffix = importText("V00,63,N,\"ZUK00\"\r\nA0,0,0,1,1,1,N,\"\"V00\"лв/\"\r\n?\r\n^p0\r\n");
    EXPECT_EQ(only<TPLAddText>(suffix).Suffix, "лв/");
}

// What a file's definitions and value lines say of the label's own variables and counters and of
// a field's length and justification comes back with the fields and barcodes that use them.
TEST(EplImport, AFileKeepsTheDefinitionsItsFieldsAndBarcodesUse)
{
    const QByteArray text = "V95,8,L,\"Name\"\r\nC01,6,L,+1,\"Count\"\r\n"
                            "A0,0,0,1,1,1,N,\"<\"V95\">\"\r\n"
                            "V02,8,R,\"ZUK00\"\r\nA0,0,0,1,1,1,N,\"\"V02+1\"\"\r\n"
                            "B0,0,0,E30,3,4,80,B,\"21\"V95C01\r\n"
                            "?\r\nabc\r\n000001\r\n^p0\r\nP1,1\r\n";
    const EplImport import = importText(text);
    ASSERT_EQ(import.Elements.size(), 3u);
    const auto& variable = dynamic_cast<const TPLAddText&>(*import.Elements.at(0));
    EXPECT_EQ(variable.FieldIndex, 0x4000);
    EXPECT_EQ(variable.DataRef, "V95,8,L,\"Name\",abc");
    const auto& price = dynamic_cast<const TPLAddText&>(*import.Elements.at(1));
    EXPECT_EQ(price.FieldIndex, 0x0000);
    EXPECT_EQ(price.DataRef, "D00+1,8,R,\"ZUK00\"");
    const auto& bar = dynamic_cast<const TPLBarCode&>(*import.Elements.at(2));
    EXPECT_EQ(bar.DataCode, "21V95C01");
    EXPECT_EQ(bar.DataRef1, "V95,8,L,\"Name\",abc");
    EXPECT_EQ(bar.DataRef2, "C01,6,L,+1,\"Count\",000001");
}

// Code 128 and CODE93 are written one step wider than their module, CODE 39 at its module.
TEST(EplImport, BarcodeModulesAsTheyWereWritten)
{
    struct Case {
        QByteArray selection;
        float module;
    };
    for (const Case& c : std::vector<Case>{{"3", 0.375f}, {"3C", 0.375f}, {"9", 0.25f}, {"1", 0.25f}, {"0", 0.25f},
                                           {"1E", 0.25f}, {"E30", 0.375f}}) {
        const EplImport import = importText("B0,0,0," + c.selection + ",3,4,80,B,\"1\"\r\n");
        EXPECT_FLOAT_EQ(only<TPLBarCode>(import).ModuleWidth, c.module) << c.selection.constData();
    }
}

TEST(EplImport, NothingAfterTheValueLineAndOnlyKnownCommands)
{
    EXPECT_TRUE(importText("?\nA10,20,0,3,1,1,N,\"AB\"\nLO8,16,80,4\n").Elements.empty());
    EXPECT_TRUE(importText("LS\nN\nGW0,0,1,1,A\nGG0,0,\"LOGO\"\nr\nS2\n").Elements.empty());
    // A line feed inside a line makes two lines.
    EXPECT_EQ(importText("LO8,16,80,4\nX8,16,5,80,96\r\n").Elements.size(), 2u);
}

TEST(EplImport, FieldsFromValueLines)
{
    struct Case {
        QByteArray value;
        std::uint16_t fieldIndex;
        QByteArray prefix;
        QByteArray suffix;
    };
    const std::vector<Case> cases = {
        {"^p2", 0x0002, "Цена ", " лв"},
        {"Net ^W1 kg", 0x0101, "Цена Net ", " лв kg"},
        {"^y1kg^z1pcs^p0", 0x0000, "Цена kg##pcs", " лв"},
        {"^p0^y1kg^z1pcs^OA", 0x0000, "Цена ", " лвkg##pcs"},
        {"^d3", 0x0208, "Цена ", " лв"},
        {"^D7", 0x0502, "Цена ", " лв"},
        {"^H0^I3", 0x2C00, "Цена ", " лв"},
        {"^u3^U6", 0x1502, "Цена ", " лв"},
        {"^X1Box ^G2", 0x0B02, "Box ", " лв"},
        // No code but "##" texts: a set element of a label without sets, after or before it.
        {"^y1kg^z1pc^OA", 0x2900, "Цена ", " лвkg##pc"},
        {"^y1kg^z1pc", 0x2900, "Цена kg##pc", " лв"},
        {"^y1a^z1b^y1c^z1d^OA", 0x2900, "Цена a##b", " лвc##d"},
        {"^y1a^z1b^H0^I2^y1c^z1d^OA", 0x2B00, "Цена a##b", " лвc##d"},
    };
    for (const Case& c : cases) {
        const QByteArray text = "V00,63,N,\"ZUK00\"\nA0,0,0,1,1,1,N,\"Цена \"V00\" лв\"\n?\n" + c.value + "\nP1,1\n";
        const EplImport import = importText(text);
        ASSERT_EQ(import.Elements.size(), 1u) << c.value.constData();
        const auto& field = dynamic_cast<const TPLAddText&>(*import.Elements.at(0));
        EXPECT_EQ(field.FieldIndex, c.fieldIndex) << c.value.constData();
        if (c.fieldIndex >> 8 != 11) {
            EXPECT_EQ(field.Prefix, c.prefix) << c.value.constData();
            EXPECT_EQ(field.Suffix, c.suffix) << c.value.constData();
        }
        EXPECT_EQ(field.Text, "V00");
        EXPECT_TRUE(field.DataRef.isEmpty());
        // Texts from a file define no variables of the label.
        EXPECT_TRUE(import.Defs.VariableDefs.IsEmpty());
    }
}

TEST(EplImport, ValueLinesBelongToTheirVariables)
{
    const QByteArray text = "V00,63,N,\"ZUK00\"\nV01,63,N,\"ZUK01\"\n"
                            "A0,0,0,1,1,1,N,TD\n"
                            "A0,40,0,1,1,1,N,V01\n"
                            "A0,80,0,1,1,1,N,V00\n"
                            "B0,120,0,E30,2,4,80,B,V01\n"
                            "B0,200,0,E30,2,4,80,B,\"123\"\n"
                            "?\n^W0\n^p1\nP1,1\n";
    const EplImport import = importText(text);
    ASSERT_EQ(import.Elements.size(), 5u);
    const auto& date = dynamic_cast<const TPLAddText&>(*import.Elements.at(0));
    EXPECT_EQ(date.FieldKind(), kPrinterDateField);
    EXPECT_EQ(dynamic_cast<const TPLAddText&>(*import.Elements.at(1)).FieldIndex, 0x0001);
    EXPECT_EQ(dynamic_cast<const TPLAddText&>(*import.Elements.at(2)).FieldIndex, 0x0100);
    EXPECT_EQ(dynamic_cast<const TPLBarCode&>(*import.Elements.at(3)).DataCode, "^p1");
    EXPECT_EQ(dynamic_cast<const TPLBarCode&>(*import.Elements.at(4)).DataCode, "123");
}

TEST(EplImport, PrinterReadBackKeepsReferencesAndDefinitions)
{
    const QByteArray text = "V05,8,L,\"Name\",\"abc\"\nV05,9,L,\"Again\",\"x\"\nC01,6,L,+1,\"Count\",000001\n"
                            "A0,0,0,1,1,1,N,\"<\"V05\">\"\nA0,40,0,1,1,1,N,TT\nA0,80,0,1,1,1,N,TD\n"
                            "B0,120,0,E30,2,4,80,B,V05C01\n";
    const EplImport import = importText(text, true);
    ASSERT_EQ(import.Elements.size(), 4u);
    EXPECT_EQ(import.Defs.VariableDefs.Lines(), QList<QByteArray>{"V05,8,L,\"Name\",abc"});
    EXPECT_EQ(import.Defs.CounterDefs.Lines(), QList<QByteArray>{"C01,6,L,+1,\"Count\",000001"});
    EXPECT_EQ(import.VariablesWritten, std::set<int>{5});
    const auto& field = dynamic_cast<const TPLAddText&>(*import.Elements.at(0));
    EXPECT_EQ(field.FieldKind(), TPLAddText::kVariableField);
    EXPECT_EQ(field.DataRef, "V05,8,L,\"Name\",abc");
    EXPECT_EQ(field.Prefix, "<");
    EXPECT_EQ(field.Suffix, ">");
    EXPECT_EQ(dynamic_cast<const TPLAddText&>(*import.Elements.at(1)).FieldKind(), kPrinterTimeField);
    EXPECT_EQ(dynamic_cast<const TPLAddText&>(*import.Elements.at(2)).FieldKind(), kPrinterDateField);
    const auto& bar = dynamic_cast<const TPLBarCode&>(*import.Elements.at(3));
    EXPECT_EQ(bar.DataRef1, "V05,8,L,\"Name\",abc");
    EXPECT_EQ(bar.DataRef2, "C01,6,L,+1,\"Count\",000001");
    EXPECT_EQ(bar.DataCode, "V05C01");
    // From a file the definitions are not the label's.
    EXPECT_TRUE(importText(text).Defs.VariableDefs.IsEmpty());
}

TEST(EplImport, SplitLinesParamsAndQuotedParts)
{
    EXPECT_EQ(SplitEplText("V00,5\rN\r\n\nq448\nQ200\r"), (QList<QByteArray>{"V00,5", "N", "", "q448", "Q200"}));
    EXPECT_EQ(SplitEplParams("10,20,\"a,b\",,x"), (QList<QByteArray>{"10", "20", "\"a,b\"", "", "x"}));
    EXPECT_EQ(SplitEplParams("1,\"open,end"), (QList<QByteArray>{"1", "\"open,end"}));
    EXPECT_EQ(SplitEplParams("\"\",2"), (QList<QByteArray>{"\"\"", "2"}));
    EXPECT_EQ(SplitEplQuoted("\"pre\"V01\"post\""), (EplQuotedParts{"V01", "pre", "post"}));
    EXPECT_EQ(SplitEplQuoted("\"a/\"b\""), (EplQuotedParts{"", "a\"b", ""}));
    EXPECT_EQ(SplitEplQuoted("\"a/\"\"V01\"/\"/\""), (EplQuotedParts{"V01", "a\"", "\"/"}));
    EXPECT_EQ(SplitEplParams("1,\"a/\",b\",\"c\""), (QList<QByteArray>{"1", "\"a/\",b\"", "\"c\""}));
    EXPECT_EQ(SplitEplQuoted("V01/x"), (EplQuotedParts{"V01/x", "", ""}));
}

TEST(EplImport, ParseParamCodeReadsEveryFieldCode)
{
    // Kinds whose code carries the format, with the formats they take.
    const auto check = [](int kind, int format) {
        const FieldCodeParts parts = FieldCode(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(format), "P ", "", "", 1);
        const ParamCode code = ParseParamCode(parts.Code);
        EXPECT_EQ(code.FieldIndex, (kind << 8) | format) << parts.Code.constData();
        EXPECT_EQ(code.Length, parts.Code.size()) << parts.Code.constData();
    };
    for (int kind : {0, 1, 3, 4, 23, 24}) {
        for (int format = 0; format < 16; ++format) {
            check(kind, format);
        }
    }
    for (int kind : {2, 5}) {
        for (int format = 0; format < 10; ++format) {
            check(kind, format);
        }
    }
    for (int format = 0; format < 15; ++format) {
        check(11, format);
        for (int kind = 20; kind <= 22; ++kind) {
            check(kind, format);
        }
    }
    for (int kind = 6; kind <= 63; ++kind) {
        if (kind != 11 && (kind < 20 || kind > 24) && kind != kPrinterDateField && kind != kPrinterTimeField) {
            check(kind, 0);
        }
    }
    EXPECT_EQ(ParseParamCode("^X1Box ^00").InnerText, "Box ");
    EXPECT_EQ(ParseParamCode("^Z").FieldIndex, 0);
}

TEST(EplImport, MalformedInputNamesItsLine)
{
    struct Case {
        QByteArray text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"q448\nLO8,x,80,4\n", "line 2: 'x' is not a valid integer value"},
        {"A10,20,0,3,1\n", "line 1: the line has 5 parameters, 6 are needed"},
        {"X1,2,3,4\n", "line 1: the line has 4 parameters, 5 are needed"},
        {"I8,Q,001\n", "line 1: unknown code page '8,Q,001'"},
        {"I123\n", "line 1: unknown code page '123'"},
        {"B0,0,0,E30,x,4,80,B,\"1\"\n", "line 1: 'x' is not a valid integer value"},
        {"A0,0,0,1,300,1,N,\"A\"\n", "line 1: 300 is not a value from 0 to 255"},
        {"Dx\n", "line 1: 'x' is not a valid integer value"},
        // Numbers are checked before they are used: a font, multiplier, position or size that no
        // label can hold stops the import at its line, and nothing is imported.
        {"A16,24,0,-2147483648,1,1,N,\"X\"\n", "line 1: -2147483648 is not a value from 0 to 99"},
        {"A16,24,0,2000000000,1,1,N,\"X\"\n", "line 1: 2000000000 is not a value from 0 to 99"},
        {"A16,-2147483648,2,1,1,1,N,\"X\"\n", "line 1: -2147483648 is not a value from -65535 to 65535"},
        {"N\nA-2147483648,24,1,1,1,1,N,\"X\"\n", "line 2: -2147483648 is not a value from -65535 to 65535"},
        {"A2147483647,24,2,1,1,1,N,V00\n", "line 1: 2147483647 is not a value from -65535 to 65535"},
        {"LO2147483647,0,1,1\n", "line 1: 2147483647 is not a value from -65535 to 65535"},
        {"LO0,0,-5,1\n", "line 1: -5 is not a value from 0 to 65535"},
        {"X0,0,1,99999,1\n", "line 1: 99999 is not a value from -65535 to 65535"},
        {"Q-2147483648,24\n", "line 1: -2147483648 is not a value from 0 to 65535"},
        {"q2147483647\n", "line 1: 2147483647 is not a value from 0 to 65535"},
        {"B0,0,0,E30,2,4,2147483647,B,\"1\"\n", "line 1: 2147483647 is not a value from 0 to 65535"},
        {"B-70000,0,0,E30,2,4,80,B,\"1\"\n", "line 1: -70000 is not a value from -65535 to 65535"},
        {"A0,0,0,1,1,1,N,\"A\"\nA0,0,0,1,99999999999,1,N,\"A\"\n", "line 2: '99999999999' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        expectRefused(c.text, c.message);
    }
}

// A text, a prefix and a suffix in the Windows code page come back byte for byte: the import reads
// the text in the page it is in and converts nothing ("ш" is 0xF8, the DOS degree sign).
TEST(EplImport, TheWholeWindowsCyrillicRangeComesBackAsItIs)
{
    QByteArray range;
    for (int c = 0x80; c <= 0xFF; ++c) {
        range += char(c);
    }
    const EplImport text = importText("A0,0,0,1,1,1,N,\"" + range + "\"\r\n");
    EXPECT_EQ(only<TPLText>(text).Text, range);
    const EplImport field =
        importText("V00,63,N,\"ZUK00\"\r\nA0,0,0,1,1,1,N,\"" + range.first(64) + "\"V00\"" + range.sliced(64) + "\"\r\n?\r\n^p0\r\n");
    EXPECT_EQ(only<TPLAddText>(field).Prefix, range.first(64));
    EXPECT_EQ(only<TPLAddText>(field).Suffix, range.sliced(64));
    // A printer's definitions keep their letters too.
    const EplImport printer = importText("C01,6,L,+1,\"\xD8\xF8\xB0\",1\r\nV02,5,N,\"\xA8\xB8\",\"\xB9\"\r\n", true);
    EXPECT_EQ(printer.Defs.CounterDefs.Lines(), QList<QByteArray>{"C01,6,L,+1,\"\xD8\xF8\xB0\",1"});
    EXPECT_EQ(printer.Defs.VariableDefs.Lines(), QList<QByteArray>{"V02,5,N,\"\xA8\xB8\",\xB9"});
}

// The packet number's code holds the field's prefix as it is, "^" and all, between "^X1" and its
// format: "^G" and the format in hexadecimal, or "^00" for format 0.
TEST(EplImport, APacketNumbersPrefixMayHoldAnyCharacter)
{
    struct Case {
        QByteArray value;
        std::uint16_t fieldIndex;
        QByteArray prefix;
    };
    for (const Case& c : std::vector<Case>{{"^X1^;^G2", 0x0B02, "^;"},
                                           {"^X1a^G1^00", 0x0B00, "a^G1"},
                                           {"^X1^00^GE", 0x0B0E, "^00"},
                                           {"^X1^^G", 0x0B00, "^^G"},
                                           {"^X1^00", 0x0B00, ""},
                                           {"^X1L^G2", 0x0B02, "L"}}) {
        const EplImport import = importText("V00,63,N,\"ZUK00\"\r\nA0,0,0,1,1,1,N,\"\"V00\"\"\r\n?\r\n" + c.value + "\r\n");
        const auto& field = only<TPLAddText>(import);
        EXPECT_EQ(field.FieldIndex, c.fieldIndex) << c.value.constData();
        EXPECT_EQ(field.Prefix, c.prefix) << c.value.constData();
    }
}

// "^V" n "^F" p gives the label n elements to a set, changed by the scale parameter Pp; a text
// without it has no sets, as the form writer leaves it out then.
TEST(EplImport, TheSetOfCommonParameters)
{
    const EplImport sets = importText("\r\nFK\"L\"\r\nFS\"L\"\r\nI1\r\n^V3^F1\r\nFE\r\n");
    EXPECT_EQ(sets.SetElementCount, 3);
    EXPECT_EQ(sets.SetChangeParam, 1);
    const EplImport none = importText("\r\nFK\"L\"\r\nFS\"L\"\r\nI1\r\nFE\r\n");
    EXPECT_EQ(none.SetElementCount, 0);
    EXPECT_FALSE(none.SetChangeParam.has_value());
    expectRefused("^V8^F0\r\n", "line 1: a set of 8 elements changed by P0 is not one of 0 to 7 elements changed by P0 to P3");
    expectRefused("^V2^F4\r\n", "line 1: a set of 2 elements changed by P4 is not one of 0 to 7 elements changed by P0 to P3");
    expectRefused("^Vx\r\n", "line 1: 'x' is not a valid integer value");
}

// The KZ field's code is a "^" alone; a "##" suffix follows it as "^y1...^z1...^OA".
TEST(EplImport, AKzFieldWithAlternativeTextsOnEitherSide)
{
    struct Case {
        QByteArray value;
        QByteArray prefix;
        QByteArray suffix;
    };
    for (const Case& c : std::vector<Case>{{"^", "", ""},
                                           {"^^y1kg^z1pcs^OA", "", "kg##pcs"},
                                           {"^y1kg^z1pcs^", "kg##pcs", ""},
                                           {"^y1a^z1b^^y1c^z1d^OA", "a##b", "c##d"}}) {
        const EplImport import = importText("V00,63,N,\"ZUK00\"\r\nA0,0,0,1,1,1,N,\"\"V00\"\"\r\n?\r\n" + c.value + "\r\n");
        const auto& field = only<TPLAddText>(import);
        EXPECT_EQ(field.FieldIndex, kKzField << 8) << c.value.constData();
        EXPECT_EQ(field.Prefix, c.prefix) << c.value.constData();
        EXPECT_EQ(field.Suffix, c.suffix) << c.value.constData();
    }
    // The field's modifier follows the KZ code, where the other fields write it after the name.
    for (const QByteArray value : {"^+1", "^+1^y1kg^z1pcs^OA"}) {
        const EplImport import = importText("V00,8,R,\"ZUK00\"\r\nA0,0,0,1,1,1,N,\"\"V00\"\"\r\n?\r\n" + value + "\r\n");
        const auto& field = only<TPLAddText>(import);
        EXPECT_EQ(field.FieldIndex, kKzField << 8) << value.constData();
        EXPECT_EQ(field.DataRef, "D00+1,8,R,\"ZUK00\"") << value.constData();
        EXPECT_EQ(field.Suffix, value.size() > 3 ? "kg##pcs" : "") << value.constData();
    }
}

// Font 5 shows in cells of 34 by 50 dots without condensed print (32 by 48 with it); with the
// dialogs' multipliers up to 8 a cell reaches 400 dots.
TEST(EplImport, TheLargestFontWithTheLargestMultipliersIsRead)
{
    const EplImport tallImport = importText("A80,400,2,5,1,6,N,\"AB\"\r\n");
    const TPLText& tall = only<TPLText>(tallImport);
    EXPECT_EQ(tall.VMul, 6);
    EXPECT_FLOAT_EQ(tall.X1, (80 - 2 * 34) / 8.0f);
    EXPECT_FLOAT_EQ(tall.Y1, (400 - 6 * 50) / 8.0f);
    const EplImport wideImport = importText("A800,40,3,5,8,8,N,\"AB\"\r\nj1\r\n");
    const TPLText& wide = only<TPLText>(wideImport);
    EXPECT_EQ(wide.HMul, 8);
    EXPECT_FLOAT_EQ(wide.Y1, (40 - 2 * 8 * 32) / 8.0f);
}

// A number is an optional minus and digits: a NUL or any other byte inside it is an error of its
// line, where a looser reading would stop at it or skip it and take another number.
TEST(EplImport, AnyByteInANumberThatIsNoDigitNamesItsLine)
{
    struct Case {
        QByteArray text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {QByteArray("N\nQ0\0" "999,20\n", 12), "line 2: '0\\x00999' is not a valid integer value"},
        {QByteArray("A16\0" "77,24,0,1,1,1,N,\"X\"\n", 24), "line 1: '16\\x0077' is not a valid integer value"},
        {"q 448\n", "line 1: ' 448' is not a valid integer value"},
        {"q448 \n", "line 1: '448 ' is not a valid integer value"},
        {"q+448\n", "line 1: '+448' is not a valid integer value"},
        {"q0x1C0\n", "line 1: '0x1C0' is not a valid integer value"},
        {"q4\t48\n", "line 1: '4\\x0948' is not a valid integer value"},
        {"LO8,1\xB0,80,4\n", "line 1: '1\xC2\xB0' is not a valid integer value"},
        {"D1-2\n", "line 1: '1-2' is not a valid integer value"},
        {"X0,0,1,-,1\n", "line 1: '-' is not a valid integer value"},
        {"q\n", "line 1: '' is not a valid integer value"},
        {QByteArray("V0\0,8,L,\"N\",x\n", 15), "line 1: '0\\x00' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        expectRefused(c.text, c.message, true);
    }
}

// A message quotes a token's first 40 bytes and "...", however long the token is.
TEST(EplImport, AnErrorQuotesAtMostAFewDozenBytesOfAToken)
{
    const QByteArray token(1 << 20, 'x');
    for (const QByteArray& text : {"q" + token, "I" + token, "B0,0,0,E30," + token + ",4,80,B,\"1\"", "V01" + token + ",1,N,\"P\",1"}) {
        try {
            importText(text, true);
            ADD_FAILURE() << text.first(12).constData();
        } catch (const UserError& error) {
            EXPECT_LT(error.text().size(), 200) << text.first(12).constData();
            EXPECT_TRUE(error.text().contains(QString(37, u'x') + QStringLiteral("...'"))) << error.text().first(100).toStdString();
        }
    }
}
