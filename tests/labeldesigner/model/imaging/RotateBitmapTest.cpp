/*
 * Tests the in-place quarter turns RotateBitmap90, 180 and 270 on 1-bit images. Each turn must
 * keep Format_Mono and the colour table, and match Qt's rotation of an RGB32 copy pixel for pixel.
 * Turns must leave the unused bits at the end of each row clear. When SetPictureByteLimit makes
 * the turned picture too large to allocate, a turn throws OutOfMemoryError and leaves the image as
 * it was.
 */
#include "labeldesigner/model/imaging/RotateBitmap.h"

#include "labeldesigner/model/imaging/PictureAllocation.h"
#include "shared/core/UserError.h"

#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// White is index 0 and black index 1, as a 1-bit BMP stores them.
QImage monoBitmap(int width, int height)
{
    // Format_Mono packs eight pixels per byte, most significant bit first, so rows may carry
    // padding bits past the width.
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Every pixel starts as index 0, which is white.
    image.fill(0);
    return image;
}

// An irregular pattern: no symmetry survives any turn or mirror.
QImage asymmetricBitmap(int width, int height)
{
    QImage image = monoBitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // For example, (5, 0) gives 35, a multiple of 5, so that pixel is black, while (1, 1)
            // gives 11 and stays white.
            if ((x * 7 + y * 3 + x * y) % 5 == 0 || (x == 0 && y == 0)) {
                image.setPixel(x, y, 1);
            }
        }
    }
    return image;
}

// The bits of each row beyond the image width, which a printer or BMP reader must find clear.
bool paddingIsClear(const QImage& image)
{
    const int usedBits = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        // Checks bits from the width up to the row's full byte length; for a 13-pixel Format_Mono
        // row of 4 bytes, that is bits 13 to 31.
        for (int bit = usedBits; bit < image.bytesPerLine() * 8; ++bit) {
            // bit >> 3 picks the byte and 7 - (bit & 7) picks the bit within it, most significant
            // first, as Format_Mono stores them.
            if ((row[bit >> 3] >> (7 - (bit & 7))) & 1) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TEST(RotateBitmap, QuarterTurnPutsTheRightmostColumnOnTop)
{
    QImage image = monoBitmap(10, 3);
    image.setPixel(9, 0, 1); // rightmost column: rows 0 and 2
    image.setPixel(9, 2, 1);
    image.setPixel(0, 1, 1); // leftmost column: row 1

    // The 10x3 picture becomes 3x10, with the old rightmost column as the new top row, read from
    // the old top down.
    lc::RotateBitmap90(image);

    ASSERT_EQ(image.format(), QImage::Format_Mono);
    ASSERT_EQ(image.size(), QSize(3, 10));
    // The old (9, 0) lands at (0, 0) and the old (9, 2) at (2, 0); the old (0, 1) ends at (1, 9).
    EXPECT_EQ(image.pixelIndex(0, 0), 1);
    EXPECT_EQ(image.pixelIndex(1, 0), 0);
    EXPECT_EQ(image.pixelIndex(2, 0), 1);
    EXPECT_EQ(image.pixelIndex(1, 9), 1); // the former leftmost column is the bottom row
    EXPECT_EQ(image.pixelIndex(0, 9), 0);
    EXPECT_EQ(image.colorTable(), monoBitmap(1, 1).colorTable());
}

TEST(RotateBitmap, EachTurnMatchesQtsRotationOfAnRgbCopy)
{
    struct Case {
        const char* name;
        std::function<void(QImage&)> turn;
        qreal qtDegrees; // Qt turns clockwise for positive angles on screen
    };
    const Case cases[] = {
        {"90", lc::RotateBitmap90, -90},
        {"180", lc::RotateBitmap180, 180},
        {"270", lc::RotateBitmap270, 90},
    };
    // The widths 13, 17 and 1 are not multiples of 8, so partial bytes and padding are exercised;
    // 1x33 is a single column.
    for (const QSize size : {QSize(13, 5), QSize(17, 9), QSize(1, 33)}) {
        const QImage original = asymmetricBitmap(size.width(), size.height());
        const QImage rgb = original.convertToFormat(QImage::Format_RGB32);
        for (const Case& c : cases) {
            QImage turned = original;
            c.turn(turned);
            const QImage expected = rgb.transformed(QTransform().rotate(c.qtDegrees));
            ASSERT_EQ(turned.format(), QImage::Format_Mono) << c.name;
            EXPECT_EQ(turned.size(), expected.size()) << c.name;
            // Compared in RGB32 because the expected image comes from transforming an RGB32 copy.
            EXPECT_TRUE(turned.convertToFormat(QImage::Format_RGB32) == expected)
                << c.name << " of " << size.width() << "x" << size.height();
        }
    }
}

TEST(RotateBitmap, FourQuarterTurnsGiveTheOriginalWithCleanPadding)
{
    const QImage original = asymmetricBitmap(13, 5);
    QImage image = original;
    for (int i = 0; i < 4; ++i) {
        lc::RotateBitmap90(image);
        EXPECT_TRUE(paddingIsClear(image)) << "after turn " << i + 1;
    }
    // Four quarter turns must give back the original exactly.
    EXPECT_TRUE(image == original);

    // Set padding bits in the source must not leak into the turned image.
    QImage dirty = monoBitmap(5, 13);
    // fill(1) blackens the pixels, and the raw 0xFF bytes also set every padding bit, which no
    // turn may carry over.
    dirty.fill(1);
    for (int y = 0; y < dirty.height(); ++y) {
        std::fill_n(dirty.scanLine(y), dirty.bytesPerLine(), uchar(0xFF));
    }
    for (void (*turn)(QImage&) : {lc::RotateBitmap90, lc::RotateBitmap180, lc::RotateBitmap270}) {
        QImage turned = dirty;
        turn(turned);
        EXPECT_TRUE(paddingIsClear(turned));
        // Every pixel is black, so (0, 0) stays index 1 after any turn.
        EXPECT_EQ(turned.pixelIndex(0, 0), 1);
    }
}

TEST(RotateBitmap, ATurnTheMemoryCannotHoldIsToldAndLeavesThePicture)
{
    // Unturned, the picture needs 320 bytes (8 x 40); turned by a quarter, 8 x 64 = 512. A limit
    // of 160 bytes is below both, so all three turns fail.
    const QImage source = asymmetricBitmap(64, 40); // 8 x 40 bytes; turned, 8 x 64
    for (const auto& turn : {lc::RotateBitmap90, lc::RotateBitmap180, lc::RotateBitmap270}) {
        QImage bitmap = source;
        lc::SetPictureByteLimit(4 * 40);
        EXPECT_THROW(turn(bitmap), lc::OutOfMemoryError);
        // -1 lifts the limit again right after the failing turn, so the retry and later tests run
        // without one.
        lc::SetPictureByteLimit(-1);
        // After the throw, the picture must be exactly as it was before the turn.
        EXPECT_EQ(bitmap, source);
        turn(bitmap);
        // The pattern has no symmetry, so a real turn always changes the picture.
        EXPECT_NE(bitmap, source) << "with the memory, the same turn is made";
    }
}
