// A label opened from the command line shows its lines, rectangles and images at every zoom.
#include "support/TestFiles.h"
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/app/LabelMainWindow.h"
#include "labeldesigner/app/OpenedLabel.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "shared/core/UserError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;

namespace {

template <typename Element>
Element& add(LabelDocument& doc, float x1, float y1, float x2, float y2)
{
    auto element = std::make_unique<Element>();
    element->X1 = x1;
    element->Y1 = y1;
    element->X2 = x2;
    element->Y2 = y2;
    Element& ref = *element;
    doc.Elements.Add(std::move(element));
    return ref;
}

// A blue picture beside the label, and the label: a line, a green box and the picture.
QString writeLabel(const QTemporaryDir& dir)
{
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    EXPECT_TRUE(blue.save(dir.filePath(QStringLiteral("Logo.bmp"))));

    FakeSettingsOwner owner;
    LabelDocument doc(owner);
    add<TPLLine>(doc, 2, 9, 12, 9).PenWidth = 0.3f;
    auto& box = add<TPLRect>(doc, 8, 2, 12, 6);
    box.Transparent = 0;
    box.BackColor = 0x00FF00;
    add<TPLImage>(doc, 2, 2, 6, 6).FileName = "Logo.bmp";
    const QString path = dir.filePath(QStringLiteral("shop.eti"));
    lc::testing::writeFileBytes(path, WriteLabelFile(doc));
    return path;
}

} // namespace

TEST(GraphicsOnScreen, ALabelOpenedFromTheCommandLineShowsItsLinesBoxesAndImagesAtEveryZoom)
{
    QTemporaryDir dir;
    const QString path = writeLabel(dir);
    TForma1 window;
    QStringList reported;
    TPLLab& lab = lc::testing::openFromCommandLine(window, path, reported);
    // At 400 % the three elements, 12 mm from the corner, need about 250 pixels.
    ASSERT_GE(lab.Image().width(), 300);
    ASSERT_GE(lab.Image().height(), 300);
    ASSERT_EQ(lab.Elements().Count(), 3);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();

    // Probes lie between the grid's dots, which are drawn over the elements.
    for (const TPLZoom zoom : {zm50, zm75, zm100, zm125, zm150, zm175, zm200, zm300, zm400}) {
        lab.SetZoom(zoom);
        const QImage& shown = lab.Image();
        const auto at = [&](double x, double y) { return shown.pixel(lab.MmToPixX(x), lab.MmToPixY(y)); };
        EXPECT_EQ(at(4.3, 4.3), qRgb(0, 0, 255)) << "image, zoom " << int(zoom);
        EXPECT_EQ(at(10.3, 4.3), qRgb(0, 255, 0)) << "box, zoom " << int(zoom);
        bool lineShown = false;
        for (int dy = -1; dy <= 1; ++dy) {
            lineShown = lineShown || shown.pixel(lab.MmToPixX(7.3), lab.MmToPixY(9) + dy) == qRgb(0, 0, 0);
        }
        EXPECT_TRUE(lineShown) << "line, zoom " << int(zoom);
    }
}
