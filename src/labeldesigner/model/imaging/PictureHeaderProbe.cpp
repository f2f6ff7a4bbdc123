/*
 * Reads the first 64 bytes of a BMP or PCX file and takes the size from the header, but only for
 * one bit per pixel, and for BMP also one plane and no compression. Other formats and depths give
 * nothing. A file shorter than the fields read throws a file error, and a PCX window that ends
 * before it begins throws RangeError.
 */
#include "labeldesigner/model/imaging/PictureHeaderProbe.h"

#include "shared/core/UserError.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstdlib>

namespace lc {

namespace {

// BMP: 16 bytes from offset 18 (width, height, planes, bits per pixel, compression).
constexpr qsizetype kBmpFieldsEnd = 34;
// PCX: 10 bytes from offset 3 (bits per pixel, then the window Xmin, Ymin, Xmax, Ymax).
constexpr qsizetype kPcxFieldsEnd = 13;
// Covers the fields of both formats; a shorter file reads less, and requireHeader reports it.
constexpr qint64 kHeaderBytes = 64;

quint16 u16At(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.data() + offset);
}

qint32 i32At(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<qint32>(bytes.data() + offset);
}

void requireHeader(QByteArrayView header, qsizetype end, const QString& fileName)
{
    if (header.size() < end) {
        throw fileError(fileName, QStringLiteral("the file ends at byte %1, before its picture header").arg(header.size()));
    }
}

std::optional<PictureSize> probeBmp(QByteArrayView header, const QString& fileName)
{
    requireHeader(header, kBmpFieldsEnd, fileName);
    // In the info header after the 14-byte file header: planes at 26, bits per pixel at 28 and
    // compression at 30 must be 1, 1 and 0.
    if (u16At(header, 26) != 1 || u16At(header, 28) != 1 || i32At(header, 30) != 0) {
        return std::nullopt;
    }
    const qint32 width = i32At(header, 18);
    const qint32 height = i32At(header, 22);
    // A top-down BMP stores its height negative.
    if (width <= 0 || height == 0 || height == INT32_MIN) {
        return std::nullopt;
    }
    // std::abs makes a top-down height positive; INT32_MIN was refused because its magnitude does
    // not fit an int.
    return PictureSize{width, std::abs(height)};
}

std::optional<PictureSize> probePcx(QByteArrayView header, const QString& fileName)
{
    requireHeader(header, kPcxFieldsEnd, fileName);
    // Byte 3 is the bits per pixel.
    if (static_cast<unsigned char>(header[3]) != 1) {
        return std::nullopt;
    }
    const int xMin = u16At(header, 4);
    const int yMin = u16At(header, 6);
    const int xMax = u16At(header, 8);
    const int yMax = u16At(header, 10);
    if (xMax < xMin || yMax < yMin) {
        throw RangeError(QStringLiteral("Range check error: the picture window of %1 ends before it begins").arg(fileName));
    }
    // The window is inclusive: 0 to 199 gives 200 pixels.
    return PictureSize{xMax - xMin + 1, yMax - yMin + 1};
}

} // namespace

QString PictureFormatOf(const QString& fileName)
{
    return fileName.right(3).toUpper();
}

std::optional<PictureSize> ProbeMonochromeHeader(QByteArrayView header, QStringView format, const QString& fileName)
{
    if (format == u"BMP") {
        return probeBmp(header, fileName);
    }
    if (format == u"PCX") {
        return probePcx(header, fileName);
    }
    return std::nullopt;
}

std::optional<PictureSize> ProbeMonochromePicture(const QString& path)
{
    const QString format = PictureFormatOf(path);
    if (format != u"BMP" && format != u"PCX") {
        return std::nullopt;
    }
    QFile file(path);
    // Checked before opening, so a directory or device gets its own message.
    if (!QFileInfo(path).isFile()) {
        throw fileError(path, QStringLiteral("not a regular file"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw fileError(path, file.errorString());
    }
    return ProbeMonochromeHeader(file.read(kHeaderBytes), format, path);
}

} // namespace lc
