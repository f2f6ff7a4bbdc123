#pragma once

#include "labeldesigner/model/hershey/HersheyPrint.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <cstdint>
#include <list>
#include <unordered_map>

namespace lc {

// The printer's dot pictures (MyPrint, one bit a dot) of the printer-font texts and fields a label
// control draws, one per element, so that a repaint does not render and turn the same dots again.
// The screen draws straight from them, so nothing of the zoom is kept: what the cache holds is the
// size of the printed texts, not of their pictures on the screen.
//
// Only texts that show are asked for (a text out of sight keeps no picture), and the pictures kept
// over all elements stay within a budget of bytes: past it, those drawn longest ago go first and
// are rendered again when they show again. Each picture is kept together with what it was made from
// (the printed bytes, the code table, the cell with its multipliers, condensed print and turn) and
// made afresh as soon as any of that differs, so every change to the element shows at the next
// drawing, and an element that takes the place of a deleted one never shows the other's picture.
class TextPreviewCaches {
public:
    // Enough for every printer-font text of a label packed with them at the largest zoom, far less
    // than the screen pictures of a few texts took.
    static constexpr std::int64_t kDefaultBudgetBytes = std::int64_t(32) << 20;

    explicit TextPreviewCaches(std::int64_t budgetBytes = kDefaultBudgetBytes) : m_budget(budgetBytes) {}

    // The element's dots for these bytes, code table and cell: the kept picture when it was made
    // from the same, else a new one (kept within the budget). Throws what MyPrint throws.
    QImage Dots(const void* element, QByteArrayView printed, QByteArrayView codeTable, HersheyCell cell);

    // Drops the pictures of the elements not drawn since the last sweep.
    void Sweep();
    void Clear();
    qsizetype Count() const { return static_cast<qsizetype>(m_entries.size()); }
    // The bytes of the pictures kept.
    std::int64_t Bytes() const { return m_bytes; }

private:
    struct Entry {
        const void* Element = nullptr;
        QByteArray Printed;
        QByteArray CodeTable;
        HersheyCell Cell;
        QImage Dots;
        bool Drawn = false;
    };
    using Order = std::list<Entry>; // the most recently drawn first

    void forget(Order::iterator entry);

    std::int64_t m_budget;
    std::int64_t m_bytes = 0;
    Order m_order;
    std::unordered_map<const void*, Order::iterator> m_entries;
};

} // namespace lc
