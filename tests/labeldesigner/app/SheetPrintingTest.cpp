// Printing sheets and building the preview through the label control: a PDF print probed with
// poppler's tools, the preview pages, and the failures the user is told about.
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/data/LabelDataTable.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "shared/core/UserError.h"
#include "support/MemoryDataTable.h"
#include "support/TestTools.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;

namespace {

// A label that is one black 10 mm square: a frame whose pen fills the label.
void squareLabel(TPLLab& lab)
{
    lab.Measure().SetWidth(10);
    lab.Measure().SetHeight(10);
    lab.Measure().SetMarLeft(30);
    lab.Measure().SetMarTop(40);
    lab.Measure().SetNuHor(1);
    lab.Measure().SetNuVer(1);
    lab.Measure().SetPaperWidth(210);
    lab.Measure().SetPaperHeight(297);
    lab.Frame().SetStyle(maSingle);
    lab.Frame().SetPenWidth(6);
    lab.Frame().SetColor(clBlack);
    lab.PrintInfo().SetLabelCount(1);
    lab.PrintInfo().SetPaperSize(9);
}

struct Reports {
    QStringList texts;
    std::function<void(const UserError&)> sink()
    {
        return [this](const UserError& e) { texts.append(e.text()); };
    }
};

// The square label on A4, with what it tells the user collected and a folder for its output.
class SheetPrinting : public ::testing::Test {
protected:
    SheetPrinting()
    {
        lab.SetErrorReporter(reports.sink());
        squareLabel(lab);
    }

    QTemporaryDir dir;
    Reports reports;
    TPLLab lab;
};

bool darkAt(const QImage& page, double xMm, double yMm, double dpi)
{
    const QPoint pixel(int(xMm * dpi / 25.4), int(yMm * dpi / 25.4));
    return qGray(page.pixel(pixel)) < 100;
}

} // namespace

TEST_F(SheetPrinting, APdfPrintPutsTheLabelWhereTheMarginsSayOnTheTurnedPaper)
{
    lab.PrintInfo().SetOrientation(1);
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    lab.Printer().setOutputFormat(QPrinter::PdfFormat);
    lab.Printer().setOutputFileName(pdf);
    // A printable area that starts 7 mm from the left and 9 mm from the top: the label still
    // lands at the sheet's margins from the paper's edge.
    lab.Printer().setPageMargins(QMarginsF(7, 9, 5, 5), QPageLayout::Millimeter);

    ASSERT_TRUE(lab.Print()) << reports.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join(QLatin1Char('\n')).toStdString();

    const QString info = lc::testing::runTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n")))) << info.toStdString();
    // A4 turned: 842 x 595 points.
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_NEAR(size.captured(1).toDouble(), 297 / 25.4 * 72, 1);
    EXPECT_NEAR(size.captured(2).toDouble(), 210 / 25.4 * 72, 1);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page rot: +0\n")))) << info.toStdString();

    const double dpi = 100;
    lc::testing::runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                      QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 297 * dpi / 25.4, 2);
    EXPECT_NEAR(page.height(), 210 * dpi / 25.4, 2);
    // Black inside 30..40 x 40..50 mm, white round it.
    for (const auto& [x, y] : {std::pair{31.0, 41.0}, {39.0, 49.0}, {35.0, 45.0}, {31.0, 49.0}}) {
        EXPECT_TRUE(darkAt(page, x, y, dpi)) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{28.5, 45.0}, {41.5, 45.0}, {35.0, 38.5}, {35.0, 51.5}, {23.0, 31.0}, {37.0, 49.0 + 18}}) {
        EXPECT_FALSE(darkAt(page, x, y, dpi)) << x << ", " << y;
    }
}

TEST_F(SheetPrinting, PrintingFailuresAreToldAndNothingIsSent)
{
    lab.Printer().setOutputFormat(QPrinter::PdfFormat);

    // The printer cannot start.
    lab.Printer().setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/sheet.pdf")));
    EXPECT_FALSE(lab.Print());
    ASSERT_EQ(reports.texts.size(), 1);
    EXPECT_TRUE(reports.texts[0].startsWith(QStringLiteral("Printing could not start"))) << reports.texts[0].toStdString();

    // A job with nothing to place sends no empty sheet.
    reports.texts.clear();
    const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
    lab.Printer().setOutputFileName(pdf);
    lab.Measure().SetNuVer(0);
    EXPECT_FALSE(lab.Print());
    ASSERT_EQ(reports.texts.size(), 1);
    EXPECT_TRUE(reports.texts[0].contains(QStringLiteral("Distribution (Rows, Columns)")));
    EXPECT_FALSE(QFile::exists(pdf));

    // A paper code the printer set-up does not know is told; printing goes on.
    reports.texts.clear();
    lab.SetPrinterPaper(4711);
    ASSERT_EQ(reports.texts.size(), 1);
    EXPECT_EQ(reports.texts[0], QStringLiteral("Ha entrado en  if not Assigned(DevMode) ..."));
}

TEST_F(SheetPrinting, PreviewPagesAreThePaperTurnedAndCountFromOne)
{
    lab.Measure().SetNuHor(2);
    lab.PrintInfo().SetLabelCount(5);
    lab.PrintInfo().SetOrientation(1);

    ASSERT_TRUE(lab.BuildPreviewPages());
    ASSERT_EQ(lab.PreviewPageCount(), 3);
    // Landscape A4, 297 x 210 mm, at 3.78 pixels per millimetre.
    EXPECT_EQ(lab.PreviewPage(1)->boundingRect(), QRect(0, 0, 1123, 794));
    EXPECT_EQ(lab.PreviewPage(3)->boundingRect(), QRect(0, 0, 1123, 794));
    EXPECT_EQ(lab.PreviewPage(0), nullptr);
    EXPECT_EQ(lab.PreviewPage(4), nullptr);

    // The page shows the square where the printer would put it (no printer offsets here).
    QImage shown(1123, 794, QImage::Format_RGB32);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        painter.drawPicture(0, 0, *lab.PreviewPage(1));
    }
    EXPECT_LT(qGray(shown.pixel(int(35 * 3.78), int(45 * 3.78))), 100);
    EXPECT_LT(qGray(shown.pixel(int(35 * 3.78), int(55 * 3.78))), 100) << "the second row, right below";
    EXPECT_EQ(qGray(shown.pixel(int(45 * 3.78), int(45 * 3.78))), 255);

    lab.ClearPreviewPages();
    EXPECT_EQ(lab.PreviewPageCount(), 0);
    EXPECT_TRUE(reports.texts.isEmpty());
}

TEST_F(SheetPrinting, ATableThatCannotBeOpenedIsToldAndTheJobRunsWithoutData)
{
    lab.Measure().SetNuHor(10);
    lab.PrintInfo().SetLabelCount(3);
    lab.SetUseDatabase(true);
    lab.Document().Table = LabelTableSource{"missing.db", "goods", {}};

    ASSERT_TRUE(lab.BuildPreviewPages());
    ASSERT_EQ(reports.texts.size(), 1);
    EXPECT_TRUE(reports.texts[0].startsWith(QStringLiteral("File error: "))) << reports.texts[0].toStdString();
    EXPECT_EQ(lab.PreviewPageCount(), 1);
    EXPECT_FALSE(lab.DataActive());

    // A filter that does not parse is told with its position, and the job runs without data.
    reports.texts.clear();
    lab.SetDataTable(std::make_unique<lc::testing::MemoryDataTable>(lc::testing::MemoryDataTable::Numbered(2)));
    lab.SetUseDatabase(true);
    lab.Document().Table.Filter = "N = = 1";
    ASSERT_TRUE(lab.BuildPreviewPages());
    ASSERT_EQ(reports.texts.size(), 1);
    EXPECT_TRUE(reports.texts[0].startsWith(QStringLiteral("Filter error at position 5"))) << reports.texts[0].toStdString();

    // With the table: ToRecord past its two records prints both and says where it ended.
    reports.texts.clear();
    lab.Document().Table.Filter = "N > 0";
    lab.PrintInfo().SetFromRecord(1);
    lab.PrintInfo().SetToRecord(7);
    ASSERT_TRUE(lab.BuildPreviewPages());
    ASSERT_EQ(reports.texts.size(), 1);
    EXPECT_TRUE(reports.texts[0].contains(QStringLiteral("ended at record 2"))) << reports.texts[0].toStdString();
    EXPECT_FALSE(lab.DataTable()->IsOpen()) << "closed after the job";
}

// An image whose picture file was missing when the label was opened is a crossed box on the screen
// only: the preview and the printed sheet leave its place blank, and the pictures that were read
// are printed.
TEST_F(SheetPrinting, AnImageWithoutItsPicturePrintsNothingWhereTheScreenShowsACrossedBox)
{
    lab.Frame().SetStyle(maNot);
    lab.Measure().SetWidth(60);
    lab.Measure().SetHeight(30);
    const auto addImage = [&](float x1, const QImage& picture) {
        auto image = std::make_unique<TPLImage>();
        image->X1 = x1;
        image->Y1 = 2;
        image->X2 = x1 + 20;
        image->Y2 = 22;
        image->FileName = picture.isNull() ? "missing.bmp" : "logo.bmp";
        image->Picture = picture;
        lab.Elements().Add(std::move(image));
    };
    QImage black(4, 4, QImage::Format_RGB32);
    black.fill(Qt::black);
    addImage(2, black);       // on the sheet at 32..52 x 42..62 mm
    addImage(30, QImage());   // on the sheet at 60..80 x 42..62 mm

    // Dark at the picture, and not one pixel of the missing one's box marked.
    const auto expectOnlyThePicture = [](const QImage& page, double pixelsPerMm, const char* where) {
        EXPECT_LT(qGray(page.pixel(int(42 * pixelsPerMm), int(52 * pixelsPerMm))), 100) << where;
        int marked = 0;
        for (int y = int(41 * pixelsPerMm); y <= int(63 * pixelsPerMm); ++y) {
            for (int x = int(59 * pixelsPerMm); x <= int(81 * pixelsPerMm); ++x) {
                marked += qGray(page.pixel(x, y)) < 250 ? 1 : 0;
            }
        }
        EXPECT_EQ(marked, 0) << where;
    };

    ASSERT_TRUE(lab.BuildPreviewPages());
    QImage shown(794, 1123, QImage::Format_RGB32);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        painter.drawPicture(0, 0, *lab.PreviewPage(1));
    }
    expectOnlyThePicture(shown, 3.78, "preview");

    const QString pdf = dir.filePath(QStringLiteral("images.pdf"));
    lab.Printer().setOutputFormat(QPrinter::PdfFormat);
    lab.Printer().setOutputFileName(pdf);
    ASSERT_TRUE(lab.Print());
    lc::testing::runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                      QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    expectOnlyThePicture(page, 100 / 25.4, "printed");
    EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join(QLatin1Char('\n')).toStdString();
}
