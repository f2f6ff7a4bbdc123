#include "labeldesigner/model/drawing/TextPreviewCache.h"

#include "labeldesigner/model/drawing/ScreenStrokes.h"
#include "labeldesigner/model/hershey/HersheyGlyphs.h"

namespace lc {

namespace {

bool sameCell(HersheyCell a, HersheyCell b)
{
    return a.Width == b.Width && a.Height == b.Height && a.Angle == b.Angle;
}

} // namespace

const TextPreview& TextPreviewCache::Preview(QByteArrayView printed, QByteArrayView codeTable, HersheyCell cell)
{
    if (m_hasPreview && sameCell(cell, m_cell) && printed == m_printed && codeTable == m_codeTable) {
        return m_preview;
    }
    TextPreview preview;
    preview.Dots = HersheyImageSize(printed.size(), cell);
    preview.Placeholder = !HersheyImageFits(printed.size(), cell);
    if (!preview.Placeholder) {
        preview.Image = MyPrint(HersheyGlyphs::Shared(), printed, codeTable, cell);
    }
    m_preview = std::move(preview);
    m_printed = printed.toByteArray();
    m_codeTable = codeTable.toByteArray();
    m_cell = cell;
    m_hasPreview = true;
    m_screen = QImage();
    m_screenSize = QSize();
    return m_preview;
}

ScreenPicture TextPreviewCache::Screen(QSize size, const QRect& visible)
{
    if (qint64(size.width()) * size.height() > kMaxKeptScreenPixels) {
        return ScreenPicture{ScreenInk(m_preview.Image, size, visible), visible.topLeft()};
    }
    if (m_screen.isNull() || size != m_screenSize) {
        m_screen = ScreenInk(m_preview.Image, size, QRect(QPoint(0, 0), size));
        m_screenSize = size;
    }
    return ScreenPicture{m_screen, QPoint(0, 0)};
}

TextPreviewCache& TextPreviewCaches::For(const void* element)
{
    Entry& entry = m_caches[element];
    entry.Drawn = true;
    return entry.Cache;
}

void TextPreviewCaches::Sweep()
{
    for (auto it = m_caches.begin(); it != m_caches.end();) {
        if (it->second.Drawn) {
            it->second.Drawn = false;
            ++it;
        } else {
            it = m_caches.erase(it);
        }
    }
}

} // namespace lc
