/*
 * Saves whole label documents through SaveWithPrinterFiles and checks the label file and the
 * command files written beside it. A helper adds elements with set coordinates and an ObjectNo of
 * 77, so the tests can see which numbers the save rewrites. The fixture gives each test a
 * temporary directory and finds command files by the label's base name and an extension. Together
 * the tests check the golden files end to end, the running numbers, and where variable and counter
 * definitions land. They also check the refusals when a field's printer variable passes V99 or
 * clashes with one of the label's own variables, and that a refused save leaves the directory
 * empty.
 */
#include "support/TestFiles.h"
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/barcode/BarCodePatterns.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/elements/FieldCode.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/generator/GoldenCommandFiles.h"
#include "labeldesigner/model/generator/SaveWithPrinterFiles.h"
#include "shared/core/UserError.h"
#include "shared/printer/CommandFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using lc::test::crlfLines;
using lc::testing::readFileBytes;

namespace {

// Places a 10 x 10 element at x and y 2. The ObjectNo 77 is a marker that the save either
// overwrites or, for symbols and images, keeps. The returned reference points into the element
// that the document now owns.
template <typename Element>
Element& add(lc::LabelDocument& doc, float x)
{
    auto element = std::make_unique<Element>();
    element->X1 = x;
    element->Y1 = 2;
    element->X2 = x + 10;
    element->Y2 = 12;
    element->ObjectNo = 77;
    Element& ref = *element;
    doc.Elements.Add(std::move(element));
    return ref;
}

class DocumentSave : public ::testing::Test {
protected:
    // Every test writes into this directory and several check that it stays empty, so a failed
    // creation stops the test at once.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString labelPath() const { return m_dir.filePath(QStringLiteral("label.eti")); }
    QByteArray commandFile(const char* extension) const
    {
        // Command files are found by the base name of the label path plus an extension such as
        // ".elf".
        return readFileBytes(lc::FindCommandFile(lc::CommandBaseName(labelPath()), QString::fromLatin1(extension)));
    }

    QTemporaryDir m_dir;
    FakeSettingsOwner m_owner;
};

} // namespace

TEST_F(DocumentSave, GoldenFilesOfALabelWithoutElements)
{
    for (const lc::test::GoldenCase& c : lc::test::goldenCases()) {
        SCOPED_TRACE(std::string(c.fixture) + " label, printer code " + std::to_string(c.code));
        lc::LabelDocument doc(m_owner);
        doc.Settings.Measure.loadFields(c.settings);
        lc::SaveWithPrinterFiles(doc, labelPath(), c.code);
        // The printer model supplies this code's form and execute extensions.
        const lc::PrinterModel model = *lc::PrinterModelFor(c.code);
        EXPECT_EQ(commandFile(model.FormExtension), c.form);
        EXPECT_EQ(commandFile(model.ExecuteExtension), c.execute);
        // The label holds no image, so the .img file reads as no bytes.
        EXPECT_EQ(commandFile(".img"), QByteArray());
        // The saved label file must be exactly what WriteLabelFile gives for the document as the
        // save left it.
        EXPECT_EQ(readFileBytes(labelPath()), lc::WriteLabelFile(doc));
    }
}

TEST_F(DocumentSave, NumbersTheElementsAndWritesTheDefinitionsFirst)
{
    lc::LabelDocument doc(m_owner);
    doc.Defs.VariableDefs.Add("V05,8,R0,\"Price\",12");
    doc.Defs.CounterDefs.Add("C01,6,R0,+1,\"Count\",000001");
    auto& text1 = add<lc::TPLText>(doc, 1);
    text1.Text = "a";
    auto& line1 = add<lc::TPLLine>(doc, 2);
    auto& field = add<lc::TPLAddText>(doc, 3);
    field.FieldIndex = 0x0100;
    auto& rect = add<lc::TPLRect>(doc, 4);
    auto& barcode = add<lc::TPLBarCode>(doc, 5);
    barcode.DataCode = "123";
    auto& symbol = add<lc::TPLSymbol>(doc, 6);
    auto& line2 = add<lc::TPLLine>(doc, 7);
    auto& image = add<lc::TPLImage>(doc, 8);
    image.FileName = "logo.bmp";
    image.ObjectNo = 2;
    auto& text2 = add<lc::TPLText>(doc, 9);
    text2.Text = "b";

    // KW is an EPL printer, so its command files are read below as .elf and .ele.
    const lc::CommandFileSet files = lc::SaveWithPrinterFiles(doc, labelPath(), lc::ptKW);

    // Texts, fields and barcodes share one number, lines count 1 and rectangles 4; symbols and
    // images keep theirs.
    EXPECT_EQ(text1.ObjectNo, 0);
    // In document order, text1 takes 0, the field 1, the barcode 2 and text2 3, skipping the
    // lines, rectangle, symbol and image between them.
    EXPECT_EQ(field.ObjectNo, 1);
    EXPECT_EQ(barcode.ObjectNo, 2);
    EXPECT_EQ(text2.ObjectNo, 3);
    // Line1 takes 0 and advances the graphic number by 1. The rectangle takes 1 and advances it by
    // 4, so line2 gets 5.
    EXPECT_EQ(line1.ObjectNo, 0);
    EXPECT_EQ(rect.ObjectNo, 1);
    EXPECT_EQ(line2.ObjectNo, 5);
    EXPECT_EQ(symbol.ObjectNo, 77);
    EXPECT_EQ(image.ObjectNo, 2);

    // The definitions follow the header: the form part to the form file, the data to the execute file.
    const QByteArray form = commandFile(".elf");
    // Each definition is split in two. The form keeps V05,8,R0,"Price" without its last field, and
    // that value, 12, goes to the execute file after the "?" line, as 000001 does for the counter.
    EXPECT_TRUE(form.contains("j0\r\nV05,8,R0,\"Price\"\r\nC01,6,R0,+1,\"Count\"\r\n")) << form.constData();
    const QByteArray execute = commandFile(".ele");
    EXPECT_TRUE(execute.startsWith(crlfLines({"", "FR\"MyLabel\"", "?", "12", "000001"}))) << execute.constData();
    // Default settings give code table 0.
    EXPECT_EQ(files.CodeTableText, QByteArray("0"));

    // The label file holds the numbers of this save.
    const QByteArray saved = readFileBytes(labelPath());
    EXPECT_EQ(saved, lc::WriteLabelFile(doc));
    // Reading the bytes back shows that the new numbers are in the file, not only in the objects
    // in memory.
    const auto reread = lc::ReadLabelFile(saved, lc::RecordFormat::Current, m_owner);
    ASSERT_EQ(reread->Elements.Count(), 9);
    // Index 4 is the barcode, numbered 2, and index 6 is the second line, numbered 5.
    EXPECT_EQ(reread->Elements.at(4).ObjectNo, 2);
    EXPECT_EQ(reread->Elements.at(6).ObjectNo, 5);
}

TEST_F(DocumentSave, EscPosFilesGetNoDefinitionLines)
{
    lc::LabelDocument doc(m_owner);
    doc.Defs.VariableDefs.Add("V05,8,R0,\"Price\",12");
    lc::SaveWithPrinterFiles(doc, labelPath(), lc::ptLpq58EscPos);
    // The ESC/POS form holds only its two header bytes, as in the golden cases, and the variable's
    // value 12 is written nowhere.
    EXPECT_EQ(commandFile(".epf"), QByteArray("\x1B\x40"));
    EXPECT_FALSE(commandFile(".epe").contains("12"));
}

TEST_F(DocumentSave, TooManyFieldsStopTheSaveAndWriteNothing)
{
    lc::LabelDocument doc(m_owner);
    // n runs from 0 to 100, so 101 fields take numbers 0 to 100 and the last one needs V100.
    for (int n = 0; n <= 100; ++n) {
        add<lc::TPLAddText>(doc, 1).FieldIndex = 0x0100;
    }
    try {
        lc::SaveWithPrinterFiles(doc, labelPath(), lc::ptQAX);
        FAIL() << "the save must stop";
    } catch (const lc::UserError& error) {
        EXPECT_TRUE(error.text().contains(QStringLiteral("V99"))) << error.text().toStdString();
    }
    // Nothing, not even the label file, is left in the directory after the refusal.
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(DocumentSave, ElementsTooEmptyToKeepAreDroppedBeforeNumbering)
{
    lc::LabelDocument doc(m_owner);
    add<lc::TPLText>(doc, 1); // no text
    auto& kept = add<lc::TPLText>(doc, 2);
    kept.Text = "kept";
    lc::SaveWithPrinterFiles(doc, labelPath(), lc::ptDaisy);
    // The empty text is removed from the document itself, so the kept text takes 0 and not 1.
    ASSERT_EQ(doc.Elements.Count(), 1);
    EXPECT_EQ(kept.ObjectNo, 0);
}

// A field or barcode that prints scale parameters names its printer variable "V" + its running
// number. Where that is also one of the label's own variables the printer would print the data of
// one definition in both places, so the save stops, names both, and writes nothing.
TEST_F(DocumentSave, AFieldsNumberedVariableThatIsTheLabelsOwnStopsTheSave)
{
    struct Case {
        const char* what;
        std::function<void(lc::LabelDocument&)> build;
        const char* message;
    };
    // A plain text only takes a running number, which moves every field after it up by one.
    const auto text = [](lc::LabelDocument& doc) { add<lc::TPLText>(doc, 1).Text = "a"; };
    // A price field prints its value through "V" plus its own running number.
    const auto price = [](lc::LabelDocument& doc) { add<lc::TPLAddText>(doc, 1).FieldIndex = 0x0000; };
    // A field that prints the label's own variable given by dataRef. It takes a running number but
    // defines no numbered variable of its own, as the next test shows.
    const auto quantity = [](lc::LabelDocument& doc, const char* dataRef) {
        auto& field = add<lc::TPLAddText>(doc, 1);
        field.FieldIndex = 0x4000;
        field.Text = "12";
        field.DataRef = dataRef;
    };
    const std::vector<Case> cases = {
        {"a price field numbered like the label's variable",
         [&](lc::LabelDocument& doc) {
             // V01 is defined first. The text then takes 0 and the price field 1, so the price
             // field's variable V01 clashes with it.
             doc.Defs.VariableDefs.Add("V01,5,R,\"Qty\",12");
             text(doc);
             price(doc);
         },
         "The field \"__  __\" cannot be saved: as number 1 of the label's texts, fields and barcodes it prints its "
         "value through the printer variable V01, which is also the label's own variable V01, and the printer would "
         "print the same data in both places. Give the label's variable a number that no field or barcode takes as "
         "its own. Nothing was saved."},
        {"a barcode with scale codes numbered like the label's variable",
         [&](lc::LabelDocument& doc) {
             // The barcode takes number 0, and its ^p0 code prints through V00, which is the
             // label's own variable.
             doc.Defs.VariableDefs.Add("V00,5,R,\"Qty\",12");
             add<lc::TPLBarCode>(doc, 1).DataCode = "21^p0";
         },
         "The barcode \"21^p0\" (EAN-13) cannot be saved: as number 0 of the label's texts, fields and barcodes it "
         "prints its value through the printer variable V00, which is also the label's own variable V00, and the "
         "printer would print the same data in both places. Give the label's variable a number that no field or "
         "barcode takes as its own. Nothing was saved."},
        {"a field defining the label's variable after a price field took its number",
         [&](lc::LabelDocument& doc) {
             // The price field takes 0 before the quantity field's definition of V00 is met, so
             // the message names both fields.
             price(doc);
             quantity(doc, "V00,5,R,\"Qty\",12");
         },
         "The field \"__  __\" cannot be saved: as number 0 of the label's texts, fields and barcodes it prints its "
         "value through the printer variable V00, which is also the label's own variable V00 that the field "
         "\"__ 12 __\" prints, and the printer would print the same data in both places. Give the label's variable a "
         "number that no field or barcode takes as its own. Nothing was saved."},
        {"a price field after a field that defined the label's variable",
         [&](lc::LabelDocument& doc) {
             // The quantity field takes 0 and defines V01. The price field then takes 1 and lands
             // on V01.
             quantity(doc, "V01,5,R,\"Qty\",12");
             price(doc);
         },
         "The field \"__  __\" cannot be saved: as number 1 of the label's texts, fields and barcodes it prints its "
         "value through the printer variable V01, which is also the label's own variable V01, and the printer would "
         "print the same data in both places. Give the label's variable a number that no field or barcode takes as "
         "its own. Nothing was saved."},
        {"a barcode defining the label's variable after a price field took its number",
         [&](lc::LabelDocument& doc) {
             // DataRef1 makes the barcode define V00 after the price field has already taken
             // number 0.
             price(doc);
             auto& bar = add<lc::TPLBarCode>(doc, 1);
             bar.DataCode = "21V00";
             bar.DataRef1 = "V00,5,R,\"Qty\",12";
         },
         "The field \"__  __\" cannot be saved: as number 0 of the label's texts, fields and barcodes it prints its "
         "value through the printer variable V00, which is also the label's own variable V00 that the barcode "
         "\"21V00\" (EAN-13) prints, and the printer would print the same data in both places. Give the label's "
         "variable a number that no field or barcode takes as its own. Nothing was saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lc::LabelDocument doc(m_owner);
        c.build(doc);
        // All five codes are EPL printers. The same document is tried with each one, and each
        // refusal must leave the directory empty.
        for (const lc::TPrinterType code : {lc::ptDatecsLP50M, lc::ptZebraLP2824, lc::ptKW, lc::ptDaisy, lc::ptQAX}) {
            try {
                lc::SaveWithPrinterFiles(doc, labelPath(), code);
                ADD_FAILURE() << "the save must stop for printer code " << int(code);
            } catch (const lc::UserError& error) {
                EXPECT_EQ(error.text(), QString::fromUtf8(c.message));
            }
            EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
        }
    }
}

// Fields, barcodes and the label's own variables that do not meet save as before: each variable is
// defined once, and a field that prints the label's variable writes no definition of its own.
TEST_F(DocumentSave, TheLabelsOwnVariablesBesideNumberedFieldsAreEachDefinedOnce)
{
    lc::LabelDocument doc(m_owner);
    doc.Defs.VariableDefs.Add("V05,5,R,\"Qty\",12");
    // The price field takes 0 and defines V00.
    add<lc::TPLAddText>(doc, 1).FieldIndex = 0x0000;
    // The quantity field takes 1 but prints V05, so no V01 is written.
    auto& quantity = add<lc::TPLAddText>(doc, 1);
    quantity.FieldIndex = 0x4000;
    quantity.DataRef = "V05,5,R,\"Qty\",12";
    // This barcode takes 2 and defines V02 for its ^p0 code.
    add<lc::TPLBarCode>(doc, 1).DataCode = "21^p0";
    // The last barcode takes 3 and prints V05, which is still defined only once.
    auto& bar = add<lc::TPLBarCode>(doc, 1);
    bar.DataCode = "21V05";
    bar.DataRef1 = "V05,5,R,\"Qty\",12";
    lc::SaveWithPrinterFiles(doc, labelPath(), lc::ptKW);
    const QByteArray form = commandFile(".elf");
    // Each search starts at CR LF, so it matches a definition line and not a mention inside
    // another line.
    EXPECT_EQ(form.count("\r\nV05,"), 1);
    EXPECT_EQ(form.count("\r\nV00,"), 1);
    EXPECT_EQ(form.count("\r\nV02,"), 1);
    EXPECT_EQ(form.count("\r\nV01,"), 0);
}

// Every text, field and barcode takes the next running number, but only a field or barcode that
// its printer language prints through the variable "V" + that number needs the number to have
// two digits: a barcode of fixed data, the printer's own date and time, and every ESC/POS and
// TSPL element name no variable. A refused save names the element and writes no file.
TEST(DocumentSaveLimits, ElementsPastNumber99SaveUnlessTheyNeedAVariablePastV99)
{
    // The values 0 to 3 index each label's saved array in this order.
    enum Language { Epl, Samsung, EscPos, Tspl };
    struct Model {
        lc::TPrinterType code;
        const char* caption; // the printer-model dialog's radio button
        Language language;
    };
    const std::vector<Model> models = {
        {lc::ptDatecsLP50M, "Datecs LP50M", Epl},  {lc::ptDatecsLP1000, "Datecs LP1000", Epl},
        {lc::ptEpsonTML90, "Epson TM-L90", EscPos}, {lc::ptLpq58EscPos, "LPQ58 L-2 ESC/POS", EscPos},
        {lc::ptSamsungSRP770, "SAMSUNG SRP770", Samsung}, {lc::ptZebraLP2824, "ZEBRA LP2824/LP2844", Epl},
        {lc::ptKW, "KW5/KW6/KW7", Epl},             {lc::ptDaisy, "Daisy", Epl},
        {lc::ptLpq58Tspl, "LPQ58 L-2/BIRCH/TSPL", Tspl}, {lc::ptQAX, "QAX", Epl},
    };
    // What a saved label's form (EPL) or execute file holds `count` times; an empty `bytes` where
    // the language refuses the label.
    struct Holds {
        QByteArray bytes;
        qsizetype count = 0;
    };
    struct Label {
        const char* what;
        int texts;
        std::function<void(lc::LabelDocument&)> addRest;
        // The element the save stops at, by its name and running number, where it needs a variable.
        const char* refusedElement;
        int refusedNumber;
        // By language: Epl, Samsung, EscPos, Tspl.
        std::array<Holds, 4> saved;
        // The running number the label file keeps for its last element (the number's low byte).
        int lastObjectNo;
    };
    // x 5 mm and y 2 mm at 8 dots per mm; price fields in format 0 print the code ^p0.
    const std::vector<Label> labels = {
        {"100 texts and a CODE 39 barcode of fixed data", 100,
         [](lc::LabelDocument& doc) {
             // The barcode's data is fixed, so it needs no variable even though it takes number
             // 100 after the texts' 0 to 99. Its 10 mm bars are the 80 dots in the EPL and TSPL
             // lines. The ESC/POS bytes are given the length 10 so that their ending zero byte
             // counts.
             auto& bar = add<lc::TPLBarCode>(doc, 5);
             bar.BarType = lc::btCode39;
             bar.DataCode = "ABC123";
             bar.ModuleWidth = 0.375f;
             bar.Size = 10;
             bar.ShowText = 1;
         },
         "The barcode \"ABC123\" (CODE 39)", 100,
         // Rotation 0, module 0.375 mm (3,4), bars 10 mm, the text shown; ESC/POS CODE 39 is GS k 4.
         {Holds{"\r\nB40,16,0,3,3,4,80,B,\"ABC123\"\r\n", 1}, Holds{},
          Holds{QByteArray("\x1D\x6B\x04" "ABC123\x00", 10), 1},
          Holds{"\r\nBARCODE 40,16,\"39\",80,1,0,3,4,\"ABC123\"\r\n", 1}},
         100},
        {"100 texts and a printer date field", 100,
         [](lc::LabelDocument& doc) { add<lc::TPLAddText>(doc, 5).FieldIndex = lc::kPrinterDateField << 8; },
         "The field \"__  __\"", 100,
         // The printer's date prints as TD between the fixed texts; ESC/POS and TSPL have no code.
         {Holds{",\"__ \"TD\" __\"\r\n", 1}, Holds{}, Holds{"__  __", 1}, Holds{",\"\"\r\n", 1}},
         100},
        {"30 texts and 110 price fields", 30,
         [](lc::LabelDocument& doc) {
             // The 110 price fields take numbers 30 to 139. The 71st is number 100, which stops
             // EPL and Samsung. ESC/POS and TSPL print all 110, and the last field keeps 139.
             for (int n = 0; n < 110; ++n) {
                 add<lc::TPLAddText>(doc, 5).FieldIndex = 0x0000;
             }
         },
         "The field \"__  __\"", 100, {Holds{}, Holds{}, Holds{"__ ^p0 __", 110}, Holds{",\"^p0\"\r\n", 110}}, 139},
        {"256 texts and a price field, whose number's low byte is 0", 256,
         [](lc::LabelDocument& doc) { add<lc::TPLAddText>(doc, 5).FieldIndex = 0x0000; },
         "The field \"__  __\"", 256, {Holds{}, Holds{}, Holds{"__ ^p0 __", 1}, Holds{",\"^p0\"\r\n", 1}}, 0},
    };

    FakeSettingsOwner owner;
    // Each label is rebuilt for each model in a fresh directory, so one case cannot leave files
    // behind for the next.
    for (const Label& label : labels) {
        for (const Model& model : models) {
            SCOPED_TRACE(std::string(label.what) + ", printer code " + std::to_string(model.code));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString path = dir.filePath(QStringLiteral("big.eti"));
            lc::LabelDocument doc(owner);
            for (int n = 0; n < label.texts; ++n) {
                // Each text gets a non-empty string such as t0, so none is dropped as empty before
                // numbering.
                add<lc::TPLText>(doc, 1).Text = "t" + QByteArray::number(n);
            }
            label.addRest(doc);

            // An empty expectation means this language refuses the label. Samsung refuses every
            // row, and EPL also refuses the price-field rows, where the field numbered 100 or 256
            // needs a variable.
            const Holds& holds = label.saved.at(static_cast<std::size_t>(model.language));
            if (holds.bytes.isEmpty()) {
                try {
                    lc::SaveWithPrinterFiles(doc, path, model.code);
                    ADD_FAILURE() << "the save must stop";
                } catch (const lc::UserError& error) {
                    // The message names the element, the model's caption and the number that needs
                    // the variable, for example 100 for the 71st price field after 30 texts.
                    EXPECT_EQ(error.text(),
                              QStringLiteral("%1 cannot be saved for the printer model \"%2\": as number %3 of the "
                                             "label's texts, fields and barcodes it would print its value through "
                                             "the printer variable V%3, and the printer's variables end at V99. Put "
                                             "it among the label's first 100 texts, fields and barcodes, or choose a "
                                             "printer model of another language. Nothing was saved.")
                                  .arg(QString::fromUtf8(label.refusedElement), QString::fromUtf8(model.caption),
                                       QString::number(label.refusedNumber)));
                }
                EXPECT_TRUE(QDir(dir.path()).isEmpty());
                continue;
            }

            try {
                lc::SaveWithPrinterFiles(doc, path, model.code);
            } catch (const lc::UserError& error) {
                ADD_FAILURE() << "refused: " << error.text().toStdString();
                continue;
            }
            const lc::PrinterModel printer = *lc::PrinterModelFor(model.code);
            const QString base = lc::CommandBaseName(path);
            const QByteArray form = readFileBytes(lc::FindCommandFile(base, QString::fromLatin1(printer.FormExtension)));
            const QByteArray execute =
                readFileBytes(lc::FindCommandFile(base, QString::fromLatin1(printer.ExecuteExtension)));
            // EPL elements are checked in the form file, and the other languages' elements in the
            // execute file.
            const QByteArray& commands = model.language == Epl ? form : execute;
            EXPECT_EQ(commands.count(holds.bytes), holds.count) << commands.toStdString();
            // No variable past V99, and none of a number's low byte either.
            EXPECT_FALSE(form.contains("V100") || form.contains("V00,")) << form.toStdString();
            // Every accepted save also writes an .img file and a .txt file that contains the
            // end-of-form marker.
            EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral(".img")));
            EXPECT_TRUE(readFileBytes(base + QStringLiteral(".txt")).contains("; --- end form ---"));
            // The last element keeps the low byte of its number: 139 for the price-field label,
            // and 0 for the field numbered 256.
            EXPECT_EQ(doc.Elements.at(doc.Elements.Count() - 1).ObjectNo, label.lastObjectNo);
            // The label file holds exactly the document as it stands after numbering.
            EXPECT_EQ(readFileBytes(path), lc::WriteLabelFile(doc));
        }
    }
}
