#include "labeldesigner/model/imaging/RotateBitmap.h"

#include "labeldesigner/model/imaging/PictureAllocation.h"

#include <QTransform>

#include <cstring>

namespace lc {
namespace {

// Where a turn sends the pixel (x, y) of a width x height source: target column and row, each an
// offset plus a step per source column and per source row (steps are -1, 0 or 1).
struct QuarterTurn {
    QSize TargetSize;
    int ColumnBase, ColumnPerX, ColumnPerY;
    int RowBase, RowPerX, RowPerY;
};

// Moves every set bit of a monochrome image to where the turn sends it, in an image with the same
// colours. Bits are moved, never colours mapped, so the indices keep their meaning; the padding
// bits of the new image stay clear. The source is read a row at a time and its empty bytes are
// skipped, so the work follows the dots drawn rather than the picture's area. Another format is
// turned by Qt's own exact quarter turn.
void turnBitmap(QImage& bitmap, const QuarterTurn& turn, qreal qtDegrees)
{
    if (bitmap.isNull()) {
        return;
    }
    const QString what = QStringLiteral("no memory to turn a picture of %1 x %2 pixels").arg(bitmap.width()).arg(bitmap.height());
    if (bitmap.format() == QImage::Format_MonoLSB) {
        bitmap = CheckedPicture(bitmap.convertToFormat(QImage::Format_Mono), bitmap, what);
    }
    if (bitmap.format() != QImage::Format_Mono) {
        bitmap = CheckedPicture(bitmap.transformed(QTransform().rotate(qtDegrees)), bitmap, what);
        return;
    }
    QImage turned = NeedPicture(turn.TargetSize, QImage::Format_Mono, what);
    turned.setColorTable(bitmap.colorTable());
    // QImage::fill leaves the bytes that round a row up to 32 bits as they were allocated.
    std::memset(turned.bits(), 0, static_cast<size_t>(turned.sizeInBytes()));
    const bool sideways = qtDegrees != 180;
    turned.setDotsPerMeterX(sideways ? bitmap.dotsPerMeterY() : bitmap.dotsPerMeterX());
    turned.setDotsPerMeterY(sideways ? bitmap.dotsPerMeterX() : bitmap.dotsPerMeterY());

    const int width = bitmap.width();
    const int height = bitmap.height();
    const qsizetype usedBytes = (width + 7) / 8;
    const qsizetype targetStride = turned.bytesPerLine();
    uchar* const target = turned.bits();
    const uchar* source = bitmap.constBits();
    const qsizetype sourceStride = bitmap.bytesPerLine();
    for (int y = 0; y < height; ++y, source += sourceStride) {
        const int columnOfRow = turn.ColumnBase + turn.ColumnPerY * y;
        const int rowOfRow = turn.RowBase + turn.RowPerY * y;
        for (qsizetype byte = 0; byte < usedBytes; ++byte) {
            unsigned bits = source[byte];
            if (bits == 0) {
                continue;
            }
            for (int bit = 0; bits != 0 && bit < 8; ++bit, bits = (bits << 1) & 0xFF) {
                const int x = static_cast<int>(byte * 8) + bit;
                if ((bits & 0x80) == 0 || x >= width) {
                    continue;
                }
                const int column = columnOfRow + turn.ColumnPerX * x;
                const int row = rowOfRow + turn.RowPerX * x;
                target[qsizetype(row) * targetStride + (column >> 3)] |= static_cast<uchar>(0x80 >> (column & 7));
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
    turnBitmap(bitmap, QuarterTurn{QSize(bitmap.height(), w), 0, 0, 1, w - 1, -1, 0}, -90);
}

void RotateBitmap180(QImage& bitmap)
{
    const int w = bitmap.width();
    const int h = bitmap.height();
    turnBitmap(bitmap, QuarterTurn{bitmap.size(), w - 1, -1, 0, h - 1, 0, -1}, 180);
}

void RotateBitmap270(QImage& bitmap)
{
    // 90 then 180 in one pass: source row r becomes target column h - 1 - r, source column x
    // becomes target row x.
    const int h = bitmap.height();
    turnBitmap(bitmap, QuarterTurn{QSize(h, bitmap.width()), h - 1, 0, -1, 0, 1, 0}, 90);
}

} // namespace lc
