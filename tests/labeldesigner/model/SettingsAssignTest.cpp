/*
 * Checks that LabelSettings::Assign copies each settings group from one FakeSettingsOwner's
 * settings into another's, while each copy keeps notifying only its own owner. fillWithOtherValues
 * moves every group away from its defaults. The source is then assigned to a fresh owner, and the
 * fields, picture and ruler font are compared. Later setter calls on either side must not reach
 * the other.
 */
#include "FakeSettingsOwner.h"

#include "labeldesigner/model/settings/PictureLoader.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace lc;

namespace {

void fillWithOtherValues(LabelSettings& s)
{
    s.Measure.loadFields({30, 80, 1.5f, 2.5f, 37, 198, 138, 12, 100, 90, "Sheet", "CHEESE"});
    s.Frame.loadFields({maDoble, 1, 2, 0.4f, clRed});
    s.Grid.loadFields({clBlack, true, 2.5f, 5});
    s.BackSurf.loadFields({1, clSilver, clBlack, "back.bmp", 12, 7, true});
    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    struct Fixed : PictureLoader {
        explicit Fixed(QImage image) : m_image(std::move(image)) {}
        QImage Load(const QByteArray&) const override { return m_image; }
        QImage m_image;
    } loader(picture);
    s.BackSurf.setPictureLoader(loader);
    s.BackSurf.SetFileName("back.bmp"); // same name as loaded: nothing read
    // Fixed hands back the 5 x 5 blue image whatever the name, so the picture Assign must copy is
    // non-null and 5 x 5.
    s.BackSurf.SetFileName("blue.bmp");
    // Puts the default loader back before the local loader goes away at the end of this function.
    s.BackSurf.setPictureLoader(defaultPictureLoader());
    s.Rulers.loadFields({TPLRulers::rulerFont(QStringLiteral("Courier"), 12), 1, 2, 60, 70, clWhite, clRed, clBlack, false});
    s.PrintInfo.loadFields({clBlack, 5, 3, 2, 4, 10, 20, 11, 1});
}

} // namespace

TEST(SettingsAssign, CopiesValuesButNeverTheOwner)
{
    FakeSettingsOwner from;
    fillWithOtherValues(from.settings);
    const Notifications fromBefore = from.seen;

    FakeSettingsOwner to;
    to.settings.Assign(from.settings);

    const LabelSettings& a = from.settings;
    const LabelSettings& b = to.settings;
    EXPECT_EQ(b.Measure.fields(), a.Measure.fields());
    EXPECT_EQ(b.Frame.fields(), a.Frame.fields());
    EXPECT_EQ(b.BackSurf.fields(), a.BackSurf.fields());
    EXPECT_EQ(b.BackSurf.Picture(), a.BackSurf.Picture());
    EXPECT_EQ(b.BackSurf.Picture().size(), QSize(5, 5));
    EXPECT_EQ(b.Rulers.fields(), a.Rulers.fields());
    EXPECT_EQ(b.Rulers.Font().family(), QStringLiteral("Courier"));
    EXPECT_EQ(b.PrintInfo.fields(), a.PrintInfo.fields());

    // The grid hands over its colour and steps but not whether it is shown.
    EXPECT_EQ(b.Grid.Color(), clBlack);
    EXPECT_EQ(b.Grid.IncX(), 2.5f);
    EXPECT_EQ(b.Grid.IncY(), 5.0f);
    EXPECT_FALSE(b.Grid.Show());

    // Later changes reach the copy's own owner only, and clamp against its own label.
    to.seen = {};
    to.settings.Frame.SetPenWidth(1);
    to.settings.Measure.SetWidth(20);
    to.settings.Grid.SetIncX(70);
    to.settings.BackSurf.SetAlignLeft(70);
    // Pen width 0.4 to 1 gives the redraw, width 20 the size change, IncX the grid change and
    // AlignLeft the horizontal ruler, one count each.
    EXPECT_EQ(to.seen, (Notifications{.sizeChanged = 1, .gridChanged = 1, .redraws = 1, .horizontalRuler = 1}));
    EXPECT_EQ(from.seen, fromBefore);
    EXPECT_EQ(to.settings.Grid.IncX(), 20.0f);
    EXPECT_EQ(to.settings.BackSurf.AlignLeft(), 20.0f);
    EXPECT_EQ(from.settings.Grid.IncX(), 2.5f);
}

TEST(SettingsAssign, TheCopyIsIndependent)
{
    FakeSettingsOwner from;
    FakeSettingsOwner to;
    to.settings.Assign(from.settings);
    from.settings.Measure.SetLabelName("CHANGED");
    from.settings.Rulers.SetFont(TPLRulers::rulerFont(QStringLiteral("Arial"), 20));
    // My_Label and a 9-pixel font are the defaults, so the changes made to the source after Assign
    // did not reach the copy.
    EXPECT_EQ(to.settings.Measure.LabelName(), QByteArray("My_Label"));
    EXPECT_EQ(to.settings.Rulers.Font().pixelSize(), 9);
}
