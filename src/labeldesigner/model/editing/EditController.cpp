/*
 * Turns mouse presses, moves and releases on the label control into edits of the current element
 * and of the alignment marks. It also keeps an overlay (selection, handles, rubber band, moving
 * line, marker) that the host draws. MouseDown picks one mode: dragging an alignment mark,
 * dragging the selection box, a side handle or a line end, or, with a drawing tool, starting a
 * rubber band or creating an element at once. MouseMove changes only the overlay, in pixels, and
 * MouseUp commits the result to the element in millimetres through finishDrag or finishBand. Each
 * public step wraps its work in an OverlayWatch, so the host hears of any overlay change.
 */
#include "labeldesigner/model/editing/EditController.h"

#include "labeldesigner/model/control/LabelGeometry.h"
#include "labeldesigner/model/control/RulerLayout.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/editing/DroppedBox.h"
#include "labeldesigner/model/editing/ElementClipboard.h"
#include "labeldesigner/model/elements/ElementFactory.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "shared/core/UserError.h"

#include <cstdlib>

namespace lc {

namespace {

// A line end dragged this close (in pixels) to the other end's column or row turns the line
// vertical or horizontal.
constexpr std::int64_t kLineSnapPx = 4;

// The difference is taken in 64 bits, so opposite int32 extremes cannot overflow; 3 pixels apart
// counts as near, 4 does not.
bool near(std::int32_t a, std::int32_t b)
{
    return std::llabs(std::int64_t(a) - std::int64_t(b)) < kLineSnapPx;
}

BandShape bandShape(TPLDrawTool tool, bool lineVertical)
{
    // A line band is drawn along the orientation last chosen; every other tool draws a rectangle.
    if (tool == dwLine) {
        return lineVertical ? BandShape::VerticalLine : BandShape::HorizontalLine;
    }
    return BandShape::Rect;
}

void setCorners(TPLElement& element, const PixelRect& r, const LabelGeometry& geometry)
{
    // Plain conversions, without grid snapping.
    element.X1 = geometry.PixToMmX(r.Left);
    element.Y1 = geometry.PixToMmY(r.Top);
    element.X2 = geometry.PixToMmX(r.Right);
    element.Y2 = geometry.PixToMmY(r.Bottom);
}

} // namespace

// Tells the host how the overlay changed when a step is done, however it ends.
class EditController::OverlayWatch {
public:
    // Copies the overlay as it was when the step began.
    explicit OverlayWatch(EditController& controller) : m_controller(controller), m_before(controller.m_overlay) {}
    ~OverlayWatch()
    {
        // Runs on every exit from the step, an exception included, and hands the host the old
        // overlay.
        if (!(m_before == m_controller.m_overlay)) {
            m_controller.m_host.OverlayChanged(m_before);
        }
    }
    OverlayWatch(const OverlayWatch&) = delete;
    OverlayWatch& operator=(const OverlayWatch&) = delete;

private:
    EditController& m_controller;
    EditOverlay m_before;
};

TPLElement* EditController::current() const
{
    return m_host.Document().Elements.Current();
}

void EditController::SetDrawTool(TPLDrawTool tool)
{
    m_drawTool = tool;
    // Dropping the handles keeps an old selection from being dragged with a new tool.
    ClearHandles();
}

void EditController::SetSelection(const TPLSelection& selection)
{
    OverlayWatch watch(*this);
    m_overlay.Selection = selection;
}

void EditController::MouseDown(Qt::MouseButton button, QPoint point, Qt::KeyboardModifiers)
{
    // Presses are ignored entirely when editing is not allowed.
    if (!m_allowEdit) {
        return;
    }
    OverlayWatch watch(*this);
    // The right button is handled before the checks below, so it acts even during a drag or a
    // band.
    if (button == Qt::RightButton) {
        rightDown(point);
        return;
    }
    // A second left press while a drag or a band is under way is ignored.
    if (button != Qt::LeftButton || m_dragging || m_band) {
        return;
    }
    const LabelGeometry& geometry = m_host.Geometry();
    const TPLBackSurf& back = m_host.Document().Settings.BackSurf;
    try {
        // The alignment marks are tested before any element, so a mark lying over an element is
        // grabbed first.
        if (HorizontalMarkerHitRect(geometry, back.ShownAlignLeft()).Contains(point)) {
            startDrag(dhVerticalLineMarker, {});
        } else if (VerticalMarkerHitRect(geometry, back.ShownAlignTop()).Contains(point)) {
            startDrag(dhHorizontalLineMarker, {});
        }
    } catch (const RangeError&) {
        // A marker too far out for screen pixels cannot be grabbed.
    }
    // A mark drag hides the selection and shows only the mark at the pressed point.
    if (m_dragging) {
        m_overlay.Selection = TPLSelection{};
        m_overlay.Selection.State = TPLSelectionState::AlignmentDrag;
        m_overlay.MarkerHandle = m_handle;
        m_overlay.MarkerPoint = point;
        m_overlay.RulerMark.reset();
        m_lastPoint = point;
        return;
    }
    if (m_drawTool == dwSelection) {
        selectDown(point);
    } else {
        createDown(point);
    }
}

void EditController::rightDown(QPoint point)
{
    TPLElement* element = current();
    // True only when the press hits the current element.
    const bool select = element != nullptr && element->HitTest(point, m_host.Geometry());
    // A right press beside the current element ends any band, returns to the selection tool and
    // deselects.
    if (element != nullptr && !select) {
        m_band = false;
        m_overlay.Band = BandShape::None;
        m_drawTool = dwSelection;
        ClearHandles();
        m_host.Document().Elements.SetCurrent(nullptr);
        m_host.Redraw(true);
    }
    m_host.RightMouseDown(select);
}

void EditController::createDown(QPoint point)
{
    const LabelGeometry& geometry = m_host.Geometry();
    std::uint8_t kind = 0;
    switch (m_drawTool) {
    case dwLine:
    case dwRect:
    case dwImage:
    case dwParagraph:
        // Tools that need a size start a rubber band; their element is made on release.
        m_band = true;
        m_bandStart = m_bandEnd = point;
        m_overlay.Band = bandShape(m_drawTool, m_lineVertical);
        m_overlay.BandStart = m_overlay.BandEnd = point;
        return;
    case dwText: kind = ekText; break;
    case dwBarCode: kind = ekBarCode; break;
    case dwSymbol: kind = ekSymbol; break;
    case dwAddText: kind = ekAddText; break;
    default: return;
    }
    auto element = CreateElement(kind);
    // Click tools make the element zero-sized at the press point, in unsnapped millimetres.
    element->X1 = element->X2 = geometry.PixToMmX(point.x());
    element->Y1 = element->Y2 = geometry.PixToMmY(point.y());
    TPLElement& created = *element;
    appendAndSelect(std::move(element));
    UpdateSelection();
    // The label is marked modified whatever the dialog does, because an element has already been
    // added.
    OpenProps(created);
    m_host.LabelModified();
}

void EditController::selectDown(QPoint point)
{
    // When an element is found under the point, the overlay is rebuilt from the current element
    // before the hits below are tested.
    if (m_host.Document().Elements.ElementAt(point, m_host.Geometry())) {
        showSelection();
    }
    const TPLSelection& s = m_overlay.Selection;
    // The box wins over the handles. The offset is where the box was grabbed, so the box moves
    // without jumping.
    if (s.Box.Contains(point)) {
        startDrag(dhBox, point - QPoint(s.Box.Left, s.Box.Top));
        return;
    }
    const TPLElement* element = current();
    // Images take no handle drags, only the whole-box move above.
    if (element == nullptr || element->Kind() == ekImage) {
        return;
    }
    if (s.SideHandles[shLeft].Contains(point)) {
        // Side offsets are measured from the edge being dragged, along its own axis only.
        startDrag(dhLeft, QPoint(point.x() - s.Box.Left, 0));
    } else if (s.SideHandles[shRight].Contains(point)) {
        startDrag(dhRight, QPoint(point.x() - s.Box.Right, 0));
    } else if (s.SideHandles[shTop].Contains(point)) {
        startDrag(dhTop, QPoint(0, point.y() - s.Box.Top));
    } else if (s.SideHandles[shBottom].Contains(point)) {
        startDrag(dhBottom, QPoint(0, point.y() - s.Box.Bottom));
    } else {
        for (int end = 0; end < 2; ++end) {
            if (!s.LineHandles[end].Contains(point)) {
                continue;
            }
            const QPoint grabbed = EndHandleCentre(s.LineHandles[end]);
            // The other end stays fixed as the start, and the grabbed end is the one that moves.
            m_bandStart = EndHandleCentre(s.LineHandles[1 - end]);
            m_bandEnd = grabbed;
            // The line keeps the orientation it has: the same test as while it is dragged.
            if (near(m_bandStart.x(), grabbed.x())) {
                m_lineVertical = true;
            }
            // When both tests match, the later one wins and the line stays horizontal; when
            // neither matches, the last orientation stays.
            if (near(m_bandStart.y(), grabbed.y())) {
                m_lineVertical = false;
            }
            // The offset is taken from the handle's centre, so dragTo works on the centre.
            startDrag(end == 0 ? dhFirstEnd : dhSecondEnd, point - grabbed);
            m_overlay.MovingLine = std::array<QPoint, 2>{m_bandStart, m_bandEnd};
            return;
        }
    }
}

void EditController::startDrag(int handle, QPoint offset)
{
    m_dragging = true;
    m_moved = false;
    m_handle = handle;
    m_offset = offset;
    // The box at the start is kept for PlaceInDroppedBox, which measures a line's move from it.
    m_dragFrom = m_overlay.Selection.Box;
    // This relies on the marker handles being numbered after all element handles.
    m_overlay.SelectionMoving = handle < dhVerticalLineMarker;
}

void EditController::MouseMove(QPoint point, Qt::KeyboardModifiers)
{
    OverlayWatch watch(*this);
    m_lastPoint = point;
    // A mark drag only follows the mouse; the mark itself moves on release.
    if (m_dragging && m_handle >= dhVerticalLineMarker) {
        m_overlay.MarkerPoint = point;
        return;
    }
    // In every other case the ruler mark follows the pointer, even when editing is off, because
    // this step has no edit check.
    m_overlay.RulerMark = point;
    try {
        if (m_dragging) {
            dragTo(point);
            m_host.SetCursorShape(EditCursor::Arrow);
        } else {
            showCursor(point);
        }
    } catch (const RangeError&) {
        // Beyond 32-bit pixels: the figure stays where it was.
    }
    // The band end follows the pointer even when the drag step above threw.
    if (m_band) {
        m_bandEnd = point;
        m_overlay.BandEnd = point;
    }
}

void EditController::dragTo(QPoint point)
{
    m_moved = true;
    // The grab offset is removed before snapping, so the grabbed box corner or handle centre is
    // what lands on the grid.
    const QPoint s = m_host.Geometry().SnapToGridPix(point - m_offset);
    TPLSelection& sel = m_overlay.Selection;
    if (m_handle == dhFirstEnd || m_handle == dhSecondEnd) {
        if (near(m_bandStart.x(), s.x())) {
            m_lineVertical = true;
        }
        if (near(m_bandStart.y(), s.y())) {
            m_lineVertical = false;
        }
        // The moving end is pinned to the fixed end's column or row. With start (100, 50) and
        // snapped (102, 80), x differs by 2, so the line turns vertical and the end becomes (100,
        // 80).
        m_bandEnd = m_lineVertical ? QPoint(m_bandStart.x(), s.y()) : QPoint(s.x(), m_bandStart.y());
        sel.LineHandles[m_handle - dhFirstEnd] = EndHandleAt(m_bandEnd);
        m_overlay.MovingLine = std::array<QPoint, 2>{m_bandStart, m_bandEnd};
        return;
    }
    switch (m_handle) {
    case dhBox: {
        // The move is measured before the box changes, so the line handles can follow by the same
        // amount.
        const QPoint by = s - QPoint(sel.Box.Left, sel.Box.Top);
        MoveRectTo(sel.Box, s.x(), s.y());
        for (PixelRect& handle : sel.LineHandles) {
            // Handles of zero width are unused and stay empty.
            if (handle.Width() > 0) {
                const QPoint centre = EndHandleCentre(handle) + by;
                handle = EndHandleAt(centre);
            }
        }
        break;
    }
    case dhTop: SetRectTop(sel.Box, s.y()); break;
    case dhLeft: SetRectLeft(sel.Box, s.x()); break;
    case dhBottom: SetRectBottom(sel.Box, s.y()); break;
    case dhRight: SetRectRight(sel.Box, s.x()); break;
    // Any other handle leaves the overlay alone.
    default: return;
    }
    if (sel.State == TPLSelectionState::BoxWithHandles) {
        // Side handles are rebuilt only for boxes that show them.
        sel.SideHandles = SideHandlesOf(sel.Box);
    }
}

void EditController::showCursor(QPoint point)
{
    const LabelGeometry& geometry = m_host.Geometry();
    const TPLBackSurf& back = m_host.Document().Settings.BackSurf;
    const TPLSelection& s = m_overlay.Selection;
    const auto anyOf = [&](std::initializer_list<PixelRect> rects) {
        for (const PixelRect& r : rects) {
            if (r.Contains(point)) {
                return true;
            }
        }
        return false;
    };
    EditCursor cursor = EditCursor::Arrow;
    // The areas are tested in order and the first match wins: marks, then the box, then line ends,
    // then side handles.
    if (HorizontalMarkerHitRect(geometry, back.ShownAlignLeft()).Contains(point)) {
        cursor = EditCursor::SizeWE;
    } else if (VerticalMarkerHitRect(geometry, back.ShownAlignTop()).Contains(point)) {
        cursor = EditCursor::SizeNS;
    } else if (s.Box.Contains(point)) {
        cursor = EditCursor::Hand;
    } else if (s.State == TPLSelectionState::Line && anyOf({s.LineHandles[0], s.LineHandles[1]})) {
        cursor = EditCursor::Hand;
    } else if (s.State == TPLSelectionState::BoxWithHandles && anyOf({s.SideHandles[shLeft], s.SideHandles[shRight]})) {
        cursor = EditCursor::SizeWE;
    } else if (s.State == TPLSelectionState::BoxWithHandles && anyOf({s.SideHandles[shTop], s.SideHandles[shBottom]})) {
        cursor = EditCursor::SizeNS;
    }
    m_host.SetCursorShape(cursor);
}

void EditController::MouseUp(Qt::MouseButton, QPoint point, Qt::KeyboardModifiers)
{
    if (!m_allowEdit) {
        return;
    }
    OverlayWatch watch(*this);
    // At most one of drag and band is under way, because MouseDown starts neither while the other
    // runs.
    if (m_dragging) {
        finishDrag(point);
    }
    if (m_band) {
        finishBand(point);
    }
}

void EditController::finishDrag(QPoint point)
{
    m_dragging = false;
    // The drag overlay is cleared first, so every branch below leaves it idle.
    m_overlay.SelectionMoving = false;
    m_overlay.MovingLine.reset();
    m_overlay.MarkerHandle = 0;
    const LabelGeometry& geometry = m_host.Geometry();
    if (m_handle >= dhVerticalLineMarker) {
        TPLBackSurf& back = m_host.Document().Settings.BackSurf;
        // The value is read back from the settings before and after, so only a stored change marks
        // the label modified.
        const float before = m_handle == dhVerticalLineMarker ? back.AlignLeft() : back.AlignTop();
        if (m_handle == dhVerticalLineMarker) {
            // The new mark position is converted without grid snapping.
            back.SetAlignLeft(geometry.PixToMmX(point.x()));
        } else {
            back.SetAlignTop(geometry.PixToMmY(point.y()));
        }
        const float after = m_handle == dhVerticalLineMarker ? back.AlignLeft() : back.AlignTop();
        // UpdateSelection rebuilds the selection that the mark drag hid.
        m_overlay.Selection = {};
        UpdateSelection();
        if (before != after) {
            m_host.LabelModified();
        }
        return;
    }
    TPLElement* element = current();
    if (element == nullptr || !m_moved) {
        // A press and release without a move selects; it does not round the element to pixels.
        UpdateSelection();
        return;
    }
    const QByteArray before = ElementRecordBytes(*element);
    const TPLSelection& sel = m_overlay.Selection;
    // The box and side handles are numbered up to dhRight; the rest are line ends.
    if (m_handle <= dhRight) {
        // The box is normalised because a side dragged past the opposite one inverts it. Only
        // boxes with side handles are resized.
        PlaceInDroppedBox(*element, m_dragFrom, NormRect(sel.Box), sel.State == TPLSelectionState::BoxWithHandles, geometry);
    } else {
        const bool first = m_handle == dhFirstEnd;
        const QPoint end = EndHandleCentre(sel.LineHandles[first ? 0 : 1]);
        float x = geometry.PixToMmSnapX(end.x());
        float y = geometry.PixToMmSnapY(end.y());
        // The end pinned to the other one's column or row takes its exact value, so the line is
        // truly vertical or horizontal.
        if (m_lineVertical) {
            x = first ? element->X2 : element->X1;
        } else {
            y = first ? element->Y2 : element->Y1;
        }
        (first ? element->X1 : element->X2) = x;
        (first ? element->Y1 : element->Y2) = y;
    }
    UpdateSelection();
    if (ElementRecordBytes(*element) != before) {
        m_host.LabelModified();
    }
}

void EditController::finishBand(QPoint point)
{
    m_band = false;
    m_overlay.Band = BandShape::None;
    const LabelGeometry& geometry = m_host.Geometry();
    // Normalised, so a band dragged up or left still gives a positive width and height.
    const PixelRect r = NormRect(PixelRect{m_bandStart.x(), m_bandStart.y(), point.x(), point.y()});
    switch (m_drawTool) {
    case dwLine: {
        auto line = CreateElement(ekLine);
        // The line starts at the band's start, and only one coordinate of its second end follows
        // the release point, so the line is always vertical or horizontal.
        line->X1 = line->X2 = geometry.PixToMmX(m_bandStart.x());
        line->Y1 = line->Y2 = geometry.PixToMmY(m_bandStart.y());
        if (m_lineVertical) {
            line->Y2 = geometry.PixToMmY(point.y());
        } else {
            line->X2 = geometry.PixToMmX(point.x());
        }
        // Lines and rectangles join the label without being selected and without opening a dialog.
        m_host.Document().Elements.Add(std::move(line));
        m_host.LabelModified();
        break;
    }
    case dwRect: {
        auto rect = CreateElement(ekRect);
        setCorners(*rect, r, geometry);
        m_host.Document().Elements.Add(std::move(rect));
        m_host.LabelModified();
        break;
    }
    case dwImage: {
        auto image = std::make_unique<TPLImage>();
        setCorners(*image, r, geometry);
        if (openImageDialog(*image, r)) {
            appendAndSelect(std::move(image));
            m_host.LabelModified();
        } else {
            // A cancelled image leaves nothing selected and no handles.
            m_host.Document().Elements.SetCurrent(nullptr);
            ClearHandles();
        }
        break;
    }
    case dwParagraph: {
        auto paragraph = CreateElement(ekParagraph);
        setCorners(*paragraph, r, geometry);
        TPLElement& created = *paragraph;
        appendAndSelect(std::move(paragraph));
        UpdateSelection();
        OpenProps(created);
        m_host.LabelModified();
        break;
    }
    default: break;
    }
    // Redrawn in every case so the band disappears; the selection is shown again only when an
    // element is current and still selected.
    m_host.Redraw(true);
    if (current() != nullptr && m_overlay.Selection.State != TPLSelectionState::None) {
        showSelection();
    }
}

bool EditController::openImageDialog(TPLImage& image, const PixelRect& box)
{
    // The new image is shown selected while its dialog chooses the picture; it joins the label
    // only when the picture then loads.
    TPLSelection shown;
    shown.State = TPLSelectionState::BoxWithHandles;
    shown.Box = box;
    shown.SideHandles = SideHandlesOf(box);
    // Going through SetSelection lets the host draw the box while the dialog is open.
    SetSelection(shown);
    m_host.Editor().EditImageProps(image, true);
    // An empty file name means no picture was chosen, and no load is tried.
    return !image.FileName.isEmpty() && m_host.LoadPicture(image);
}

void EditController::showSelection()
{
    TPLSelection s;
    TPLElement* element = current();
    if (element != nullptr) {
        // Every kind starts from the element's Bounds as its box.
        s.Box = element->Bounds;
        switch (element->Kind()) {
        case ekLine:
            s.State = TPLSelectionState::Line;
            try {
                const LabelGeometry& geometry = m_host.Geometry();
                s.LineHandles[0] = EndHandleAt(QPoint(geometry.MmToPixX(element->X1), geometry.MmToPixY(element->Y1)));
                s.LineHandles[1] = EndHandleAt(QPoint(geometry.MmToPixX(element->X2), geometry.MmToPixY(element->Y2)));
            } catch (const RangeError&) {
                // A line whose ends lie beyond screen pixels shows no selection at all.
                s = TPLSelection{};
            }
            break;
        case ekRect:
        case ekImage:
        case ekParagraph:
            s.State = TPLSelectionState::BoxWithHandles;
            s.SideHandles = SideHandlesOf(s.Box);
            break;
        // All other kinds get a plain box without handles.
        default:
            s.State = TPLSelectionState::Box;
            break;
        }
    }
    m_overlay.Selection = s;
}

void EditController::UpdateSelection()
{
    OverlayWatch watch(*this);
    // The selection is rebuilt after the redraw, from the Bounds as they stand then.
    m_host.Redraw(true);
    showSelection();
}

void EditController::ClearHandles()
{
    OverlayWatch watch(*this);
    m_overlay.Selection = TPLSelection{};
}

void EditController::appendAndSelect(std::unique_ptr<TPLElement> element)
{
    TPLObject& elements = m_host.Document().Elements;
    // The pointer is taken before the move empties element.
    TPLElement* added = element.get();
    elements.Add(std::move(element));
    elements.SetCurrent(added);
}

bool EditController::OpenProps(TPLElement& element)
{
    const QByteArray before = ElementRecordBytes(element);
    element.EditProps(m_host.Editor());
    UpdateSelection();
    // True only when the dialog changed the stored record; the selection is refreshed either way.
    return ElementRecordBytes(element) != before;
}

} // namespace lc
