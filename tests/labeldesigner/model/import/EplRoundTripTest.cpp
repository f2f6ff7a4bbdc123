#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/generator/SaveWithPrinterFiles.h"
#include "labeldesigner/model/import/EplImport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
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
