#pragma once

#include "labeldesigner/model/drawing/TextPreview.h"
#include "labeldesigner/model/hershey/HersheyPrint.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <unordered_map>

namespace lc {

// A picture laid out for the screen, and where its top-left pixel lies within the whole layout.
struct ScreenPicture {
    QImage Image;
    QPoint At;
};

// The pictures one printer-font text or field drew last, so that a repaint does not render, turn
// and lay out the same dots again. Each picture is kept together with everything it was made from
// (the printed bytes, the code table, the cell with its multipliers, condensed print and turn; for
// the screen, the pixel size) and is made afresh as soon as any of that differs, so every change
// to the element shows at the next drawing.
class TextPreviewCache {
public:
    // The text's picture in printer dots (MyPrint), or its placeholder past the preview's bound.
    const TextPreview& Preview(QByteArrayView printed, QByteArrayView codeTable, HersheyCell cell);

    // The picture of the last Preview laid into `size` screen pixels, ready to draw (ScreenInk).
    // One up to kMaxKeptScreenPixels is kept whole; a larger one is made for its `visible` part at
    // each call and not kept.
    ScreenPicture Screen(QSize size, const QRect& visible);

    // Four bytes a pixel, so 16 MiB at the most for one text; a text covering a whole 100 x 100 mm
    // label at the highest zoom (about 3.6 million pixels at 96 dpi) is still kept.
    static constexpr qint64 kMaxKeptScreenPixels = 4 * 1024 * 1024;

private:
    bool m_hasPreview = false;
    QByteArray m_printed;
    QByteArray m_codeTable;
    HersheyCell m_cell;
    TextPreview m_preview;
    QSize m_screenSize;
    QImage m_screen;
};

// The preview caches of the printer-font texts and fields a label control draws, one per element.
// An element's cache goes with the first sweep after a drawing pass that did not draw it (deleted),
// and all of them go when the label is replaced; since every cache checks what its pictures were
// made from, an element that takes the place of a deleted one never shows the other's pictures.
class TextPreviewCaches {
public:
    TextPreviewCache& For(const void* element);
    // Drops the caches of the elements not drawn since the last sweep.
    void Sweep();
    void Clear() { m_caches.clear(); }
    qsizetype Count() const { return static_cast<qsizetype>(m_caches.size()); }

private:
    struct Entry {
        TextPreviewCache Cache;
        bool Drawn = false;
    };
    std::unordered_map<const void*, Entry> m_caches;
};

} // namespace lc
