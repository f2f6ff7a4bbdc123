// Symbols drawn off-screen as every target draws them, and their place on the screen.
#include "labeldesigner/model/PaintProbes.h"
#include "labeldesigner/model/drawing/ScreenElementPainter.h"
#include "labeldesigner/model/drawing/SymbolDrawing.h"
#include "labeldesigner/model/elements/TenPixelsPerMm.h"
#include "labeldesigner/model/elements/TPLSymbol.h"

#include <gtest/gtest.h>

namespace {

using lc::testing::inkBounds;
using lc::testing::TenPixelsPerMm;
using lc::testing::kPaper;


// A 5 mm "Ж" (cp1251 0xC6) with its corner at (10, 6) mm.
lc::TPLSymbol symbol(std::int32_t rotation)
{
    lc::TPLSymbol s;
    s.X1 = 10;
    s.Y1 = 6;
    s.X2 = 3; // not the symbol's corner: drawing leaves it
    s.Y2 = 4;
    s.Size = 5;
    s.SymbolChar = 0xC6;
    s.Rotation = rotation;
    return s;
}

QImage drawnOnScreen(lc::TPLSymbol& s)
{
    const TenPixelsPerMm lab;
    return lc::testing::drawnPicture(200, 120, 10, [&](QPainter& p) {
        lc::ScreenElementPainter screen(p, lab);
        s.Draw(screen, lc::DrawRequest{});
    });
}

// Bounds and the pixel after its right and bottom edges, which a fractional extent may shade.
QRect widened(const lc::PixelRect& bounds)
{
    return bounds.toQRect().adjusted(0, 0, 1, 1);
}

bool isInk(QRgb pixel)
{
    return pixel != kPaper;
}

} // namespace

TEST(SymbolDrawing, ARotatedSymbolKeepsAnUprightHitRectangleOfItsUnrotatedSize)
{
    auto upright = symbol(0);
    const QRect uprightInk = inkBounds(drawnOnScreen(upright), isInk);
    EXPECT_EQ(upright.Bounds.Left, 100);
    EXPECT_EQ(upright.Bounds.Top, 60);
    EXPECT_EQ(upright.Bounds.Height(), 50) << "the cell is Size high";
    EXPECT_GT(upright.Bounds.Width(), 20);
    // The letter lies in its cell, right of and below the corner; a wide letter's edge may shade
    // the pixel after its advance.
    EXPECT_TRUE(widened(upright.Bounds).contains(uprightInk));

    auto turned = symbol(90);
    const QRect turnedInk = inkBounds(drawnOnScreen(turned), isInk);
    EXPECT_EQ(turned.Bounds, upright.Bounds);
    EXPECT_TRUE(turned.HitTest(QPoint(101, 61), TenPixelsPerMm()));
    EXPECT_FALSE(turned.HitTest(QPoint(101, 59), TenPixelsPerMm()));
    // Turned counter-clockwise about its corner, the letter stands above and right of it.
    EXPECT_LE(turnedInk.bottom(), 60);
    EXPECT_GE(turnedInk.left(), 100);
    EXPECT_GE(turnedInk.top(), 60 - upright.Bounds.Width() - 1);
    EXPECT_EQ(turned.X2, 3);
    EXPECT_EQ(turned.Y2, 4);
}

TEST(SymbolDrawing, AnOpaqueSymbolFillsItsCellWithBackColor)
{
    auto s = symbol(0);
    s.Transparent = 0;
    s.BackColor = 0x00FF00;
    const QImage image = drawnOnScreen(s);
    EXPECT_EQ(image.pixel(s.Bounds.Left, s.Bounds.Top), 0xFF00FF00);
    EXPECT_EQ(image.pixel(s.Bounds.Right - 1, s.Bounds.Bottom - 1), 0xFF00FF00);
    EXPECT_TRUE(lc::testing::inkOnlyWithin(image, widened(s.Bounds)));
}
