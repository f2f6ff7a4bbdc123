// A label with a paragraph and a symbol bound to its table, opened from the command line: both
// show in the label control, and a PDF print holds each record's value and the symbol for the
// records whose field is true.
#include "labeldesigner/app/LabelMainWindow.h"
#include "labeldesigner/app/OpenedLabel.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/data/ShopDatabase.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "shared/core/UserError.h"
#include "support/TestFiles.h"
#include "support/TestTools.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;

namespace {

// Labels of 40 x 20 mm, three down an A4 sheet, printed from the shop's Goods: a framed paragraph
// (10, 2)..(38, 18) showing Name and a 5 mm "Ж" at (2, 2) shown where Fresh is true.
QByteArray shopLabel()
{
    FakeSettingsOwner owner;
    LabelDocument doc(owner);
    doc.Settings.Measure.SetWidth(40);
    doc.Settings.Measure.SetHeight(20);
    doc.Settings.Measure.SetNuHor(3);
    doc.Settings.Measure.SetNuVer(1);
    doc.Settings.PrintInfo.SetFromRecord(1);
    doc.Settings.PrintInfo.SetToRecord(3);
    doc.Table = LabelTableSource{"shop.db", "Goods", {}};
    doc.UseDatabase = true;

    auto symbol = std::make_unique<TPLSymbol>();
    symbol->X1 = 2;
    symbol->Y1 = 2;
    symbol->Size = 5;
    symbol->SymbolChar = 0xC6;
    symbol->FromDatabase = 1;
    symbol->DataField = "Fresh";
    auto paragraph = std::make_unique<TPLParagraph>();
    paragraph->X1 = 10;
    paragraph->Y1 = 2;
    paragraph->X2 = 38;
    paragraph->Y2 = 18;
    paragraph->Size = 4;
    paragraph->ShowFrame = 1;
    paragraph->Text = "Own";
    paragraph->FromDatabase = 1;
    paragraph->DataField = "Name";
    doc.Elements.Add(std::move(symbol));
    doc.Elements.Add(std::move(paragraph));
    return WriteLabelFile(doc);
}

bool inkIn(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST(ParagraphsOnLabel, AnOpenedLabelShowsThemOnTheScreenAndPrintsEachRecord)
{
    QTemporaryDir dir;
    lc::testing::makeSqlite(dir.filePath(QStringLiteral("shop.db")));
    const QByteArray stored = shopLabel();
    const QString path = dir.filePath(QStringLiteral("shop.eti"));
    lc::testing::writeFileBytes(path, stored);

    TForma1 window;
    QStringList reported;
    TPLLab& lab = lc::testing::openFromCommandLine(window, path, reported);
    ASSERT_EQ(lab.Elements().Count(), 2);

    // On the screen: the symbol's letter right of and below its corner, the paragraph's text in
    // its box; both can be hit.
    const auto pixels = [&](double x1, double y1, double x2, double y2) {
        return QRect(QPoint(lab.MmToPixX(x1), lab.MmToPixY(y1)), QPoint(lab.MmToPixX(x2), lab.MmToPixY(y2)));
    };
    EXPECT_TRUE(inkIn(lab.Image(), pixels(2.2, 2.5, 4.5, 6.5)));
    EXPECT_TRUE(inkIn(lab.Image(), pixels(11, 3, 20, 6)));
    EXPECT_TRUE(lab.Elements().at(0).HitTest(QPoint(lab.MmToPixX(3), lab.MmToPixY(4)), lab.Geometry()));
    EXPECT_TRUE(lab.Elements().at(1).HitTest(QPoint(lab.MmToPixX(30), lab.MmToPixY(15)), lab.Geometry()));

    const QString pdf = dir.filePath(QStringLiteral("shop.pdf"));
    lab.Printer().setOutputFormat(QPrinter::PdfFormat);
    lab.Printer().setOutputFileName(pdf);
    ASSERT_TRUE(lab.Print());
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
    const QString text = lc::testing::runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const auto& article : lc::testing::kArticles) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(article.Name))) << text.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Own"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Name"))) << text.toStdString();
    EXPECT_EQ(text.count(QChar(0x0416)), 2) << "the symbol for Apple and Banana: " << text.toStdString();

    // Shown from the table (made by the print), the paragraph shows its field's name in place of
    // its own text, and the label stays as stored.
    const QImage ownText = lab.Image().copy(pixels(11, 3, 20, 6));
    lab.SetDataActive(true);
    ASSERT_TRUE(lab.DataActive());
    lab.Redraw(true);
    EXPECT_NE(lab.Image().copy(pixels(11, 3, 20, 6)), ownText);
    EXPECT_EQ(WriteLabelFile(lab.Document()), stored);
}
