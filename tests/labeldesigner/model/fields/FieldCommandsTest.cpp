/*
 * Runs TPLAddText::WriteCommands through an ElementCommandGenerator into a CommandSink framed for
 * the default label and a printer code, and checks the bytes added to the sink's form and execute
 * parts. Save first writes the label's variable and counter definition lines and records both
 * buffers, so form() and execute() return only what the fields added; it can also take text object
 * numbers ahead, so the field gets a later number. The tests cover scale codes, variables and
 * counters defined once per save, the UserError for fields that cannot be named, the other command
 * languages, and a refused save leaving the files on disk as they were.
 */
#include "support/TestFiles.h"
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/generator/CommandSink.h"
#include "labeldesigner/model/generator/ElementCommandGenerator.h"
#include "labeldesigner/model/generator/SaveWithPrinterFiles.h"
#include "shared/core/UserError.h"
#include "../generator/GeneratorFixtures.h"
#include "labeldesigner/model/generator/DefinitionLines.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using lc::TPLAddText;
using lc::test::crlfLines;
using lc::test::rawBytes;

namespace {

// A price field (format 0) at (10, 5) mm in font 1, its preview reaching (15, 7.5) mm, with the
// default texts "__ " and " __".
TPLAddText priceField()
{
    TPLAddText f;
    f.FieldIndex = 0x0000;
    // The sample text appears in the refusal message as "__ 12.34 __" and sets the rotated
    // position in OtherLanguages, while the printed code stays ^p0.
    f.Text = "12.34";
    // At the default label's scale these corners become the 80,40 dot position in the expected
    // lines (10 x 8 and 5 x 8).
    f.X1 = 10;
    f.Y1 = 5;
    f.X2 = 15;
    f.Y2 = 7.5f;
    return f;
}

// One save's sink for a default label: the label's variable and counter definitions first, then
// `before` texts or fields numbered ahead of the fields, then the fields in order.
struct Save {
    // The definition lines are written before anything is recorded, so listForm and listExecute
    // hold only the list's lines. Each TakeTextObjectNo uses up one number, so with before = 2 the
    // next field is numbered 2 and writes V02.
    explicit Save(lc::TPrinterType code, const lc::DataDefinitions& defs = {}, int before = 0)
        : sink(lc::CommandFrameFor(lc::test::defaultLabel(), code))
    {
        lc::WriteDefinitionLines(defs, sink, sink.Written);
        listForm = sink.Form();
        listExecute = sink.Execute();
        for (int i = 0; i < before; ++i) {
            sink.TakeTextObjectNo();
        }
    }

    void write(TPLAddText& field)
    {
        // Each field gets a new generator over the same sink, yet V07 below is defined only once.
        // The record of defined variables and the numbering therefore outlive the generator, and
        // fields must share one Save to share them.
        lc::ElementCommandGenerator generator(sink);
        field.WriteCommands(generator);
    }

    // What the fields wrote after the list's definitions.
    QByteArray form() const { return sink.Form().sliced(listForm.size()); }
    QByteArray execute() const { return sink.Execute().sliced(listExecute.size()); }

    lc::CommandSink sink;
    QByteArray listForm;
    QByteArray listExecute;
};

struct EplCase {
    const char* what;
    std::function<void(TPLAddText&)> change;
    QByteArray form;
    QByteArray execute;
};

} // namespace

TEST(FieldCommands, EplScaleParameters)
{
    const QByteArray kgPcs = "\xEA\xE3##\xE1\xF0"; // "кг##бр"
    const std::vector<EplCase> cases = {
        {"a price as the third numbered element", [](TPLAddText&) {},
         crlfLines({"V02,63,N,\"ZUK02\"", "A80,40,0,2,1,1,N,\"__ \"V02\" __\""}), crlfLines({"^p0"})},
        {"the printer date", [](TPLAddText& f) { f.FieldIndex = 61 * 256; },
         crlfLines({"A80,40,0,2,1,1,N,\"__ \"TD\" __\""}), ""},
        {"the printer time", [](TPLAddText& f) { f.FieldIndex = 62 * 256 + 1; },
         crlfLines({"A80,40,0,2,1,1,N,\"__ \"TT\" __\""}), ""},
        {"length, justification and modifier of the reference",
         [](TPLAddText& f) { f.DataRef = "D00+5,6,R,\"ZUK00\""; },
         crlfLines({"V02,6,R,\"ZUK00\"", "A80,40,0,2,1,1,N,\"__ \"V02+5\" __\""}), crlfLines({"^p0"})},
        {"a reference without a comma", [](TPLAddText& f) { f.DataRef = "D00ZUK00\""; },
         crlfLines({"V02D00ZU02\"", "A80,40,0,2,1,1,N,\"__ \"V02\" __\""}), crlfLines({"^p0"})},
        {"a reference shorter than its cut", [](TPLAddText& f) { f.DataRef = "D0"; },
         crlfLines({"V0202\"", "A80,40,0,2,1,1,N,\"__ \"V02\" __\""}), crlfLines({"^p0"})},
        {"KZ sends its modifier with the code",
         [](TPLAddText& f) {
             // Kind 63 with text between the name and the first comma: that text (mod) is sent in
             // the execute part as ^mod and does not join the V02 reference.
             f.FieldIndex = 63 * 256;
             f.DataRef = "D00mod,31,N,\"ZUK00\"";
         },
         crlfLines({"V02,31,N,\"ZUK00\"", "A80,40,0,2,1,1,N,\"__ \"V02\" __\""}), crlfLines({"^mod"})},
        {"a set element on a label without sets",
         [](TPLAddText& f) { f.FieldIndex = 41 * 256; },
         crlfLines({"V02,63,N,\"ZUK02\"", "A80,40,0,2,1,1,N,\"__ \"V02\" __\""}), crlfLines({""})},
        {"net weight with weight and count texts",
         [&kgPcs](TPLAddText& f) {
             // Net weight, format 8, with a split prefix: the prefix moves into the code ahead of
             // ^W8, and the text line loses it.
             f.FieldIndex = 1 * 256 + 8;
             f.Prefix = kgPcs;
         },
         crlfLines({"V02,63,N,\"ZUK02\"", "A80,40,0,2,1,1,N,\"\"V02\" __\""}),
         crlfLines({"^y1\xEA\xE3^z1\xE1\xF0^W8"})},
        {"a suffix with weight and count texts", [](TPLAddText& f) { f.Suffix = "kg##pcs"; },
         crlfLines({"V02,63,N,\"ZUK02\"", "A80,40,0,2,1,1,N,\"__ \"V02\"\""}), crlfLines({"^p0^y1kg^z1pcs^OA"})},
        {"the packet number prints its text in the code",
         [](TPLAddText& f) {
             // The packet number moves its prefix L into ^X1L^G2, and the text line prints both
             // texts empty.
             f.FieldIndex = 11 * 256 + 2;
             f.Prefix = "L";
         },
         crlfLines({"V02,63,N,\"ZUK02\"", "A80,40,0,2,1,1,N,\"\"V02\"\""}), crlfLines({"^X1L^G2"})},
        {"quotes in the texts", [](TPLAddText& f) { f.Prefix = "1\" "; },
         crlfLines({"V02,63,N,\"ZUK02\"", "A80,40,0,2,1,1,N,\"1/\" \"V02\" __\""}), crlfLines({"^p0"})},
        {"control bytes never reach a line",
         [](TPLAddText& f) {
             // CR, LF and ESC are stripped: the prefix L\r\n still gives ^X1L, and the suffix ESC
             // leaves nothing.
             f.FieldIndex = 11 * 256 + 2;
             f.Prefix = "L\r\n";
             f.Suffix = "\x1B";
         },
         crlfLines({"V02,63,N,\"ZUK02\"", "A80,40,0,2,1,1,N,\"\"V02\"\""}), crlfLines({"^X1L^G2"})},
        {"control bytes in the reference",
         [](TPLAddText& f) { f.DataRef = "D00a\rb,6,R,\"ZUK00\r\n\""; },
         crlfLines({"V02,6,R,\"ZUK00\"", "A80,40,0,2,1,1,N,\"__ \"V02ab\" __\""}), crlfLines({"^p0"})},
        {"rotated, bold and reversed like a text",
         [](TPLAddText& f) {
             // Rotation 90 writes rotation 3 and moves Y from 40 to 60, and white on black turns N
             // into W.
             f.Rotation = 90;
             f.Bold = 1;
             f.Color = lc::clWhite;
             f.BackColor = lc::clBlack;
         },
         crlfLines({"V02,63,N,\"ZUK02\"", "A80,60,3,2,1,1,W,\"__ \"V02\" __\""}), crlfLines({"^p0"})},
    };
    // Every one of these six codes must write the same bytes for each case.
    for (const lc::TPrinterType code :
         {lc::ptDatecsLP50M, lc::ptDatecsLP1000, lc::ptZebraLP2824, lc::ptKW, lc::ptDaisy, lc::ptQAX}) {
        for (const EplCase& c : cases) {
            SCOPED_TRACE("code " + std::to_string(code) + ": " + c.what);
            TPLAddText field = priceField();
            c.change(field);
            // The copy proves that WriteCommands leaves Prefix and Suffix alone, even when the
            // code takes them over.
            const TPLAddText before = field;
            // Two numbers are taken first, so the field gets ObjectNo 2, the line V02 and the
            // default reference ZUK02.
            Save save(code, {}, 2);
            save.write(field);
            EXPECT_EQ(field.ObjectNo, 2);
            EXPECT_EQ(save.form(), c.form);
            EXPECT_EQ(save.execute(), c.execute);
            EXPECT_EQ(field.Prefix, before.Prefix) << "the element keeps its own texts";
            EXPECT_EQ(field.Suffix, before.Suffix);
        }
    }
}

TEST(FieldCommands, EplVariablesAndCountersAreDefinedOncePerSave)
{
    lc::DataDefinitions defs;
    // The list's definition line drops the data 12, as the assertion shows; the data is not sent
    // for a variable the list holds.
    defs.VariableDefs.Add("V05,8,R0,\"Price\",12");
    Save save(lc::ptKW, defs);
    ASSERT_EQ(save.listForm, crlfLines({"V05,8,R0,\"Price\""}));

    const auto variableField = [](const char* dataRef) {
        TPLAddText f = priceField();
        f.FieldIndex = 64 * 256;
        f.DataRef = dataRef;
        return f;
    };
    // The list wrote V05: the field prints it with its further text and gives no data of its own.
    TPLAddText held = variableField("V05,8,R0,\"Price\",12,XY");
    // V07 and C01 are missing from the lists: the first field of each defines it, the second does not.
    TPLAddText missing1 = variableField("V07,5,N,\"Weight\",\"7\"");
    // The same V07 as missing1 with the further text +1: it prints V07+1 and writes neither a
    // definition nor data.
    TPLAddText missing2 = variableField("V07,5,N,\"Weight\",\"7\",+1");
    TPLAddText counter1 = variableField("C01,6,R0,+1,\"Count\",000001");
    TPLAddText counter2 = variableField("C01,6,R0,+1,\"Count\",000001,Z");
    // Order matters here: missing1 defines V07 and sends 7, and counter1 defines C01 and sends
    // 000001, so execute holds just those two lines.
    for (TPLAddText* field : {&held, &missing1, &missing2, &counter1, &counter2}) {
        save.write(*field);
    }

    EXPECT_EQ(save.form(), crlfLines({
                               "A80,40,0,2,1,1,N,\"__ \"V05XY\" __\"",
                               "V07,5,N,\"Weight\"",
                               "A80,40,0,2,1,1,N,\"__ \"V07\" __\"",
                               "A80,40,0,2,1,1,N,\"__ \"V07+1\" __\"",
                               "C01,6,R0,+1,\"Count\"",
                               "A80,40,0,2,1,1,N,\"__ \"C01\" __\"",
                               "A80,40,0,2,1,1,N,\"__ \"C01Z\" __\"",
                           }));
    EXPECT_EQ(save.execute(), crlfLines({"7", "000001"}));
}

TEST(FieldCommands, EplRefusesFieldsItCannotName)
{
    struct Case {
        const char* what;
        std::uint16_t fieldIndex;
        const char* dataRef;
        const char* message;
    } cases[] = {
        {"a kind past the variables", 65 * 256, "", "parameter number 65"},
        {"a variable number that is not a number", 64 * 256, "Vx5,5,N,\"P\",7", "Vx5"},
        {"a variable that is gone", 64 * 256, "", "no longer defined"},
        {"a one-letter reference", 64 * 256, "V", "\"V\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPLAddText field = priceField();
        field.FieldIndex = c.fieldIndex;
        field.DataRef = c.dataRef;
        Save save(lc::ptQAX);
        try {
            save.write(field);
            ADD_FAILURE() << "the save must stop";
        } catch (const lc::UserError& error) {
            const std::string text = error.text().toStdString();
            // The message names the field by its shown text with prefix and suffix, and then adds
            // the case's own detail.
            EXPECT_NE(text.find("The field \"__ 12.34 __\""), std::string::npos) << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        }
    }
    // The other languages print such a field with an empty code.
    TPLAddText foreign = priceField();
    foreign.FieldIndex = 65 * 256;
    // This language does not stop; it writes the unnamed kind as an empty execute line.
    Save samsung(lc::ptSamsungSRP770);
    samsung.write(foreign);
    EXPECT_EQ(samsung.execute(), crlfLines({""}));
}

TEST(FieldCommands, OtherLanguages)
{
    struct Case {
        lc::TPrinterType code;
        std::function<void(TPLAddText&)> change;
        QByteArray form;
        QByteArray execute;
    };
    const QByteArray escPosHead = rawBytes({0x1D, 0x42, 0x00, 0x1B, 0x20, 0x00});
    const std::vector<Case> cases = {
        {lc::ptSamsungSRP770, [](TPLAddText&) {},
         crlfLines({"SV02,63,N,'ZUK02'", "T80,40,2,1,1,0,0,N,N,'__ 'V02' __'"}), crlfLines({"^p0"})},
        // Samsung defines every field the same way, whatever its reference.
        {lc::ptSamsungSRP770,
         [](TPLAddText& f) {
             // The data 7 leads the execute line, followed by the split suffix, while the form
             // lines are the same default definition as for a price.
             f.FieldIndex = 64 * 256;
             f.DataRef = "V07,5,N,\"Weight\",\"7\"";
             f.Suffix = "kg##pcs";
         },
         crlfLines({"SV02,63,N,'ZUK02'", "T80,40,2,1,1,0,0,N,N,'__ 'V02''"}), crlfLines({"7^y1kg^z1pcs^OA"})},
        {lc::ptLpq58Tspl, [](TPLAddText&) {}, "", crlfLines({"TEXT 80,40,\"2\",0,1,1,\"^p0\""})},
        {lc::ptLpq58Tspl,
         [](TPLAddText& f) {
             // The quote in the prefix is written as \\[\"] inside the code, and the whole code is
             // the TEXT line's content.
             f.FieldIndex = 11 * 256;
             f.Prefix = "No \"";
         },
         "", crlfLines({"TEXT 80,40,\"2\",0,1,1,\"^X1No \\[\"]^00\""})},
        // Code 3: the small-font bit for font 1; X 70 and Y 70 at 180 x 360 dots per inch, the
        // baseline 28 dots down.
        {lc::ptEpsonTML90, [](TPLAddText&) {}, "",
         escPosHead + rawBytes({0x1B, 0x21, 0x01, 0x1B, 0x54, 0x00, 0x1B, 0x24, 0x00, 0x00, 0x1D, 0x24, 0x00, 0x00,
                                0x1B, 0x5C, 70, 0x00, 0x1D, 0x5C, 98, 0x00}) +
             "__ ^p0 __"},
        // Code 4: no small-font bit for fields; at 90 degrees P = 368 - 40 - 12 x 11, counting the
        // sample "12.34" and not the code.
        {lc::ptLpq58EscPos, [](TPLAddText& f) { f.Rotation = 90; }, "",
         escPosHead + rawBytes({0x1B, 0x21, 0x00, 0x1B, 0x54, 0x01, 0x1B, 0x24, 0x00, 0x00, 0x1D, 0x24, 0x00, 0x00,
                                0x1B, 0x24, 196, 0x00, 0x1D, 0x24, 104, 0x00}) +
             "__ ^p0 __"},
        {lc::ptLpq58EscPos,
         [](TPLAddText& f) {
             // The ESC byte is dropped from the prefix, leaving ^X1@^G1 as the printed text.
             f.FieldIndex = 11 * 256 + 1;
             f.Prefix = "\x1B@";
         },
         "",
         escPosHead + rawBytes({0x1B, 0x21, 0x00, 0x1B, 0x54, 0x00, 0x1B, 0x24, 0x00, 0x00, 0x1D, 0x24, 0x00, 0x00,
                                0x1B, 0x24, 80, 0x00, 0x1D, 0x24, 64, 0x00}) +
             "^X1@^G1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        TPLAddText field = priceField();
        c.change(field);
        Save save(c.code, {}, 2);
        save.write(field);
        EXPECT_EQ(field.ObjectNo, 2);
        // The field uses exactly one number: two were taken ahead, the field took 2, and 3 is
        // next.
        EXPECT_EQ(save.sink.TextObjectNo(), 3);
        EXPECT_EQ(save.form(), c.form);
        EXPECT_EQ(save.execute(), c.execute);
    }
}

TEST(FieldCommands, ARefusedFieldLeavesTheSavedFilesAsTheyWere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString labelPath = dir.filePath(QStringLiteral("label.eti"));
    FakeSettingsOwner owner;
    lc::LabelDocument doc(owner);
    auto field = std::make_unique<TPLAddText>(priceField());
    TPLAddText& kept = *field;
    doc.Elements.Add(std::move(field));
    // The first save has nothing ahead of the field, so it is numbered 0 and its line reads V00.
    lc::SaveWithPrinterFiles(doc, labelPath, lc::ptKW);
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    std::vector<QByteArray> before;
    for (const QString& name : files) {
        before.push_back(lc::testing::readFileBytes(dir.filePath(name)));
    }
    EXPECT_TRUE(before[files.indexOf(QStringLiteral("label.elf"))].contains("A80,40,0,2,1,1,N,\"__ \"V00\" __\""));

    // The variable number 5x is not a number, so the second save must throw.
    kept.FieldIndex = 64 * 256;
    kept.DataRef = "V5x,5,N,\"P\",7";
    EXPECT_THROW(lc::SaveWithPrinterFiles(doc, labelPath, lc::ptKW), lc::UserError);
    // The throw must come before any file is written or replaced: the same names with the same
    // bytes remain.
    ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files), files);
    for (qsizetype i = 0; i < files.size(); ++i) {
        EXPECT_EQ(lc::testing::readFileBytes(dir.filePath(files[i])), before[std::size_t(i)]) << files[i].toStdString();
    }
}
