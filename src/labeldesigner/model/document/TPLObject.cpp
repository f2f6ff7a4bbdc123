/*
 * Keeps the label's elements in an owning vector, in stacking order, next to a pointer to the
 * current element. Remove, Clear, DropDegenerate, SetCurrent and ElementAt each leave that pointer
 * null or pointing into the vector. Drawing walks the vector from the back in two passes, hit
 * testing walks it from the front, and the element list window's lines come from DescribeElement.
 */
#include "labeldesigner/model/document/TPLObject.h"

#include "labeldesigner/model/data/DataRefs.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "shared/core/Rounding.h"

#include <algorithm>

namespace lc {

bool TPLObject::Add(std::unique_ptr<TPLElement> element)
{
    // No check is made here; the new element takes the highest index, so DrawAll paints it first
    // in its pass and any other element covers it.
    m_elements.push_back(std::move(element));
    return true;
}

bool TPLObject::Remove(const TPLElement* element)
{
    const qsizetype index = IndexOf(element);
    if (index < 0) {
        return false;
    }
    // The pointer is cleared before the erase frees the element, so Current can never return a
    // freed element.
    if (m_current == element) {
        m_current = nullptr;
    }
    m_elements.erase(m_elements.begin() + index);
    return true;
}

void TPLObject::Clear()
{
    m_current = nullptr;
    m_elements.clear();
}

qsizetype TPLObject::IndexOf(const TPLElement* element) const
{
    const auto it = std::find_if(m_elements.begin(), m_elements.end(),
                                 [element](const std::unique_ptr<TPLElement>& e) { return e.get() == element; });
    // The index is the distance from the start of the vector, or -1 when no element has that
    // address.
    return it == m_elements.end() ? -1 : it - m_elements.begin();
}

void TPLObject::Swap(qsizetype first, qsizetype second)
{
    // at() throws std::out_of_range for an index outside the list. The current pointer follows its
    // element, not its index.
    std::swap(m_elements.at(static_cast<std::size_t>(first)), m_elements.at(static_cast<std::size_t>(second)));
}

bool TPLObject::SetCurrent(TPLElement* element)
{
    // Null always succeeds and clears the selection. A pointer from outside the list fails and
    // leaves the current element as it was.
    if (element != nullptr && IndexOf(element) < 0) {
        return false;
    }
    m_current = element;
    return true;
}

void TPLObject::DrawAll(ElementPainter& painter, const DrawRequest& request)
{
    const auto isPrinterText = [](const TPLElement& e) { return e.Kind() == ekText || e.Kind() == ekAddText; };
    // Example: with [line, text], the line is at index 0 and is on top, yet pass one draws the
    // line and pass two the text, so the text still shows above it.
    for (bool textPass : {false, true}) {
        // Reverse order paints the last index first, so within a pass a lower index paints over a
        // higher one.
        for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it) {
            if (isPrinterText(**it) == textPass) {
                (*it)->Draw(painter, request);
            }
        }
    }
}

bool TPLObject::ElementAt(QPoint point, const LabelPixelMap& lab)
{
    // Front to back, so the topmost element that accepts the point wins.
    for (const auto& element : m_elements) {
        if (element->HitTest(point, lab)) {
            m_current = element.get();
            return true;
        }
    }
    return false;
}

qsizetype TPLObject::DropDegenerate()
{
    // stable_partition keeps the stacking order of the kept elements and moves the dropped ones to
    // the tail, still alive, so the current pointer can be compared with them before the erase
    // frees them.
    const auto kept = std::stable_partition(m_elements.begin(), m_elements.end(),
                                            [](const std::unique_ptr<TPLElement>& e) { return !e->DroppedOnSave(); });
    const qsizetype dropped = m_elements.end() - kept;
    if (std::any_of(kept, m_elements.end(), [this](const std::unique_ptr<TPLElement>& e) { return e.get() == m_current; })) {
        m_current = nullptr;
    }
    m_elements.erase(kept, m_elements.end());
    return dropped;
}

void TPLObject::ListElements(QList<QByteArray>& lines, QList<qsizetype>* indexes) const
{
    // The indexes are list positions, not line numbers: [text, symbol, line] gives two lines with
    // indexes 0 and 2.
    for (qsizetype index = 0; index < Count(); ++index) {
        QByteArray line = DescribeElement(at(index));
        if (!line.isEmpty()) {
            lines.append(std::move(line));
            if (indexes != nullptr) {
                indexes->append(index);
            }
        }
    }
}

QByteArray DescribeElement(const TPLElement& element)
{
    // Millimetres become hundredths, rounded half to even, and go to ZeroPadInt with width 4. For
    // example, X1 = 5.5 gives 550.
    const QByteArray position = "(X:" + ZeroPadInt(roundHalfEven(double(element.X1) * 100), 4) +
                                ",Y:" + ZeroPadInt(roundHalfEven(double(element.Y1) * 100), 4) + ")";
    const auto quoted = [](const QByteArray& text) { return " \"" + text + "\""; };
    switch (element.Kind()) {
    case ekLine:
        return "Line       " + position;
    case ekText:
        return "Text       " + position + quoted(static_cast<const TPLText&>(element).Text);
    case ekBarCode:
        return "Barcode    " + position + quoted(static_cast<const TPLBarCode&>(element).DataCode);
    case ekRect:
        return "Rectangle  " + position;
    case ekAddText:
        return "Parameter  " + position + quoted(static_cast<const TPLAddText&>(element).Text);
    case ekImage:
        return "Logo       " + position;
    // Any other kind gets an empty line, which ListElements skips.
    default:
        return {};
    }
}

} // namespace lc
