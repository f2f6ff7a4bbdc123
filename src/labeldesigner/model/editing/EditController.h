#pragma once

#include "labeldesigner/model/control/EditOverlay.h"
#include "labeldesigner/model/editing/EditHost.h"
#include "labeldesigner/model/geometry/PLtypes.h"

#include <QPoint>

#include <memory>

namespace lc {

class TPLElement;
class TPLImage;

// Which handle a drag holds.
enum DragHandle : std::uint8_t {
    dhBox = 0,
    dhTop = 1,
    dhLeft = 2,
    dhBottom = 3,
    dhRight = 4,
    dhFirstEnd = 5,
    dhSecondEnd = 6,
    dhVerticalLineMarker = 8,
    dhHorizontalLineMarker = 9,
};

// Mouse editing of a label: the label control feeds it its mouse events in control pixels, and it
// places, selects, moves and resizes elements, drags the alignment markers and keeps the overlay
// the control draws over the label. It also holds the edit commands (clipboard, delete,
// alignment, stacking order). No window is needed: everything it shows goes through the host.
class EditController {
public:
    explicit EditController(EditHost& host) : m_host(host) {}

    void MouseDown(Qt::MouseButton button, QPoint point, Qt::KeyboardModifiers modifiers = {});
    void MouseMove(QPoint point, Qt::KeyboardModifiers modifiers = {});
    void MouseUp(Qt::MouseButton button, QPoint point, Qt::KeyboardModifiers modifiers = {});

    // A new tool ends any selection shown (the current element stays current).
    TPLDrawTool DrawTool() const { return m_drawTool; }
    void SetDrawTool(TPLDrawTool tool);
    // When false the mouse neither selects nor creates elements.
    bool AllowEdit() const { return m_allowEdit; }
    void SetAllowEdit(bool value) { m_allowEdit = value; }
    // The orientation of the lines the line tool draws: the main window's vertical-line and
    // horizontal-line commands set it; a line-end drag makes it follow the mouse.
    bool LineVertical() const { return m_lineVertical; }
    void SetLineVertical(bool value) { m_lineVertical = value; }

    const EditOverlay& Overlay() const { return m_overlay; }
    const TPLSelection& Selection() const { return m_overlay.Selection; }
    // Shows another selection as it is given.
    void SetSelection(const TPLSelection& selection);

    bool Dragging() const { return m_dragging; }
    bool BandActive() const { return m_band; }
    int Handle() const { return m_handle; }

    // The edit commands. Each does nothing when there is nothing to do it on.
    void CopySelected();
    void CutSelected();
    // A copy of the clipboard's element, 2 mm right of and below the copied one, becomes current.
    // An image whose picture does not load is not pasted.
    void PasteElement();
    void DeleteSelected();
    // Opens the current element's property dialog.
    void EditSelectedProps();
    // Moves the current element so that X1 lies on the vertical alignment line (Y1 on the
    // horizontal one).
    void AlignSelectedLeft();
    void AlignSelectedTop();
    // Swaps the current element with the top (index 0, hit first) or bottom one of the list.
    void BringToFront();
    void SendToBack();
    // Appends an element (the import of printer text calls it).
    void AddElement(std::unique_ptr<TPLElement> element);
    // Makes the element at the index current and shows its selection; nothing for an index
    // outside the list.
    void SelectElement(int index);
    // Renders the label and shows the current element's selection.
    void UpdateSelection();
    // Empties the selection box and the handles.
    void ClearHandles();

    // Opens an element's property dialog; the label is modified when the element's record changed.
    // Returns whether it did.
    bool OpenProps(TPLElement& element);

private:
    class OverlayWatch;

    void rightDown(QPoint point);
    void createDown(QPoint point);
    void selectDown(QPoint point);
    void startDrag(int handle, QPoint offset);
    void dragTo(QPoint point);
    void showCursor(QPoint point);
    void finishDrag(QPoint point);
    void finishBand(QPoint point);
    void showSelection();
    TPLElement* current() const;
    void appendAndSelect(std::unique_ptr<TPLElement> element);
    void restack(bool toFront);
    void align(int mode);
    bool openImageDialog(TPLImage& image, const PixelRect& box);

    EditHost& m_host;
    TPLDrawTool m_drawTool = dwSelection;
    bool m_allowEdit = true;
    bool m_lineVertical = false;
    EditOverlay m_overlay;
    bool m_band = false;
    bool m_dragging = false;
    // Whether the mouse moved since the drag began.
    bool m_moved = false;
    int m_handle = 0;
    QPoint m_offset;
    QPoint m_bandStart;
    QPoint m_bandEnd;
    QPoint m_lastPoint;
    // The selection box when the drag began.
    PixelRect m_dragFrom;
};

} // namespace lc
