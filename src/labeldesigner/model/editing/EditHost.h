#pragma once

#include <cstdint>

namespace lc {

class ElementEditor;
class LabelDocument;
class LabelGeometry;
class TPLImage;
struct EditOverlay;

// The mouse cursor over the label: what a press would do there.
enum class EditCursor : std::uint8_t { Arrow, SizeWE, SizeNS, Hand };

// What the edit controller needs from the label control. The control implements it; tests use a
// host without a window.
class EditHost {
public:
    virtual ~EditHost() = default;

    // The open label (a new label or an open replaces it; the controller never keeps it).
    virtual LabelDocument& Document() = 0;
    // Millimetres and control pixels at the current zoom, scroll position and snap.
    virtual const LabelGeometry& Geometry() const = 0;
    // Renders the label, so that every element stores its screen bounds, and paints the window
    // when asked.
    virtual void Redraw(bool paint) = 0;
    // The overlay was `before` and is now the controller's; repaint what differs.
    virtual void OverlayChanged(const EditOverlay& before) = 0;
    virtual void SetCursorShape(EditCursor cursor) = 0;
    // A right-button press; select is true when it was on the current element.
    virtual void RightMouseDown(bool select) = 0;
    // The label was changed by the user (insert, move, resize, delete, paste, restack, alignment,
    // a property edit).
    virtual void LabelModified() = 0;
    // Loads an image element's picture from its file name; false when it cannot be read.
    virtual bool LoadPicture(TPLImage& image) = 0;
    // Opens property dialogs.
    virtual ElementEditor& Editor() = 0;
};

} // namespace lc
