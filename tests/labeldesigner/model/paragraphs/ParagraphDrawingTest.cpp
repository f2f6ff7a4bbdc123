// Paragraphs drawn off-screen as every target draws them (0.01 mm units, ten pixels per mm).
#include "labeldesigner/model/PaintProbes.h"
#include "labeldesigner/model/elements/TenPixelsPerMm.h"
#include "labeldesigner/model/data/DataRecord.h"
#include "labeldesigner/model/drawing/ParagraphDrawing.h"
#include "labeldesigner/model/drawing/ScreenElementPainter.h"
#include "labeldesigner/model/drawing/TextFontSetup.h"
#include "labeldesigner/model/elements/SampleElements.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "shared/text/Cp1251.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

using lc::testing::inkBounds;
using lc::testing::TenPixelsPerMm;
using lc::testing::kPaper;

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kGrey = 0xFF808080;

// A 200 x 120 pixel picture of a paragraph drawn with `text`.
QImage drawn(const lc::TPLParagraph& paragraph, QByteArrayView text, QRgb paper = kPaper)
{
    return lc::testing::drawnPicture(
        200, 120, 10, [&](QPainter& p) { lc::DrawParagraph(p, paragraph, lc::TPLPoint{}, text); }, paper);
}

// A paragraph in CourierCyr `sizeMm` high, black on its box (X1, Y1)..(X2, Y2) in mm.
lc::TPLParagraph paragraphAt(float x1, float y1, float x2, float y2, float sizeMm = 2)
{
    auto paragraph = lc::testing::elementAt<lc::TPLParagraph>(x1, y1, x2, y2);
    paragraph.Size = sizeMm;
    return paragraph;
}

// Long enough to run past any box of these tests; Cyrillic, with an "&" among the words.
const QByteArray kLongText = "\xC6\xC6\xC6 & \xD8\xD8\xD8 WWW MMM \xC6\xC6\xC6 \xD8\xD8\xD8 WWW MMM \xC6\xC6\xC6 "
                             "\xD8\xD8\xD8 WWW MMM \xC6\xC6\xC6 \xD8\xD8\xD8 WWW MMM \xC6\xC6\xC6 \xD8\xD8\xD8";

bool isText(QRgb pixel)
{
    return pixel != kPaper && pixel != kRed && pixel != kGreen && pixel != kGrey;
}

} // namespace

TEST(ParagraphDrawing, AFramedParagraphKeepsItsTextInsideTheBoxLessPenAndHalfAMillimetre)
{
    auto paragraph = paragraphAt(2, 2, 14, 9); // pixels 20..139 x 20..89
    paragraph.ShowFrame = 1;
    paragraph.PenWidth = 0.2f;
    paragraph.FrameColor = 0x0000FF; // red
    const QImage image = drawn(paragraph, kLongText);

    // The text keeps 0.7 mm (7 pixels) from every side: pixels 27..132 x 27..82.
    const QRect text = inkBounds(image, isText);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(QRect(QPoint(27, 27), QPoint(132, 82)).contains(text)) << text.x() << "," << text.y() << " "
                                                                       << text.width() << "x" << text.height();
    EXPECT_LE(text.left(), 29) << "it starts at the inner box's left edge";
    EXPECT_LE(text.top(), 31) << "and at its top";
    EXPECT_GE(text.bottom(), 78) << "the long text fills the inner box down to its bottom";

    // The 0.2 mm frame lies inside the box: pixels 20..21 and 138..139.
    EXPECT_EQ(image.pixel(20, 50), kRed);
    EXPECT_EQ(image.pixel(21, 50), kRed);
    EXPECT_EQ(image.pixel(139, 89), kRed);
    EXPECT_EQ(image.pixel(22, 50), kPaper);
    EXPECT_TRUE(lc::testing::inkOnlyWithin(image, QRect(QPoint(20, 20), QPoint(139, 89))));
}

TEST(ParagraphDrawing, ATransparentParagraphLeavesTheBackgroundAndAnOpaqueOneFillsItsBox)
{
    auto paragraph = paragraphAt(2, 2, 14, 9);
    paragraph.BackColor = 0x00FF00; // green
    paragraph.Text = "\xC6 & \xD8";

    // Transparent, no frame, on a grey sheet: only glyphs change pixels, and only in the inner box
    // (0.1 mm pen + 0.5 mm: pixels 26..133 x 26..83).
    const QImage clear = drawn(paragraph, paragraph.Text, kGrey);
    EXPECT_TRUE(lc::testing::inkOnlyWithin(clear, QRect(QPoint(26, 26), QPoint(133, 83)), kGrey));
    EXPECT_FALSE(inkBounds(clear, isText).isEmpty());
    EXPECT_EQ(clear.pixel(130, 80), kGrey) << "no fill behind or after the text";

    paragraph.Transparent = 0;
    const QImage filled = drawn(paragraph, paragraph.Text, kGrey);
    EXPECT_TRUE(lc::testing::inkOnlyWithin(filled, QRect(QPoint(20, 20), QPoint(139, 89)), kGrey));
    for (const QPoint corner : {QPoint(20, 20), QPoint(139, 20), QPoint(20, 89), QPoint(139, 89), QPoint(130, 80)}) {
        EXPECT_EQ(filled.pixel(corner), kGreen) << corner.x() << "," << corner.y();
    }
    EXPECT_FALSE(inkBounds(filled, isText).isEmpty()) << "the text shows on the fill";
}

TEST(ParagraphDrawing, ALongTextWrapsBetweenWordsInsideTheBox)
{
    // Two words of five letters fit a line, three do not.
    const QByteArray word = "\xC6\xC6\xC6\xC6\xC6";
    auto paragraph = paragraphAt(1, 1, 1, 7);
    const QFontMetricsF metrics(lc::SetupFont(paragraph).Font);
    const double twoWords = metrics.horizontalAdvance(lc::cp1251::decode(word + ' ' + word)) / 100;
    const double threeWords = metrics.horizontalAdvance(lc::cp1251::decode(word + ' ' + word + ' ' + word)) / 100;
    paragraph.X2 = float(1 + 1.2 + (twoWords + threeWords) / 2);
    const int innerLeft = 16;
    const int innerBottom = 64; // 7 mm less 0.6 mm, exclusive

    const QImage image = drawn(paragraph, word + ' ' + word + ' ' + word + ' ' + word + ' ' + word + ' ' + word + ' ' + word);
    // Lines of 2 mm from pixel 16: the first two words, the next two, then two more cut at the inner
    // box's bottom.
    const QRect firstLine = inkBounds(image.copy(0, 16, 200, 20), isText);
    const QRect secondLine = inkBounds(image.copy(0, 36, 200, 20), isText);
    EXPECT_LE(firstLine.left(), innerLeft + 2);
    EXPECT_LE(firstLine.right(), innerLeft + int(twoWords * 10) + 1) << "the third word went to the next line";
    EXPECT_GE(firstLine.right(), innerLeft + int(twoWords * 10) - 6) << "two words on the first line";
    EXPECT_LE(secondLine.left(), innerLeft + 2) << "the next line starts with a whole word";
    EXPECT_GE(secondLine.right(), innerLeft + int(twoWords * 10) - 6);
    EXPECT_LT(inkBounds(image, isText).bottom(), innerBottom) << "nothing below the inner box";
}

namespace {


// An open table's current record, whatever field is asked for.
class AnyFieldRecord : public lc::DataRecord {
public:
    std::optional<QByteArray> FieldValue(QByteArrayView) const override { return QByteArray("Apple"); }
};

QImage drawnOnScreen(lc::TPLParagraph& paragraph, bool dataMode)
{
    const TenPixelsPerMm lab;
    const AnyFieldRecord record;
    return lc::testing::drawnPicture(200, 120, 10, [&](QPainter& p) {
        lc::ScreenElementPainter screen(p, lab);
        paragraph.Draw(screen, lc::DrawRequest{lc::TPLPoint{}, lc::dtScreen, dataMode, dataMode ? &record : nullptr});
    });
}

} // namespace

TEST(ParagraphDrawing, OnTheScreenABoundParagraphShowsItsFieldNameAndKeepsItsText)
{
    auto paragraph = paragraphAt(2, 2, 14, 9);
    paragraph.Text = "Own text";
    paragraph.FromDatabase = 1;
    paragraph.DataField = "NAME";
    const QImage shown = drawnOnScreen(paragraph, true);
    EXPECT_EQ(paragraph.Text, "Own text");
    EXPECT_EQ(paragraph.Bounds, (lc::PixelRect{20, 20, 140, 90}));

    auto named = paragraph;
    named.Text = "NAME";
    named.FromDatabase = 0;
    EXPECT_EQ(shown, drawnOnScreen(named, true)) << "the field name in data mode, not the record's value";
    EXPECT_EQ(drawnOnScreen(paragraph, false), drawn(paragraph, "Own text")) << "its own text otherwise";
    EXPECT_NE(shown, drawnOnScreen(paragraph, false));
}
