#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/control/LabelGeometry.h"
#include "labeldesigner/model/control/LabelRenderer.h"
#include "labeldesigner/model/drawing/PaintColor.h"
#include "labeldesigner/model/geometry/MmUnits.h"
#include "labeldesigner/model/settings/PictureLoader.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace lc;

namespace {

constexpr TColor kBlue = 0xFF0000; // stored as 0x00BBGGRR
constexpr TColor kGreen = 0x00FF00;
constexpr QSize kControl(600, 400);

QRgb rgb(TColor color)
{
    return toQColor(color).rgb();
}

// A 56 x 25 mm label at zm100 on a 600 x 400 control at 96 dpi: the label covers control
// pixels 48..470 by 48..236.
class LabelRendererTest : public ::testing::Test {
protected:
    LabelRendererTest()
    {
        TPLMeasure::Fields measure = owner.settings.Measure.fields();
        measure.Width = 56;
        measure.Height = 25;
        owner.settings.Measure.loadFields(measure);
        TPLGrid::Fields grid = owner.settings.Grid.fields();
        grid.IncX = 1;
        grid.IncY = 1;
        grid.Color = kBlue;
        owner.settings.Grid.loadFields(grid);
        renderer.Resize(kControl);
        applyZoom(zm100);
    }

    void applyZoom(TPLZoom zoom)
    {
        LabelGeometryInput input;
        input.Zoom = zoom;
        input.Width = owner.settings.Measure.Width();
        input.Height = owner.settings.Measure.Height();
        input.IncX = owner.settings.Grid.IncX();
        input.IncY = owner.settings.Grid.IncY();
        geometry.ApplyZoom(input);
        geometry.UpdateScrollBars(kControl.width(), kControl.height());
        owner.settings.Rulers.SetScaleX(geometry.ScaleX());
        owner.settings.Rulers.SetScaleY(geometry.ScaleY());
    }

    void scrollTo(int x, int y)
    {
        geometry.Horizontal().SetPosition(x);
        geometry.Vertical().SetPosition(y);
        owner.settings.Rulers.SetOriginX(geometry.RulerOriginX());
        owner.settings.Rulers.SetOriginY(geometry.RulerOriginY());
    }

    const QImage& render(const ElementsPass& elements = {})
    {
        renderer.RenderAll(RulerRedraw::Both, geometry, owner.settings, clGray, elements);
        return renderer.Image();
    }

    // True when the pixel, or one of its neighbours within `slack`, has the colour.
    static bool near(const QImage& image, int x, int y, TColor color, int slack = 1)
    {
        for (int dy = -slack; dy <= slack; ++dy) {
            for (int dx = -slack; dx <= slack; ++dx) {
                if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == rgb(color)) {
                    return true;
                }
            }
        }
        return false;
    }

    FakeSettingsOwner owner;
    LabelGeometry geometry;
    LabelRenderer renderer;
};

} // namespace

TEST_F(LabelRendererTest, ControlColourRulersAndLabelBackground)
{
    const QImage& image = render();
    ASSERT_EQ(image.size(), kControl);
    EXPECT_EQ(image.pixel(5, 5), rgb(clSilver));     // corner
    EXPECT_EQ(image.pixel(23, 23), rgb(clBlack));    // corner border
    EXPECT_EQ(image.pixel(300, 5), rgb(clSilver));   // horizontal ruler
    EXPECT_EQ(image.pixel(300, 22), rgb(clGray));    // its border
    EXPECT_EQ(image.pixel(300, 23), rgb(clBlack));
    EXPECT_EQ(image.pixel(5, 300), rgb(clSilver));   // vertical ruler
    EXPECT_EQ(image.pixel(23, 300), rgb(clBlack));
    EXPECT_EQ(image.pixel(30, 100), rgb(clGray));    // gap between ruler and label
    EXPECT_EQ(image.pixel(48, 48), rgb(clWhite));    // label's first pixel
    EXPECT_EQ(image.pixel(469, 235), rgb(clWhite));  // its last, within a pixel
    EXPECT_EQ(image.pixel(473, 100), rgb(clGray));   // right of the label
    EXPECT_EQ(image.pixel(100, 239), rgb(clGray));   // below it
}

TEST_F(LabelRendererTest, RulerTicksAndNumbers)
{
    // The alignment markers sit on the ticks of 0 unless moved away.
    TPLBackSurf::Fields back = owner.settings.BackSurf.fields();
    back.AlignLeft = 50;
    back.AlignTop = 20;
    owner.settings.BackSurf.loadFields(back);
    const QImage& image = render();
    // "0" tick at control x 48 runs from row 19 up to row 12.
    EXPECT_EQ(image.pixel(48, 19), rgb(clBlack));
    EXPECT_EQ(image.pixel(48, 12), rgb(clBlack));
    // Millimetre tick at 48 + 8: rows 17..19 only.
    EXPECT_EQ(image.pixel(56, 17), rgb(clBlack));
    EXPECT_EQ(image.pixel(56, 16), rgb(clSilver));
    // Half-centimetre tick at 48 + Round(37.8): rows 14..19.
    EXPECT_EQ(image.pixel(86, 14), rgb(clBlack));
    EXPECT_EQ(image.pixel(86, 13), rgb(clSilver));
    // Same on the vertical ruler, across.
    EXPECT_EQ(image.pixel(19, 48), rgb(clBlack));
    EXPECT_EQ(image.pixel(12, 48), rgb(clBlack));
    EXPECT_EQ(image.pixel(17, 56), rgb(clBlack));
    EXPECT_EQ(image.pixel(16, 56), rgb(clSilver));

    // The number "0" is drawn above its tick, in rows 2 to 11.
    int inked = 0;
    for (int y = 2; y <= 11; ++y) {
        for (int x = 44; x <= 52; ++x) {
            inked += image.pixel(x, y) != rgb(clSilver) ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 0);
}

TEST_F(LabelRendererTest, RulerNumbersTakeTheTickColour)
{
    owner.settings.Rulers.SetTickColor(kGreen);
    TPLBackSurf::Fields back = owner.settings.BackSurf.fields();
    back.AlignLeft = 50; // the markers away from the numbers
    back.AlignTop = 20;
    owner.settings.BackSurf.loadFields(back);
    const QImage& image = render();
    EXPECT_EQ(image.pixel(48, 12), rgb(kGreen));
    // The "0" above its tick, and the "10" at 48 + 76 on the horizontal ruler: inked, and
    // nowhere black.
    int inked = 0;
    for (int y = 2; y <= 11; ++y) {
        for (int x = 40; x <= 140; ++x) {
            const QRgb pixel = image.pixel(x, y);
            EXPECT_NE(pixel, rgb(clBlack)) << x << "," << y;
            inked += pixel != rgb(clSilver) ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 0);
}

TEST_F(LabelRendererTest, MarkersStandOnTheAlignmentLines)
{
    TPLBackSurf::Fields back = owner.settings.BackSurf.fields();
    back.AlignLeft = 10;
    back.AlignTop = 5;
    back.ShowAlign = true;
    back.AlignColor = kGreen;
    owner.settings.BackSurf.loadFields(back);
    const QImage& image = render();
    // Markers: centred on control x 124 and control y 86, in the mark colour.
    EXPECT_TRUE(near(image, 124, 12, clRed));
    EXPECT_TRUE(near(image, 12, 86, clRed));
    // The lines themselves across the label.
    EXPECT_TRUE(near(image, 124, 200, kGreen));
    EXPECT_TRUE(near(image, 400, 86, kGreen));
    EXPECT_EQ(image.pixel(130, 200), rgb(clWhite));
}

TEST_F(LabelRendererTest, FrameOutlinesInsetByTheirDistances)
{
    TPLFrame::Fields frame = owner.settings.Frame.fields();
    frame.Style = maDoble;
    frame.Dist1 = 1;
    frame.Dist2 = 1;
    frame.PenWidth = 0.2f; // 1.5 px at zm100
    frame.Color = clRed;
    owner.settings.Frame.loadFields(frame);
    const QImage& image = render();
    // 1 mm = 7.56 px and 2 mm = 15.12 px in from every edge of the label (48..471, 48..237).
    EXPECT_TRUE(near(image, 56, 150, clRed));
    EXPECT_TRUE(near(image, 63, 150, clRed));
    EXPECT_TRUE(near(image, 471 - 8, 150, clRed));
    EXPECT_TRUE(near(image, 471 - 15, 150, clRed));
    EXPECT_TRUE(near(image, 250, 56, clRed));
    EXPECT_TRUE(near(image, 250, 63, clRed));
    EXPECT_TRUE(near(image, 250, 237 - 8, clRed));
    EXPECT_TRUE(near(image, 250, 237 - 15, clRed));
    // Between and inside the frames the background shows.
    EXPECT_EQ(image.pixel(50, 150), rgb(clWhite));
    EXPECT_EQ(image.pixel(60, 150), rgb(clWhite));
    EXPECT_EQ(image.pixel(100, 150), rgb(clWhite));

    frame.Style = maSingle;
    owner.settings.Frame.loadFields(frame);
    const QImage& single = render();
    EXPECT_TRUE(near(single, 56, 150, clRed));
    EXPECT_FALSE(near(single, 63, 150, clRed));

    frame.Style = maNot;
    owner.settings.Frame.loadFields(frame);
    EXPECT_FALSE(near(render(), 56, 150, clRed));
}

TEST_F(LabelRendererTest, AFrameTooFarOffForHundredthsIsLeftOutAndTheRestDrawn)
{
    TPLGrid::Fields grid = owner.settings.Grid.fields();
    grid.Show = true;
    owner.settings.Grid.loadFields(grid);
    for (const float far : {1e10f, -1e10f}) {
        TPLFrame::Fields frame = owner.settings.Frame.fields();
        frame.Style = maDoble;
        frame.Dist1 = 1;
        frame.Dist2 = far;
        frame.Color = clRed;
        owner.settings.Frame.loadFields(frame);
        const QImage& image = render();
        EXPECT_EQ(image.pixel(48 + 23, 48 + 15), rgb(kBlue)) << far;
        EXPECT_EQ(image.pixel(100, 150), rgb(clWhite)) << far;
    }
}

TEST_F(LabelRendererTest, GridPixelsOnTheGridPointsOnly)
{
    TPLGrid::Fields grid = owner.settings.Grid.fields();
    grid.Show = true;
    owner.settings.Grid.loadFields(grid);
    const QImage& image = render();
    // Point (3, 2): Round(423 x 3 / 56) = 23, Round(189 x 2 / 25) = 15.
    EXPECT_EQ(image.pixel(48 + 23, 48 + 15), rgb(kBlue));
    EXPECT_EQ(image.pixel(48 + 24, 48 + 15), rgb(clWhite));
    EXPECT_EQ(image.pixel(48 + 23, 48 + 16), rgb(clWhite));
    EXPECT_EQ(image.pixel(48, 48), rgb(kBlue));
    EXPECT_EQ(image.pixel(48 + 423, 48 + 189), rgb(kBlue)); // the far corner is a grid point too
    int points = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            points += image.pixel(x, y) == rgb(kBlue) ? 1 : 0;
        }
    }
    EXPECT_EQ(points, 57 * 26);
}

TEST_F(LabelRendererTest, NothingOfTheLabelInsideTheRulerBand)
{
    TPLGrid::Fields grid = owner.settings.Grid.fields();
    grid.Show = true;
    owner.settings.Grid.loadFields(grid);
    TPLFrame::Fields frame = owner.settings.Frame.fields();
    frame.Style = maSingle;
    frame.Color = clRed;
    owner.settings.Frame.loadFields(frame);
    applyZoom(zm400); // 1058 x 472: overflows the control
    scrollTo(40, 30);

    bool drawnAt48 = false;
    const QImage& image = render([&](QPainter& painter, TPLPoint origin) {
        // An element across the whole label and beyond it.
        painter.fillRect(QRectF(MmTo100(origin.X - 5), MmTo100(origin.Y - 5), MmTo100(70), MmTo100(40)),
                         toQColor(kGreen));
        drawnAt48 = true;
    });
    ASSERT_TRUE(drawnAt48);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (x >= 48 && y >= 48) {
                continue;
            }
            const QRgb pixel = image.pixel(x, y);
            ASSERT_NE(pixel, rgb(kGreen)) << x << "," << y;
            ASSERT_NE(pixel, rgb(kBlue)) << x << "," << y;
            ASSERT_NE(pixel, rgb(clWhite)) << x << "," << y;
        }
    }
    // Grid point (3, 2) at 57 - 40 + 48, 38 - 30 + 48, drawn over the element.
    EXPECT_EQ(image.pixel(65, 56), rgb(kBlue));
    EXPECT_EQ(image.pixel(300, 300), rgb(kGreen));
}

TEST_F(LabelRendererTest, ElementsAreDrawnInHundredthsOfAMillimetre)
{
    TPLPoint seen{};
    const QImage& image = render([&](QPainter& painter, TPLPoint origin) {
        seen = origin;
        // 10 x 5 mm at 10 mm, 5 mm from the label's corner.
        painter.fillRect(QRectF(MmTo100(origin.X + 10), MmTo100(origin.Y + 5), 1000, 500), toQColor(kGreen));
    });
    EXPECT_NEAR(seen.X, 48 * 56 / 423.0, 1e-4); // the control's corner is the drawing origin
    EXPECT_NEAR(seen.Y, 48 * 25 / 189.0, 1e-4);
    EXPECT_TRUE(near(image, 124, 86, kGreen));
    EXPECT_TRUE(near(image, 124 + 75, 86 + 37, kGreen));
    EXPECT_EQ(image.pixel(124 + 78, 100), rgb(clWhite));
    EXPECT_EQ(image.pixel(120, 100), rgb(clWhite));
}

TEST_F(LabelRendererTest, BackgroundPictureStretchesOverTheLabel)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, rgb(kGreen));
    picture.setPixel(1, 0, rgb(kBlue));
    TPLBackSurf::Fields back = owner.settings.BackSurf.fields();
    back.Kind = 1;
    owner.settings.BackSurf.loadFields(back);
    EXPECT_EQ(render().pixel(100, 100), rgb(clGray)) << "no picture: the label is not filled";

    FakeSettingsOwner source;
    TPLBackSurf::Fields withPicture = back;
    source.settings.BackSurf.loadFields(withPicture);
    struct OnePicture : PictureLoader {
        QImage image;
        QImage Load(const QByteArray&) const override { return image; }
    } loader;
    loader.image = picture;
    source.settings.BackSurf.setPictureLoader(loader);
    source.settings.BackSurf.SetFileName("two.bmp");
    owner.settings.BackSurf.Assign(source.settings.BackSurf);

    const QImage& image = render();
    EXPECT_EQ(image.pixel(60, 100), rgb(kGreen));
    EXPECT_EQ(image.pixel(250, 100), rgb(kGreen));
    EXPECT_EQ(image.pixel(270, 100), rgb(kBlue));
    EXPECT_EQ(image.pixel(465, 230), rgb(kBlue));
    EXPECT_EQ(image.pixel(475, 100), rgb(clGray));
}

TEST_F(LabelRendererTest, GridOfALongLabelScrolledToItsEnd)
{
    TPLMeasure::Fields measure = owner.settings.Measure.fields();
    measure.Width = 3000; // 3 m: 3001 grid columns, a few dozen of them on the screen
    owner.settings.Measure.loadFields(measure);
    TPLGrid::Fields grid = owner.settings.Grid.fields();
    grid.Show = true;
    grid.IncX = 1;
    owner.settings.Grid.loadFields(grid);
    applyZoom(zm100);
    const std::int32_t end = geometry.Horizontal().Max;
    scrollTo(end, 0);
    const QImage& image = render();
    // The label's right edge: 48 + LabelWidthPx - scroll position.
    const int rightEdge = 48 + geometry.LabelWidthPx() - end;
    EXPECT_EQ(image.pixel(rightEdge, 48), rgb(kBlue));
    EXPECT_EQ(image.pixel(rightEdge, 48 + 189), rgb(kBlue));
    EXPECT_EQ(image.pixel(rightEdge + 1, 48), rgb(clGray));
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        columns += image.pixel(x, 48) == rgb(kBlue) ? 1 : 0;
    }
    EXPECT_EQ(columns, 69); // the last 520 px of the label: 520 / 7.56 + 1
}
