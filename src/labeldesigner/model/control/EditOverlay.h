#pragma once

#include "labeldesigner/model/geometry/PLRect.h"

#include <QPoint>

#include <array>
#include <cstdint>
#include <optional>

namespace lc {

// What the selection shows: nothing; a line's two end handles; a box that can only be moved; a box
// with four side handles that also resize it; or, while an alignment line's marker is dragged,
// nothing of the element.
enum class TPLSelectionState : std::uint8_t { None, Line, Box, BoxWithHandles, AlignmentDrag };

struct TPLSelection {
    TPLSelectionState State = TPLSelectionState::None;
    // The current element's screen bounds (control pixels).
    PixelRect Box;
    // Round the first and the second end of a line.
    std::array<PixelRect, 2> LineHandles{};
    // On the left, right, top and bottom side of the box.
    std::array<PixelRect, 4> SideHandles{};

    friend bool operator==(const TPLSelection&, const TPLSelection&) = default;
};

enum SideHandle : std::uint8_t { shLeft, shRight, shTop, shBottom };

// The four 6 x 7 handles centred on the sides of a box (halves rounded toward zero).
std::array<PixelRect, 4> SideHandlesOf(const PixelRect& box);
// The 7 x 7 handle round a line's end.
PixelRect EndHandleAt(QPoint end);
// The pixel a line-end handle stands for.
QPoint EndHandleCentre(const PixelRect& handle);

enum class BandShape : std::uint8_t { None, VerticalLine, HorizontalLine, Rect };

// Everything the label control draws over its off-screen image while the user edits: the final
// selection (in the selection colour), or while a drag is under way the moving figure (inverted),
// the rubber band of a new element (red), a dragged alignment marker with its guide line and the
// mouse position on both rulers. The control repaints only the rectangles that change.
struct EditOverlay {
    TPLSelection Selection;
    // True while the selection is being moved or resized: it is drawn as a moving figure.
    bool SelectionMoving = false;
    // A line-end drag also shows the line from the fixed end to the moving one.
    std::optional<std::array<QPoint, 2>> MovingLine;

    BandShape Band = BandShape::None;
    QPoint BandStart;
    QPoint BandEnd;

    // 8 while the vertical alignment line's marker is dragged, 9 for the horizontal one's.
    int MarkerHandle = 0;
    QPoint MarkerPoint;

    // The mouse position marked on both rulers.
    std::optional<QPoint> RulerMark;

    friend bool operator==(const EditOverlay&, const EditOverlay&) = default;
};

} // namespace lc
