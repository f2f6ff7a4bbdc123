#include "support/TestFiles.h"
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/imaging/PcxDecoder.h"
#include "labeldesigner/model/settings/PictureLoader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;

namespace {

using lc::testing::writeFileBytes;

QByteArray pngBytes()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(PictureLoader, FormatsByTheirNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray pcx = lc::testing::fixtureBytes(QStringLiteral("pcx/palette256-8bit.pcx"));
    writeFileBytes(dir.filePath(QStringLiteral("logo.pcx")), pcx);
    writeFileBytes(dir.filePath(QStringLiteral("LOGO2.PCX")), pcx);
    writeFileBytes(dir.filePath(QStringLiteral("cut.pcx")), pcx.left(pcx.size() / 2));
    writeFileBytes(dir.filePath(QStringLiteral("red.png")), pngBytes());
    writeFileBytes(dir.filePath(QStringLiteral("drawing.wmf")), pngBytes()); // even a readable picture is refused
    writeFileBytes(dir.filePath(QStringLiteral("drawing.EMF")), pngBytes());

    QtPictureLoader loader;
    loader.SetBaseDirectory(dir.path());
    const struct {
        const char* name;
        bool loads;
    } cases[] = {
        {"logo.pcx", true},   {"LOGO2.PCX", true},    {"cut.pcx", false},   {"red.png", true},
        {"drawing.wmf", false}, {"drawing.EMF", false}, {"missing.bmp", false}, {"missing.pcx", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!loader.Load(c.name).isNull(), c.loads) << c.name;
    }
    EXPECT_EQ(loader.Load("red.png").size(), QSize(3, 2));
    EXPECT_EQ(loader.Load("logo.pcx"), lc::decodePcx(pcx));
    // An absolute name ignores the label's folder.
    QtPictureLoader elsewhere;
    elsewhere.SetBaseDirectory(QStringLiteral("/nonexistent"));
    EXPECT_FALSE(elsewhere.Load(QFile::encodeName(dir.filePath(QStringLiteral("red.png")))).isNull());
}

TEST(PictureLoader, RefusedPictureIsAFileErrorAndKeepsThePrevious)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFileBytes(dir.filePath(QStringLiteral("red.png")), pngBytes());
    writeFileBytes(dir.filePath(QStringLiteral("drawing.wmf")), pngBytes());
    QtPictureLoader loader;
    loader.SetBaseDirectory(dir.path());

    FakeSettingsOwner owner;
    owner.settings.BackSurf.setPictureLoader(loader);
    owner.settings.BackSurf.SetFileName("red.png");
    ASSERT_FALSE(owner.settings.BackSurf.Picture().isNull());
    owner.settings.BackSurf.SetFileName("drawing.wmf");
    EXPECT_EQ(owner.errorTexts, QStringList{QStringLiteral("File error: drawing.wmf")});
    EXPECT_EQ(owner.settings.BackSurf.Picture().size(), QSize(3, 2));
}
