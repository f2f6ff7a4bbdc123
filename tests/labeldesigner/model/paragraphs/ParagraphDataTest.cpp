// Data-bound paragraphs and symbols on the pages of a print job from a small SQLite table: the
// preview's page sink records the pages as the printer's draws them.
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/data/ShopDatabase.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/document/MakeLabelDataTable.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/printing/LabelPageSinks.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;

namespace {

// Labels 40 x 20 mm, one under the other from the paper's corner, with a symbol at (2, 2) and a
// paragraph over (10, 2)..(38, 18) of each.
constexpr QRectF kSymbolMm(2, 2, 6, 6);
constexpr QRectF kParagraphMm(10, 2, 28, 16);

class DataBoundPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        lc::testing::makeSqlite(dir.filePath(QStringLiteral("shop.db")));
        TPLMeasure& measure = document.Settings.Measure;
        measure.SetWidth(40);
        measure.SetHeight(20);
        measure.SetNuHor(3);
        measure.SetNuVer(1);
        measure.SetPaperWidth(40);
        measure.SetPaperHeight(60);

        auto symbol = std::make_unique<TPLSymbol>();
        symbol->X1 = float(kSymbolMm.left());
        symbol->Y1 = float(kSymbolMm.top());
        symbol->Size = 5;
        symbol->SymbolChar = 0xC6; // "Ж"
        symbol->FromDatabase = 1;
        symbol->DataField = "Fresh";
        auto paragraph = std::make_unique<TPLParagraph>();
        paragraph->X1 = float(kParagraphMm.left());
        paragraph->Y1 = float(kParagraphMm.top());
        paragraph->X2 = float(kParagraphMm.right());
        paragraph->Y2 = float(kParagraphMm.bottom());
        paragraph->Size = 4;
        paragraph->Text = "Own";
        paragraph->FromDatabase = 1;
        paragraph->DataField = "Name";
        symbolElement = symbol.get();
        paragraphElement = paragraph.get();
        document.Elements.Add(std::move(symbol));
        document.Elements.Add(std::move(paragraph));
    }

    // The first page of a job of three labels, from the table when one is given, played back.
    QImage printed(LabelDataTable* table)
    {
        document.Settings.PrintInfo.SetLabelCount(3);
        document.Settings.PrintInfo.SetFromRecord(1);
        document.Settings.PrintInfo.SetToRecord(3);
        LabelOnPage label(document, dtPreview);
        PreviewSheetSink sink(QSizeF(40, 60), label);
        if (table) {
            table->Open();
            table->First();
        }
        const SheetJobResult result = RunSheetJob(SheetLayoutOf(document.Settings.Measure, PrinterOffsets{}),
                                                  document.Settings.PrintInfo, table, sink);
        EXPECT_EQ(result.Placed, 3);
        const auto pages = sink.TakePages();
        EXPECT_EQ(pages.size(), 1u);
        QImage image(PreviewPageSize(QSizeF(40, 60)), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawPicture(0, 0, *pages.front());
        return image;
    }

    std::unique_ptr<LabelDataTable> shopTable()
    {
        return MakeLabelDataTable(LabelTableSource{"shop.db", "Goods", {}}, dir.path());
    }

    // The part of label `index` (0-based) that a rectangle of the label shows.
    static QImage part(const QImage& page, int index, const QRectF& mm)
    {
        const QRectF onPage = mm.translated(0, 20.0 * index);
        return page.copy(QRectF(onPage.topLeft() * kPreviewPixelsPerMm, onPage.size() * kPreviewPixelsPerMm).toRect());
    }

    static bool blank(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != 0xFFFFFFFF) {
                    return false;
                }
            }
        }
        return true;
    }

    QTemporaryDir dir;
    FakeSettingsOwner owner;
    LabelDocument document{owner};
    TPLSymbol* symbolElement = nullptr;
    TPLParagraph* paragraphElement = nullptr;
};

} // namespace

TEST_F(DataBoundPages, ABoundSymbolPrintsExactlyForTheRecordsWhoseFieldIsTrue)
{
    const QImage withoutTable = printed(nullptr);
    for (int label = 0; label < 3; ++label) {
        EXPECT_TRUE(blank(part(withoutTable, label, kSymbolMm))) << "no table, label " << label;
    }

    auto table = shopTable();
    const QImage fromTable = printed(table.get());
    for (int label = 0; label < 3; ++label) {
        EXPECT_EQ(blank(part(fromTable, label, kSymbolMm)), !lc::testing::kArticles[label].Fresh) << "record " << label + 1;
    }

    // An unbound symbol prints on every label, with or without a table.
    symbolElement->FromDatabase = 0;
    for (int label = 0; label < 3; ++label) {
        EXPECT_FALSE(blank(part(printed(nullptr), label, kSymbolMm))) << label;
    }
}

TEST_F(DataBoundPages, ABoundParagraphPrintsEachRecordsValue)
{
    auto table = shopTable();
    const QImage fromTable = printed(table.get());

    // The same labels printed without a table, each paragraph holding the record's value as its
    // own text.
    paragraphElement->FromDatabase = 0;
    for (int label = 0; label < 3; ++label) {
        paragraphElement->Text = lc::testing::kArticles[label].Name;
        EXPECT_EQ(part(fromTable, label, kParagraphMm), part(printed(nullptr), label, kParagraphMm)) << "record " << label + 1;
    }
    EXPECT_NE(part(fromTable, 0, kParagraphMm), part(fromTable, 1, kParagraphMm));
    EXPECT_EQ(paragraphElement->DataField, "Name");
}

TEST_F(DataBoundPages, AFieldTheTableDoesNotHaveDrawsTheOwnTextAndLeavesTheSymbolOut)
{
    const QImage ownText = printed(nullptr);
    symbolElement->DataField = "Frozen";
    paragraphElement->DataField = "Label";
    auto table = shopTable();
    const QImage fromTable = printed(table.get()); // all three labels are placed
    for (int label = 0; label < 3; ++label) {
        EXPECT_TRUE(blank(part(fromTable, label, kSymbolMm))) << label;
        EXPECT_EQ(part(fromTable, label, kParagraphMm), part(ownText, label, kParagraphMm)) << label;
        EXPECT_FALSE(blank(part(fromTable, label, kParagraphMm))) << label;
    }
}
