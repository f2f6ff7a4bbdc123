/*
 * Drives the image properties dialog (TProIma) on a stand-alone TPLImage. Choosing a picture sizes
 * the image by its pixels. A refused or cancelled file leaves the element's stored record as it
 * was and reports one message. The position fields move the image without resizing it, and an
 * image just drawn asks for its file as soon as its dialog shows. Each choose() builds a fresh
 * dialog, runs Ini, queues the path as the answer to the open prompt and clicks the picture
 * button.
 */
#include "DialogFixture.h"

#include "labeldesigner/app/TProIma.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/imaging/PictureFiles.h"
#include "shared/widgets/TSpinEditFloat.h"
#include "support/TestFiles.h"

#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::DialogLab;

namespace {

struct ImageDialog {
    DialogLab d;
    QTemporaryDir dir;
    TPLImage image;

    ImageDialog()
    {
        // The image is 10 by 4 mm with its corner at (10, 5); the move test checks that this size
        // is kept.
        image.X1 = 10;
        image.Y1 = 5;
        image.X2 = 20;
        image.Y2 = 9;
        image.FileName = "old.bmp";
    }

    QString file(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(QLatin1StringView(name));
        lc::testing::writeFileBytes(path, bytes);
        return path;
    }

    // Chooses the file in a dialog on the image.
    void choose(const QString& path)
    {
        TProIma dialog(d.lab, d.prompts, image);
        dialog.Ini(false);
        d.prompts.files = {path};
        dialog.BitBtnImageClick();
    }
};

} // namespace

TEST(ImageDialog, AOneBitPictureSizesTheImageByItsPixels)
{
    ImageDialog t;
    const QString bmp = t.file("logo.bmp", lc::testing::bmpFile(200, 96, 1));
    t.choose(bmp);
    // The 200 by 96 pixels come out as 25 by 12 mm from the corner (10, 5), which is 8 pixels per
    // mm. The PCX with corners 0..199 and 0..7 is 200 by 8 pixels, so it gives 25 by 1 mm.
    EXPECT_EQ(t.image.X2, 35.0f);
    EXPECT_EQ(t.image.Y2, 17.0f);
    EXPECT_EQ(t.image.FileName, bmp.toUtf8()) << "a label without a folder keeps the whole path";
    EXPECT_EQ(t.image.Picture.size(), QSize(200, 96));
    EXPECT_EQ(t.d.prompts.log, QStringList{QStringLiteral("open: Отвори файл")});

    t.choose(t.file("wide.pcx", lc::testing::pcxFile(0, 0, 199, 7)));
    EXPECT_EQ(t.image.X2 - t.image.X1, 25.0f);
    EXPECT_EQ(t.image.Y2 - t.image.Y1, 1.0f);
}

TEST(ImageDialog, ARefusedFileIsToldAndChangesNothing)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {"colour.bmp", lc::testing::bmpFile(20, 10, 24), "error: The file format is not supported !!!"},
        {"photo.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4), "error: The file format is not supported !!!"},
        {"short.bmp", lc::testing::bmpFile(8, 8, 1).first(30), "error: File error: "},
        {"reversed.pcx", lc::testing::pcxFile(9, 0, 4, 7), "error: Range check error: "},
    };
    for (const Case& c : cases) {
        ImageDialog t;
        // Compares the element's whole stored record, so a change to any field shows.
        const QByteArray before = ElementRecordBytes(t.image);
        t.choose(t.file(c.name, c.bytes));
        EXPECT_EQ(ElementRecordBytes(t.image), before) << c.name;
        // One entry is the open prompt and the other is the refusal.
        ASSERT_EQ(t.d.prompts.log.size(), 2) << c.name;
        EXPECT_TRUE(t.d.prompts.log.at(1).startsWith(QLatin1StringView(c.message))) << t.d.prompts.log.at(1).toStdString();
    }

    ImageDialog cancelled;
    const QByteArray before = ElementRecordBytes(cancelled.image);
    // An empty path stands for a cancelled file choice.
    cancelled.choose(QString());
    EXPECT_EQ(ElementRecordBytes(cancelled.image), before);
}

TEST(ImageDialog, MovingKeepsTheSizeAndTheLogoNumberIsKept)
{
    ImageDialog t;
    TProIma dialog(t.d.lab, t.d.prompts, t.image);
    dialog.Ini(false);
    EXPECT_EQ(dialog.LabFile->text(), QStringLiteral("old.bmp"));
    EXPECT_EQ(dialog.SpEdFloatX1->MaxValue(), double(t.d.lab.Measure().Width()));
    dialog.SpEdFloatX1->setText(QStringLiteral("12.5"));
    // Moving X1 from 10 to 12.5 moves X2 from 20 to 22.5. Moving Y1 from 5 to 1 moves Y2 from 9 to
    // 5.
    EXPECT_EQ(t.image.X1, 12.5f);
    EXPECT_EQ(t.image.X2, 22.5f);
    dialog.SpEdFloatY1->setText(QStringLiteral("1"));
    EXPECT_EQ(t.image.Y2, 5.0f);
    dialog.SpEdnumber->setValue(2);
    EXPECT_EQ(t.image.ObjectNo, 2);
}

TEST(ImageDialog, AJustDrawnImageAsksForItsPictureAtOnce)
{
    ImageDialog t;
    TPLImage& drawn = t.d.add(std::make_unique<TPLImage>());
    const QString bmp = t.file("logo.bmp", lc::testing::bmpFile(16, 8, 1));
    t.d.prompts.files = {bmp};
    QTimer::singleShot(0, [] {
        // The file choice runs once the dialog shows; close the dialog after it.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    });
    t.d.lab.EditImageProps(drawn, true);
    EXPECT_EQ(t.d.prompts.log, QStringList{QStringLiteral("open: Отвори файл")});
    EXPECT_EQ(drawn.FileName, bmp.toUtf8());
    // The 16 pixels at 8 per mm give the 2 mm width.
    EXPECT_EQ(drawn.X2, 2.0f);
}
