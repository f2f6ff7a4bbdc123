#pragma once

// What a label control shows, as bare QPainter calls on an image of the control's size: the same
// lines, rectangles and bars, the glyph strokes of the printer-font texts and fields as one-pixel
// lines in their screen rectangles, the pictures stretched into their boxes, and the symbols' and
// paragraphs' text. Everything else is worked out once from the label as the control drew it.
#include "support/BenchHarness.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/elements/TPLDataText.h"

#include <QImage>
#include <QRect>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

namespace lc::bench {

// Whether the glyph strokes are laid out once (what a repaint of an unchanged label must match)
// or afresh from the elements' bytes at every drawing (what a drawing must do after they changed).
enum class BareStrokes { Kept, Rebuilt };

class BareLabel {
public:
    BareLabel(TPLLab& lab, BareStrokes strokes);

    void draw(QImage& image) const;

private:
    QPointF at(float x, float y) const;
    void add(TPLElement& element, const QByteArray& codeTable, std::uint8_t normalPrint);
    void addPrinterText(const TPLDataText& text, const QByteArray& codeTable, std::uint8_t normalPrint);

    BareStrokes m_strokes;
    QRect m_clip;
    QTransform m_transform;
    TPLPoint m_origin;
    QRectF m_label;
    std::vector<std::function<void(QPainter&)>> m_steps;
};

// Times `paint` of the control against the bare drawing in the same run, `prepare` untimed before
// each, and reports "ratio" with the paint's time under `paintName` and the bare one's as "bare_ms".
template <typename Prepare, typename Paint>
void PaintAgainstBare(benchmark::State& state, const char* paintName, TPLLab& lab, const BareLabel& bare,
                      Prepare prepare, Paint paint)
{
    QImage image(lab.Image().size(), QImage::Format_RGB32);
    timeAgainstBare<std::milli>(
        state, paintName, prepare,
        [&] {
            paint();
            benchmark::DoNotOptimize(lab.Image().constBits());
        },
        "bare_ms",
        [&] {
            bare.draw(image);
            benchmark::DoNotOptimize(image.constBits());
        });
}

} // namespace lc::bench
