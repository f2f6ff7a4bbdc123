/*
 * Turns a picture into the GS * download command of an ESC/POS printer. The picture is first
 * flattened onto white as 32-bit RGB. It is then read column by column from the left, each column
 * cut into bands of 8 rows from the top, and each band packed into one byte. A size whose 8-dot
 * count does not fit one byte throws before any pixel is read.
 */
#include "labeldesigner/model/imaging/EscPosRaster.h"

#include "shared/core/UserError.h"

#include <QPainter>
#include <QString>

namespace lc {
namespace {

// The picture's colours with any transparency laid over white, one 32-bit pixel each.
QImage opaqueRgb(const QImage& picture)
{
    if (!picture.hasAlphaChannel()) {
        return picture.convertToFormat(QImage::Format_RGB32);
    }
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    painter.end();
    return opaque;
}

} // namespace

EscPosRaster MakeEscPosRaster(const QImage& picture, const QString& fileName)
{
    EscPosRaster raster;
    // Integer division drops the last partial block. A 100 x 50 picture gives W8 12 and H8 6, so
    // 96 columns of 48 rows are sent, 4 + 96 x 6 = 580 bytes.
    raster.Width8 = picture.width() / 8;
    raster.Height8 = picture.height() / 8;
    if (raster.Width8 > 0xFF || raster.Height8 > 0xFF) {
        throw UserError(QStringLiteral("The picture %1 (%2 x %3 pixels) is too large for an ESC/POS printer, which "
                                       "takes at most 2047 x 2047 pixels. Nothing was saved.")
                            .arg(fileName)
                            .arg(picture.width())
                            .arg(picture.height()));
    }
    const QImage pixels = opaqueRgb(picture);
    const int columns = raster.Width8 * 8;
    raster.Bytes.reserve(4 + qsizetype(columns) * raster.Height8);
    raster.Bytes += char(0x1D);
    raster.Bytes += char(0x2A);
    raster.Bytes += char(raster.Width8);
    raster.Bytes += char(raster.Height8);
    for (int column = 0; column < columns; ++column) {
        for (int band = 0; band < raster.Height8; ++band) {
            unsigned byte = 0;
            for (int row = 0; row < 8; ++row) {
                const QRgb pixel = reinterpret_cast<const QRgb*>(pixels.constScanLine(band * 8 + row))[column];
                // Only pure black, with all three colour bytes zero, sets the bit; the alpha byte
                // is ignored.
                if ((pixel & 0x00FFFFFF) == 0) {
                    byte |= 0x80u >> row;
                }
            }
            raster.Bytes += char(byte);
        }
    }
    return raster;
}

} // namespace lc
