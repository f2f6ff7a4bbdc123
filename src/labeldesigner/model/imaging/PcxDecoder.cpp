/*
 * Decodes a PCX file in four steps. readHeader checks the 128-byte header and derives size and
 * layout. indexedPalette takes the colours from the header or from the 769-byte block at the end
 * of the file. expandScanLines rebuilds planes x bytesPerLine bytes per scan line from raw or
 * run-length data. decodePcx then assembles each pixel from its planes. Each step throws UserError
 * with a reason, and the pixel count and data length are checked before the large buffers are
 * allocated.
 */
#include "labeldesigner/model/imaging/PcxDecoder.h"

#include "shared/core/ByteStream.h"
#include "shared/core/UserError.h"

#include <QString>

#include <array>

namespace lc {
namespace {

constexpr qsizetype kHeaderSize = 128;
constexpr qsizetype kVgaPaletteSize = 1 + 256 * 3; // marker 0x0C, then 256 RGB triples
// 64 Mi pixels, which is 256 MiB as RGB32; a larger window is refused before anything is
// allocated.
constexpr qint64 kMaxPixels = 64 * 1024 * 1024;

// The header fields the decoder uses, filled and checked by readHeader.
struct PcxHeader {
    int bitsPerPixel = 0;
    int planes = 0;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    bool compressed = true;
    std::array<QRgb, 16> egaPalette{};
};

UserError pcxError(const QString& what)
{
    return UserError(QStringLiteral("not a readable PCX picture (%1)").arg(what));
}

PcxHeader readHeader(QByteArrayView file)
{
    if (file.size() < kHeaderSize) {
        throw pcxError(QStringLiteral("header of %1 bytes, 128 needed").arg(file.size()));
    }
    ByteReader r(file.first(kHeaderSize));
    if (r.u8() != 0x0A) {
        throw pcxError(QStringLiteral("wrong signature"));
    }
    r.u8(); // version
    const int encoding = r.u8();
    PcxHeader h;
    // Encoding 1 is run-length data and 0 is raw bytes; any higher value is refused just below.
    h.compressed = encoding == 1;
    if (encoding > 1) {
        throw pcxError(QStringLiteral("unknown encoding %1").arg(encoding));
    }
    h.bitsPerPixel = r.u8();
    const int xMin = r.u16();
    const int yMin = r.u16();
    const int xMax = r.u16();
    const int yMax = r.u16();
    r.skip(4); // resolution
    for (QRgb& colour : h.egaPalette) {
        const int red = r.u8();
        const int green = r.u8();
        const int blue = r.u8();
        colour = qRgb(red, green, blue);
    }
    // The reserved byte between the EGA palette and the plane count.
    r.skip(1);
    h.planes = r.u8();
    h.bytesPerLine = r.u16();

    if (xMax < xMin || yMax < yMin) {
        throw pcxError(QStringLiteral("empty picture window"));
    }
    // The window is inclusive: Xmin 0 and Xmax 99 give 100 pixels.
    h.width = xMax - xMin + 1;
    h.height = yMax - yMin + 1;
    if (qint64(h.width) * h.height > kMaxPixels) {
        throw pcxError(QStringLiteral("%1 x %2 pixels is too large").arg(h.width).arg(h.height));
    }
    const bool trueColour = h.bitsPerPixel == 8 && (h.planes == 3 || h.planes == 4);
    const bool indexed = (h.bitsPerPixel == 1 || h.bitsPerPixel == 2 || h.bitsPerPixel == 4 || h.bitsPerPixel == 8) &&
                         h.planes >= 1 && h.bitsPerPixel * h.planes <= 8;
    if (!trueColour && !indexed) {
        throw pcxError(QStringLiteral("%1 planes of %2 bits are not supported").arg(h.planes).arg(h.bitsPerPixel));
    }
    // One plane's line must hold width x bits: 100 one-bit pixels need 13 bytes, so 12 bytes per
    // line is refused.
    if (qint64(h.bytesPerLine) * 8 < qint64(h.width) * h.bitsPerPixel) {
        throw pcxError(QStringLiteral("%1 bytes per line cannot hold %2 pixels").arg(h.bytesPerLine).arg(h.width));
    }
    return h;
}

// Expands the pixel data into planes x bytesPerLine bytes per scan line. Runs may cross scan
// lines (common encoders do this), but not the end of the picture.
QByteArray expandScanLines(QByteArrayView data, const PcxHeader& h)
{
    // Every plane of every scan line, each bytesPerLine long, padding bytes included.
    const qint64 total = qint64(h.height) * h.planes * h.bytesPerLine;
    // One RLE pair expands to at most 63 bytes: a stream too short to hold the picture is
    // refused before anything is allocated for it.
    if (h.compressed ? total > data.size() * 63 / 2 + 63 : total > data.size()) {
        throw pcxError(QStringLiteral("the picture data is truncated"));
    }
    // Raw data is copied as is; bytes past the picture are ignored.
    if (!h.compressed) {
        return data.first(total).toByteArray();
    }
    QByteArray out(total, Qt::Uninitialized);
    qint64 filled = 0;
    qsizetype pos = 0;
    while (filled < total) {
        if (pos >= data.size()) {
            throw pcxError(QStringLiteral("the picture data is truncated at byte %1").arg(kHeaderSize + pos));
        }
        const auto byte = static_cast<unsigned char>(data[pos++]);
        // A byte below 0xC0 is a literal pixel byte. From 0xC0 up, its low 6 bits count how often
        // the next byte repeats: C5 00 gives five zero bytes, and C0 gives none.
        if ((byte & 0xC0) != 0xC0) {
            out[filled++] = static_cast<char>(byte);
            continue;
        }
        const int count = byte & 0x3F;
        if (pos >= data.size()) {
            throw pcxError(QStringLiteral("the picture data is truncated at byte %1").arg(kHeaderSize + pos));
        }
        const char value = data[pos++];
        if (filled + count > total) {
            throw pcxError(QStringLiteral("a run at byte %1 overruns the picture").arg(kHeaderSize + pos - 2));
        }
        std::fill_n(out.begin() + filled, count, value);
        filled += count;
    }
    return out;
}

std::array<QRgb, 256> indexedPalette(QByteArrayView file, const PcxHeader& h)
{
    std::array<QRgb, 256> palette{};
    const int depth = h.bitsPerPixel * h.planes;
    if (depth == 1 && h.egaPalette[0] == h.egaPalette[1]) {
        // Some writers leave the header palette empty for monochrome pictures.
        palette[0] = qRgb(0, 0, 0);
        palette[1] = qRgb(255, 255, 255);
        return palette;
    }
    if (depth <= 4) {
        std::copy(h.egaPalette.begin(), h.egaPalette.end(), palette.begin());
        return palette;
    }
    // The 256-colour palette is the last 769 bytes of the file. A file too short to hold both the
    // header and the palette is refused like a wrong marker.
    const qsizetype at = file.size() - kVgaPaletteSize;
    if (at < kHeaderSize || file[at] != 0x0C) {
        throw pcxError(QStringLiteral("the 256-colour palette is missing"));
    }
    for (int i = 0; i < 256; ++i) {
        const auto* rgb = reinterpret_cast<const unsigned char*>(file.data() + at + 1 + i * 3);
        palette[std::size_t(i)] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
    return palette;
}

} // namespace

QImage decodePcx(QByteArrayView file)
{
    const PcxHeader h = readHeader(file);
    // Three or four planes of 8 bits, as readHeader admitted; a fourth plane is never read.
    const bool trueColour = h.bitsPerPixel == 8 && h.planes >= 3;
    QByteArrayView data = file.sliced(kHeaderSize);
    std::array<QRgb, 256> palette{};
    if (!trueColour) {
        palette = indexedPalette(file, h);
        // The VGA palette trails the pixel data, so it is cut off before the runs are expanded;
        // indexedPalette has already proved the file holds it.
        if (h.bitsPerPixel * h.planes == 8) {
            data = data.first(data.size() - kVgaPaletteSize);
        }
    }
    const QByteArray lines = expandScanLines(data, h);

    // Qt reports a failed allocation as a null image rather than an exception.
    QImage image(h.width, h.height, QImage::Format_RGB32);
    if (image.isNull()) {
        throw pcxError(QStringLiteral("not enough memory for %1 x %2 pixels").arg(h.width).arg(h.height));
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(lines.constData());
    const qsizetype lineStride = qsizetype(h.planes) * h.bytesPerLine;
    for (int y = 0; y < h.height; ++y) {
        const unsigned char* line = bytes + y * lineStride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < h.width; ++x) {
            if (trueColour) {
                // Plane 0 gives red, plane 1 green and plane 2 blue.
                out[x] = qRgb(line[x], line[h.bytesPerLine + x], line[2 * h.bytesPerLine + x]);
                continue;
            }
            // Plane p supplies bits p*bpp .. p*bpp+bpp-1 of the palette index.
            int index = 0;
            const int bitOffset = x * h.bitsPerPixel;
            for (int p = 0; p < h.planes; ++p) {
                const unsigned char packed = line[p * h.bytesPerLine + bitOffset / 8];
                // With 4 planes of 1 bit and x = 10: byte 1 of each plane, shift 8 - 1 - 2 = 5,
                // and plane p gives index bit p. With 1 plane of 2 bits and x = 3: byte 0, shift
                // 0, the lowest two bits.
                const int shift = 8 - h.bitsPerPixel - bitOffset % 8;
                const int bits = (packed >> shift) & ((1 << h.bitsPerPixel) - 1);
                index |= bits << (p * h.bitsPerPixel);
            }
            // The depth is at most 8, so the index stays below 256. For depths up to 4 it stays
            // within the 16 header colours.
            out[x] = palette[std::size_t(index)];
        }
    }
    return image;
}

} // namespace lc
