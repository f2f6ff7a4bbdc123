// A label whose image names a picture file that is not there: it opens with the image kept, saves
// back unchanged for the printers that only name the logo, and refuses the printers that need it.
#include "support/TestFiles.h"
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/generator/SaveWithPrinterFiles.h"
#include "labeldesigner/model/settings/PictureLoader.h"
#include "shared/core/UserError.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using lc::testing::readFileBytes;

namespace {

// Maps each file name to its bytes, so comparing two snapshots catches any file that was created,
// removed or changed.
QMap<QString, QByteArray> filesIn(const QDir& dir)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : dir.entryList(QDir::Files)) {
        files.insert(name, readFileBytes(dir.filePath(name)));
    }
    return files;
}

// Two images, numbered 0 and 2 and at x 2 and 4 mm, both name the same absent file; a line is
// added so the label has a non-image element too. Returns the label file's bytes.
QByteArray labelWithTwoLogosOfOneMissingFile(FakeSettingsOwner& owner)
{
    lc::LabelDocument doc(owner);
    for (const std::uint8_t number : {0, 2}) {
        auto image = std::make_unique<lc::TPLImage>();
        image->X1 = 2 + number;
        image->Y1 = 3;
        image->X2 = 22;
        image->Y2 = 13;
        image->ObjectNo = number;
        image->FileName = "missing.bmp";
        doc.Elements.Add(std::move(image));
    }
    auto line = std::make_unique<lc::TPLLine>();
    line->X1 = 1;
    line->Y1 = 20;
    line->X2 = 30;
    line->Y2 = 20;
    doc.Elements.Add(std::move(line));
    return lc::WriteLabelFile(doc);
}

} // namespace

TEST(MissingPicture, TheImageStaysSavesForEplAndRefusesTsplAndEscPos)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.eti"));
    FakeSettingsOwner owner;
    const QByteArray original = labelWithTwoLogosOfOneMissingFile(owner);
    lc::testing::writeFileBytes(path, original);

    lc::QtPictureLoader pictures;
    pictures.SetBaseDirectory(dir.path());
    // Pictures are looked up in the label's folder; the load keeps all three elements and leaves
    // the image's picture null.
    const auto doc = lc::LoadLabelFile(path, lc::RecordFormat::Current, owner, &pictures);
    ASSERT_EQ(doc->Elements.Count(), 3);
    EXPECT_TRUE(static_cast<const lc::TPLImage&>(doc->Elements.at(0)).Picture.isNull());
    EXPECT_EQ(owner.errorTexts, QStringList{QStringLiteral("File error: missing.bmp")}) << "told once per file";

    // EPL and Samsung only name the logo: the save goes through, the label file unchanged.
    for (const lc::TPrinterType printer : {lc::ptKW, lc::ptSamsungSRP770}) {
        // The same document is saved for both printers in turn, and each time the label file's
        // bytes must equal those first written.
        lc::SaveWithPrinterFiles(*doc, path, printer, &pictures);
        EXPECT_EQ(readFileBytes(path), original) << int(printer);
        EXPECT_EQ(doc->Elements.Count(), 3);
    }
    EXPECT_TRUE(readFileBytes(dir.filePath(QStringLiteral("label.img"))).contains("missing.bmp"));

    // TSPL downloads the file and ESC/POS sends its pixels: without it nothing is written.
    const QMap<QString, QByteArray> before = filesIn(QDir(dir.path()));
    // Each refused save is compared against the one snapshot, so none of the three may create,
    // remove or change any file.
    for (const lc::TPrinterType printer : {lc::ptLpq58Tspl, lc::ptLpq58EscPos, lc::ptEpsonTML90}) {
        try {
            lc::SaveWithPrinterFiles(*doc, path, printer, &pictures);
            ADD_FAILURE() << "saved for printer " << int(printer);
        } catch (const lc::UserError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("File error: missing.bmp"));
        }
        EXPECT_EQ(filesIn(QDir(dir.path())), before) << int(printer);
    }
}

TEST(MissingPicture, AnEscPosSaveWritesTheLogoRasterBesideTheLabel)
{
    QTemporaryDir dir;
    // A 16 x 8 picture with only its top-left pixel black.
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("logo.bmp"))));

    FakeSettingsOwner owner;
    lc::LabelDocument doc(owner);
    auto image = std::make_unique<lc::TPLImage>();
    image->X2 = 10;
    image->Y2 = 5;
    image->ObjectNo = 1;
    image->FileName = "logo.bmp";
    lc::QtPictureLoader pictures;
    pictures.SetBaseDirectory(dir.path());
    // The picture must be loaded before the element is added; the ESC/POS save sends the pixels
    // rather than naming the file.
    ASSERT_TRUE(image->LoadPicture(pictures));
    doc.Elements.Add(std::move(image));

    lc::SaveWithPrinterFiles(doc, dir.filePath(QStringLiteral("label.eti")), lc::ptLpq58EscPos, &pictures);
    // GS * 2 1 means 16 / 8 = 2 and 8 / 8 = 1. Then one byte per column for the single band: 0x80
    // for the black top pixel of column 0, and 15 zero bytes.
    QByteArray expected("\x1D\x2A\x02\x01\x80", 5);
    expected += QByteArray(15, '\0');
    EXPECT_EQ(readFileBytes(dir.filePath(QStringLiteral("Logo1.eps"))), expected);
    // The form file is ESC @ followed by "^B1", the print command for logo 1.
    EXPECT_EQ(readFileBytes(dir.filePath(QStringLiteral("label.epf"))), QByteArray("\x1B\x40^B1", 5));
}
