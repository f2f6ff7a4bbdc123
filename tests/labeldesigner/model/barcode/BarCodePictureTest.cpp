/*
 * Draws barcode elements and checks what comes out in several ways. zbarimg must read every type
 * back at every quarter turn. LayOutBarCode must give exact boxes, bars and text positions in
 * hundredths of a millimetre. An invalid sample must draw a crossed placeholder, and the
 * background must be filled only when the element is not transparent. Screen bounds are checked
 * through ScreenElementPainter with a ten-pixels-per-millimetre map. Data mode is checked through
 * DrawnSample with a one-field record. The tests also check that drawing leaves the element's
 * Rotation and Sample unchanged.
 */
#include "labeldesigner/model/barcode/BarCodeOracles.h"
#include "labeldesigner/model/barcode/BarCodePatterns.h"
#include "labeldesigner/model/data/DataRecord.h"
#include "labeldesigner/model/drawing/BarCodeLayout.h"
#include "labeldesigner/model/drawing/BarCodePicture.h"
#include "labeldesigner/model/drawing/ScreenElementPainter.h"
#include "labeldesigner/model/elements/LabelPixelMap.h"
#include "labeldesigner/model/elements/TPLBarCode.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

// One pixel per 0.1 mm, so that a 0.5 mm module is 5 pixels wide.
constexpr double kPixelsPerUnit = 0.1;
// 1600 pixels is 160 mm, so the 80 mm origin leaves 80 mm on each side for a barcode turned any
// way.
constexpr int kPicturePixels = 1600;
// The barcode's origin in the middle of the picture, so that every turn stays inside it.
constexpr lc::TPLPoint kMiddle{80.0f, 80.0f};

// The picture is white so that the dark bars stand out for zbarimg, and the painter is scaled by
// 0.1 so that 100 layout units, one millimetre, cover ten pixels.
QImage draw(const lc::TPLBarCode& element, QByteArrayView sample)
{
    QImage picture(kPicturePixels, kPicturePixels, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(kPixelsPerUnit, kPixelsPerUnit);
    lc::PaintBarCodePicture(painter, element, kMiddle, sample);
    return picture;
}

// The pixel at a point given in millimetres from the barcode's origin.
QRgb pixelAt(const QImage& picture, double xMm, double yMm)
{
    // Ten pixels per millimetre from the origin: a point 2 mm right of the origin is at x pixel
    // (80 + 2) × 10 = 820.
    return picture.pixel(int((kMiddle.X + xMm) * 10), int((kMiddle.Y + yMm) * 10));
}

// The sizes give readable pictures and round layout numbers. A 0.5 mm module makes a Code 39
// character of 16 narrow widths 8 mm wide, and Size 15 gives 15 mm bars. Transparent 0 lets the
// background be filled.
lc::TPLBarCode barCode(std::uint8_t type, const char* sample)
{
    lc::TPLBarCode element;
    element.BarType = type;
    element.Sample = sample;
    element.ModuleWidth = 0.5f;
    element.Code128Module = 0.4f;
    element.MarginX = 5;
    element.MarginY = 2;
    element.Size = 15;
    element.Transparent = 0;
    return element;
}

// Millimetres to pixels at ten pixels per millimetre, the label's corner at pixel 0.
class TenPixelsPerMm : public lc::LabelPixelMap {
public:
    // With this map, X1 = 10 mm and Y1 = 50 mm become the pixels 100 and 500 that the bounds test
    // expects.
    std::int32_t MmToPixX(double mm) const override { return std::int32_t(std::lround(mm * 10)); }
    std::int32_t MmToPixY(double mm) const override { return std::int32_t(std::lround(mm * 10)); }
};

class OneRecord : public lc::DataRecord {
public:
    // Only the field "CODE" has a value; any other name gives nullopt, which the data-mode test
    // uses for "MISSING".
    std::optional<QByteArray> FieldValue(QByteArrayView name) const override
    {
        const auto found = m_values.find(name.toByteArray());
        return found == m_values.end() ? std::nullopt : std::optional<QByteArray>(found->second);
    }
    std::map<QByteArray, QByteArray> m_values{{"CODE", "96385074"}};
};

TEST(BarCodePicture, EveryTypeReadsBackAtEveryTurn)
{
    struct Case {
        std::uint8_t type;
        const char* sample;
        const char* read;
    };
    const Case cases[] = {
        {lc::btEan13, "8410894000109", "EAN-13:8410894000109"},
        {lc::btEan13Internal, "4006381333931", "EAN-13:4006381333931"},
        {lc::btEan8, "96385074", "EAN-8:96385074"},
        {lc::btCode39, "A1-B $", "CODE-39:A1-B $"},
        {lc::btUpcA, "036000291452", "UPC-A:036000291452"},
        {lc::btEan128, "0123ABC", "CODE-128:0123ABC"},
        {lc::btCode128Ucc, "10XY", "CODE-128:10XY"},
        {lc::btCode128Abc, "LC/42", "CODE-128:LC/42"},
        {lc::btCode93, "CODE93", "CODE-39:CODE93"},
        {lc::btCode39Cks, "CKS.9", "CODE-39:CKS.9"},
    };
    for (const Case& c : cases) {
        // All four quarter turns must read back, so an error in any of the turned drawings shows
        // up.
        for (const int rotation : {0, 90, 180, 270}) {
            SCOPED_TRACE(lc::BarCodeTypeName(c.type).toStdString() + " at " + std::to_string(rotation));
            lc::TPLBarCode element = barCode(c.type, c.sample);
            element.Rotation = rotation;
            // zbarRead trims its output, so the comparison holds only when exactly one symbol is
            // found and its type and data match.
            EXPECT_EQ(lc::test::zbarRead(draw(element, element.Sample)), QByteArray(c.read));
        }
    }
}

TEST(BarCodePicture, LayoutOfTheDefaultBarcode)
{
    // A default element is an EAN-13 of "8410894000109", as the three text pieces show.
    const lc::TPLBarCode element;
    const lc::BarCodeLayout layout = lc::LayOutBarCode(element, element.Sample);
    // 3 mm margins on both sides of 96 modules of 0.375 mm; 10 mm bars over 4 mm of text.
    EXPECT_EQ(layout.Box, QSize(4200, 1400));
    // The first bar is the start guard's, one module in and 1.5 mm longer.
    ASSERT_FALSE(layout.Bars.empty());
    // A QRect built from two corners includes both, hence the - 1. The 3 mm margin of 300 plus one
    // 37.5-unit module gives 337.5, drawn from 338 up to 374. The bar is 1150 tall: 10 mm plus the
    // 1.5 mm guard extension.
    EXPECT_EQ(layout.Bars.front(), QRect(QPoint(338, 0), QPoint(375 - 1, 1150 - 1)));
    ASSERT_EQ(layout.Texts.size(), 3u);
    EXPECT_EQ(layout.Texts[0].Text, "8");
    // The lone first digit sits 0.5 mm in, inside the left margin, and starts at the foot of the
    // 10 mm bars.
    EXPECT_EQ(layout.Texts[0].At, QPoint(50, 1000));
    EXPECT_EQ(layout.Texts[1].Text, "410894");
    EXPECT_EQ(layout.Texts[2].Text, "000109");
    // The right-hand group starts 1950 units past the 3 mm margin, which is 52 modules of 37.5.
    EXPECT_EQ(layout.Texts[2].At, QPoint(300 + 1950, 1000));
}

TEST(BarCodePicture, BoxHeightsByTextAndType)
{
    lc::TPLBarCode ean;
    ean.ShowText = 0;
    ean.MarginY = 1;
    // Room for the longer guard bars instead of the text.
    EXPECT_EQ(lc::LayOutBarCode(ean, ean.Sample).Box.height(), 1000 + 200 + 150);

    lc::TPLBarCode code39 = barCode(lc::btCode39, "A1");
    code39.TextHeight = 3;
    const lc::BarCodeLayout layout = lc::LayOutBarCode(code39, code39.Sample);
    // Four characters of 16 narrow widths; one bottom margin; the text with its asterisks centred.
    EXPECT_EQ(layout.Box, QSize(1000 + 4 * 800, 1500 + 200 + 300));
    ASSERT_EQ(layout.Texts.size(), 1u);
    EXPECT_EQ(layout.Texts[0].Text, "*A1*");
    EXPECT_TRUE(layout.Texts[0].Centred);
    // The centred text is anchored at the box's middle, 4200 / 2 = 2100, and below the 15 mm bars
    // and one 2 mm margin, at 1700.
    EXPECT_EQ(layout.Texts[0].At, QPoint(2100, 1700));

    lc::TPLBarCode code128 = barCode(lc::btCode128Abc, "abc");
    code128.ShowText = 0;
    // 11 modules per character and 46 for start, FNC1, check and stop.
    EXPECT_EQ(lc::LayOutBarCode(code128, code128.Sample).Box, QSize(1000 + 40 * (33 + 46), 1500 + 400));
}

TEST(BarCodePicture, InvalidDataDrawsThePlaceholderAndKeepsTheElement)
{
    // Twelve digits is invalid for EAN-13, so the placeholder is drawn in place of bars.
    lc::TPLBarCode element = barCode(lc::btEan13, "841089400010"); // 12 digits
    element.Rotation = 90;
    QImage picture(kPicturePixels, kPicturePixels, QImage::Format_RGB32);
    // A black picture makes the placeholder's white box and what it leaves untouched both visible.
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        painter.scale(kPixelsPerUnit, kPixelsPerUnit);
        const lc::BarCodeFootprint footprint = lc::PaintBarCodePicture(painter, element, kMiddle, element.Sample);
        // The placeholder box is 20 × 15 mm, as tall as the 15 mm bars, and its footprint is not
        // turned even though Rotation is 90.
        EXPECT_EQ(footprint.Box, QSize(2000, 1500));
        EXPECT_EQ(footprint.Rotation, 0);
    }
    // A white box right of and below the origin, whatever the rotation, crossed in red.
    bool redOnDiagonal = false;
    // The box's centre is at (10, 7.5) mm. Three rows 0.1 mm apart are probed so that a red pixel
    // of the crossing line is found whichever way its pixels round.
    for (int dy = -1; dy <= 1; ++dy) {
        redOnDiagonal = redOnDiagonal || pixelAt(picture, 10, 7.5 + dy / 10.0) == qRgb(255, 0, 0);
    }
    EXPECT_TRUE(redOnDiagonal);
    EXPECT_EQ(pixelAt(picture, 18, 2), qRgb(255, 255, 255));
    // A point above the origin stays black, so the placeholder did not turn upward with the
    // 90-degree rotation.
    EXPECT_EQ(pixelAt(picture, 10, -1), qRgb(0, 0, 0));
    EXPECT_EQ(element.Rotation, 90);
    EXPECT_EQ(element.Sample, "841089400010");
}

TEST(BarCodePicture, FillsItsBoxOnlyWhenNotTransparent)
{
    lc::TPLBarCode element = barCode(lc::btCode39, "A");
    // 0x00FFFF is expected to paint qRgb(255, 255, 0), so the low byte of BackColor is read as red
    // and the high byte as blue.
    element.BackColor = 0x00FFFF; // yellow
    element.MarginX = 0;
    // Right of the bars, inside the box's margin row at the top.
    element.MarginY = 2;
    EXPECT_EQ(pixelAt(draw(element, element.Sample), 1, 1), qRgb(255, 255, 0));
    element.Transparent = 1;
    // When transparent, nothing is painted at that point, so the picture's own white shows.
    EXPECT_EQ(pixelAt(draw(element, element.Sample), 1, 1), qRgb(255, 255, 255));
}

TEST(BarCodePicture, ScreenBoundsAreTheTurnedBox)
{
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    TenPixelsPerMm lab;
    lc::ScreenElementPainter screen(painter, lab);
    lc::TPLBarCode element; // 42 x 14 mm
    element.X1 = 10;
    element.Y1 = 50;
    element.Rotation = 90;
    element.Draw(screen, lc::DrawRequest{});
    // Turned 90 degrees, the 42 × 14 mm box stands upward from the origin (100, 500): x runs from
    // 100 to 240 and y from 80 to 500.
    EXPECT_EQ(element.Bounds, (lc::PixelRect{100, 500 - 420, 100 + 140, 500}));
    element.Rotation = 180;
    element.Draw(screen, lc::DrawRequest{});
    // At 180 degrees the box extends left and up from the origin: 420 pixels wide and 140 tall.
    EXPECT_EQ(element.Bounds, (lc::PixelRect{100 - 420, 500 - 140, 100, 500}));
    element.Sample = "x";
    element.Draw(screen, lc::DrawRequest{});
    // "x" is not valid EAN-13 data, so the bounds are the placeholder's: 20 × 10 mm as the default
    // bars are 10 mm tall. The box runs right and down, unturned.
    EXPECT_EQ(element.Bounds, (lc::PixelRect{100, 500, 100 + 200, 500 + 100}));
    EXPECT_EQ(element.Rotation, 180);
}

TEST(BarCodePicture, DataModeDrawsTheRecordWithoutStoringIt)
{
    lc::TPLBarCode element = barCode(lc::btEan8, "12345670");
    element.FromDatabase = 1;
    element.DataField = "CODE";
    const OneRecord record;
    const lc::DrawRequest withData{kMiddle, lc::dtPrinter, true, &record};
    // The record's value is used only when FromDatabase is set, the request's third flag is true
    // and the field exists. Otherwise DrawnSample falls back to Sample.
    EXPECT_EQ(lc::DrawnSample(element, withData), "96385074");
    EXPECT_EQ(lc::DrawnSample(element, lc::DrawRequest{kMiddle, lc::dtPrinter, false, &record}), "12345670");
    element.DataField = "MISSING";
    EXPECT_EQ(lc::DrawnSample(element, withData), "12345670");

    element.DataField = "CODE";
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    TenPixelsPerMm lab;
    lc::ScreenElementPainter screen(painter, lab);
    element.Draw(screen, withData);
    // Drawing from the record must not overwrite the stored Sample.
    EXPECT_EQ(element.Sample, "12345670");
}

} // namespace
