// What a user meets when the memory runs short, and what the screen keeps of a label: the label
// stays open and usable, the shortage is told once, and the pictures kept follow what shows.
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/imaging/PictureAllocation.h"
#include "shared/core/UserError.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace lc;

namespace {

// Lifts the test's limit on pictures however the test ends.
struct PictureLimit {
    PictureLimit(std::int64_t bytes, RefusedPicture how) { SetPictureByteLimit(bytes, how); }
    ~PictureLimit() { SetPictureByteLimit(-1); }
};

struct Control {
    Control()
    {
        lab.SetErrorReporter([this](const UserError& e) { told << e.text(); });
        lab.LoadMainWindowDefaults();
        lab.Grid().SetShow(false);
        lab.show();
        lab.resize(800, 600);
    }

    QStringList told;
    TPLLab lab;
};

std::unique_ptr<TPLText> cheese(float x, float y)
{
    auto text = std::make_unique<TPLText>();
    text->Text = "\xD1\xE8\xF0\xE5\xED\xE5"; // "Сирене"
    text->Size = 2;
    text->X1 = x;
    text->Y1 = y;
    return text;
}

// A label file of `height` mm with a text at each of the heights and a box, in the folder.
QString writeLabel(const QTemporaryDir& dir, float height, std::initializer_list<float> textsAt)
{
    Control source;
    TPLMeasure::Fields measure = source.lab.Measure().fields();
    measure.Width = 60;
    measure.Height = height;
    source.lab.Measure().loadFields(measure);
    for (const float y : textsAt) {
        source.lab.Elements().Add(cheese(2, y));
    }
    auto box = std::make_unique<TPLRect>();
    box->X1 = 1;
    box->Y1 = 1;
    box->X2 = 50;
    box->Y2 = 20;
    source.lab.Elements().Add(std::move(box));
    const QString path = dir.filePath(QStringLiteral("label.eti"));
    SaveLabelFile(path, source.lab.Document());
    return path;
}

} // namespace

TEST(LabelMemory, PicturesTheMemoryCannotHoldAreToldOnceAndTheLabelStaysOpenAndUsable)
{
    QTemporaryDir dir;
    const QString path = writeLabel(dir, 25, {2, 8, 14});
    Control whole;
    whole.lab.LoadFromFile(path);
    ASSERT_TRUE(whole.told.isEmpty());

    // As Qt reports a picture it cannot allocate, and as a container that cannot grow does.
    for (const RefusedPicture how : {RefusedPicture::Null, RefusedPicture::BadAlloc}) {
        Control shown;
        {
            const PictureLimit limit(16, how); // far less than any text's picture
            shown.lab.LoadFromFile(path);
            shown.lab.Redraw(true);
            shown.lab.SetZoom(zm400);
            shown.lab.SetZoom(zm200);
            ASSERT_EQ(shown.told.size(), 1) << "one message for every element and every repaint";
            EXPECT_TRUE(shown.told.front().startsWith(QStringLiteral("Out of memory: 3 elements"))) << shown.told.front().toStdString();
            ASSERT_EQ(shown.lab.Elements().Count(), 4);

            // Each text stands as a box where it prints, and can be picked and edited.
            TPLElement& text = shown.lab.Elements().at(0);
            EXPECT_EQ(text.Bounds, whole.lab.Elements().at(0).Bounds);
            EXPECT_EQ(shown.lab.Image().pixel(text.Bounds.toQRect().topLeft()), qRgb(0, 0, 0));
            ASSERT_TRUE(shown.lab.Elements().ElementAt(text.Bounds.toQRect().center(), shown.lab.Geometry()));
            EXPECT_EQ(shown.lab.Elements().Current(), &text);
            shown.lab.DeleteSelected();
            EXPECT_EQ(shown.lab.Elements().Count(), 3);
            EXPECT_EQ(shown.told.size(), 1);
        }
        // With the memory back the label shows whole; a later shortage is told again.
        shown.lab.LoadFromFile(path);
        EXPECT_EQ(shown.lab.Image(), whole.lab.Image());
        const PictureLimit limit(16, how);
        shown.lab.LoadFromFile(path);
        EXPECT_EQ(shown.told.size(), 2);
    }
}

TEST(LabelMemory, TheScreenKeepsThePicturesOfTheTextsThatShowAndNoOthers)
{
    QTemporaryDir dir;
    Control shown;
    shown.lab.SetZoom(zm400); // about 40 x 30 mm of the label show
    shown.lab.LoadFromFile(writeLabel(dir, 400, {2, 100, 200, 390}));
    EXPECT_EQ(shown.lab.TextPreviews().Count(), 1);
    const std::int64_t oneText = shown.lab.TextPreviews().Bytes();
    EXPECT_GT(oneText, 0);

    shown.lab.Scroll(Qt::Vertical, ScrollRequest::ToEnd);
    EXPECT_EQ(shown.lab.TextPreviews().Count(), 1) << "the first went out of sight, the last came in";
    EXPECT_EQ(shown.lab.TextPreviews().Bytes(), oneText);
    EXPECT_TRUE(shown.told.isEmpty());

    // Every text still has its printed size and place, drawn or not.
    const float printedRight = shown.lab.Elements().at(3).X2;
    EXPECT_GE(printedRight, 2 + 6 * 12 / 8.0f); // six cells of font 2, 12 or 14 dots wide
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(shown.lab.Elements().at(i).X2, printedRight);
    }
}
