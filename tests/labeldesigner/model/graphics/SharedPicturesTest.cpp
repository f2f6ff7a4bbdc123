// A label that shows one picture file in several images decodes the file once per open.
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/settings/PictureLoader.h"
#include "labeldesigner/model/settings/SharedPictureLoader.h"
#include "shared/core/WholeFile.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Qt's loader, counting the pictures it decodes.
class CountingLoader final : public lc::PictureLoader {
public:
    // Delegates to a QtPictureLoader rooted at the given directory; only Load is counted, PathOf
    // is not.
    explicit CountingLoader(const QString& directory) { m_loader.SetBaseDirectory(directory); }

    QImage Load(const QByteArray& fileName) const override
    {
        // Every call is counted, including ones for missing files, so the tests see each time a
        // file is read from disk.
        ++decoded;
        return m_loader.Load(fileName);
    }
    QString PathOf(const QByteArray& fileName) const override { return m_loader.PathOf(fileName); }

    // Mutable because Load is const; the tests read this count directly.
    mutable int decoded = 0;

private:
    lc::QtPictureLoader m_loader;
};

void writePicture(const QString& path, int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // An ASSERT inside a void helper returns only from the helper, but a failed save still marks
    // the test as failed.
    ASSERT_TRUE(picture.save(path, "BMP")) << path.toStdString();
}

} // namespace

TEST(SharedPictures, ImagesOfOneFileDecodeItOncePerOpen)
{
    QTemporaryDir dir;
    writePicture(dir.filePath(QStringLiteral("logo.bmp")), 4);
    writePicture(dir.filePath(QStringLiteral("other.bmp")), 6);
    FakeSettingsOwner owner;
    lc::LabelDocument doc(owner);
    // A label made on Windows may name one file in different cases.
    for (const char* name : {"logo.bmp", "other.bmp", "LOGO.BMP", "logo.bmp"}) {
        // Four images naming two files: the first and fourth match exactly, and the third differs
        // only in case, so two decodes are expected.
        auto image = std::make_unique<lc::TPLImage>();
        image->FileName = name;
        image->X2 = 10;
        image->Y2 = 10;
        doc.Elements.Add(std::move(image));
    }
    const QString path = dir.filePath(QStringLiteral("label.eti"));
    // The document is written to disk so that the open below goes through LoadLabelFile with the
    // counting loader.
    lc::WriteWholeFile(path, lc::WriteLabelFile(doc));

    CountingLoader loader(dir.path());
    const auto opened = lc::LoadLabelFile(path, lc::RecordFormat::Current, owner, &loader);
    // Two files give two decodes: logo.bmp serves images 0, 2 and 3, and other.bmp serves image 1.
    EXPECT_EQ(loader.decoded, 2);
    std::vector<const lc::TPLImage*> images;
    for (const auto& element : opened->Elements) {
        images.push_back(static_cast<const lc::TPLImage*>(element.get()));
    }
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(images[0]->Picture.size(), QSize(4, 4));
    EXPECT_EQ(images[1]->Picture.size(), QSize(6, 6));
    // An equal cacheKey means the images share one picture's data rather than holding equal
    // copies.
    EXPECT_EQ(images[2]->Picture.cacheKey(), images[0]->Picture.cacheKey()) << "one picture, shared";
    EXPECT_EQ(images[3]->Picture.cacheKey(), images[0]->Picture.cacheKey());
    EXPECT_EQ(images[2]->FileName, "LOGO.BMP") << "each image keeps the name it stores";

    // The next open reads the files again: what changed on disk in between shows.
    writePicture(dir.filePath(QStringLiteral("logo.bmp")), 5);
    const auto reopened = lc::LoadLabelFile(path, lc::RecordFormat::Current, owner, &loader);
    // The second open decodes both files again (2 + 2 = 4), so sharing lasts only for a single
    // open.
    EXPECT_EQ(loader.decoded, 4);
    // 5x5 is the size written to disk just before the reopen.
    EXPECT_EQ(static_cast<const lc::TPLImage&>(reopened->Elements.at(0)).Picture.size(), QSize(5, 5));
}

TEST(SharedPictures, AFileChangedOnDiskIsDecodedAgain)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("logo.bmp"));
    writePicture(file, 4);
    CountingLoader counting(dir.path());
    const lc::SharedPictureLoader shared(counting);
    EXPECT_EQ(shared.Load("logo.bmp").size(), QSize(4, 4));
    EXPECT_EQ(shared.Load("logo.bmp").size(), QSize(4, 4));
    // The second Load of an unchanged file is served without decoding.
    EXPECT_EQ(counting.decoded, 1);

    writePicture(file, 7); // another size
    // A change on disk, here the size going from 4 to 7, makes the shared loader decode the file
    // again.
    EXPECT_EQ(shared.Load("logo.bmp").size(), QSize(7, 7));
    EXPECT_EQ(counting.decoded, 2);

    EXPECT_TRUE(shared.Load("missing.bmp").isNull());
    EXPECT_TRUE(shared.Load("missing.bmp").isNull());
    // Two lookups of a missing file add only one decode, so the null result is remembered as well.
    EXPECT_EQ(counting.decoded, 3) << "a missing file is looked for once too";
    // PathOf passes through unchanged to the wrapped loader.
    EXPECT_EQ(shared.PathOf("logo.bmp"), counting.PathOf("logo.bmp"));
}
