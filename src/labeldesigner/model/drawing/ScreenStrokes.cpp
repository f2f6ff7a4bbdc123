/*
 * Lays a printer's one-bit dot picture over screen pixels so that no dot vanishes at any zoom, and
 * turns the result into black-on-transparent ink. spansAlong computes, for each dot column and
 * each dot row, the range of pixels it darkens within the requested part. The layout functions
 * combine these spans: ScreenStrokes ORs whole pixel rows into a mono picture, and
 * InkScreenStrokes fills merged runs straight into a 32-bit screen with no intermediate picture.
 * ScreenInk chains ScreenStrokes and InkOfStrokes.
 */
#include "labeldesigner/model/drawing/ScreenStrokes.h"

#include "labeldesigner/model/imaging/PictureAllocation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace lc {

namespace {

// A pixel range relative to the part's first pixel. The default is empty, which marks a dot that
// lands wholly outside the part.
struct PixelSpan {
    int First = 0;
    int Last = -1; // inclusive; empty when below First
};

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // Rounds towards minus infinity for a positive divisor, where / rounds towards zero:
    // floorDiv(-1, 8) is -1, not 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// For each of `dots` dots along one axis laid over `pixels` pixels, the pixels it darkens within
// [from, to): those whose centre lies in the dot, and the one holding the dot's centre. Pixel p's
// centre p + 1/2 lies in dot d when 2 d pixels <= (2 p + 1) dots < 2 (d + 1) pixels.
std::vector<PixelSpan> spansAlong(int dots, int pixels, int from, int to)
{
    std::vector<PixelSpan> spans(static_cast<size_t>(dots));
    const std::int64_t n = dots;
    const std::int64_t m = pixels;
    for (std::int64_t d = 0; d < n; ++d) {
        // Smallest p with (2p + 1) n >= 2 d m, largest p with (2p + 1) n < 2 (d + 1) m.
        const std::int64_t first = floorDiv(2 * d * m - n + 2 * n - 1, 2 * n);
        const std::int64_t last = floorDiv(2 * (d + 1) * m - n - 1, 2 * n);
        // The pixel holding the dot's centre, (d + 1/2) m / n. With 4 dots over 2 pixels, dot 1
        // has first 0, last 0 and own 0. Dot 2 has first 1 but last 0, an empty centre range, and
        // own still keeps it at pixel 1.
        const std::int64_t own = floorDiv((2 * d + 1) * m, 2 * n);
        // Clipped to [from, to); a dot that maps only outside this range keeps the empty default
        // span.
        const std::int64_t lo = std::max<std::int64_t>(std::min(first, own), from);
        const std::int64_t hi = std::min<std::int64_t>(std::max(last, own), to - 1);
        if (lo <= hi) {
            spans[static_cast<size_t>(d)] = PixelSpan{static_cast<int>(lo - from), static_cast<int>(hi - from)};
        }
    }
    return spans;
}

const QString kNoMemory = QStringLiteral("no memory for a printer-font preview");

void setBits(uchar* row, int first, int last)
{
    for (int x = first; x <= last; ++x) {
        // Format_Mono stores the leftmost pixel in the high bit of each byte.
        row[x >> 3] = static_cast<uchar>(row[x >> 3] | (0x80 >> (x & 7)));
    }
}

} // namespace

QImage ScreenStrokes(const QImage& dots, QSize size, const QRect& part)
{
    const QRect wanted = part & QRect(QPoint(0, 0), size);
    QImage screen = NeedPicture(wanted.size(), QImage::Format_Mono, kNoMemory);
    if (screen.isNull()) {
        return screen;
    }
    // Index 0 is transparent and index 1 is black, so only the set bits show when drawn.
    screen.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 0)});
    // Cleared first because every dot afterwards only ORs bits in.
    std::memset(screen.bits(), 0, static_cast<size_t>(screen.sizeInBytes()));
    // A missing or non-mono dot picture yields a blank picture of the wanted size rather than a
    // failure.
    if (dots.isNull() || dots.format() != QImage::Format_Mono) {
        return screen;
    }
    const std::vector<PixelSpan> columns = spansAlong(dots.width(), size.width(), wanted.left(), wanted.right() + 1);
    const std::vector<PixelSpan> rows = spansAlong(dots.height(), size.height(), wanted.top(), wanted.bottom() + 1);
    const qsizetype stride = screen.bytesPerLine();
    std::vector<uchar> line(static_cast<size_t>(stride));
    const int usedBytes = (dots.width() + 7) / 8;
    for (int y = 0; y < dots.height(); ++y) {
        const PixelSpan across = rows[static_cast<size_t>(y)];
        if (across.Last < across.First) {
            continue;
        }
        const uchar* source = dots.constScanLine(y);
        // One dot row's pixels are built once in this line and then ORed into each screen row that
        // the dot row covers. OR is used rather than copy because, when shrinking, several dot
        // rows share a screen row.
        std::fill(line.begin(), line.end(), uchar(0));
        bool inked = false;
        for (int byte = 0; byte < usedBytes; ++byte) {
            if (source[byte] == 0) {
                continue;
            }
            for (int bit = 0; bit < 8; ++bit) {
                const int x = byte * 8 + bit;
                // Bits past the width in the last byte are padding and are skipped.
                if (x < dots.width() && (source[byte] & (0x80 >> bit)) != 0) {
                    const PixelSpan along = columns[static_cast<size_t>(x)];
                    if (along.First <= along.Last) {
                        setBits(line.data(), along.First, along.Last);
                        inked = true;
                    }
                }
            }
        }
        if (!inked) {
            continue;
        }
        for (int target = across.First; target <= across.Last; ++target) {
            uchar* row = screen.scanLine(target);
            for (qsizetype i = 0; i < stride; ++i) {
                row[i] |= line[static_cast<size_t>(i)];
            }
        }
    }
    return screen;
}

QImage InkOfStrokes(const QImage& strokes, const QRect& part)
{
    const QRect wanted = part & strokes.rect();
    QImage ink = NeedPicture(wanted.size(), QImage::Format_ARGB32_Premultiplied, kNoMemory);
    if (ink.isNull()) {
        return ink;
    }
    ink.fill(Qt::transparent);
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < wanted.height(); ++y) {
        const uchar* source = strokes.constScanLine(wanted.top() + y);
        auto* target = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < wanted.width();) {
            const int sx = wanted.left() + x;
            const uchar bits = source[sx >> 3];
            if (bits == 0) {
                // Jumps to the next byte boundary: at sx = 13 that is 3 pixels on, to 16.
                x += 8 - (sx & 7); // the rest of an empty byte
                continue;
            }
            if (bits & (0x80 >> (sx & 7))) {
                target[x] = black;
            }
            ++x;
        }
    }
    return ink;
}

QImage ScreenInk(const QImage& dots, QSize size, const QRect& part)
{
    const QImage strokes = ScreenStrokes(dots, size, part);
    // ScreenStrokes already made only the part, so the whole strokes picture is inked.
    return InkOfStrokes(strokes, strokes.rect());
}

void InkScreenStrokes(QImage& screen, QPoint at, const QImage& dots, QSize size, const QRect& part)
{
    const QRect wanted = part & QRect(QPoint(0, 0), size);
    if (wanted.isEmpty() || dots.isNull() || dots.format() != QImage::Format_Mono) {
        return;
    }
    const std::vector<PixelSpan> columns = spansAlong(dots.width(), size.width(), wanted.left(), wanted.right() + 1);
    const std::vector<PixelSpan> rows = spansAlong(dots.height(), size.height(), wanted.top(), wanted.bottom() + 1);
    // The runs of pixels one row of dots darkens; the spans follow the dots from left to right, so
    // neighbouring dots join into one run.
    std::vector<PixelSpan> runs;
    const int usedBytes = (dots.width() + 7) / 8;
    const QRgb black = qRgb(0, 0, 0);
    const int left = at.x() + wanted.left();
    const int top = at.y() + wanted.top();
    uchar* const bits = screen.bits();
    const qsizetype stride = screen.bytesPerLine();
    for (int y = 0; y < dots.height(); ++y) {
        const PixelSpan across = rows[static_cast<size_t>(y)];
        if (across.Last < across.First) {
            continue;
        }
        const uchar* source = dots.constScanLine(y);
        runs.clear();
        for (int byte = 0; byte < usedBytes; ++byte) {
            if (source[byte] == 0) {
                continue;
            }
            for (int bit = 0; bit < 8; ++bit) {
                const int x = byte * 8 + bit;
                if (x >= dots.width() || (source[byte] & (0x80 >> bit)) == 0) {
                    continue;
                }
                const PixelSpan along = columns[static_cast<size_t>(x)];
                if (along.Last < along.First) {
                    continue;
                }
                // A dot whose span starts inside or right after the last run extends that run.
                // Spans arrive in left-to-right order, so only the last run needs checking.
                if (!runs.empty() && along.First <= runs.back().Last + 1) {
                    runs.back().Last = std::max(runs.back().Last, along.Last);
                } else {
                    runs.push_back(along);
                }
            }
        }
        for (int row = across.First; row <= across.Last; ++row) {
            // The row address is found from bytesPerLine, with the screen's pixels taken as
            // 32-bit, as the header requires.
            auto* line = reinterpret_cast<QRgb*>(bits + qsizetype(top + row) * stride) + left;
            for (const PixelSpan run : runs) {
                std::fill(line + run.First, line + run.Last + 1, black);
            }
        }
    }
}

} // namespace lc
