#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/generator/SaveWithPrinterFiles.h"
#include "labeldesigner/model/barcode/BarCodePatterns.h"
#include "labeldesigner/model/generator/LineCommands.h"
#include "labeldesigner/model/import/EplImport.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace lc;

namespace {

int dots(float mm)
{
    return static_cast<int>(std::lround(mm * 8));
}

struct FieldCase {
    std::uint16_t FieldIndex;
    QByteArray DataRef;
};

} // namespace

// A label saved with its printer files and its combined text read back gives the same elements.
TEST(EplRoundTrip, SavedFormReadsBackAsItsElements)
{
    QTemporaryDir dir;
    FakeSettingsOwner owner;
    LabelDocument doc(owner);
    doc.Defs.VariableDefs.Add("V40,8,L,\"Name\",abc");
    auto text = std::make_unique<TPLText>();
    text->Text = "Hello";
    text->X1 = 2;
    text->Y1 = 3;
    text->Size = 2;
    doc.Elements.Add(std::move(text));
    auto line = std::make_unique<TPLLine>();
    line->X1 = 1;
    line->Y1 = 5;
    line->X2 = 30;
    line->Y2 = 5;
    line->PenWidth = 0.3f;
    doc.Elements.Add(std::move(line));
    auto rect = std::make_unique<TPLRect>();
    rect->X1 = 4;
    rect->Y1 = 6;
    rect->X2 = 20;
    rect->Y2 = 16;
    rect->PenWidth = 0.5f;
    doc.Elements.Add(std::move(rect));
    auto bar = std::make_unique<TPLBarCode>();
    bar->X1 = 5;
    bar->Y1 = 20;
    bar->DataCode = "2000000000001";
    doc.Elements.Add(std::move(bar));
    const std::vector<FieldCase> fields = {
        {0x0002, {}}, {0x0101, {}}, {0x0207, {}}, {0x0503, {}}, {0x0600, {}}, {0x0C00, {}}, {0x1402, {}},
        {0x1700, {}}, {0x1900, {}}, {0x3100, {}}, {0x3F00, {}}, {0x3D00, {}}, {0x3E00, {}},
        {0x4000, "V40,8,L,\"Name\",abc"},
    };
    float y = 30;
    for (const FieldCase& c : fields) {
        auto field = std::make_unique<TPLAddText>();
        field->FieldIndex = c.FieldIndex;
        field->DataRef = c.DataRef;
        field->Text = "1";
        field->X1 = 3;
        field->Y1 = y;
        field->Size = 1;
        y += 4;
        doc.Elements.Add(std::move(field));
    }
    const CommandFileSet files = SaveWithPrinterFiles(doc, dir.filePath(QStringLiteral("round.eti")), 1);

    EplImportOptions options;
    const EplImport fromFile = ImportEplLines(SplitEplText(files.Combined), options);
    ASSERT_EQ(static_cast<qsizetype>(fromFile.Elements.size()), doc.Elements.Count()) << files.Combined.constData();
    for (qsizetype i = 0; i < doc.Elements.Count(); ++i) {
        const TPLElement& saved = doc.Elements.at(i);
        const TPLElement& read = *fromFile.Elements.at(static_cast<std::size_t>(i));
        SCOPED_TRACE(i);
        ASSERT_EQ(read.Kind(), saved.Kind());
        EXPECT_EQ(dots(read.X1), dots(saved.X1));
        EXPECT_EQ(dots(read.Y1), dots(saved.Y1));
        if (const auto* field = dynamic_cast<const TPLAddText*>(&saved)) {
            const auto& back = dynamic_cast<const TPLAddText&>(read);
            EXPECT_EQ(back.FieldIndex, field->FieldIndex) << files.Combined.constData();
            EXPECT_EQ(back.Prefix, field->FieldKind() == 11 ? QByteArray() : field->Prefix);
            EXPECT_EQ(back.Suffix, field->FieldKind() == 11 ? QByteArray() : field->Suffix);
        }
        if (const auto* t = dynamic_cast<const TPLText*>(&saved)) {
            EXPECT_EQ(dynamic_cast<const TPLText&>(read).Text, t->Text);
        }
        if (const auto* b = dynamic_cast<const TPLBarCode*>(&saved)) {
            EXPECT_EQ(dynamic_cast<const TPLBarCode&>(read).DataCode, b->DataCode);
            EXPECT_EQ(dynamic_cast<const TPLBarCode&>(read).BarType, b->BarType);
        }
        if (saved.Kind() == ekLine || saved.Kind() == ekRect) {
            EXPECT_EQ(dots(read.X2), dots(saved.X2));
            EXPECT_EQ(dots(read.Y2), dots(saved.Y2));
        }
    }

    // As a printer's read-back every scale parameter is a variable of the form.
    options.FromPrinter = true;
    const EplImport fromPrinter = ImportEplLines(SplitEplText(files.Combined), options);
    ASSERT_EQ(static_cast<qsizetype>(fromPrinter.Elements.size()), doc.Elements.Count());
    for (qsizetype i = 4; i < doc.Elements.Count(); ++i) {
        const auto& saved = dynamic_cast<const TPLAddText&>(doc.Elements.at(i));
        const auto& back = dynamic_cast<const TPLAddText&>(*fromPrinter.Elements.at(static_cast<std::size_t>(i)));
        const std::uint8_t expected = saved.FieldKind() == kPrinterDateField || saved.FieldKind() == kPrinterTimeField
                                          ? saved.FieldKind()
                                          : TPLAddText::kVariableField;
        EXPECT_EQ(back.FieldKind(), expected) << i;
    }
}

namespace {

QByteArray cyr(const char* utf8)
{
    return cp1251::encode(QString::fromUtf8(utf8));
}

// A label as a user designs it: texts with quotes, commas, Cyrillic and every turn; a field of
// every kind (and fixed texts with quotes, commas, "/" endings and "##" alternatives); barcodes
// with quotes, scale codes and references to the label's variables and counters; lines of each
// colour and a rectangle. Every position lies on a whole dot.
class DesignedLabel {
public:
    // The label above. Its texts, fields and barcodes take the running numbers 0 to 89, below the
    // label's own variables V95 and V97.
    DesignedLabel(LabelDocument& doc, int setElementCount) : m_doc(doc)
    {
        TPLMeasure::Fields settings;
        settings.Width = 60;
        settings.Height = 40;
        settings.DiHor = static_cast<float>(1 + setElementCount * 2); // condensed print
        settings.DiVer = 2;                                          // code table 2
        settings.NuHor = 12 + 128;                                   // density 12, printed upside down
        doc.Settings.Measure.loadFields(settings);
        doc.Defs.VariableDefs.Add("V95,8,L,\"Name\",abc");
        doc.Defs.CounterDefs.Add("C01,6,L,+1,\"Count\",000001");

        line(2, 38, 30, 38, 0.3f, clBlack);
        line(35, 5, 35, 39, 0.5f, TColor(kInverseLineColor));
        line(2, 39, 20, 39, 0.2f, clWhite);

        text("Hello", 2, 2);
        text("Say \"hi\", ok", 2, 5).Bold = 1;
        TPLText& reversed = text("x\",y", 2, 8);
        reversed.Bold = 1;
        reversed.Color = clWhite;
        reversed.BackColor = clBlack;
        TPLText& wide = text(cyr("Цена, лв"), 2, 11);
        wide.HMul = 2;
        wide.VMul = 3;
        text("1/2/3", 2, 16);
        // Turned texts, their far corner where drawing the label put it: the command holds the
        // corner the printer starts from, and the text as the label shows it (font 3 in condensed
        // print: cells of 12 by 20 dots) leads back to the top-left corner.
        turned(90, 40, 10, 40 + 20 / 8.0f, 10 + 24 / 8.0f);
        turned(180, 44, 10, 44 + 24 / 8.0f, 10 + 20 / 8.0f);
        turned(270, 50, 10, 50 + 20 / 8.0f, 10 + 24 / 8.0f);

        for (int kind = 0; kind < TPLAddText::kVariableField; ++kind) {
            field(static_cast<std::uint16_t>(kind << 8 | formatFor(kind)), kind == 11 ? "L" : "__ ", " __");
        }
        field(0x0002, "a\",b", "c\",d");
        field(0x0000, cyr("Цена/лв"), "/1");
        field(0x0108, cyr("кг##бр"), " __");
        field(0x0100, "__ ", "kg##pcs");
        field(0x0003, "", "", "D00,8,R,\"ZUK00\"");
        field(0x0104, "", "", "D00+1,7,L,\"ZUK00\"");
        field(0x4000, "<", ">", "V95,8,L,\"Name\",abc");
        field(0x4000, "", "", "C01,6,L,+1,\"Count\",000001");
        field(0x4000, "", "", "V97,5,R,\"Qty\",12"); // a variable the label does not list

        barcode(btEan13, "2000000000001", 0.375f);
        barcode(btCode39, "12\"34", 0.375f);
        barcode(btEan13, "21^p0^W1", 0.375f);
        barcode(btEan13, "21V95", 0.375f).DataRef1 = "V95,8,L,\"Name\",abc";
        TPLBarCode& two = barcode(btEan13, "21V95C01", 0.25f);
        two.DataRef1 = "V95,8,L,\"Name\",abc";
        two.DataRef2 = "C01,6,L,+1,\"Count\",000001";
        barcode(7, "AB/", 0.3f).Rotation = 90; // CODE128 ABC, 0.25 mm and the turn's 0.05 mm
        barcode(8, "XY", 0.25f).ShowText = 0;   // CODE93
        barcode(2, "1234567", 0.425f).Rotation = 270;
        barcode(5, "1\",2", 0.25f);

        auto rect = std::make_unique<TPLRect>();
        rect->X1 = 4;
        rect->Y1 = 6;
        rect->X2 = 20;
        rect->Y2 = 16;
        rect->PenWidth = 0.5f;
        doc.Elements.Add(std::move(rect));
    }

    // A label of the values a printer may leave odd: a variable without data, as a printer reports
    // one, data that begins with ";", and KZ fields with "##" texts on either side, each followed by
    // fields whose values must stay in place.
    static void OddValues(LabelDocument& doc)
    {
        doc.Defs.VariableDefs.Add("V90,5,N,\"Name\"");
        doc.Defs.VariableDefs.Add("V91,4,L,\"Semi\",;x");
        DesignedLabel label(doc);
        label.field(0x4000, "", "", "V90,5,N,\"Name\"");
        label.field(0x0100, cyr("Нето "), " kg");
        label.field(0x4000, "<", ">", "V91,4,L,\"Semi\",;x");
        label.field(0x0002, "", "");
        label.barcode(btEan13, ";21^p2", 0.375f);
        label.field(0x0100, "", "");
        label.field(0x3F00, cyr("кг##бр"), " __");
        label.field(0x3F00, "__ ", "kg##pcs");
        label.field(0x0000, "", " lv");
        label.field(0x3F00, "a##b", "c##d");
        label.field(0x0101, "", "");
    }

private:
    explicit DesignedLabel(LabelDocument& doc) : m_doc(doc) {}

    static int formatFor(int kind)
    {
        switch (kind) {
        case 0: case 1: case 3: case 4: case 23: case 24:
            return 13;
        case 2: case 5:
            return 7;
        case 11: case 20: case 21: case 22:
            return 2;
        default:
            return 0;
        }
    }

    float nextY()
    {
        m_y += 0.5f;
        return m_y;
    }

    void line(float x1, float y1, float x2, float y2, float pen, TColor color)
    {
        auto line = std::make_unique<TPLLine>();
        line->X1 = x1;
        line->Y1 = y1;
        line->X2 = x2;
        line->Y2 = y2;
        line->PenWidth = pen;
        line->Color = color;
        m_doc.Elements.Add(std::move(line));
    }

    TPLText& text(const QByteArray& value, float x, float y)
    {
        auto text = std::make_unique<TPLText>();
        text->Text = value;
        text->X1 = x;
        text->Y1 = y;
        text->Size = 2;
        TPLText& added = *text;
        m_doc.Elements.Add(std::move(text));
        return added;
    }

    void turned(std::int32_t rotation, float x1, float y1, float x2, float y2)
    {
        TPLText& t = text("AB", x1, y1);
        t.Rotation = rotation;
        t.X2 = x2;
        t.Y2 = y2;
    }

    void field(std::uint16_t fieldIndex, const QByteArray& prefix, const QByteArray& suffix, const QByteArray& dataRef = {})
    {
        auto field = std::make_unique<TPLAddText>();
        field->FieldIndex = fieldIndex;
        field->Prefix = prefix;
        field->Suffix = suffix;
        field->DataRef = dataRef;
        field->Text = "1";
        field->X1 = 3;
        field->Y1 = nextY();
        field->Size = 1;
        m_doc.Elements.Add(std::move(field));
    }

    TPLBarCode& barcode(std::uint8_t type, const QByteArray& data, float module)
    {
        auto bar = std::make_unique<TPLBarCode>();
        bar->BarType = type;
        bar->DataCode = data;
        bar->ModuleWidth = module;
        bar->X1 = 5;
        bar->Y1 = nextY();
        bar->Size = 10;
        TPLBarCode& added = *bar;
        m_doc.Elements.Add(std::move(bar));
        return added;
    }

    LabelDocument& m_doc;
    float m_y = 0;
};

void expectSameText(const TPLDataText& read, const TPLDataText& saved)
{
    EXPECT_EQ(dots(read.X1), dots(saved.X1));
    EXPECT_EQ(dots(read.Y1), dots(saved.Y1));
    EXPECT_EQ(read.Rotation, saved.Rotation);
    EXPECT_FLOAT_EQ(read.Size, saved.Size);
    EXPECT_EQ(read.HMul, saved.HMul);
    EXPECT_EQ(read.VMul, saved.VMul);
    EXPECT_EQ(read.Bold, saved.Bold);
    EXPECT_EQ(read.Color, saved.Color);
    EXPECT_EQ(read.BackColor, saved.BackColor);
}

void expectSameElement(const TPLElement& read, const TPLElement& saved)
{
    ASSERT_EQ(read.Kind(), saved.Kind());
    if (const auto* text = dynamic_cast<const TPLText*>(&saved)) {
        expectSameText(dynamic_cast<const TPLText&>(read), *text);
        EXPECT_EQ(dynamic_cast<const TPLText&>(read).Text, text->Text);
    } else if (const auto* field = dynamic_cast<const TPLAddText*>(&saved)) {
        const auto& back = dynamic_cast<const TPLAddText&>(read);
        SCOPED_TRACE(QByteArray::number(field->FieldIndex, 16).constData());
        expectSameText(back, *field);
        EXPECT_EQ(back.FieldIndex, field->FieldIndex);
        EXPECT_EQ(back.Prefix, field->Prefix);
        // A packet number prints neither fixed text; the prefix travels inside its code.
        EXPECT_EQ(back.Suffix, field->FieldKind() == 11 ? QByteArray() : field->Suffix);
        EXPECT_EQ(back.DataRef, field->DataRef);
    } else if (const auto* bar = dynamic_cast<const TPLBarCode*>(&saved)) {
        const auto& back = dynamic_cast<const TPLBarCode&>(read);
        SCOPED_TRACE(bar->DataCode.constData());
        EXPECT_EQ(dots(back.X1), dots(bar->X1));
        EXPECT_EQ(dots(back.Y1), dots(bar->Y1));
        EXPECT_EQ(back.Rotation, bar->Rotation);
        EXPECT_EQ(back.BarType, bar->BarType);
        EXPECT_NEAR(back.ModuleWidth, bar->ModuleWidth, 0.0001);
        EXPECT_FLOAT_EQ(back.Size, bar->Size);
        EXPECT_EQ(back.ShowText, bar->ShowText);
        EXPECT_EQ(back.DataCode, bar->DataCode);
        EXPECT_EQ(back.DataRef1, bar->DataRef1);
        EXPECT_EQ(back.DataRef2, bar->DataRef2);
    } else {
        EXPECT_EQ(dots(read.X1), dots(saved.X1));
        EXPECT_EQ(dots(read.Y1), dots(saved.Y1));
        EXPECT_EQ(dots(read.X2), dots(saved.X2));
        EXPECT_EQ(dots(read.Y2), dots(saved.Y2));
        EXPECT_FLOAT_EQ(read.PenWidth, saved.PenWidth);
        if (saved.Kind() == ekLine) {
            EXPECT_EQ(read.Color, saved.Color);
        }
    }
}

bool isSetElement(const TPLElement& element)
{
    const auto* field = dynamic_cast<const TPLAddText*>(&element);
    return field != nullptr && field->FieldKind() >= 41 && field->FieldKind() <= 48;
}

} // namespace

// The label saved for each printer of the EPL family and its ".txt" opened again gives back every
// element and setting the text carries. A set element on a label without sets has no value to
// print and is the one element left out.
TEST(EplRoundTrip, EveryElementComesBackFromTheTextOfEachEplPrinter)
{
    QTemporaryDir dir;
    FakeSettingsOwner owner;
    for (const TPrinterType code : {ptDatecsLP50M, ptDatecsLP1000, ptZebraLP2824, ptKW, ptDaisy, ptQAX}) {
        for (const int setElementCount : {0, 3}) {
            SCOPED_TRACE("printer code " + std::to_string(code) + ", set size " + std::to_string(setElementCount));
            LabelDocument doc(owner);
            DesignedLabel design(doc, setElementCount);
            const QString path = dir.filePath(QStringLiteral("round.eti"));
            SaveWithPrinterFiles(doc, path, code);

            const QByteArray text = lc::testing::readFileBytes(dir.filePath(QStringLiteral("round.txt")));
            // Onto a label in condensed print, as the one saved: the Zebra and Daisy forms do not say.
            EplImportOptions options;
            options.CondensedPrint = true;
            const EplImport back = ImportEplLines(SplitEplText(text), options);
            std::vector<const TPLElement*> expected;
            for (const auto& element : doc.Elements) {
                if (setElementCount != 0 || !isSetElement(*element)) {
                    expected.push_back(element.get());
                }
            }
            ASSERT_EQ(back.Elements.size(), expected.size()) << text.constData();
            for (std::size_t i = 0; i < expected.size(); ++i) {
                SCOPED_TRACE("element " + std::to_string(i));
                expectSameElement(*back.Elements.at(i), *expected.at(i));
            }

            EXPECT_EQ(back.Width, 60.0f);
            EXPECT_EQ(back.Height, 40.0f);
            EXPECT_EQ(back.CodeTable, 2);
            EXPECT_EQ(back.PrintDirection, 1);
            EXPECT_EQ(back.SetElementCount, setElementCount);
            // The QAX printer takes no density line; the Zebra and Daisy printers no condensed print.
            EXPECT_EQ(back.Density, code == ptQAX ? std::nullopt : std::optional<int>(12));
            const bool condensedLine = code != ptZebraLP2824 && code != ptDaisy;
            EXPECT_EQ(back.CondensedPrint, condensedLine ? std::optional<bool>(true) : std::nullopt);
        }
    }
}

namespace {

EplImport savedAndImported(LabelDocument& doc, const QString& path, TPrinterType code)
{
    const CommandFileSet files = SaveWithPrinterFiles(doc, path, code);
    return ImportEplLines(SplitEplText(files.Combined), EplImportOptions{});
}

} // namespace

// A variable without data is written as its whole definition with an empty value line, so every
// later value stays with its field.
TEST(EplRoundTrip, AVariableWithoutDataKeepsTheLaterValuesInPlace)
{
    QTemporaryDir dir;
    FakeSettingsOwner owner;
    LabelDocument doc(owner);
    doc.Defs.VariableDefs.Add("V90,5,N,\"Name\"");
    const std::vector<FieldCase> fields = {{0x4000, "V90,5,N,\"Name\""}, {0x0002, {}}, {0x0100, {}}};
    for (const FieldCase& c : fields) {
        auto field = std::make_unique<TPLAddText>();
        field->FieldIndex = c.FieldIndex;
        field->DataRef = c.DataRef;
        field->Text = "1";
        doc.Elements.Add(std::move(field));
    }
    const CommandFileSet files = SaveWithPrinterFiles(doc, dir.filePath(QStringLiteral("nodata.eti")), ptKW);
    EXPECT_TRUE(files.Form.contains("\r\nV90,5,N,\"Name\"\r\n")) << files.Form.constData();
    const EplImport back = ImportEplLines(SplitEplText(files.Combined), EplImportOptions{});
    ASSERT_EQ(back.Elements.size(), fields.size()) << files.Combined.constData();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& field = dynamic_cast<const TPLAddText&>(*back.Elements.at(i));
        EXPECT_EQ(field.FieldIndex, fields.at(i).FieldIndex) << i;
        EXPECT_EQ(field.DataRef, fields.at(i).DataRef) << i;
    }
}

// Every font with every multiplier the text dialog offers (1 to 8) is saved and read back.
TEST(EplRoundTrip, EveryFontWithEveryMultiplierOfTheDialog)
{
    QTemporaryDir dir;
    FakeSettingsOwner owner;
    LabelDocument doc(owner);
    TPLMeasure::Fields settings;
    settings.Width = 100;
    settings.Height = 100;
    doc.Settings.Measure.loadFields(settings);
    for (int font = 0; font <= 4; ++font) {
        for (int multiplier = 1; multiplier <= 8; ++multiplier) {
            auto text = std::make_unique<TPLText>();
            text->Text = "Ab";
            text->Size = static_cast<float>(font);
            text->HMul = static_cast<std::uint8_t>(multiplier);
            text->VMul = static_cast<std::uint8_t>(9 - multiplier);
            text->X1 = static_cast<float>(font * 10);
            text->Y1 = static_cast<float>(multiplier * 10);
            doc.Elements.Add(std::move(text));
        }
    }
    const EplImport back = savedAndImported(doc, dir.filePath(QStringLiteral("fonts.eti")), ptKW);
    ASSERT_EQ(static_cast<qsizetype>(back.Elements.size()), doc.Elements.Count());
    for (qsizetype i = 0; i < doc.Elements.Count(); ++i) {
        SCOPED_TRACE(i);
        expectSameElement(*back.Elements.at(std::size_t(i)), doc.Elements.at(i));
    }
}

// The language cannot write a "/" right before a closing quote (the printer reads the two as a
// quote), so a text, prefix or suffix ending in "/" stops an EPL save with a message naming it.
// The other languages quote otherwise and save it.
TEST(EplRoundTrip, ASlashBeforeAClosingQuoteStopsTheSaveNamingTheElement)
{
    QTemporaryDir dir;
    FakeSettingsOwner owner;
    struct Case {
        QByteArray text;
        QByteArray prefix;
        QByteArray suffix;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"1/2/", {}, {}, "The text \"1/2/\" cannot be saved: its text ends in \"/\""},
        {{}, "kg/", ", incl. VAT", "The field \"kg/1, incl. VAT\" cannot be saved: its prefix ends in \"/\""},
        {{}, "", "kg/", "The field \"1kg/\" cannot be saved: its suffix ends in \"/\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        LabelDocument doc(owner);
        if (!c.text.isEmpty()) {
            auto text = std::make_unique<TPLText>();
            text->Text = c.text;
            doc.Elements.Add(std::move(text));
        } else {
            auto field = std::make_unique<TPLAddText>();
            field->FieldIndex = 0x0000;
            field->Prefix = c.prefix;
            field->Suffix = c.suffix;
            field->Text = "1";
            doc.Elements.Add(std::move(field));
        }
        const QString path = dir.filePath(QStringLiteral("slash.eti"));
        try {
            SaveWithPrinterFiles(doc, path, ptKW);
            ADD_FAILURE() << "saved";
        } catch (const UserError& error) {
            EXPECT_TRUE(error.text().startsWith(QString::fromUtf8(c.message))) << error.text().toStdString();
            EXPECT_TRUE(error.text().endsWith(QStringLiteral("Nothing was saved."))) << error.text().toStdString();
        }
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_NO_THROW(SaveWithPrinterFiles(doc, path, ptLpq58Tspl));
        QFile::remove(path);
    }
}

// The odd values come back from the ".txt" of each printer of the EPL family, and the fields after
// them keep their kinds.
TEST(EplRoundTrip, OddValuesComeBackFromTheTextOfEachEplPrinter)
{
    QTemporaryDir dir;
    FakeSettingsOwner owner;
    for (const TPrinterType code : {ptDatecsLP50M, ptDatecsLP1000, ptZebraLP2824, ptKW, ptDaisy, ptQAX}) {
        SCOPED_TRACE("printer code " + std::to_string(code));
        LabelDocument doc(owner);
        DesignedLabel::OddValues(doc);
        const CommandFileSet files = SaveWithPrinterFiles(doc, dir.filePath(QStringLiteral("odd.eti")), code);
        const EplImport back = ImportEplLines(SplitEplText(files.Combined), EplImportOptions{});
        ASSERT_EQ(static_cast<qsizetype>(back.Elements.size()), doc.Elements.Count()) << files.Combined.constData();
        for (qsizetype i = 0; i < doc.Elements.Count(); ++i) {
            SCOPED_TRACE("element " + std::to_string(i));
            expectSameElement(*back.Elements.at(std::size_t(i)), doc.Elements.at(i));
        }
    }
}

// A save refused for a text, prefix or suffix names the element by the first 40 bytes of its text,
// however long the text is.
TEST(EplRoundTrip, ARefusedSaveQuotesAtMostFortyBytesOfTheText)
{
    QTemporaryDir dir;
    FakeSettingsOwner owner;
    const QByteArray million(1'000'000, 'x');
    for (const bool field : {false, true}) {
        LabelDocument doc(owner);
        if (field) {
            auto element = std::make_unique<TPLAddText>();
            element->FieldIndex = 0x0000;
            element->Prefix = million;
            element->Suffix = "kg/";
            doc.Elements.Add(std::move(element));
        } else {
            auto element = std::make_unique<TPLText>();
            element->Text = million + '/';
            doc.Elements.Add(std::move(element));
        }
        try {
            SaveWithPrinterFiles(doc, dir.filePath(QStringLiteral("long.eti")), ptKW);
            ADD_FAILURE() << "saved";
        } catch (const UserError& error) {
            const QString quoted = (field ? QStringLiteral("The field \"") : QStringLiteral("The text \"")) +
                                   QString(40, u'x') + QStringLiteral("...\" cannot be saved: its ");
            EXPECT_TRUE(error.text().startsWith(quoted)) << error.text().first(120).toStdString();
            EXPECT_LT(error.text().size(), 400);
        }
    }
}

// What a first open of a text leaves out or changes, so that the label saves it otherwise: a field
// left of or above the label moves to its edge; the label's length keeps four significant digits
// of its millimetres (1025 dots are 128.125 mm, kept as 128.1 mm, 1024 dots); a packet number
// takes its text from the value line alone, not from the form before it; a field whose variable the
// text never defines has no value and is left out, and a barcode of such a variable prints the
// name as fixed data.
TEST(EplRoundTrip, WhatAFirstOpenOfATextLeavesOutOrMoves)
{
    QTemporaryDir dir;
    FakeSettingsOwner owner;
    LabelDocument doc(owner);
    const QByteArray text = "q448\r\nQ1025,20\r\n"
                            "V00,63,N,\"ZUK00\"\r\nV01,63,N,\"ZUK01\"\r\n"
                            "A-16,-8,0,1,1,1,N,\"\"V00\"\"\r\n"
                            "A10,40,0,1,1,1,N,\"Lot \"V01\"\"\r\n"
                            "A10,80,0,1,1,1,N,\"\"V07\"\"\r\n"
                            "B10,120,0,3,3,4,80,B,V08\r\n"
                            "?\r\n^p0\r\n^X1L^G2\r\nP1,1\r\n";
    EplImport import = ImportEplLines(SplitEplText(text), EplImportOptions{});
    ApplyEplImport(import, doc);
    ASSERT_EQ(doc.Elements.Count(), 3);
    EXPECT_EQ(doc.Elements.at(0).X1, 0.0f);
    EXPECT_EQ(doc.Elements.at(0).Y1, 0.0f);
    EXPECT_EQ(dynamic_cast<const TPLAddText&>(doc.Elements.at(1)).Prefix, "L");

    const CommandFileSet files = SaveWithPrinterFiles(doc, dir.filePath(QStringLiteral("first.eti")), ptKW);
    const auto holdsLine = [](const QByteArray& file, const char* line) {
        return file.contains(QByteArray("\r\n") + line + "\r\n");
    };
    EXPECT_TRUE(holdsLine(files.Form, "Q1024,20")) << files.Form.constData();
    EXPECT_TRUE(holdsLine(files.Form, "A0,0,0,1,1,1,N,\"\"V00\"\"")) << files.Form.constData();
    EXPECT_TRUE(holdsLine(files.Form, "A10,40,0,1,1,1,N,\"\"V01\"\"")) << files.Form.constData();
    EXPECT_TRUE(holdsLine(files.Execute, "^X1L^G2")) << files.Execute.constData();
    EXPECT_FALSE(files.Combined.contains("Lot") || files.Combined.contains("V07")) << files.Combined.constData();
    EXPECT_TRUE(holdsLine(files.Form, "B10,120,0,3,3,4,80,B,\"V08\"")) << files.Form.constData();
}

// A ".txt" that the program wrote for a printer of another language is no EPL form, and the message
// says which language it is in.
TEST(EplRoundTrip, ATextOfAnotherPrinterLanguageIsNamedAsSuch)
{
    QTemporaryDir dir;
    FakeSettingsOwner owner;
    struct Case {
        TPrinterType code;
        const char* language;
    };
    for (const Case& c : std::vector<Case>{{ptEpsonTML90, "an ESC/POS"}, {ptLpq58EscPos, "an ESC/POS"},
                                           {ptSamsungSRP770, "a Samsung"}, {ptLpq58Tspl, "a TSPL"}}) {
        LabelDocument doc(owner);
        auto text = std::make_unique<TPLText>();
        text->Text = "Hello";
        doc.Elements.Add(std::move(text));
        auto field = std::make_unique<TPLAddText>();
        field->FieldIndex = 0x0100;
        field->Text = "1";
        doc.Elements.Add(std::move(field));
        const CommandFileSet files = SaveWithPrinterFiles(doc, dir.filePath(QStringLiteral("other.eti")), c.code);
        try {
            ImportEplLines(SplitEplText(files.Combined), EplImportOptions{});
            ADD_FAILURE() << "opened the form of code " << int(c.code);
        } catch (const UserError& error) {
            EXPECT_EQ(error.text(), QStringLiteral("This text is %1 form: only EPL forms can be opened as a label")
                                        .arg(QLatin1String(c.language)));
        }
    }
}
