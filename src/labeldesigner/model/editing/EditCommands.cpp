/*
 * Carries out the menu-style edits on the current element: copy, cut and paste through the
 * program's clipboard, delete, properties, aligning, restacking, adding, and selecting by index.
 * Each edit that changes the label reports it through LabelModified. Align and restack skip that
 * report when nothing moved.
 */
#include "labeldesigner/model/editing/EditController.h"

#include "labeldesigner/model/document/LabelDataRefs.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/editing/ElementClipboard.h"
#include "labeldesigner/model/elements/TPLImage.h"

namespace lc {

namespace {

// A pasted element lands this far right of and below the copied one.
constexpr float kPasteOffsetMm = 2.0f;

} // namespace

void EditController::CopySelected()
{
    if (const TPLElement* element = current()) {
        ElementClipboard::Program().Copy(*element);
    }
}

void EditController::CutSelected()
{
    if (current() != nullptr) {
        // Copied first, because deleting removes the current element.
        CopySelected();
        DeleteSelected();
    }
}

void EditController::PasteElement()
{
    std::unique_ptr<TPLElement> element = ElementClipboard::Program().Paste();
    if (!element) {
        return;
    }
    // A pasted image whose picture does not load is not added.
    if (element->Kind() == ekImage && !m_host.LoadPicture(static_cast<TPLImage&>(*element))) {
        return;
    }
    LabelDocument& document = m_host.Document();
    // An element copied from another label brings the variable or counter it refers to.
    AdoptDefinitions(*element, document.Defs);
    element->MoveBy(kPasteOffsetMm, kPasteOffsetMm);
    // The pasted element becomes the current one, and UpdateSelection then redraws and shows its
    // handles.
    appendAndSelect(std::move(element));
    UpdateSelection();
    m_host.LabelModified();
}

void EditController::DeleteSelected()
{
    TPLElement* element = current();
    if (element == nullptr) {
        return;
    }
    m_host.Document().Elements.Remove(element);
    ClearHandles();
    m_host.Redraw(true);
    m_host.LabelModified();
}

void EditController::EditSelectedProps()
{
    if (TPLElement* element = current()) {
        if (OpenProps(*element)) {
            m_host.LabelModified();
        }
    }
}

void EditController::AlignSelectedLeft()
{
    align(0);
}

void EditController::AlignSelectedTop()
{
    align(1);
}

void EditController::align(int mode)
{
    TPLElement* element = current();
    if (element == nullptr) {
        return;
    }
    // The element's record bytes before and after tell whether aligning changed anything, so an
    // align that does nothing does not mark the label modified.
    const QByteArray before = ElementRecordBytes(*element);
    // Mode 0 aligns left and mode 1 top, against the BackSurf settings.
    element->AlignTo(m_host.Document().Settings.BackSurf, mode);
    UpdateSelection();
    if (ElementRecordBytes(*element) != before) {
        m_host.LabelModified();
    }
}

void EditController::BringToFront()
{
    restack(true);
}

void EditController::SendToBack()
{
    restack(false);
}

void EditController::restack(bool toFront)
{
    TPLObject& elements = m_host.Document().Elements;
    const TPLElement* element = current();
    if (element == nullptr) {
        return;
    }
    const qsizetype from = elements.IndexOf(element);
    // Index 0 is the front. The element swaps places with the one at the far end, so that one
    // takes the old index and no others shift.
    const qsizetype to = toFront ? 0 : elements.Count() - 1;
    if (from == to) {
        return;
    }
    elements.Swap(from, to);
    m_host.Redraw(true);
    m_host.LabelModified();
}

void EditController::AddElement(std::unique_ptr<TPLElement> element)
{
    if (element) {
        m_host.Document().Elements.Add(std::move(element));
        m_host.LabelModified();
    }
}

void EditController::SelectElement(int index)
{
    TPLObject& elements = m_host.Document().Elements;
    // Out-of-range indices, negative ones included, are ignored.
    if (index < 0 || index >= elements.Count()) {
        return;
    }
    elements.SetCurrent(&elements.at(index));
    ClearHandles();
    UpdateSelection();
}

} // namespace lc
