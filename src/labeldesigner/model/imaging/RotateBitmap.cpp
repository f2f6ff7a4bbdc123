#include "labeldesigner/model/imaging/RotateBitmap.h"

#include <QPoint>
#include <QTransform>

#include <cstring>

namespace lc {
namespace {

bool monoBit(const uchar* row, int x)
{
    return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

void setMonoBit(uchar* row, int x)
{
    row[x >> 3] = static_cast<uchar>(row[x >> 3] | (0x80 >> (x & 7)));
}

// Moves every set bit of a monochrome image to where `place` sends it, in an image of `size` with
// the same colours. Bits are moved, never colours mapped, so the indices keep their meaning; the
// padding bits of the new image stay clear. Another format is turned by Qt's own exact quarter turn.
template <typename Place>
void turnBitmap(QImage& bitmap, QSize size, qreal qtDegrees, Place place)
{
    if (bitmap.isNull()) {
        return;
    }
    if (bitmap.format() == QImage::Format_MonoLSB) {
        bitmap = bitmap.convertToFormat(QImage::Format_Mono);
    }
    if (bitmap.format() != QImage::Format_Mono) {
        bitmap = bitmap.transformed(QTransform().rotate(qtDegrees));
        return;
    }
    QImage turned(size, QImage::Format_Mono);
    turned.setColorTable(bitmap.colorTable());
    // QImage::fill leaves the bytes that round a row up to 32 bits as they were allocated.
    std::memset(turned.bits(), 0, static_cast<size_t>(turned.sizeInBytes()));
    const bool sideways = qtDegrees != 180;
    turned.setDotsPerMeterX(sideways ? bitmap.dotsPerMeterY() : bitmap.dotsPerMeterX());
    turned.setDotsPerMeterY(sideways ? bitmap.dotsPerMeterX() : bitmap.dotsPerMeterY());
    for (int y = 0; y < bitmap.height(); ++y) {
        const uchar* source = bitmap.constScanLine(y);
        for (int x = 0; x < bitmap.width(); ++x) {
            if (monoBit(source, x)) {
                const QPoint target = place(x, y);
                setMonoBit(turned.scanLine(target.y()), target.x());
            }
        }
    }
    bitmap = turned;
}

} // namespace

void RotateBitmap90(QImage& bitmap)
{
    const int w = bitmap.width();
    // Source row r becomes target column r; source column x becomes target row w - 1 - x.
    turnBitmap(bitmap, QSize(bitmap.height(), w), -90, [w](int x, int r) { return QPoint(r, w - 1 - x); });
}

void RotateBitmap180(QImage& bitmap)
{
    const int w = bitmap.width();
    const int h = bitmap.height();
    turnBitmap(bitmap, bitmap.size(), 180, [w, h](int x, int y) { return QPoint(w - 1 - x, h - 1 - y); });
}

void RotateBitmap270(QImage& bitmap)
{
    RotateBitmap90(bitmap);
    RotateBitmap180(bitmap);
}

} // namespace lc
