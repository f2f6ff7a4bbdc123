/*
 * Tests the setters of each LabelSettings group: what value they store after rounding or clamping,
 * and which counters of the owner's Notifications they raise, once per real change. A table drives
 * the plain setters, each on a fresh FakeSettingsOwner. Further tests cover clamping against the
 * current label size, refused non-finite sizes and the two sets of defaults. They also cover the
 * background picture, which is loaded through a PictureLoader and reports unreadable files through
 * the owner's errorTexts.
 */
#include "FakeSettingsOwner.h"

#include "labeldesigner/model/settings/MainWindowDefaults.h"
#include "labeldesigner/model/settings/PictureLoader.h"
#include "shared/core/UserError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace lc;

namespace {

// One table row. set applies the change, and get reads it back widened to double so floats, ints,
// colours and booleans share one column. stored is the value expected after the set, and expected
// is the owner's notifications after the first set.
struct SetterCase {
    const char* name;
    std::function<void(LabelSettings&)> set;
    std::function<double(const LabelSettings&)> get;
    double stored;
    Notifications expected;
};

// Each helper returns Notifications with one counter at 1 and the rest left at their defaults, for
// the expected column.
Notifications size()
{
    return {.sizeChanged = 1};
}
Notifications grid()
{
    return {.gridChanged = 1};
}
Notifications redraw()
{
    return {.redraws = 1};
}
Notifications rulers()
{
    return {.rulers = 1};
}
Notifications none()
{
    return {};
}

} // namespace

// Worked rows: width 123.456 keeps four significant digits as 123.5; widths below 10 become 10 and
// heights below 5 become 5; IncX 0.5 and NaN become 1, while 80 is capped at the 56 mm width;
// AlignLeft -3 clamps to 0, which is already stored, so nothing is raised; LabelCount and Copies
// at 0 or below become 1.
TEST(SettingsSetters, StoreClampAndNotifyOnce)
{
    // Each row starts from a fresh label with the settings objects' own defaults (56 x 46 mm) and
    // is applied twice: the second, equal value must leave everything as it was.
    const SetterCase cases[] = {
        {"Width 56.789", [](auto& s) { s.Measure.SetWidth(56.789f); }, [](auto& s) { return s.Measure.Width(); }, 56.79f, size()},
        {"Width 123.456", [](auto& s) { s.Measure.SetWidth(123.456f); }, [](auto& s) { return s.Measure.Width(); }, 123.5f, size()},
        {"Width 12.125", [](auto& s) { s.Measure.SetWidth(12.125f); }, [](auto& s) { return s.Measure.Width(); }, 12.13f, size()},
        {"Width 8", [](auto& s) { s.Measure.SetWidth(8); }, [](auto& s) { return s.Measure.Width(); }, 10, size()},
        {"Width 0", [](auto& s) { s.Measure.SetWidth(0); }, [](auto& s) { return s.Measure.Width(); }, 10, size()},
        {"Width -20", [](auto& s) { s.Measure.SetWidth(-20); }, [](auto& s) { return s.Measure.Width(); }, 10, size()},
        {"Width 56 (unchanged)", [](auto& s) { s.Measure.SetWidth(56); }, [](auto& s) { return s.Measure.Width(); }, 56, none()},
        {"Width 56.00004 (rounds to the stored 56)", [](auto& s) { s.Measure.SetWidth(56.00004f); }, [](auto& s) { return s.Measure.Width(); }, 56, none()},
        {"Height 3", [](auto& s) { s.Measure.SetHeight(3); }, [](auto& s) { return s.Measure.Height(); }, 5, size()},
        {"Height 25.55", [](auto& s) { s.Measure.SetHeight(25.55f); }, [](auto& s) { return s.Measure.Height(); }, 25.55f, size()},
        {"MarLeft", [](auto& s) { s.Measure.SetMarLeft(3.5f); }, [](auto& s) { return s.Measure.MarLeft(); }, 3.5f, none()},
        {"DiHor", [](auto& s) { s.Measure.SetDiHor(37); }, [](auto& s) { return s.Measure.DiHor(); }, 37, none()},
        {"NuVer", [](auto& s) { s.Measure.SetNuVer(-4); }, [](auto& s) { return s.Measure.NuVer(); }, -4, none()},
        {"PaperWidth", [](auto& s) { s.Measure.SetPaperWidth(3.5f); }, [](auto& s) { return s.Measure.PaperWidth(); }, 3.5f, none()},
        {"Frame Style", [](auto& s) { s.Frame.SetStyle(maDoble); }, [](auto& s) { return s.Frame.Style(); }, maDoble, redraw()},
        {"Frame Dist1", [](auto& s) { s.Frame.SetDist1(1); }, [](auto& s) { return s.Frame.Dist1(); }, 1, redraw()},
        {"Frame Dist2", [](auto& s) { s.Frame.SetDist2(2); }, [](auto& s) { return s.Frame.Dist2(); }, 2, redraw()},
        {"Frame PenWidth", [](auto& s) { s.Frame.SetPenWidth(0.5f); }, [](auto& s) { return s.Frame.PenWidth(); }, 0.5f, redraw()},
        {"Frame Color", [](auto& s) { s.Frame.SetColor(clRed); }, [](auto& s) { return s.Frame.Color(); }, clRed, redraw()},
        {"Frame PenWidth 0.2 (unchanged)", [](auto& s) { s.Frame.SetPenWidth(0.2f); }, [](auto& s) { return s.Frame.PenWidth(); }, 0.2f, none()},
        {"IncX 0.5", [](auto& s) { s.Grid.SetIncX(0.5f); }, [](auto& s) { return s.Grid.IncX(); }, 1.0, grid()},
        {"IncX 80 on 56 mm", [](auto& s) { s.Grid.SetIncX(80); }, [](auto& s) { return s.Grid.IncX(); }, 56, grid()},
        {"IncX NaN", [](auto& s) { s.Grid.SetIncX(std::numeric_limits<float>::quiet_NaN()); }, [](auto& s) { return s.Grid.IncX(); }, 1.0, grid()},
        {"IncY 50 on 46 mm", [](auto& s) { s.Grid.SetIncY(50); }, [](auto& s) { return s.Grid.IncY(); }, 46, grid()},
        {"IncY 2.5", [](auto& s) { s.Grid.SetIncY(2.5f); }, [](auto& s) { return s.Grid.IncY(); }, 2.5f, grid()},
        {"IncX 10 (unchanged)", [](auto& s) { s.Grid.SetIncX(10); }, [](auto& s) { return s.Grid.IncX(); }, 10, none()},
        {"Grid Color", [](auto& s) { s.Grid.SetColor(clBlack); }, [](auto& s) { return s.Grid.Color(); }, clBlack, redraw()},
        {"Grid Show", [](auto& s) { s.Grid.SetShow(true); }, [](auto& s) { return s.Grid.Show(); }, 1, redraw()},
        {"Back Color", [](auto& s) { s.BackSurf.SetColor(clSilver); }, [](auto& s) { return s.BackSurf.Color(); }, clSilver, redraw()},
        {"Back AlignColor", [](auto& s) { s.BackSurf.SetAlignColor(clBlack); }, [](auto& s) { return s.BackSurf.AlignColor(); }, clBlack, redraw()},
        {"Back ShowAlign", [](auto& s) { s.BackSurf.SetShowAlign(true); }, [](auto& s) { return s.BackSurf.ShowAlign(); }, 1, redraw()},
        {"Back Kind", [](auto& s) { s.BackSurf.SetKind(1); }, [](auto& s) { return s.BackSurf.Kind(); }, 1, redraw()},
        {"AlignLeft -3", [](auto& s) { s.BackSurf.SetAlignLeft(-3); }, [](auto& s) { return s.BackSurf.AlignLeft(); }, 0, none()},
        {"AlignLeft 70 on 56 mm", [](auto& s) { s.BackSurf.SetAlignLeft(70); }, [](auto& s) { return s.BackSurf.AlignLeft(); }, 56, {.horizontalRuler = 1}},
        {"AlignLeft 12.5", [](auto& s) { s.BackSurf.SetAlignLeft(12.5f); }, [](auto& s) { return s.BackSurf.AlignLeft(); }, 12.5f, {.horizontalRuler = 1}},
        {"AlignTop 50 on 46 mm", [](auto& s) { s.BackSurf.SetAlignTop(50); }, [](auto& s) { return s.BackSurf.AlignTop(); }, 46, {.verticalRuler = 1}},
        {"Rulers Color", [](auto& s) { s.Rulers.SetColor(clWhite); }, [](auto& s) { return s.Rulers.Color(); }, clWhite, rulers()},
        {"Rulers TickColor", [](auto& s) { s.Rulers.SetTickColor(clRed); }, [](auto& s) { return s.Rulers.TickColor(); }, clRed, rulers()},
        {"Rulers Border", [](auto& s) { s.Rulers.SetBorder(false); }, [](auto& s) { return s.Rulers.Border(); }, 0, rulers()},
        {"Rulers Font", [](auto& s) { s.Rulers.SetFont(TPLRulers::rulerFont(QStringLiteral("Arial"), 11)); }, [](auto& s) { return s.Rulers.Font().pixelSize(); }, 11, rulers()},
        {"Rulers MarkColor", [](auto& s) { s.Rulers.SetMarkColor(clBlack); }, [](auto& s) { return s.Rulers.MarkColor(); }, clBlack, none()},
        {"Rulers OriginX", [](auto& s) { s.Rulers.SetOriginX(2.5f); }, [](auto& s) { return s.Rulers.OriginX(); }, 2.5f, none()},
        {"Rulers ScaleY", [](auto& s) { s.Rulers.SetScaleY(75); }, [](auto& s) { return s.Rulers.ScaleY(); }, 75, none()},
        {"LabelCount 0", [](auto& s) { s.PrintInfo.SetLabelCount(0); }, [](auto& s) { return s.PrintInfo.LabelCount(); }, 1, none()},
        {"LabelCount -5", [](auto& s) { s.PrintInfo.SetLabelCount(-5); }, [](auto& s) { return s.PrintInfo.LabelCount(); }, 1, none()},
        {"LabelCount 7", [](auto& s) { s.PrintInfo.SetLabelCount(7); }, [](auto& s) { return s.PrintInfo.LabelCount(); }, 7, none()},
        {"Copies 0", [](auto& s) { s.PrintInfo.SetCopies(0); }, [](auto& s) { return s.PrintInfo.Copies(); }, 1, none()},
        {"Copies -1", [](auto& s) { s.PrintInfo.SetCopies(-1); }, [](auto& s) { return s.PrintInfo.Copies(); }, 1, none()},
        {"StartRow 0", [](auto& s) { s.PrintInfo.SetStartRow(0); }, [](auto& s) { return s.PrintInfo.StartRow(); }, 0, none()},
        {"ToRecord", [](auto& s) { s.PrintInfo.SetToRecord(40); }, [](auto& s) { return s.PrintInfo.ToRecord(); }, 40, none()},
    };
    for (const SetterCase& c : cases) {
        // A new owner per row, so the notification counts start from zero and no earlier row's
        // size changes the clamping.
        FakeSettingsOwner owner;
        c.set(owner.settings);
        // stored was written as a float literal such as 56.79f and widened, and get widens the
        // float the setter kept, so the equality is exact rather than approximate.
        EXPECT_EQ(c.get(owner.settings), c.stored) << c.name;
        EXPECT_EQ(owner.seen, c.expected) << c.name;
        c.set(owner.settings);
        EXPECT_EQ(c.get(owner.settings), c.stored) << c.name << " (again)";
        EXPECT_EQ(owner.seen, c.expected) << c.name << " (again)";
    }
}

// The caps follow the width at the time of the call: after SetWidth(20), both 30 mm values are
// stored as 20, not against the 56 mm default.
TEST(SettingsSetters, GridAndAlignmentFollowTheCurrentLabelSize)
{
    FakeSettingsOwner owner;
    owner.settings.Measure.SetWidth(20);
    owner.settings.Grid.SetIncX(30);
    owner.settings.BackSurf.SetAlignLeft(30);
    EXPECT_EQ(owner.settings.Grid.IncX(), 20.0f);
    EXPECT_EQ(owner.settings.BackSurf.AlignLeft(), 20.0f);
}

TEST(SettingsSetters, NonFiniteLabelSizesAreRefused)
{
    // Besides NaN and both infinities, the largest finite float is refused as well; each must
    // throw RangeError for width and height alike.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()};
    for (float value : bad) {
        FakeSettingsOwner owner;
        EXPECT_THROW(owner.settings.Measure.SetWidth(value), lc::RangeError) << value;
        EXPECT_THROW(owner.settings.Measure.SetHeight(value), lc::RangeError) << value;
        // A refused value leaves the 56 x 46 mm defaults in place and raises no notification.
        EXPECT_EQ(owner.settings.Measure.Width(), 56.0f);
        EXPECT_EQ(owner.settings.Measure.Height(), 46.0f);
        EXPECT_EQ(owner.seen, none());
    }
}

// The settings objects' own defaults, before any main window values: the 56 x 46 mm label the
// setter table starts from, a hidden grid with 10 mm steps, no frame style and no picture.
// Building them notifies nothing.
TEST(SettingsSetters, Defaults)
{
    FakeSettingsOwner owner;
    const LabelSettings& s = owner.settings;
    EXPECT_EQ(s.Measure.fields(), (TPLMeasure::Fields{46, 56, 0, 0, 0, 0, 10, 0, 297, 210, "AA", "My_Label"}));
    EXPECT_EQ(s.Frame.fields(), (TPLFrame::Fields{maNot, 0, 1.0f, 0.2f, clBlack}));
    EXPECT_EQ(s.Grid.fields(), (TPLGrid::Fields{clRed, false, 10, 10}));
    EXPECT_EQ(s.BackSurf.fields(), (TPLBackSurf::Fields{0, clWhite, clRed, {}, 0, 0, false}));
    EXPECT_TRUE(s.BackSurf.Picture().isNull());
    EXPECT_EQ(s.Rulers.Font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(s.Rulers.Font().pixelSize(), 9);
    EXPECT_EQ(s.Rulers.ScaleX(), 50.0f);
    EXPECT_EQ(s.Rulers.ScaleY(), 50.0f);
    EXPECT_EQ(s.Rulers.Color(), clSilver);
    EXPECT_EQ(s.Rulers.TickColor(), clBlack);
    EXPECT_EQ(s.Rulers.MarkColor(), clRed);
    EXPECT_TRUE(s.Rulers.Border());
    EXPECT_EQ(s.PrintInfo.fields(), (TPLPrintInfo::Fields{clRed, 1, 1, 1, 1, 1, 1, 9, 0}));
    EXPECT_EQ(owner.seen, none());
}

TEST(SettingsSetters, MainWindowDefaults)
{
    FakeSettingsOwner owner;
    // Returns the control's colour, margin display and zoom apart from the settings it writes in
    // place.
    const LabelControlDefaults control = applyMainWindowDefaults(owner.settings);
    const LabelSettings& s = owner.settings;

    EXPECT_EQ(control.Color, clGray);
    EXPECT_TRUE(control.ShowMargins);
    EXPECT_EQ(control.Zoom, zm200);
    EXPECT_EQ(s.Measure.fields(), (TPLMeasure::Fields{25, 56, 0, 0, 5, 1, 10, 0, 25, 56, "Label ", "FORMA1"}));
    // Unlike the plain defaults, the grid steps become 1 mm.
    EXPECT_EQ(s.Grid.IncX(), 1.0f);
    EXPECT_EQ(s.Grid.IncY(), 1.0f);
    EXPECT_EQ(s.Frame.fields(), (TPLFrame::Fields{maNot, 0, 1.0f, 0.2f, clRed}));
    EXPECT_EQ(s.Rulers.Font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(s.Rulers.Font().pixelSize(), 9);
    EXPECT_EQ(s.Rulers.Color(), clSilver);
    EXPECT_EQ(s.Rulers.MarkColor(), clRed);
    EXPECT_EQ(s.Rulers.TickColor(), clBlack);
    EXPECT_TRUE(s.Rulers.Border());
    EXPECT_EQ(s.BackSurf.Color(), clWhite);
    EXPECT_EQ(s.BackSurf.AlignColor(), clRed);
    EXPECT_FALSE(s.BackSurf.ShowAlign());
    EXPECT_EQ(s.Measure.DerivedPrintVariables(), (PrintVariables{0, "1"}));
    // Applying these defaults raises no notification, so callers see no redraw or size change from
    // it.
    EXPECT_EQ(owner.seen, none());
}

// Each test gets a temporary folder holding back.png, a readable 4 x 3 green picture, and
// broken.bmp, whose bytes start like a bitmap but hold none.
class BackgroundPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::green);
        ASSERT_TRUE(image.save(filePath("back.png")));
        QFile bad(filePath("broken.bmp"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("BM not really a bitmap");
    }

    QString filePath(const char* name) const { return QDir(dir.path()).filePath(QLatin1String(name)); }
    // SetFileName and FileName take bytes, so paths are passed as UTF-8.
    QByteArray path(const char* name) const { return filePath(name).toUtf8(); }

    QTemporaryDir dir;
    FakeSettingsOwner owner;
};

TEST_F(BackgroundPicture, LoadsThePictureAndRedraws)
{
    owner.settings.BackSurf.SetFileName(path("back.png"));
    EXPECT_EQ(owner.settings.BackSurf.Picture().size(), QSize(4, 3));
    EXPECT_EQ(owner.settings.BackSurf.FileName(), path("back.png"));
    EXPECT_EQ(owner.seen, redraw());
    // Setting the same name again neither reloads nor redraws, so the count stays at one redraw.
    owner.settings.BackSurf.SetFileName(path("back.png"));
    EXPECT_EQ(owner.seen, redraw());
}

TEST_F(BackgroundPicture, AFileThatCannotBeReadIsReportedAndTheNameKept)
{
    owner.settings.BackSurf.SetFileName(path("back.png"));
    // Three ways to fail: bytes that do not decode, a jpg that does not exist and a wmf name that
    // was never written to the folder either.
    for (const char* name : {"broken.bmp", "missing.jpg", "drawing.wmf"}) {
        owner.errorTexts.clear();
        owner.settings.BackSurf.SetFileName(path(name));
        EXPECT_EQ(owner.errorTexts, QStringList{QStringLiteral("File error: ") + QString::fromUtf8(path(name))}) << name;
        EXPECT_EQ(owner.settings.BackSurf.FileName(), path(name));
        EXPECT_EQ(owner.settings.BackSurf.Picture().size(), QSize(4, 3)) << "the previous picture stays";
    }
    // Four redraws: one for back.png and one for each failing name, since the stored name changes
    // even when its picture cannot be read. There is one error per failure.
    EXPECT_EQ(owner.seen, (Notifications{.redraws = 4, .errors = 3}));
}

TEST_F(BackgroundPicture, AnEmptyNameClearsThePictureWithoutAnError)
{
    owner.settings.BackSurf.SetFileName(path("back.png"));
    owner.settings.BackSurf.SetFileName({});
    EXPECT_TRUE(owner.settings.BackSurf.Picture().isNull());
    // One redraw for loading the picture and one for clearing it; the empty name raises no error.
    EXPECT_EQ(owner.seen, (Notifications{.redraws = 2}));
}

TEST_F(BackgroundPicture, ALoaderCanBeSwappedIn)
{
    struct RecordingLoader : PictureLoader {
        QImage Load(const QByteArray& fileName) const override
        {
            names << fileName;
            return QImage(2, 2, QImage::Format_Mono);
        }
        mutable QList<QByteArray> names;
    } loader;
    owner.settings.BackSurf.setPictureLoader(loader);
    // The name reaches the loader unchanged, upper case and all, and its image becomes the picture
    // even though no such file exists.
    owner.settings.BackSurf.SetFileName("LOGO.PCX");
    EXPECT_EQ(loader.names, QList<QByteArray>{"LOGO.PCX"});
    EXPECT_EQ(owner.settings.BackSurf.Picture().size(), QSize(2, 2));
    EXPECT_EQ(owner.seen, redraw());
}
