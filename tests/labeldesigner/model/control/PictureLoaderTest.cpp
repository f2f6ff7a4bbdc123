/*
 * Tests how QtPictureLoader resolves a picture name against its base directory and decodes the
 * file, and how BackSurf reports a refused picture. Load returns a null image on any failure.
 * ReadPictureFile instead throws a UserError whose text starts "File error: ". PCX and PNG load,
 * and the extension's case does not matter. WMF and EMF are refused even when their bytes are
 * readable. Only regular files, or links to them, are read. A file name that differs only in case
 * is found in its folder.
 */
#include "support/TestFiles.h"
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/imaging/PcxDecoder.h"
#include "labeldesigner/model/settings/PictureLoader.h"
#include "shared/core/UserError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace lc;

namespace {

using lc::testing::writeFileBytes;

// Encodes a 3 x 2 red image as PNG in memory, so tests can write it under any name and extension.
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
    // Half of the fixture is a truncated PCX, which must fail to load.
    writeFileBytes(dir.filePath(QStringLiteral("cut.pcx")), pcx.left(pcx.size() / 2));
    writeFileBytes(dir.filePath(QStringLiteral("red.png")), pngBytes());
    writeFileBytes(dir.filePath(QStringLiteral("drawing.wmf")), pngBytes()); // even a readable picture is refused
    // An upper-case extension is refused just like a lower-case one.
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
        // A loaded picture is a non-null image, and a refused one is null.
        EXPECT_EQ(!loader.Load(c.name).isNull(), c.loads) << c.name;
    }
    EXPECT_EQ(loader.Load("red.png").size(), QSize(3, 2));
    // The loader's PCX result is the same image decodePcx gives for those bytes.
    EXPECT_EQ(loader.Load("logo.pcx"), lc::decodePcx(pcx));
    // An absolute name ignores the label's folder.
    QtPictureLoader elsewhere;
    elsewhere.SetBaseDirectory(QStringLiteral("/nonexistent"));
    // encodeName gives the local 8-bit path that Load takes. Here that path is absolute and points
    // into the temporary folder.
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
    // SetFileName on a refused file records one error text in the owner. It keeps the 3 x 2
    // picture loaded from red.png.
    owner.settings.BackSurf.SetFileName("drawing.wmf");
    EXPECT_EQ(owner.errorTexts, QStringList{QStringLiteral("File error: drawing.wmf")});
    EXPECT_EQ(owner.settings.BackSurf.Picture().size(), QSize(3, 2));
}

TEST(PictureLoader, OnlyRegularFilesAreRead)
{
    // A picture name is outside input: a FIFO would hang the open, a link to an endless device
    // would exhaust memory. Each is refused at once, as an unreadable picture.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe.bmp")));
    // A named pipe with a picture extension. 0600 makes it readable and writable by its owner
    // only.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("endless.pcx"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("endless.png"))));
    // A folder whose name ends in .png must also be refused.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    writeFileBytes(dir.filePath(QStringLiteral("red.png")), pngBytes());
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("red.png")), dir.filePath(QStringLiteral("linked.png"))));

    QtPictureLoader loader;
    loader.SetBaseDirectory(dir.path());
    // Absolute device paths are refused just like names in the base folder.
    for (const char* name : {"pipe.bmp", "endless.pcx", "endless.png", "folder.png", "/dev/stdin", "/dev/zero"}) {
        EXPECT_TRUE(loader.Load(name).isNull()) << name;
        try {
            // Reading a refused name must throw. Reaching the next line fails the test.
            loader.ReadPictureFile(name);
            ADD_FAILURE() << name << " was read";
        } catch (const UserError& e) {
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("File error: "))) << e.text().toStdString();
        }
    }
    // A symbolic link to a regular file is followed and decoded.
    EXPECT_EQ(loader.Load("linked.png").size(), QSize(3, 2)) << "a link to a regular file is read";

    FakeSettingsOwner owner;
    owner.settings.BackSurf.setPictureLoader(loader);
    // BackSurf turns the refusal into exactly one error text naming the file.
    owner.settings.BackSurf.SetFileName("pipe.bmp");
    EXPECT_EQ(owner.errorTexts, QStringList{QStringLiteral("File error: pipe.bmp")});
}

TEST(PictureLoader, ANameFromWindowsFindsTheFileWhateverItsCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pics")));
    writeFileBytes(dir.filePath(QStringLiteral("logo_1.bmp")), pngBytes());
    writeFileBytes(dir.filePath(QStringLiteral("pics/mark.pcx")), lc::testing::fixtureBytes(QStringLiteral("pcx/mono-1bit.pcx")));
    // Both spellings on disk: the exact one wins.
    writeFileBytes(dir.filePath(QStringLiteral("Exact.png")), pngBytes());
    // The lower-case twin holds no picture. A successful load of "Exact.png" therefore shows that
    // the exact spelling was chosen.
    writeFileBytes(dir.filePath(QStringLiteral("exact.png")), QByteArray("not a picture"));

    QtPictureLoader loader;
    loader.SetBaseDirectory(dir.path());
    // PathOf returns the spelling found on disk, not the one asked for.
    EXPECT_EQ(loader.PathOf("Logo_1.Bmp"), dir.filePath(QStringLiteral("logo_1.bmp")));
    EXPECT_FALSE(loader.Load("Logo_1.Bmp").isNull());
    EXPECT_FALSE(loader.Load("pics/MARK.PCX").isNull()) << "the file's own folder is searched";
    EXPECT_FALSE(loader.Load("Exact.png").isNull());
    // The folder part must match exactly, so "PICS" does not find "pics".
    EXPECT_TRUE(loader.Load("PICS/mark.pcx").isNull()) << "only the file name is matched without case";
    // When no file matches, PathOf joins the name as given onto the base folder.
    EXPECT_EQ(loader.PathOf("gone.bmp"), dir.filePath(QStringLiteral("gone.bmp")));
}
