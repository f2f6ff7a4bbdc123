// The printer outputs of an image: the logo list, EPL and Samsung logo commands, the ESC/POS raster
// with its print bytes, and the TSPL download.
#include "support/TestFiles.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/generator/CommandSink.h"
#include "labeldesigner/model/generator/GeneratorFixtures.h"
#include "labeldesigner/model/generator/ImageCommands.h"
#include "labeldesigner/model/settings/PictureLoader.h"
#include "shared/core/UserError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using lc::test::crlfLines;
using lc::test::rawBytes;

namespace {

lc::TPLImage logoAt(float x, float y, std::uint8_t number, const char* fileName = "logo.bmp")
{
    lc::TPLImage image;
    image.X1 = x;
    image.Y1 = y;
    image.X2 = x + 20;
    image.Y2 = y + 10;
    image.ObjectNo = number;
    image.FileName = fileName;
    return image;
}

lc::CommandSink sinkFor(lc::TPrinterType printer)
{
    return lc::CommandSink(lc::CommandFrameFor(lc::TPLMeasure::Fields{}, printer));
}

// A 100 x 50 black-and-white picture, white but for marker pixels: the corners of the part that is
// sent, one pixel in each band, and black pixels in the 4 columns and 2 rows that are not sent.
QImage markedPicture()
{
    QImage picture(100, 50, QImage::Format_Mono);
    picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    picture.fill(0);
    for (const QPoint p : {QPoint(0, 0), QPoint(95, 47), QPoint(10, 10), QPoint(1, 7), QPoint(40, 24), QPoint(96, 0),
                           QPoint(99, 49), QPoint(0, 48)}) {
        picture.setPixel(p, 1);
    }
    return picture;
}

// GS * 12 6, then 96 columns of 6 bands each, written from the marker list above.
QByteArray markedRaster()
{
    QByteArray bytes = rawBytes({0x1D, 0x2A, 12, 6});
    bytes += QByteArray(96 * 6, '\0');
    const auto set = [&bytes](int column, int band, int bits) { bytes[4 + column * 6 + band] = char(bytes[4 + column * 6 + band] | bits); };
    set(0, 0, 0x80);  // (0, 0): top row of band 0
    set(95, 5, 0x01); // (95, 47): bottom row of band 5
    set(10, 1, 0x20); // (10, 10): row 2 of band 1
    set(1, 0, 0x01);  // (1, 7)
    set(40, 3, 0x80); // (40, 24)
    return bytes;
}

} // namespace

TEST(ImageCommands, LogoListAndTheLogoCommandsOfEplAndSamsung)
{
    struct Case {
        lc::TPrinterType printer;
        const char* form;
    };
    const Case cases[] = {
        {lc::ptKW, "GG100,24,\"Logo1\""},
        {lc::ptDatecsLP1000, "GG100,24,\"Logo1\""},
        {lc::ptSamsungSRP770, "IR100,24,'Logo1'"},
    };
    for (const Case& c : cases) {
        lc::CommandSink sink = sinkFor(c.printer);
        // Neither needs the picture: the send dialog uploads the file named in the logo list.
        lc::WriteImageCommands(sink, logoAt(12.5f, 3, 1), lc::defaultPictureLoader());
        EXPECT_EQ(sink.LogoList(), crlfLines({"1", "125", "30", "logo.bmp"}));
        EXPECT_EQ(sink.Form(), crlfLines({c.form}));
        EXPECT_EQ(sink.Execute(), QByteArray());
        EXPECT_TRUE(sink.ExtraFiles().empty());
    }
}

TEST(ImageCommands, EscPosRasterFilePrintBytesAndPlaceholder)
{
    struct Case {
        lc::TPrinterType printer;
        QByteArray execute;
    };
    const Case cases[] = {
        // 8 dots per mm: x = 12.5 x 8 = 100, y = (6 + 3) x 8 = 72.
        {lc::ptLpq58EscPos, rawBytes({0x1B, 0x54, 0x00, 0x1B, 0x24, 100, 0, 0x1D, 0x24, 72, 0, 0x1D, 0x2F, 0x00})},
        // 180 x 360 dots per inch: x = Trunc(88.58), y = Trunc(127.56).
        {lc::ptEpsonTML90, rawBytes({0x1B, 0x54, 0x00, 0x1B, 0x24, 88, 0, 0x1D, 0x24, 127, 0, 0x1D, 0x2F, 0x00})},
    };
    for (const Case& c : cases) {
        lc::TPLImage image = logoAt(12.5f, 3, 1);
        image.Picture = markedPicture();
        lc::CommandSink sink = sinkFor(c.printer);
        lc::WriteImageCommands(sink, image, lc::defaultPictureLoader());
        EXPECT_EQ(sink.LogoList(), crlfLines({"1", "125", "30", "logo.bmp"}));
        EXPECT_EQ(sink.Form(), QByteArray("^B1"));
        EXPECT_EQ(sink.Execute(), c.execute);
        ASSERT_EQ(sink.ExtraFiles().size(), 1u);
        EXPECT_EQ(sink.ExtraFiles()[0].FileName, QStringLiteral("Logo1.eps"));
        EXPECT_EQ(sink.ExtraFiles()[0].Bytes, markedRaster());
    }

    // In a colour picture only black gives a 1 bit: grey and almost-black give 0.
    lc::TPLImage image = logoAt(12.5f, 3, 1);
    image.Picture = markedPicture().convertToFormat(QImage::Format_RGB32);
    image.Picture.setPixel(20, 20, qRgb(128, 128, 128));
    image.Picture.setPixel(21, 20, qRgb(0, 0, 1));
    lc::CommandSink sink = sinkFor(lc::ptLpq58EscPos);
    lc::WriteImageCommands(sink, image, lc::defaultPictureLoader());
    ASSERT_EQ(sink.ExtraFiles().size(), 1u);
    EXPECT_EQ(sink.ExtraFiles()[0].Bytes, markedRaster());
}

TEST(ImageCommands, EscPosRefusesWhatItsFieldsCannotHold)
{
    struct Case {
        const char* what;
        QSize pictureSize;
        float x;
        float y;
        const char* message;
    };
    const Case cases[] = {
        {"2048 pixels across", QSize(2048, 8), 0, 0, "too large"},
        {"2048 pixels down", QSize(8, 2048), 0, 0, "too large"},
        {"x past 16 bits", QSize(8, 8), 8192, 0, "positions"},
        {"left of the label", QSize(8, 8), -1, 0, "positions"},
        {"y past 16 bits", QSize(8, 8), 0, 8192, "positions"},
    };
    for (const Case& c : cases) {
        lc::TPLImage image = logoAt(c.x, c.y, 0);
        image.Picture = QImage(c.pictureSize, QImage::Format_RGB32);
        image.Picture.fill(Qt::black);
        lc::CommandSink sink = sinkFor(lc::ptLpq58EscPos);
        try {
            lc::WriteImageCommands(sink, image, lc::defaultPictureLoader());
            ADD_FAILURE() << c.what << ": written";
        } catch (const lc::UserError& e) {
            EXPECT_TRUE(e.text().contains(QLatin1String(c.message))) << c.what << ": " << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QLatin1String("logo.bmp"))) << c.what;
        }
    }
    // 2047 pixels is the most: W8 = 255.
    lc::TPLImage image = logoAt(0, 0, 0);
    image.Picture = QImage(2047, 8, QImage::Format_RGB32);
    image.Picture.fill(Qt::white);
    lc::CommandSink sink = sinkFor(lc::ptLpq58EscPos);
    lc::WriteImageCommands(sink, image, lc::defaultPictureLoader());
    EXPECT_EQ(sink.ExtraFiles()[0].Bytes.first(4), rawBytes({0x1D, 0x2A, 255, 1}));
}

TEST(ImageCommands, TsplDownloadsThePictureFileBySize)
{
    QTemporaryDir dir;
    lc::testing::writeFileBytes(dir.filePath(QStringLiteral("logo.pcx")), QByteArray(3000, 'x'));
    lc::QtPictureLoader pictures;
    pictures.SetBaseDirectory(dir.path());

    lc::CommandSink sink = sinkFor(lc::ptLpq58Tspl);
    lc::WriteImageCommands(sink, logoAt(12.5f, 3, 0, "logo.pcx"), pictures);
    EXPECT_EQ(sink.LogoList(), crlfLines({"0", "125", "30", "logo.pcx"}));
    EXPECT_EQ(sink.Form(), crlfLines({"DOWNLOAD \"IMAGE0.PCX\",3000,^B0"}));
    EXPECT_EQ(sink.Execute(), crlfLines({"PUTPCX 100,24,\"IMAGE0.PCX\""}));

    // Without the file (or its picture, for ESC/POS) there is nothing to send.
    for (const lc::TPrinterType printer : {lc::ptLpq58Tspl, lc::ptLpq58EscPos}) {
        lc::CommandSink missing = sinkFor(printer);
        try {
            lc::WriteImageCommands(missing, logoAt(1, 1, 0, "gone.pcx"), pictures);
            ADD_FAILURE() << "written for printer " << int(printer);
        } catch (const lc::UserError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("File error: gone.pcx"));
        }
    }
}
