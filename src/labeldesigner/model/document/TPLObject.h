#pragma once

#include "labeldesigner/model/elements/TPLElement.h"

#include <QByteArray>
#include <QList>

#include <memory>
#include <vector>

namespace lc {

// The label's elements in stacking order: index 0 is on top (hit first, drawn last in its pass);
// new elements go to the bottom. The list owns its elements and knows which one is current, so
// that removing an element can never leave the label control holding a freed one.
class TPLObject {
public:
    TPLObject() = default;
    TPLObject(TPLObject&&) noexcept = default;
    TPLObject& operator=(TPLObject&&) noexcept = default;

    // Appends the element and takes it over; always true.
    bool Add(std::unique_ptr<TPLElement> element);
    // Removes and frees the first occurrence; false when the element is not in the list.
    bool Remove(const TPLElement* element);
    // Frees every element.
    void Clear();

    qsizetype Count() const { return static_cast<qsizetype>(m_elements.size()); }
    bool IsEmpty() const { return m_elements.empty(); }
    TPLElement& at(qsizetype index) const { return *m_elements.at(static_cast<std::size_t>(index)); }
    qsizetype IndexOf(const TPLElement* element) const;
    // Exchanges the places of two elements; the others keep theirs.
    void Swap(qsizetype first, qsizetype second);

    // The selected element, or null. Only an element of this list can be current.
    TPLElement* Current() const { return m_current; }
    bool SetCurrent(TPLElement* element);

    // Draws every element, bottom (last index) first, in two passes: everything but printer-font
    // texts and fields, then those, so texts and fields always show above lines, boxes, barcodes,
    // images, symbols and paragraphs.
    void DrawAll(ElementPainter& painter, const DrawRequest& request);

    // The first element from the top whose hit test accepts the point becomes current; false
    // (and the current element left as it was) when none does.
    bool ElementAt(QPoint point, const LabelPixelMap& lab);

    // Removes the elements too empty to keep (DroppedOnSave), as a save does before it writes the
    // element count; a dropped current element stops being current. Returns how many went.
    qsizetype DropDegenerate();

    // One description line per element for the element list window; symbols and paragraphs get
    // none.
    // With indexes, the element-list position of each line's element is appended there too.
    void ListElements(QList<QByteArray>& lines, QList<qsizetype>* indexes = nullptr) const;

    // Range-for over the elements, top first.
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    std::vector<std::unique_ptr<TPLElement>> m_elements;
    TPLElement* m_current = nullptr;
};

// The element list window's line for one element; empty for symbols and paragraphs.
QByteArray DescribeElement(const TPLElement& element);

} // namespace lc
