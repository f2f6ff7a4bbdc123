#include "support/TestFiles.h"
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/document/LabelFile.h"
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
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using lc::test::crlfLines;
using lc::testing::readFileBytes;

namespace {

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
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString labelPath() const { return m_dir.filePath(QStringLiteral("label.eti")); }
    QByteArray commandFile(const char* extension) const
    {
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
        const lc::PrinterModel model = *lc::PrinterModelFor(c.code);
        EXPECT_EQ(commandFile(model.FormExtension), c.form);
        EXPECT_EQ(commandFile(model.ExecuteExtension), c.execute);
        EXPECT_EQ(commandFile(".img"), QByteArray());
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

    const lc::CommandFileSet files = lc::SaveWithPrinterFiles(doc, labelPath(), lc::ptKW);

    // Texts, fields and barcodes share one number, lines count 1 and rectangles 4; symbols and
    // images keep theirs.
    EXPECT_EQ(text1.ObjectNo, 0);
    EXPECT_EQ(field.ObjectNo, 1);
    EXPECT_EQ(barcode.ObjectNo, 2);
    EXPECT_EQ(text2.ObjectNo, 3);
    EXPECT_EQ(line1.ObjectNo, 0);
    EXPECT_EQ(rect.ObjectNo, 1);
    EXPECT_EQ(line2.ObjectNo, 5);
    EXPECT_EQ(symbol.ObjectNo, 77);
    EXPECT_EQ(image.ObjectNo, 2);

    // The definitions follow the header: the form part to the form file, the data to the execute file.
    const QByteArray form = commandFile(".elf");
    EXPECT_TRUE(form.contains("j0\r\nV05,8,R0,\"Price\"\r\nC01,6,R0,+1,\"Count\"\r\n")) << form.constData();
    const QByteArray execute = commandFile(".ele");
    EXPECT_TRUE(execute.startsWith(crlfLines({"", "FR\"MyLabel\"", "?", "12", "000001"}))) << execute.constData();
    EXPECT_EQ(files.CodeTableText, QByteArray("0"));

    // The label file holds the numbers of this save.
    const QByteArray saved = readFileBytes(labelPath());
    EXPECT_EQ(saved, lc::WriteLabelFile(doc));
    const auto reread = lc::ReadLabelFile(saved, lc::RecordFormat::Current, m_owner);
    ASSERT_EQ(reread->Elements.Count(), 9);
    EXPECT_EQ(reread->Elements.at(4).ObjectNo, 2);
    EXPECT_EQ(reread->Elements.at(6).ObjectNo, 5);
}

TEST_F(DocumentSave, EscPosFilesGetNoDefinitionLines)
{
    lc::LabelDocument doc(m_owner);
    doc.Defs.VariableDefs.Add("V05,8,R0,\"Price\",12");
    lc::SaveWithPrinterFiles(doc, labelPath(), lc::ptLpq58EscPos);
    EXPECT_EQ(commandFile(".epf"), QByteArray("\x1B\x40"));
    EXPECT_FALSE(commandFile(".epe").contains("12"));
}

TEST_F(DocumentSave, TooManyFieldsStopTheSaveAndWriteNothing)
{
    lc::LabelDocument doc(m_owner);
    for (int n = 0; n <= 100; ++n) {
        add<lc::TPLAddText>(doc, 1).FieldIndex = 0x0100;
    }
    try {
        lc::SaveWithPrinterFiles(doc, labelPath(), lc::ptQAX);
        FAIL() << "the save must stop";
    } catch (const lc::UserError& error) {
        EXPECT_TRUE(error.text().contains(QStringLiteral("V99"))) << error.text().toStdString();
    }
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(DocumentSave, ElementsTooEmptyToKeepAreDroppedBeforeNumbering)
{
    lc::LabelDocument doc(m_owner);
    add<lc::TPLText>(doc, 1); // no text
    auto& kept = add<lc::TPLText>(doc, 2);
    kept.Text = "kept";
    lc::SaveWithPrinterFiles(doc, labelPath(), lc::ptDaisy);
    ASSERT_EQ(doc.Elements.Count(), 1);
    EXPECT_EQ(kept.ObjectNo, 0);
}
