#pragma once

#include "labeldesigner/model/geometry/PLtypes.h"
#include "labeldesigner/model/geometry/WinColor.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>

class QPainter;

namespace lc {

class LabelGeometry;
struct LabelSettings;

// Which rulers a render draws afresh; the others are copied as last drawn.
enum class RulerRedraw : std::uint8_t { Both = 0, Horizontal = 1, Vertical = 2, None = 3 };

// Draws the label's elements on a painter set up in 0.01 mm, the label's top-left corner at
// `origin` millimetres.
using ElementsPass = std::function<void(QPainter& painter, TPLPoint origin)>;

// Paints the label control's off-screen image: the control colour, the two rulers with their
// markers, the corner square, then the label (background, alignment lines, frame, elements) and
// the grid. The label is drawn through a painter transform in 0.01 mm, like the printer and the
// preview; rulers and grid are drawn in device pixels.
class LabelRenderer {
public:
    // The off-screen image takes the control's client size, the rulers its width and height. When
    // the memory cannot hold them, lc::OutOfMemoryError is thrown and the images stay as they were.
    void Resize(QSize control);

    void RenderAll(RulerRedraw which, const LabelGeometry& geometry, const LabelSettings& settings, TColor controlColor,
                   const ElementsPass& elements);

    const QImage& Image() const { return m_image; }
    const QImage& HorizontalRuler() const { return m_horizontalRuler; }
    const QImage& VerticalRuler() const { return m_verticalRuler; }
    const QImage& Corner() const { return m_corner; }

    // Copies the three ruler bitmaps onto the image, as they were drawn last.
    void CopyRulers();

private:
    void DrawHorizontalRuler(const LabelGeometry& geometry, const LabelSettings& settings);
    void DrawVerticalRuler(const LabelGeometry& geometry, const LabelSettings& settings);
    void DrawCorner(const LabelSettings& settings);
    void RenderLabel(const LabelGeometry& geometry, const LabelSettings& settings, const ElementsPass& elements);
    void DrawGrid(const LabelGeometry& geometry, const LabelSettings& settings);

    QImage m_image;
    QImage m_horizontalRuler;
    QImage m_verticalRuler;
    QImage m_corner;
};

} // namespace lc
