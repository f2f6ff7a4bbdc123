#include "labeldesigner/model/hershey/HersheyPrint.h"

#include "labeldesigner/model/hershey/HersheyGlyphs.h"
#include "labeldesigner/model/imaging/RotateBitmap.h"
#include "shared/core/UserError.h"

#include <cstdlib>
#include <utility>

namespace lc {

namespace {

bool isQuarterTurn(std::int16_t angle)
{
    return angle == 90 || angle == 270;
}

// n / 32 rounded half to even.
int roundDiv32(int n)
{
    int q = n >> 5;
    const int r = n & 31;
    if (r > 16 || (r == 16 && (q & 1))) {
        ++q;
    }
    return q;
}

// A one-dot black line on a monochrome picture, both ends included; dots off the picture are
// left out.
class MonoCanvas {
public:
    explicit MonoCanvas(QImage& image)
        : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_width(image.width()), m_height(image.height())
    {
    }

    void line(int x0, int y0, int x1, int y1)
    {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            dot(x0, y0);
            if (x0 == x1 && y0 == y1) {
                return;
            }
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

private:
    void dot(int x, int y)
    {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(m_width) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(m_height)) {
            m_bits[static_cast<qsizetype>(y) * m_stride + (x >> 3)] |= static_cast<uchar>(0x80 >> (x & 7));
        }
    }

    uchar* m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
};

} // namespace

HersheyDots HersheyImageSize(std::int64_t length, HersheyCell cell)
{
    HersheyDots dots{length * cell.Width, cell.Height};
    if (length > 0 && isQuarterTurn(cell.Angle)) {
        std::swap(dots.Width, dots.Height);
    }
    return dots;
}

bool HersheyImageFits(std::int64_t length, HersheyCell cell)
{
    const HersheyDots dots = HersheyImageSize(length, cell);
    return dots.Width * dots.Height <= kMaxHersheyPixels && dots.Width <= kMaxHersheyPixels &&
           dots.Height <= kMaxHersheyPixels;
}

QImage MyPrint(const HersheyGlyphs& glyphs, QByteArrayView text, QByteArrayView codeTable, HersheyCell cell)
{
    if (text.isEmpty()) {
        return {};
    }
    if (!HersheyImageFits(text.size(), cell)) {
        throw RangeError(QStringLiteral("Range check error: a printer-font preview of %1 characters is too large")
                             .arg(text.size()));
    }
    QImage image(static_cast<int>(text.size() * cell.Width), cell.Height, QImage::Format_Mono);
    if (cell.Width == 0 || cell.Height == 0) {
        return image; // no dots to draw or turn
    }
    if (image.isNull()) {
        throw RangeError(QStringLiteral("Range check error: no memory for a printer-font preview"));
    }
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);

    const HersheyTable table = HersheyTableFor(codeTable);
    if (table != HersheyTable::None) {
        MonoCanvas canvas(image);
        const int step = cell.Width & ~1;
        const int cy = cell.Height / 2;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int cx = static_cast<int>(i) * step + step / 2;
            bool penDown = false;
            int lastX = 0;
            int lastY = 0;
            for (const HersheyPoint p : glyphs.Points(glyphs.IndexFor(table, static_cast<unsigned char>(text[i])))) {
                if (p.X == kPenUp) {
                    penDown = false;
                    continue;
                }
                const int x = cx + roundDiv32(cell.Width * p.X);
                const int y = cy + roundDiv32(cell.Height * p.Y);
                if (penDown) {
                    canvas.line(lastX, lastY, x, y);
                }
                lastX = x;
                lastY = y;
                penDown = true;
            }
        }
    }

    switch (cell.Angle) {
    case 90:
        RotateBitmap90(image);
        break;
    case 180:
        RotateBitmap180(image);
        break;
    case 270:
        RotateBitmap270(image);
        break;
    default:
        break;
    }
    return image;
}

} // namespace lc
