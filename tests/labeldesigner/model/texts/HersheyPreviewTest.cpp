/*
 * Tests the Hershey preview of printer text from the glyph data up to the screen. The glyph set
 * and its code tables choose a glyph number for each byte. MyPrint draws a text as a one-bit
 * picture of cells, turned by quarter turns, and PrinterFontCell sizes those cells from a text's
 * font, multipliers and NormalPrint. PreviewPrinterText and the screen functions then place that
 * picture in millimetres and pixels, and TextPreviewCaches keeps it between draws. The last test
 * changes the process-wide picture byte limit and sets it back to -1 at its end, which later tests
 * in the same run rely on.
 */
#include "labeldesigner/model/drawing/ScreenElementPainter.h"
#include "labeldesigner/model/drawing/ScreenStrokes.h"
#include "labeldesigner/model/drawing/TextPreview.h"
#include "labeldesigner/model/drawing/TextPreviewCache.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/elements/TenPixelsPerMm.h"
#include "labeldesigner/model/hershey/HersheyGlyphs.h"
#include "labeldesigner/model/hershey/HersheyPrint.h"
#include "labeldesigner/model/imaging/PictureAllocation.h"
#include "labeldesigner/model/imaging/RotateBitmap.h"
#include "shared/core/UserError.h"

#include <QPainter>

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

namespace {

const lc::HersheyGlyphs& glyphs()
{
    // Every render in this file uses the one shared glyph set, so all tests see the same glyph
    // data.
    return lc::HersheyGlyphs::Shared();
}

QImage render(QByteArrayView text, QByteArrayView codeTable, std::uint16_t width, std::uint16_t height,
              std::int16_t angle = 0)
{
    // Width and height are dots of one cell. Angle 0 leaves the picture upright.
    return lc::MyPrint(glyphs(), text, codeTable, lc::HersheyCell{width, height, angle});
}

bool blackAt(const QImage& image, int x, int y)
{
    // Reads the colour index, so it needs an indexed picture such as Format_Mono, and takes index
    // 1 as a dot.
    return image.pixelIndex(x, y) == 1;
}

int blackCount(const QImage& image, int fromX = 0, int toX = -1)
{
    // A negative toX means up to the width. The range counted is fromX up to, but not including,
    // toX.
    if (toX < 0) {
        toX = image.width();
    }
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            n += blackAt(image, x, y) ? 1 : 0;
        }
    }
    return n;
}

// Whether the columns of `a` from `ax` on show the same dots as those of `b` from `bx`.
bool sameColumns(const QImage& a, int ax, const QImage& b, int bx, int count)
{
    // Rows are taken from a's height, so b must be at least as tall, and both column ranges must
    // lie inside their pictures. The first differing dot ends the scan.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < count; ++x) {
            if (blackAt(a, ax + x, y) != blackAt(b, bx + x, y)) {
                return false;
            }
        }
    }
    return true;
}

int leftmostBlack(const QImage& image)
{
    // The scan goes column by column, so the first dot found has the smallest x. A blank picture
    // gives -1.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (blackAt(image, x, y)) {
                return x;
            }
        }
    }
    return -1;
}

} // namespace

TEST(HersheyGlyphs, EveryGlyphNumberOfTheTablesResolves)
{
    // The set holds 239 glyphs, from number 2199 to number 4509.
    EXPECT_EQ(glyphs().Count(), 239);
    EXPECT_EQ(glyphs().Number(0), 2199);
    EXPECT_EQ(glyphs().Number(238), 4509);
    // Every number the code tables use must resolve to an index, and only 2199, the blank, may
    // have no strokes.
    for (const std::uint16_t number : lc::HersheyTableGlyphNumbers()) {
        const int index = glyphs().IndexOf(number);
        ASSERT_GE(index, 0) << number;
        EXPECT_EQ(number == 2199, glyphs().Points(index).empty()) << number << " has strokes unless it is the blank";
    }
    // Parse rejects each of these three texts with a UserError. The message for the first one says
    // a text holding just glyph 2199 leaves glyphs of the tables missing.
    EXPECT_THROW(lc::HersheyGlyphs::Parse(" 2199 JZ\n"), lc::UserError) << "glyphs of the tables are missing";
    EXPECT_THROW(lc::HersheyGlyphs::Parse(" 2199 JZR\n"), lc::UserError);
    EXPECT_THROW(lc::HersheyGlyphs::Parse("x2199 JZ\n"), lc::UserError);
}

TEST(HersheyGlyphs, CodeTablesChooseTheGlyphs)
{
    using lc::HersheyTable;
    const struct {
        const char* codeTable;
        HersheyTable table;
    } tables[] = {{"0", HersheyTable::Latin},    {"4", HersheyTable::Latin},    {"5", HersheyTable::Latin},
                  {"1", HersheyTable::Cyrillic}, {"2", HersheyTable::Cyrillic}, {"6", HersheyTable::Cyrillic},
                  {"9", HersheyTable::Greek},    {"7", HersheyTable::None},     {"10", HersheyTable::None},
                  {"", HersheyTable::None}};
    // "7", "10" and the empty string select no table.
    for (const auto& t : tables) {
        EXPECT_EQ(lc::HersheyTableFor(t.codeTable), t.table) << t.codeTable;
    }
    const struct {
        HersheyTable table;
        unsigned char code;
        std::uint16_t glyph;
    } entries[] = {
        {HersheyTable::Latin, ' ', 2199},     {HersheyTable::Greek, '!', 2714},     {HersheyTable::Cyrillic, '\'', 2727},
        {HersheyTable::Latin, '0', 2700},     {HersheyTable::Latin, '@', 2272},     {HersheyTable::Latin, 'A', 2501},
        {HersheyTable::Latin, '`', 2717},     {HersheyTable::Latin, 'z', 2626},     {HersheyTable::Latin, '}', 2226},
        {HersheyTable::Latin, 0x80, 2188},    {HersheyTable::Latin, 0xC0, 2801},    {HersheyTable::Latin, 0xC2, 2933},
        {HersheyTable::Latin, 0xFE, 2942},    {HersheyTable::Latin, 0xAA, 2936},    {HersheyTable::Latin, 0x81, 2199},
        {HersheyTable::Cyrillic, 0x81, 4500}, {HersheyTable::Cyrillic, 0x9F, 4507}, {HersheyTable::Cyrillic, 0xA3, 2510},
        {HersheyTable::Cyrillic, 0xC2, 2803}, {HersheyTable::Cyrillic, 0xFF, 2932}, {HersheyTable::Cyrillic, 0x80, 2199},
        {HersheyTable::Greek, 0xC0, 2199},    {HersheyTable::Greek, 0xC1, 2027},    {HersheyTable::Greek, 0xD2, 2199},
        {HersheyTable::Greek, 0xD3, 2044},    {HersheyTable::Greek, 0xF2, 2187},    {HersheyTable::Greek, 0xFE, 2164},
        {HersheyTable::Greek, 0xFF, 2199},    {HersheyTable::Latin, 0x0D, 2199},    {HersheyTable::None, 'A', 2199},
    };
    // A code with no glyph in its table gives the blank 2199. Examples are Latin 0x81 and carriage
    // return, Greek 0xC0, 0xD2 and 0xFF, and any code when no table is selected.
    for (const auto& e : entries) {
        EXPECT_EQ(lc::HersheyGlyphNumber(e.table, e.code), e.glyph) << int(e.table) << " code " << int(e.code);
    }
}

TEST(MyPrint, CellsFollowEachOtherByTheEvenCellWidth)
{
    const QImage ab = render("AB", "0", 10, 16);
    ASSERT_EQ(ab.size(), QSize(20, 16));
    EXPECT_EQ(ab.format(), QImage::Format_Mono);
    const QImage a = render("A", "0", 10, 16);
    const QImage b = render("B", "0", 10, 16);
    EXPECT_GT(blackCount(b), 0);
    // Both letters drawn together match each letter drawn alone, column for column, at an even
    // cell width of 10.
    EXPECT_TRUE(sameColumns(ab, 0, a, 0, 10));
    EXPECT_TRUE(sameColumns(ab, 10, b, 0, 10)) << "B's cell starts at x 10";

    // An odd width places cells every 10 dots but scales the glyphs to 11: A's left foot (-8/32)
    // lands on 5 + Round(-2.75) = 2, where width 10 gives 5 + Round(-2.5) = 3 (half to even).
    const QImage ab11 = render("AB", "0", 11, 16);
    ASSERT_EQ(ab11.size(), QSize(22, 16));
    // Columns 10 to 20 of the pair equal B drawn alone, so A puts no dots there.
    EXPECT_TRUE(sameColumns(ab11, 10, render("B", "0", 11, 16), 0, 11));
    EXPECT_EQ(leftmostBlack(render("A", "0", 11, 16)), 2);
    EXPECT_EQ(leftmostBlack(a), 3);
}

TEST(MyPrint, BlankCellsAndTheGlyphOfEachCodeTable)
{
    // An unknown code table keeps the cells, 20 x 16 for two of them, but draws nothing in them.
    const QImage unknownTable = render("AB", "7", 10, 16);
    EXPECT_EQ(unknownTable.size(), QSize(20, 16));
    EXPECT_EQ(blackCount(unknownTable), 0);
    EXPECT_EQ(blackCount(render("\r\n\x01", "0", 10, 16)), 0) << "control characters are blank cells";

    const QImage cyrillicA = render("\xC0", "1", 10, 16);
    EXPECT_GT(blackCount(cyrillicA), 0);
    // Byte 0xC0 draws the same picture under tables 0, 2, 4, 5 and 6 as under table 1.
    for (const char* table : {"0", "2", "4", "5", "6"}) {
        EXPECT_EQ(render("\xC0", table, 10, 16), cyrillicA) << table;
    }
    // Under the Greek table 0xC0 is blank, as the code-table test expects (Greek 0xC0 gives 2199),
    // while 0xC1 draws a glyph that differs from table 1's.
    EXPECT_EQ(blackCount(render("\xC0", "9", 10, 16)), 0);
    const QImage alpha = render("\xC1", "9", 10, 16);
    EXPECT_GT(blackCount(alpha), 0);
    EXPECT_NE(alpha, render("\xC1", "1", 10, 16)) << "the alpha is not the Cyrillic Б";
}

TEST(MyPrint, TurnsTheFinishedPictureButNeverAnEmptyOne)
{
    // An empty text gives a null picture even when a turn is asked for.
    EXPECT_TRUE(render("", "0", 10, 16, 90).isNull());
    const QImage upright = render("AB", "1", 10, 16);
    const QImage turned = render("AB", "1", 10, 16, 90);
    ASSERT_EQ(turned.size(), QSize(16, 20));
    // A quarter turn anticlockwise: the first cell ends up at the bottom.
    EXPECT_EQ(blackCount(turned), blackCount(upright));
    // A half turn keeps 20 x 16, and a three-quarter turn swaps the sides just as 90 does.
    EXPECT_EQ(render("AB", "1", 10, 16, 180).size(), QSize(20, 16));
    EXPECT_EQ(render("AB", "1", 10, 16, 270).size(), QSize(16, 20));
    // 45 is not a quarter turn, and the result equals the upright picture.
    EXPECT_EQ(render("AB", "1", 10, 16, 45), upright);
}

// The turned picture is drawn straight in its turned place: it must hold exactly the dots of the
// upright picture turned by the bitmap turns, padding bits clear, for cells of odd and even sizes
// and strokes that run off their cell.
TEST(MyPrint, EachTurnIsTheUprightPictureTurned)
{
    const struct {
        QByteArrayView text;
        std::uint16_t width;
        std::uint16_t height;
    } cases[] = {{"AB", 10, 16}, {"\xD1\xE8\xF0\xE5\xED\xE5 123", 13, 19}, {"Wg@", 68, 100}, {"x", 3, 5}, {"MW", 9, 7}};
    const struct {
        std::int16_t angle;
        void (*turn)(QImage&);
    } turns[] = {{90, lc::RotateBitmap90}, {180, lc::RotateBitmap180}, {270, lc::RotateBitmap270}};
    for (const auto& c : cases) {
        for (const auto& t : turns) {
            // The expected picture is drawn upright and then turned by the RotateBitmap function
            // for the same angle.
            QImage expected = render(c.text, "1", c.width, c.height);
            t.turn(expected);
            const QImage turned = render(c.text, "1", c.width, c.height, t.angle);
            ASSERT_EQ(turned.size(), expected.size()) << c.text.data() << " " << t.angle;
            EXPECT_EQ(turned, expected) << c.text.data() << " " << t.angle;
            // Compares every byte of both buffers, including the bits after each row's last pixel,
            // which the pixel comparison above does not cover.
            EXPECT_EQ(QByteArrayView(turned.constBits(), turned.sizeInBytes()),
                      QByteArrayView(expected.constBits(), expected.sizeInBytes()))
                << "padding bits, " << c.text.data() << " " << t.angle;
        }
    }
}

TEST(TextPreview, CellsByFontNormalPrintAndMultipliers)
{
    lc::TPLText text;
    text.Size = 4;
    text.HMul = 2;
    text.VMul = 2;
    // With NormalPrint 1, font 4's cell of 32 x 48 grows by 2 dots each way to 34 x 50, and is
    // then multiplied: 68 x 100 at multipliers 2.
    lc::HersheyCell cell = lc::PrinterFontCell(text, 1);
    EXPECT_EQ(cell.Width, 68);
    EXPECT_EQ(cell.Height, 100);
    text.HMul = 0; // a label made from printer text may hold it; the preview shows it as 1
    text.VMul = 255;
    cell = lc::PrinterFontCell(text, 1);
    EXPECT_EQ(cell.Width, 34);
    // VMul 255 is used in full, 50 x 255 dots high.
    EXPECT_EQ(cell.Height, 50 * 255);

    const struct {
        float size;
        std::uint16_t width;
        std::uint16_t height;
    } fonts[] = {{0, 8, 12}, {0.5f, 8, 12}, {1, 10, 16}, {1.5f, 12, 20}, {2.5f, 12, 20}, {3, 14, 24}, {4, 32, 48},
                 {7, 32, 48}, {-1, 8, 12}, {1e30f, 32, 48}};
    // These cases use NormalPrint 0. Sizes below 1, negative ones included, take font 0's 8 x 12.
    // 1.5 and 2.5 both give font 2's 12 x 20, and 4 and above give font 4's 32 x 48. The rotation
    // passes through to Angle unchanged.
    for (const auto& f : fonts) {
        lc::TPLText t;
        t.Size = f.size;
        t.Rotation = 270;
        cell = lc::PrinterFontCell(t, 0);
        EXPECT_EQ(cell.Width, f.width) << f.size;
        EXPECT_EQ(cell.Height, f.height) << f.size;
        EXPECT_EQ(cell.Angle, 270);
    }
}

TEST(TextPreview, TheFarCornerFollowsThePictureAndAHugeTextIsABox)
{
    lc::TPLText text;
    text.Text = "AB";
    text.Size = 1; // 10 x 16 dots
    text.X1 = 1;
    text.Y1 = 2;
    text.Rotation = 90;
    const lc::PrintVariables print{0, "1"};
    // At 8 dots per mm, the turned picture of 16 x 20 dots puts the far corner at 1 + 16 / 8 = 3
    // and 2 + 20 / 8 = 4.5.
    lc::TextPreview preview = lc::PreviewPrinterText(text, text.Text, print);
    EXPECT_EQ(preview.Image.size(), QSize(16, 20));
    EXPECT_FLOAT_EQ(text.X2, 3.0f);
    EXPECT_FLOAT_EQ(text.Y2, 4.5f);

    text.Text.clear();
    text.X2 = 99;
    // An empty text has no width, so X2 falls back to X1. Its height is the unturned cell height:
    // 2 + 16 / 8 = 4.
    preview = lc::PreviewPrinterText(text, text.Text, print);
    EXPECT_TRUE(preview.Image.isNull());
    EXPECT_FLOAT_EQ(text.X2, 1.0f) << "an empty text is not turned";
    EXPECT_FLOAT_EQ(text.Y2, 4.0f);

    // 20,000 characters of font 4 at multipliers 25: 800 x 1200 dots each, far past the bound.
    text.Text = QByteArray(20000, 'W');
    text.Size = 4;
    text.HMul = 25;
    text.VMul = 25;
    text.Rotation = 0;
    // The corner is still computed from the cells, here 32 x 25 = 800 and 48 x 25 = 1200 dots
    // each. No picture is made; Placeholder marks the box instead.
    preview = lc::PreviewPrinterText(text, text.Text, print);
    EXPECT_TRUE(preview.Placeholder);
    EXPECT_TRUE(preview.Image.isNull());
    EXPECT_FLOAT_EQ(text.X2, 1.0f + 20000.0f * 800 / 8);
    EXPECT_FLOAT_EQ(text.Y2, 2.0f + 1200.0f / 8);
}

TEST(TextPreview, TheScreenShowsTheStrokesInTheTextsPixelRectangle)
{
    QImage screen(200, 200, QImage::Format_ARGB32);
    screen.fill(Qt::white);
    lc::TPLText text;
    text.Text = "HI";
    text.Size = 1;
    text.X1 = 2;
    text.Y1 = 3;
    // At 10 pixels per mm the text spans 2 to 5 mm across and 3 to 5.25 mm down. The pixel bounds
    // therefore run from (20, 30) to (49, 51).
    lc::testing::TenPixelsPerMm pixels;
    {
        QPainter painter(&screen);
        painter.scale(0.1, 0.1); // the control draws in 0.01 mm; the preview goes by pixels
        lc::ScreenElementPainter elements(painter, pixels, lc::PrintVariables{1, "0"});
        text.Draw(elements, lc::DrawRequest{});
    }
    // Font 1 widened by NormalPrint: 12 x 18 dots a cell, 24 x 18 in all, 3 x 2.25 mm.
    EXPECT_FLOAT_EQ(text.X2, 5.0f);
    EXPECT_FLOAT_EQ(text.Y2, 5.25f);
    EXPECT_EQ(text.Bounds.toQRect(), QRect(QPoint(20, 30), QPoint(49, 51)));
    int inside = 0;
    int outside = 0;
    // Every non-white pixel must lie inside the bounds, and more than 20 of them must be there.
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) != qRgb(255, 255, 255)) {
                (text.Bounds.Contains(QPoint(x, y)) ? inside : outside)++;
            }
        }
    }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST(TextPreview, OnThePrinterATextLandsAtTheOriginPlusItsCornersIn100thsOfAMm)
{
    lc::TPLText text;
    text.X1 = 1;
    text.Y1 = 2;
    text.X2 = 3.5f;
    text.Y2 = 4.25f;
    // Origin plus corner, in hundredths of a mm: 10 + 1 = 11 gives 1100, and 10 + 3.5 = 13.5 gives
    // 1350. QRect's inclusive right edge makes that 1349; likewise the bottom is 2425 - 1 = 2424.
    EXPECT_EQ(lc::PrinterTextRect100(text, lc::TPLPoint{10, 20}), QRect(QPoint(1100, 2200), QPoint(1349, 2424)));
}

namespace {

// A one-bit picture with the given dots set, index 1 black.
QImage dotPicture(QSize size, std::initializer_list<QPoint> dots)
{
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Clears every pixel to index 0, white, before the dots are set.
    image.fill(0);
    for (const QPoint dot : dots) {
        image.setPixel(dot, 1);
    }
    return image;
}

// The black pixels of a screen picture, one bit a pixel (ScreenStrokes) or ready to draw (the
// cache's).
std::vector<QPoint> inked(const QImage& screen)
{
    std::vector<QPoint> points;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            // Only opaque black counts. A transparent qRgba(0, 0, 0, 0) differs from qRgb(0, 0, 0)
            // in its alpha.
            if (screen.pixel(x, y) == qRgb(0, 0, 0)) {
                points.emplace_back(x, y);
            }
        }
    }
    return points;
}

} // namespace

TEST(ScreenStrokes, EveryDotDarkensThePixelsItCoversAndTheOneHoldingItsCentre)
{
    const QImage dots = dotPicture(QSize(4, 2), {QPoint(1, 0), QPoint(3, 1)});
    const QRect all4x2(0, 0, 4, 2);
    // Scaling 4 x 2 dots to 8 x 4 pixels turns each dot into a 2 x 2 block: dot (1, 0) becomes
    // pixels 2 and 3 of rows 0 and 1.
    EXPECT_EQ(inked(lc::ScreenStrokes(dots, QSize(4, 2), all4x2)), (std::vector<QPoint>{{1, 0}, {3, 1}})) << "one to one";
    const std::vector<QPoint> twice{{2, 0}, {3, 0}, {2, 1}, {3, 1}, {6, 2}, {7, 2}, {6, 3}, {7, 3}};
    EXPECT_EQ(inked(lc::ScreenStrokes(dots, QSize(8, 4), QRect(0, 0, 8, 4))), twice);
    // Half size: dots 0 and 1 share pixel 0, so a one-dot stroke never falls between pixels.
    EXPECT_EQ(inked(lc::ScreenStrokes(dots, QSize(2, 1), QRect(0, 0, 2, 1))), (std::vector<QPoint>{{0, 0}, {1, 0}}));
    // 0.9 pixels a dot: dot 4 of 10 spans 3.6 to 4.5 and holds no pixel centre; the pixel of
    // its own centre (4.05) shows it.
    const QImage row = dotPicture(QSize(10, 1), {QPoint(4, 0)});
    EXPECT_EQ(inked(lc::ScreenStrokes(row, QSize(9, 1), QRect(0, 0, 9, 1))), (std::vector<QPoint>{{4, 0}}));
    // Ten dots on three pixels: dot 4 spans 1.2 to 1.5, and its centre, 1.35, lies in pixel 1.
    EXPECT_EQ(inked(lc::ScreenStrokes(row, QSize(3, 1), QRect(0, 0, 3, 1))), (std::vector<QPoint>{{1, 0}}));

    // A part is the same pixels as the whole picture has there.
    const QImage text = lc::MyPrint(glyphs(), "AB", "0", lc::HersheyCell{10, 16, 0});
    // The 20 x 16 picture of "AB", scaled to 37 x 29 pixels.
    const QImage whole = lc::ScreenStrokes(text, QSize(37, 29), QRect(0, 0, 37, 29));
    const QRect part(5, 7, 20, 13);
    EXPECT_EQ(inked(lc::ScreenStrokes(text, QSize(37, 29), part)), inked(whole.copy(part)));

    // InkOfStrokes gives one pixel per pixel of the part: opaque black where the one-bit picture
    // has index 1, fully transparent elsewhere.
    const QImage ink = lc::InkOfStrokes(whole, part);
    ASSERT_EQ(ink.size(), part.size());
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const bool stroke = whole.pixelIndex(part.left() + x, part.top() + y) == 1;
            EXPECT_EQ(ink.pixel(x, y), stroke ? qRgb(0, 0, 0) : qRgba(0, 0, 0, 0)) << x << "," << y;
        }
    }
}

TEST(ScreenStrokes, InkedStraightIntoTheScreenTheyAreTheSamePixelsAsTheirPictureDrawn)
{
    const QImage text = lc::MyPrint(glyphs(), "AB", "0", lc::HersheyCell{10, 16, 90});
    // The parts are the whole screen, an inner rectangle, the last column alone and the last row
    // alone.
    const QRect parts[] = {{0, 0, 29, 37}, {5, 7, 20, 13}, {28, 0, 1, 37}, {0, 36, 29, 1}};
    // Three screen sizes for the 16 x 20 turned picture: one larger, one smaller and one ten times
    // larger.
    for (const QSize size : {QSize(29, 37), QSize(9, 11), QSize(160, 200)}) {
        for (const QRect& part : parts) {
            QImage drawn(200, 240, QImage::Format_RGB32);
            drawn.fill(Qt::white);
            QImage inked = drawn.copy();
            const QPoint at(13, 17);
            {
                QPainter painter(&drawn);
                painter.drawImage(at + part.topLeft(), lc::ScreenInk(text, size, part));
            }
            // Inks straight into the 32-bit image. It must give the same pixels as drawing
            // ScreenInk through QPainter at the same point.
            lc::InkScreenStrokes(inked, at, text, size, part);
            EXPECT_EQ(inked, drawn) << size.width() << "x" << size.height() << " part " << part.x() << ","
                                    << part.y();
        }
    }
}

TEST(TextPreview, OnTheScreenEveryDeviceShowsTheSameStrokes)
{
    // Straight into the control's 32-bit image, and through QPainter where that cannot be done (a
    // clip of two rectangles, one-byte pixels): the same pixels, within the same clip.
    const QImage dots = lc::MyPrint(glyphs(), "\xC0" "B", "1", lc::HersheyCell{12, 20, 270});
    const QRect target(10, 12, 47, 33);
    QImage direct(80, 60, QImage::Format_RGB32);
    direct.fill(Qt::white);
    QImage clipped = direct.copy();
    QImage grey(80, 60, QImage::Format_Grayscale8);
    grey.fill(Qt::white);
    {
        QPainter painter(&direct);
        painter.scale(0.1, 0.1); // the drawing's own units do not matter
        painter.setClipRect(QRect(0, 0, 400, 600));
        lc::DrawScreenDots(painter, target, dots);
    }
    {
        QPainter painter(&clipped);
        // The second rectangle lies inside the first, so this clip covers the same 40 x 60 pixels
        // as the 400 x 600 clip above under the 0.1 scale. That is why clipped must equal direct.
        painter.setClipRegion(QRegion(0, 0, 40, 60) + QRegion(0, 0, 10, 10));
        lc::DrawScreenDots(painter, target, dots);
    }
    {
        QPainter painter(&grey);
        lc::DrawScreenDots(painter, target, dots);
    }
    EXPECT_EQ(clipped, direct);
    QImage whole(80, 60, QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        QPainter painter(&whole);
        lc::DrawScreenDots(painter, target, dots);
    }
    // The one-byte grey image, converted back, matches the unclipped drawing.
    EXPECT_EQ(grey.convertToFormat(QImage::Format_RGB32), whole);
    // The target reaches x 57, past the clip's 40, so the clipped drawing must differ from the
    // unclipped one.
    EXPECT_NE(whole, direct) << "the clip holds";
    EXPECT_FALSE(inked(direct.copy(target)).empty());
}

TEST(TextPreviewCache, KeepsEachPictureUntilWhatItIsMadeFromChanges)
{
    lc::TextPreviewCaches caches;
    const int element = 0;
    const lc::HersheyCell cell{10, 16, 0};
    // Entries are keyed by the element's address. Asking again with the same inputs returns the
    // same picture, shown by its unchanged cacheKey.
    const qint64 dots = caches.Dots(&element, "AB", "1", cell).cacheKey();
    EXPECT_EQ(caches.Dots(&element, "AB", "1", cell).cacheKey(), dots);

    const struct {
        const char* what;
        QByteArray text;
        QByteArray codeTable;
        lc::HersheyCell cell;
    } changes[] = {
        {"text", "AC", "1", cell},
        {"code table", "AB", "0", cell},
        {"cell width", "AB", "1", {12, 16, 0}},
        {"cell height", "AB", "1", {10, 18, 0}},
        {"turn", "AB", "1", {10, 16, 180}},
    };
    // Each change gets a fresh cache. The changed request must give a new picture equal to a fresh
    // MyPrint. Count 1 and Bytes equal to that picture's size show it replaced the element's
    // earlier entry rather than adding to it.
    for (const auto& c : changes) {
        lc::TextPreviewCaches changed;
        const qint64 before = changed.Dots(&element, "AB", "1", cell).cacheKey();
        const QImage after = changed.Dots(&element, c.text, c.codeTable, c.cell);
        EXPECT_NE(after.cacheKey(), before) << c.what;
        EXPECT_EQ(after, lc::MyPrint(glyphs(), c.text, c.codeTable, c.cell)) << c.what;
        EXPECT_EQ(changed.Count(), 1) << c.what;
        EXPECT_EQ(changed.Bytes(), after.sizeInBytes()) << c.what;
    }
}

TEST(TextPreviewCache, PicturesNotDrawnGoAtTheNextSweepAndAllStayWithinTheBudget)
{
    lc::TextPreviewCaches caches;
    // Both values are 0 but they are distinct objects, so their addresses give two entries.
    const int first = 0;
    const int second = 0;
    caches.Dots(&first, "A", "1", lc::HersheyCell{10, 16, 0});
    caches.Dots(&second, "B", "1", lc::HersheyCell{10, 16, 0});
    // Both pictures were drawn before this first sweep, so both stay.
    caches.Sweep();
    EXPECT_EQ(caches.Count(), 2);
    const qint64 kept = caches.Dots(&first, "A", "1", lc::HersheyCell{10, 16, 0}).cacheKey();
    caches.Sweep();
    EXPECT_EQ(caches.Count(), 1) << "the second was not drawn since";
    EXPECT_EQ(caches.Dots(&first, "A", "1", lc::HersheyCell{10, 16, 0}).cacheKey(), kept);
    caches.Clear();
    EXPECT_EQ(caches.Count(), 0);
    EXPECT_EQ(caches.Bytes(), 0);

    // Room for three pictures of 4 x 64 bytes: the one drawn longest ago makes room for a fourth,
    // and a picture larger than the whole budget is drawn but never kept.
    const lc::HersheyCell cell{32, 64, 0};
    const qint64 one = lc::MyPrint(glyphs(), "A", "1", cell).sizeInBytes();
    // The budget holds three pictures of one cell of "A". The fourth request pushes out the entry
    // used longest ago, that of elements[0].
    lc::TextPreviewCaches budgeted(3 * one);
    const int elements[4] = {};
    qint64 made[4] = {};
    for (int i = 0; i < 4; ++i) {
        made[i] = budgeted.Dots(&elements[i], "A", "1", cell).cacheKey();
        EXPECT_LE(budgeted.Bytes(), 3 * one);
    }
    EXPECT_EQ(budgeted.Count(), 3);
    EXPECT_EQ(budgeted.Dots(&elements[3], "A", "1", cell).cacheKey(), made[3]) << "the newest stays";
    // Asking for elements[0] again gives a new picture, because its entry was removed.
    EXPECT_NE(budgeted.Dots(&elements[0], "A", "1", cell).cacheKey(), made[0]) << "the oldest went first";
    const int huge = 0;
    // Eight cells of W need more bytes than the whole budget. The picture is still returned, but
    // Bytes stays within the budget.
    EXPECT_FALSE(budgeted.Dots(&huge, QByteArray(8, 'W'), "1", cell).isNull());
    EXPECT_LE(budgeted.Bytes(), 3 * one);
}

TEST(MyPrint, APictureOrTurnTheMemoryCannotHoldIsTold)
{
    // "AB" in 10 x 16 cells: 4 x 16 bytes upright, 4 x 20 turned.
    lc::SetPictureByteLimit(4 * 16 - 1);
    EXPECT_THROW(render("AB", "1", 10, 16), lc::OutOfMemoryError);
    // 64 bytes hold the upright picture but not the 80-byte turned one.
    lc::SetPictureByteLimit(4 * 16);
    EXPECT_FALSE(render("AB", "1", 10, 16).isNull());
    EXPECT_THROW(render("AB", "1", 10, 16, 270), lc::OutOfMemoryError);
    // Resets the limit to -1, under which the turn succeeds, so later tests are not held to 64
    // bytes.
    lc::SetPictureByteLimit(-1);
    EXPECT_FALSE(render("AB", "1", 10, 16, 270).isNull());
}
