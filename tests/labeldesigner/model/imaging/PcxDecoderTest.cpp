/*
 * Checks the PCX decoder against fixture files found through fixturePath under a pcx folder. Each
 * PCX fixture must decode to exactly the pixels of a reference PPM of the same picture, across
 * several bit depths and plane layouts. Cut-off or damaged input must throw UserError rather than
 * yield an image.
 */
#include "support/TestFiles.h"
#include "labeldesigner/model/imaging/PcxDecoder.h"

#include "shared/core/UserError.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QString fixture(const char* name)
{
    return lc::testing::fixturePath(QStringLiteral("pcx/") + QLatin1StringView(name));
}

QByteArray readFixture(const char* name)
{
    return lc::testing::readFileBytes(fixture(name));
}

} // namespace

TEST(PcxDecoder, DecodesWhatNetpbmWrote)
{
    struct Case {
        const char* pcx;
        const char* expected;
    };
    // Several encodings share one reference: the 4-plane, packed 4-bit and 8-bit forms of the
    // sixteen-colour picture must all decode to the same pixels, as must the 8-bit and 24-bit
    // forms of the 256-colour one.
    const Case cases[] = {
        {"mono-1bit.pcx", "mono.ppm"},
        {"sixteen-4plane.pcx", "sixteen.ppm"},
        {"sixteen-packed4.pcx", "sixteen.ppm"},
        {"sixteen-8bit.pcx", "sixteen.ppm"},
        {"palette256-8bit.pcx", "palette256.ppm"},
        {"palette256-24bit.pcx", "palette256.ppm"},
        {"bands-24bit.pcx", "bands.ppm"},
    };
    for (const Case& c : cases) {
        const QImage expected = QImage(fixture(c.expected)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull()) << c.expected;
        const QImage decoded = lc::decodePcx(readFixture(c.pcx));
        EXPECT_EQ(decoded.size(), expected.size()) << c.pcx;
        // The size is checked first so that a mismatch gives a plainer message than the
        // whole-image comparison.
        EXPECT_TRUE(decoded == expected) << c.pcx;
    }
}

TEST(PcxDecoder, EveryTruncationIsAnError)
{
    for (const char* name : {"bands-24bit.pcx", "palette256-8bit.pcx", "sixteen-4plane.pcx"}) {
        const QByteArray whole = readFixture(name);
        // Every prefix from 0 bytes up to one byte short of the whole file is tried, so no cut
        // point may produce an image.
        for (qsizetype n = 0; n < whole.size(); ++n) {
            EXPECT_THROW(lc::decodePcx(whole.first(n)), lc::UserError) << name << " cut at " << n;
        }
    }
}

TEST(PcxDecoder, HostileHeadersAndRunsAreRefused)
{
    const QByteArray mono = readFixture("mono-1bit.pcx");
    // Copies the 1-bit fixture and overwrites bytes starting at the given offset, keeping the
    // file's length.
    auto patched = [&](qsizetype at, QByteArray bytes) {
        QByteArray f = mono;
        f.replace(at, bytes.size(), bytes);
        return f;
    };
    struct Case {
        const char* name;
        QByteArray file;
    };
    // Offsets follow the PCX header: 0 is the signature, 2 the encoding, 4 the window, 65 the
    // plane count, and 66 the bytes per line; the first case appends a run right after the
    // 128-byte header.
    const Case cases[] = {
        {"run past the last line", mono.first(128) + QByteArray("\xff\x00", 2)},
        {"bad signature", patched(0, "\x0b")},
        {"window ends before it starts", patched(4, QByteArray("\x40\x00", 2))},
        {"65536 x 65536 window", patched(4, QByteArray("\x00\x00\x00\x00\xff\xff\xff\xff", 8))},
        {"line too short for the width", patched(66, QByteArray("\x01\x00", 2))},
        {"twelve planes", patched(65, "\x0c")},
        {"unknown encoding", patched(2, "\x07")},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(lc::decodePcx(c.file), lc::UserError) << c.name;
    }
    // A 256-colour picture without its trailing palette.
    const QByteArray paletted = readFixture("palette256-8bit.pcx");
    QByteArray noMarker = paletted;
    // 769 bytes from the end is the marker byte, which is followed by 768 palette bytes (256 RGB
    // triples); zeroing the marker means the trailing palette is not found.
    noMarker[noMarker.size() - 769] = '\0';
    EXPECT_THROW(lc::decodePcx(noMarker), lc::UserError);
}
