// The printer-font preview of a long text: MyPrint of 40 Cyrillic characters in font 4 with
// multipliers 2 (68 x 100-dot cells with NormalPrint), upright and turned by 90, 180 or 270
// degrees (the argument), against a bare drawing of the same strokes, one-dot lines by Bresenham,
// straight into a cleared one-bit picture of the turned size. The counter "ratio" is MyPrint's
// time over the bare drawing's in the same run; the target is at most 1.5.
#include "support/BenchHarness.h"
#include "support/HersheyStrokes.h"
#include "labeldesigner/model/hershey/HersheyGlyphs.h"
#include "labeldesigner/model/hershey/HersheyPrint.h"

#include <QGuiApplication>
#include <QLine>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace lc;

namespace {

constexpr HersheyCell kUpright{68, 100, 0};

QByteArray cyrillicText()
{
    QByteArray text;
    for (int i = 0; i < 40; ++i) {
        text += static_cast<char>(0xC0 + (i * 7) % 64);
    }
    return text;
}

// The upright strokes moved to where the turn puts them in a picture of `turned` size.
std::vector<QLine> turnedStrokes(const std::vector<QLine>& upright, QSize uprightSize, int angle)
{
    const int w = uprightSize.width();
    const int h = uprightSize.height();
    const auto turn = [&](QPoint p) {
        switch (angle) {
        case 90: return QPoint(p.y(), w - 1 - p.x());
        case 180: return QPoint(w - 1 - p.x(), h - 1 - p.y());
        case 270: return QPoint(h - 1 - p.y(), p.x());
        default: return p;
        }
    };
    std::vector<QLine> lines;
    lines.reserve(upright.size());
    for (const QLine& line : upright) {
        lines.emplace_back(turn(line.p1()), turn(line.p2()));
    }
    return lines;
}

QImage bareDrawing(QSize size, const std::vector<QLine>& lines)
{
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    std::memset(image.bits(), 0, static_cast<size_t>(image.sizeInBytes()));
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto dot = [&](int x, int y) {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(size.width()) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(size.height())) {
            bits[y * stride + (x >> 3)] |= static_cast<uchar>(0x80 >> (x & 7));
        }
    };
    for (const QLine& line : lines) {
        int x0 = line.x1();
        int y0 = line.y1();
        const int dx = std::abs(line.x2() - x0);
        const int dy = -std::abs(line.y2() - y0);
        const int sx = x0 < line.x2() ? 1 : -1;
        const int sy = y0 < line.y2() ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            dot(x0, y0);
            if (x0 == line.x2() && y0 == line.y2()) {
                break;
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
    return image;
}

void BM_MyPrintAgainstBareBitmap(benchmark::State& state)
{
    const QByteArray text = cyrillicText();
    HersheyCell cell = kUpright;
    cell.Angle = static_cast<std::int16_t>(state.range(0));
    const QSize upright(static_cast<int>(text.size()) * kUpright.Width, kUpright.Height);
    const HersheyDots dots = HersheyImageSize(text.size(), cell);
    const QSize turned(static_cast<int>(dots.Width), static_cast<int>(dots.Height));
    const std::vector<QLine> lines =
        turnedStrokes(bench::HersheyStrokes(text, HersheyTable::Cyrillic, kUpright), upright, cell.Angle);
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const QImage picture = MyPrint(HersheyGlyphs::Shared(), text, "1", cell);
        benchmark::DoNotOptimize(picture.constBits());
        const auto t1 = Clock::now();
        const QImage image = bareDrawing(turned, lines);
        benchmark::DoNotOptimize(image.constBits());
        const auto t2 = Clock::now();
        ours += t1 - t0;
        bare += t2 - t1;
    }
    bench::reportAgainstBare<std::micro>(state, "myprint_us", ours, "bare_us", bare);
}
BENCHMARK(BM_MyPrintAgainstBareBitmap)->Arg(0)->Arg(90)->Arg(180)->Arg(270)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return lc::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
