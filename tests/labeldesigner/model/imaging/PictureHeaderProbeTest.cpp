/*
 * Tests the monochrome header probe on in-memory BMP and PCX files built by bmpFile and pcxFile,
 * and on files on disk. The probe returns a size for 1-bit pictures and nothing for other depths
 * or a format that does not match the bytes. It throws UserError on short headers and RangeError
 * on reversed windows. The last test maps a chosen picture path and the label's folder to the name
 * a label stores.
 */
#include "labeldesigner/model/imaging/PictureFiles.h"
#include "labeldesigner/model/imaging/PictureHeaderProbe.h"
#include "labeldesigner/model/imaging/StoredPictureName.h"

#include "shared/core/UserError.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;
using namespace lc::testing;

namespace {

std::optional<PictureSize> probe(const QByteArray& file, const char* format)
{
    // "logo" is the name the probe puts into its error messages, as the message check further down
    // relies on.
    return ProbeMonochromeHeader(file, QString::fromLatin1(format), QStringLiteral("logo"));
}

} // namespace

TEST(PictureHeaderProbe, AcceptsOneBitPicturesOnly)
{
    struct Case {
        const char* what;
        QByteArray file;
        const char* format;
        std::optional<PictureSize> size;
    };
    // The 16-bit case is cut to 40 bytes, so only the header is read; a width of 70000 must come
    // back whole. The off-origin PCX window 10..17 by 20..20 gives 17 - 10 + 1 = 8 by 1.
    const Case cases[] = {
        {"1-bit BMP", bmpFile(200, 96, 1), "BMP", PictureSize{200, 96}},
        {"top-down 1-bit BMP", bmpFile(200, -96, 1), "BMP", PictureSize{200, 96}},
        {"width past 16 bits", bmpFile(70000, 1, 1).first(40), "BMP", PictureSize{70000, 1}},
        {"24-bit BMP", bmpFile(20, 10, 24), "BMP", std::nullopt},
        {"1-bit PCX", pcxFile(0, 0, 199, 95), "PCX", PictureSize{200, 96}},
        {"PCX window off the origin", pcxFile(10, 20, 17, 20), "PCX", PictureSize{8, 1}},
        {"8-bit PCX", pcxFile(0, 0, 7, 7, 8), "PCX", std::nullopt},
        {"a BMP named otherwise", bmpFile(8, 8, 1), "JPG", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<PictureSize> size = probe(c.file, c.format);
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.what;
        if (size) {
            EXPECT_EQ(size->Width, c.size->Width) << c.what;
            EXPECT_EQ(size->Height, c.size->Height) << c.what;
        }
    }
}

TEST(PictureHeaderProbe, ShortHeadersAndReversedWindowsAreErrors)
{
    // Headers cut short must throw rather than report a size from partial data.
    EXPECT_THROW(probe(bmpFile(8, 8, 1).first(33), "BMP"), UserError);
    EXPECT_THROW(probe(pcxFile(0, 0, 7, 7).first(12), "PCX"), UserError);
    // Windows whose end lies before their start (x 5..4, then y 9..8) throw RangeError
    // specifically.
    EXPECT_THROW(probe(pcxFile(5, 0, 4, 7), "PCX"), RangeError);
    EXPECT_THROW(probe(pcxFile(0, 9, 7, 8), "PCX"), RangeError);
    // A try/catch is used in place of EXPECT_THROW so that the message's text can be checked.
    try {
        probe(QByteArray("BM"), "BMP");
        FAIL();
    } catch (const UserError& error) {
        EXPECT_TRUE(error.text().startsWith(QStringLiteral("File error: logo"))) << error.text().toStdString();
    }
}

TEST(PictureHeaderProbe, FilesAreReadSafely)
{
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("LOGO.Bmp"));
    writeFileBytes(logo, bmpFile(16, 8, 1));
    // The format is taken from the file name's ending; "LOGO.Bmp" checks that mixed case still
    // matches BMP.
    const std::optional<PictureSize> size = ProbeMonochromePicture(logo);
    ASSERT_TRUE(size.has_value()) << "the format is the name's end in any case";
    EXPECT_EQ(size->Width, 16);
    EXPECT_THROW(ProbeMonochromePicture(dir.filePath(QStringLiteral("missing.bmp"))), UserError);
    // A folder carrying a picture's extension must throw, just as a missing file does.
    QDir(dir.path()).mkdir(QStringLiteral("folder.pcx"));
    EXPECT_THROW(ProbeMonochromePicture(dir.filePath(QStringLiteral("folder.pcx"))), UserError);
}

TEST(StoredPictureName, FindsThePictureFromTheLabelsFolder)
{
    struct Case {
        const char* chosen;
        const char* folder;
        QByteArray stored;
    };
    // A path inside the label's folder is stored relative to it; any other path, or an empty
    // folder, keeps the whole path. The last case expects the stored name in a single-byte
    // encoding rather than the UTF-8 of the chosen path.
    const Case cases[] = {
        {"/shop/labels/logo.bmp", "/shop/labels", "logo.bmp"},
        {"/shop/labels/logos/logo.bmp", "/shop/labels", "logos/logo.bmp"},
        {"/shop/pictures/logo.bmp", "/shop/labels", "/shop/pictures/logo.bmp"},
        {"/shop/pictures/logo.bmp", "", "/shop/pictures/logo.bmp"},
        {"/shop/labels/\xD0\xBB\xD0\xBE\xD0\xB3\xD0\xBE.pcx", "/shop/labels", "\xEB\xEE\xE3\xEE.pcx"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredPictureName(QString::fromUtf8(c.chosen), QString::fromUtf8(c.folder)), c.stored) << c.chosen;
    }
}
