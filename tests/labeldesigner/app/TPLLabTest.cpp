/*
 * Checks TPLLab on its own: its defaults and main-window setup, scroll bars and scrolling at each
 * zoom, the rendered image against the painted viewport, the selection overlay, alignment markers,
 * error reporting for background files and how often the data table opens. sizeClient fixes the
 * viewport size first, so expected pixel positions and scroll ranges can be worked out from the
 * 48-pixel label origin and the label's pixel width. CountingTable records each open and each
 * close of an open table through counters owned by the test, so they can still be read after the
 * control that owns the table has gone.
 */
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/data/LabelDataTable.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "support/MemoryDataTable.h"
#include "shared/core/UserError.h"

#include <QScrollBar>

#include <gtest/gtest.h>

using namespace lc;

namespace {

// Converts a TColor to the QRgb form that QImage::pixel returns, so colours and pixels can be
// compared directly.
QRgb rgb(TColor color)
{
    return toQColor(color).rgb();
}

// A control whose client area is exactly `client` pixels.
void sizeClient(TPLLab& lab, QSize client)
{
    lab.show(); // a hidden scroll area does not lay out its viewport
    // Adds the current frame overhead to the wanted client size; the assertion below catches a
    // layout that did not apply it.
    lab.resize(client + (lab.size() - lab.viewport()->size()));
    ASSERT_EQ(lab.viewport()->size(), client);
}

struct CountingTable : lc::testing::MemoryDataTable {
    // Points at the test's counters because the control owns the table and destroys it before the
    // test reads them.
    int* opens;
    int* closes;
    CountingTable(int* o, int* c) : MemoryDataTable(MemoryDataTable::Numbered(1)), opens(o), closes(c) {}
    void Close() override
    {
        // A close of a table that is already closed is not counted, so only real open-close pairs
        // add up.
        if (IsOpen()) {
            ++*closes;
        }
        MemoryDataTable::Close();
    }

protected:
    // Counts each open that reaches the table, whichever path in the control triggered it.
    void OpenTable() override
    {
        ++*opens;
        MemoryDataTable::OpenTable();
    }
};

} // namespace

TEST(TPLLab, StartsAsTheMainWindowsControl)
{
    TPLLab lab;
    // Before LoadMainWindowDefaults the zoom is already 200 %, and the call keeps it.
    EXPECT_EQ(lab.Zoom(), zm200);
    EXPECT_EQ(lab.Snap(), snNone);
    EXPECT_EQ(lab.DrawTool(), dwSelection);
    EXPECT_FALSE(lab.ShowMargins());
    EXPECT_EQ(lab.SelColor(), clRed);
    EXPECT_EQ(lab.Color(), clGray);
    EXPECT_TRUE(lab.AllowEdit());
    EXPECT_EQ(lab.BorderStyle(), TPLLab::TBorderStyle::bsSingle);

    lab.LoadMainWindowDefaults();
    EXPECT_EQ(lab.Zoom(), zm200);
    EXPECT_TRUE(lab.ShowMargins());
    EXPECT_EQ(lab.Measure().Width(), 56);
    EXPECT_EQ(lab.Measure().Height(), 25);
    EXPECT_EQ(lab.MmToPixX(0), 48);
    // The right label edge is the origin plus the geometry's pixel width, so millimetres and
    // pixels share one mapping.
    EXPECT_EQ(lab.MmToPixX(56), 48 + lab.Geometry().LabelWidthPx());
    // The geometry takes its resolution from the control's logical dpi, not from a fixed value.
    EXPECT_EQ(lab.Geometry().Input().LogPixelsX, lab.logicalDpiX());
}

TEST(TPLLab, ZoomsAndScrollBars)
{
    TPLLab lab;
    lab.LoadMainWindowDefaults();
    sizeClient(lab, QSize(500, 300));

    lab.SetZoom(zm50);
    EXPECT_EQ(lab.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(lab.verticalScrollBar()->maximum(), 0);

    for (TPLZoom zoom : {zm50, zm75, zm100, zm125, zm150, zm175, zm200, zm300, zm400}) {
        lab.SetZoom(zoom);
        const LabelGeometry& g = lab.Geometry();
        // The bar appears once the label plus 60 pixels of margin exceeds the 500-pixel client; at
        // 100 % that is 423 - 500 + 60 = -17, so the maximum is 0.
        const int overflow = g.LabelWidthPx() - 500 + 60;
        // Once the label overflows, the maximum is the overflow plus another 20 pixels.
        EXPECT_EQ(lab.horizontalScrollBar()->maximum(), overflow >= 0 ? overflow + 20 : 0) << int(zoom);
        EXPECT_EQ(lab.horizontalScrollBar()->value(), 0);
        EXPECT_EQ(lab.Rulers().ScaleX(), g.ScaleX());
    }

    // zm400 overflows: the bar's own line and page steps move the label and the ruler.
    ASSERT_GT(lab.horizontalScrollBar()->maximum(), 100);
    lab.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One horizontal line step scrolls a single pixel, moving the label origin from 48 to 47.
    EXPECT_EQ(lab.MmToPixX(0), 47);
    lab.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The page step then scrolls ten more pixels, leaving the origin at 37.
    EXPECT_EQ(lab.MmToPixX(0), 37);
    // The ruler's origin follows the scroll: it is the millimetre position now under pixel 48,
    // divided by 10.
    EXPECT_NEAR(lab.Rulers().OriginX(), lab.PixToMmX(48) / 10, 1e-6);
    lab.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(lab.MmToPixY(0), 47); // the vertical page step is one pixel

    lab.Scroll(Qt::Horizontal, ScrollRequest::ToEnd);
    EXPECT_EQ(lab.horizontalScrollBar()->value(), lab.horizontalScrollBar()->maximum());
    EXPECT_EQ(lab.MmToPixX(0), 48 - lab.horizontalScrollBar()->maximum());
    // A thumb-track request sets the bar to the given value, so the origin moves to 48 - 123.
    lab.Scroll(Qt::Horizontal, ScrollRequest::ThumbTrack, 123);
    EXPECT_EQ(lab.MmToPixX(0), 48 - 123);
    lab.Scroll(Qt::Horizontal, ScrollRequest::LineBack);
    // A line back from 123 moves one pixel, to 122.
    EXPECT_EQ(lab.horizontalScrollBar()->value(), 122);

    // A new zoom starts unscrolled.
    lab.SetZoom(zm300);
    EXPECT_EQ(lab.MmToPixX(0), 48);
    EXPECT_EQ(lab.Rulers().OriginX(), 0);
}

TEST(TPLLab, RendersAndPaintsTheLabel)
{
    TPLLab lab;
    lab.LoadMainWindowDefaults();
    sizeClient(lab, QSize(500, 300));
    lab.SetZoom(zm100);
    lab.Grid().SetColor(0xFF0000);
    lab.Grid().SetShow(true);
    lab.Frame().SetStyle(maSingle);
    lab.Frame().SetDist1(1);

    const QImage& image = lab.Image();
    ASSERT_EQ(image.size(), QSize(500, 300));
    // This pixel may fall on a grid line, so either the paper colour or the grid colour passes.
    EXPECT_EQ(image.pixel(100, 100) == rgb(clWhite) || image.pixel(100, 100) == rgb(0xFF0000), true);
    EXPECT_EQ(image.pixel(48 + 23, 48 + 15), rgb(0xFF0000));
    // Column 480 is past the label's right edge at 48 + 423 = 471, so it shows the control colour.
    EXPECT_EQ(image.pixel(480, 100), rgb(clGray));

    const QImage shown = lab.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixel(48 + 23, 48 + 15), rgb(0xFF0000));
    EXPECT_EQ(shown.pixel(480, 100), rgb(clGray));

    lab.SetColor(0x00FF00);
    // A colour change re-renders the image at once, without a separate redraw call.
    EXPECT_EQ(lab.Image().pixel(480, 100), rgb(0x00FF00));

    // A label growing past the control gets scroll bars.
    lab.Measure().SetWidth(200);
    // 60 pixels of margin plus the extra 20 gives the 80 in this limit, the same rule as the zoom
    // test.
    EXPECT_EQ(lab.horizontalScrollBar()->maximum(), lab.Geometry().LabelWidthPx() - 500 + 80);
}

TEST(TPLLab, SelectionOverlayIsPaintedOverTheImage)
{
    TPLLab lab;
    lab.LoadMainWindowDefaults();
    sizeClient(lab, QSize(500, 300));
    TPLSelection selection;
    selection.State = TPLSelectionState::BoxWithHandles;
    selection.Box = PixelRect{100, 100, 150, 140};
    // The four side handles are placed by hand; the control draws them as given.
    selection.SideHandles = {PixelRect{96, 116, 104, 124}, PixelRect{146, 116, 154, 124}, PixelRect{121, 96, 129, 104},
                             PixelRect{121, 136, 129, 144}};
    lab.SetSelection(selection);

    QImage shown = lab.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixel(100, 110), rgb(clRed));
    EXPECT_EQ(shown.pixel(149, 110), rgb(clRed)); // right edge is the last column inside
    // The box's right edge is exclusive, so column 150 shows the image underneath.
    EXPECT_EQ(shown.pixel(150, 110), lab.Image().pixel(150, 110));
    EXPECT_EQ(shown.pixel(96, 120), rgb(clRed));
    // The overlay lives only on the painted viewport; Image() keeps the label pixels.
    EXPECT_EQ(lab.Image().pixel(100, 110), rgb(clWhite)) << "the overlay never reaches the off-screen image";

    lab.SetZoom(zm300); // a zoom drops the selection
    EXPECT_EQ(lab.Selection().State, TPLSelectionState::None);
    shown = lab.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixel(100, 110), lab.Image().pixel(100, 110));
}

TEST(TPLLab, AlignmentLineMovesItsMarker)
{
    TPLLab lab;
    lab.LoadMainWindowDefaults();
    lab.SetZoom(zm100);
    lab.BackSurf().SetAlignLeft(10);
    // At 100 % the line at 10 mm falls on pixel 48 + 10 x 423 / 56 = 123.5, here 124; the marker
    // spans 4 pixels either side, 120 to 128.
    EXPECT_EQ(lab.HorizontalMarkerRect(), (PixelRect{120, 10, 128, 19}));
    lab.BackSurf().SetAlignTop(5);
    // The 5 mm top line lands near 48 + 5 x 189 / 25 = 85.8, here 86, and the marker spans 82 to
    // 90.
    EXPECT_EQ(lab.VerticalMarkerRect(), (PixelRect{10, 82, 19, 90}));
}

TEST(TPLLab, BackgroundFileErrorsReachTheReporter)
{
    TPLLab lab;
    QStringList reported;
    lab.SetErrorReporter([&](const lc::UserError& error) { reported << error.text(); });
    lab.BackSurf().SetFileName("/nonexistent/back.bmp");
    lab.BackSurf().SetFileName("/nonexistent/drawing.wmf");
    // Each failing file name yields one report, in order, with the path after the "File error: "
    // prefix, for the bitmap and the metafile alike.
    EXPECT_EQ(reported, (QStringList{QStringLiteral("File error: /nonexistent/back.bmp"),
                                     QStringLiteral("File error: /nonexistent/drawing.wmf")}));
}

TEST(TPLLab, DataTableIsNotReopenedForEveryPaint)
{
    int opens = 0;
    int closes = 0;
    {
        TPLLab lab;
        lab.SetDataTable(std::make_unique<CountingTable>(&opens, &closes));
        lab.SetDataActive(true);
        for (int i = 0; i < 5; ++i) {
            lab.Redraw(true);
            lab.RedrawRulers(0);
        }
        // Five full redraws and five ruler redraws share the one open made when the table was
        // activated.
        EXPECT_EQ(opens, 1);
        EXPECT_EQ(closes, 0);
        EXPECT_TRUE(lab.DataActive());
        lab.SetDataActive(false);
        EXPECT_EQ(closes, 1);
        // The second activation opens the table again and leaves it open while the control is
        // destroyed.
        lab.SetDataActive(true);
    }
    EXPECT_EQ(opens, 2);
    // The closing brace above destroys the control, which is what makes the second close.
    EXPECT_EQ(closes, 2) << "the control closes its table when it goes";
}
