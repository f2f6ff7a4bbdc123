#include "labeldesigner/model/hershey/HersheyPrint.h"

#include "labeldesigner/model/hershey/HersheyGlyphs.h"
#include "labeldesigner/model/imaging/PictureAllocation.h"
#include "shared/core/UserError.h"

#include <cstdlib>
#include <cstring>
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

// Where an upright dot lands in the turned picture; the upright picture is width x height dots.
// The turns are those of RotateBitmap90, RotateBitmap180 and RotateBitmap270, so drawing each dot
// at its turned place gives the same picture as drawing upright and turning it, without the
// upright picture and a second pass over every dot of it.
struct Upright {
    static int column(int x, int, int, int) { return x; }
    static int row(int, int y, int, int) { return y; }
};
struct Turned90 {
    static int column(int, int y, int, int) { return y; }
    static int row(int x, int, int width, int) { return width - 1 - x; }
};
struct Turned180 {
    static int column(int x, int, int width, int) { return width - 1 - x; }
    static int row(int, int y, int, int height) { return height - 1 - y; }
};
struct Turned270 {
    static int column(int, int y, int, int height) { return height - 1 - y; }
    static int row(int x, int, int, int) { return x; }
};

// One-dot black lines of the upright picture, both ends included, drawn into the turned
// monochrome picture; dots off the upright picture are left out.
template <typename Turn>
class MonoCanvas {
public:
    MonoCanvas(QImage& turned, int width, int height)
        : m_bits(turned.bits()), m_stride(turned.bytesPerLine()), m_width(width), m_height(height)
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
            const int column = Turn::column(x, y, m_width, m_height);
            const int row = Turn::row(x, y, m_width, m_height);
            m_bits[static_cast<qsizetype>(row) * m_stride + (column >> 3)] |= static_cast<uchar>(0x80 >> (column & 7));
        }
    }

    uchar* m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
};

// The glyphs' strokes, cells every cell width rounded down to even, each glyph scaled to the
// whole cell.
template <typename Turn>
void drawStrokes(QImage& turned, const HersheyGlyphs& glyphs, HersheyTable table, QByteArrayView text, HersheyCell cell)
{
    MonoCanvas<Turn> canvas(turned, static_cast<int>(text.size() * cell.Width), cell.Height);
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
    const HersheyDots dots = HersheyImageSize(text.size(), cell);
    const QSize size(static_cast<int>(dots.Width), static_cast<int>(dots.Height));
    if (size.isEmpty()) {
        return QImage(size, QImage::Format_Mono); // no dots to draw or turn
    }
    QImage image = NeedPicture(size, QImage::Format_Mono, QStringLiteral("no memory for a printer-font preview"));
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Every byte, so that the bits that round a row up stay clear as a turned picture's do.
    std::memset(image.bits(), 0, static_cast<size_t>(image.sizeInBytes()));

    const HersheyTable table = HersheyTableFor(codeTable);
    if (table == HersheyTable::None) {
        return image;
    }
    switch (cell.Angle) {
    case 90:
        drawStrokes<Turned90>(image, glyphs, table, text, cell);
        break;
    case 180:
        drawStrokes<Turned180>(image, glyphs, table, text, cell);
        break;
    case 270:
        drawStrokes<Turned270>(image, glyphs, table, text, cell);
        break;
    default:
        drawStrokes<Upright>(image, glyphs, table, text, cell);
        break;
    }
    return image;
}

} // namespace lc
