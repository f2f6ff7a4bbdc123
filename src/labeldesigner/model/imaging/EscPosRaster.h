#pragma once

#include <QByteArray>
#include <QImage>

namespace lc {

// A picture as the raster an ESC/POS printer takes with GS * (define downloaded bit image):
// 1D 2A, the width and the height in 8-dot units (W8, H8; columns and rows past a multiple of 8
// are not sent), then for each of the 8 x W8 columns from the left its H8 bands of 8 rows from the
// top, one byte per band whose bit 7 is the band's top row. A bit is 1 for a black pixel and 0 for
// any other colour; a transparent pixel counts as white.
struct EscPosRaster {
    int Width8 = 0;
    int Height8 = 0;
    QByteArray Bytes; // the whole command, GS * included
};

// Throws lc::UserError, naming `fileName`, for a picture whose W8 or H8 does not fit the command's
// byte (2048 pixels or more across or down).
EscPosRaster MakeEscPosRaster(const QImage& picture, const QString& fileName);

} // namespace lc
