#include "FakeSettingsOwner.h"

#include "labeldesigner/model/settings/QPrinterGeometry.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;

namespace {

// Qt keeps page sizes and margins in whole points on their way to device pixels, so the test
// uses a paper and margins that are whole points: US Letter (612 x 792 pt, 215.9 x 279.4 mm)
// with margins of 18, 36, 9 and 72 pt (6.35, 12.7, 3.175 and 25.4 mm).
void setUpLetterWithMargins(QPrinter& printer, const QTemporaryDir& dir)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("offsets.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    ASSERT_TRUE(printer.setPageMargins(QMarginsF(18, 36, 9, 72), QPageLayout::Point));
}

struct NoPrinter : PrinterGeometry {
    std::optional<PrinterPage> Page() const override { return std::nullopt; }
};

} // namespace

// A PDF printer on that Letter paper, and the offsets it gives a label whose sheet is the given size.
class PrinterOffsetsOnLetter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setUpLetterWithMargins(printer, dir);
    }

    PrinterOffsets offsetsForPaper(float widthMm, float heightMm)
    {
        owner.settings.Measure.SetPaperWidth(widthMm);
        owner.settings.Measure.SetPaperHeight(heightMm);
        return owner.settings.PrintInfo.Offsets(QPrinterGeometry(printer));
    }

    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    FakeSettingsOwner owner;
};

TEST_F(PrinterOffsetsOnLetter, FromPdfOutputWithKnownMargins)
{
    const PrinterOffsets offsets = offsetsForPaper(215.9f, 279.4f);
    const double tolerance = 0.01; // a device pixel at 1200 dpi is 0.02 mm
    EXPECT_NEAR(offsets.Left, 6.35, tolerance);
    EXPECT_NEAR(offsets.Top, 12.7, tolerance);
    EXPECT_NEAR(offsets.Right, 3.175, tolerance);
    EXPECT_NEAR(offsets.Bottom, 25.4, tolerance);
}

TEST_F(PrinterOffsetsOnLetter, RightAndBottomComeFromTheLabelsPaper)
{
    // The label's own sheet is 10 mm wider and 20 mm higher than the printer's paper.
    const PrinterOffsets offsets = offsetsForPaper(225.9f, 299.4f);
    EXPECT_NEAR(offsets.Left, 6.35, 0.01);
    EXPECT_NEAR(offsets.Right, 13.175, 0.01);
    EXPECT_NEAR(offsets.Bottom, 45.4, 0.01);
}

TEST(PrinterOffsets, NoPrinterGivesZero)
{
    FakeSettingsOwner owner;
    EXPECT_EQ(owner.settings.PrintInfo.Offsets(NoPrinter()), PrinterOffsets{});
}

TEST(PrinterOffsets, ASystemWithoutPrintersGivesZero)
{
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        GTEST_SKIP() << "this machine has a printer";
    }
    QPrinter printer;
    FakeSettingsOwner owner;
    EXPECT_EQ(QPrinterGeometry(printer).Page(), std::nullopt);
    EXPECT_EQ(owner.settings.PrintInfo.Offsets(QPrinterGeometry(printer)), PrinterOffsets{});
}
