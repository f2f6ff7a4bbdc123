/*
 * Keeps one rendered dot picture per element, keyed by the element's address. A list ordered by
 * recency holds the entries, and a map finds each entry's place in that list. Dots serves a kept
 * picture when every input matches; otherwise it renders a new one, evicts from the old end and
 * keeps the new picture. Sweep drops the entries not drawn since the previous Sweep, and m_bytes
 * tracks the total size.
 */
#include "labeldesigner/model/drawing/TextPreviewCache.h"

#include "labeldesigner/model/hershey/HersheyGlyphs.h"

namespace lc {

namespace {

bool sameCell(HersheyCell a, HersheyCell b)
{
    return a.Width == b.Width && a.Height == b.Height && a.Angle == b.Angle;
}

} // namespace

QImage TextPreviewCaches::Dots(const void* element, QByteArrayView printed, QByteArrayView codeTable, HersheyCell cell)
{
    if (const auto found = m_entries.find(element); found != m_entries.end()) {
        const Order::iterator entry = found->second;
        if (sameCell(entry->Cell, cell) && printed == entry->Printed && codeTable == entry->CodeTable) {
            entry->Drawn = true;
            // splice moves the node without invalidating iterators, so the map's iterator for this
            // element stays valid.
            m_order.splice(m_order.begin(), m_order, entry);
            return entry->Dots;
        }
        // The stale picture is dropped first, so its bytes do not count against the new one.
        forget(entry);
    }
    QImage dots = MyPrint(HersheyGlyphs::Shared(), printed, codeTable, cell);
    const std::int64_t bytes = dots.sizeInBytes();
    // The oldest go first; a picture larger than the whole budget is drawn and not kept.
    while (!m_order.empty() && m_bytes + bytes > m_budget) {
        // With 30 MiB kept, a budget of 32 MiB and a new picture of 4 MiB, the oldest entries go
        // until at most 28 MiB remain.
        forget(std::prev(m_order.end()));
    }
    if (bytes <= m_budget) {
        m_order.push_front(Entry{element, printed.toByteArray(), codeTable.toByteArray(), cell, dots, true});
        m_entries[element] = m_order.begin();
        m_bytes += bytes;
    }
    return dots;
}

void TextPreviewCaches::forget(Order::iterator entry)
{
    // The size and the key are read before the list node is erased, because erasing invalidates
    // entry.
    m_bytes -= entry->Dots.sizeInBytes();
    m_entries.erase(entry->Element);
    m_order.erase(entry);
}

void TextPreviewCaches::Sweep()
{
    for (auto it = m_order.begin(); it != m_order.end();) {
        // Taken before forget can erase the current node.
        const auto next = std::next(it);
        // A drawn entry only has its flag cleared; it goes at the next Sweep unless it is drawn
        // again first.
        if (it->Drawn) {
            it->Drawn = false;
        } else {
            forget(it);
        }
        it = next;
    }
}

void TextPreviewCaches::Clear()
{
    m_entries.clear();
    m_order.clear();
    m_bytes = 0;
}

} // namespace lc
