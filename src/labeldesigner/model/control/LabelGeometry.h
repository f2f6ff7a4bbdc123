#pragma once

#include "labeldesigner/model/control/ScrollAxis.h"
#include "labeldesigner/model/elements/LabelPixelMap.h"
#include "labeldesigner/model/geometry/PLtypes.h"

#include <QPoint>

#include <cstdint>
#include <vector>

namespace lc {

// Where the label stands in the label control: 24 pixels of ruler and 24 of gap before its
// top-left corner on both axes.
inline constexpr int kRulerBandPx = 24;
inline constexpr int kLabelOffsetPx = 48;

// How much larger than life each zoom shows the label. "100 %" is twice the physical size, and
// the steps above it are not proportional: users know the control by these sizes.
double ZoomFactor(TPLZoom zoom);

// What the geometry is computed from. The screen resolution comes from the caller, so that the
// geometry does not depend on the display it runs on.
struct LabelGeometryInput {
    int LogPixelsX = 96;
    int LogPixelsY = 96;
    TPLZoom Zoom = zm200;
    float Width = 56; // label, mm
    float Height = 25;
    float IncX = 1; // grid steps, mm
    float IncY = 1;
};

// One edge of the grid point table: point i lies the pixels of i grid steps from the label's
// edge. The points are computed when asked, so that a label of kilometres with a 1 mm grid costs
// no more than the points the window shows.
class GridEdge {
public:
    GridEdge() = default;
    GridEdge(std::int32_t labelPx, float labelMm, float stepMm);

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    std::int32_t operator[](std::size_t i) const;
    std::int32_t back() const { return (*this)[m_count - 1]; }
    // The first point at or after the pixel offset; size() when there is none.
    std::size_t lowerBound(std::int64_t px) const;

private:
    std::int32_t m_labelPx = 0;
    float m_labelMm = 0;
    float m_stepMm = 0;
    std::size_t m_count = 0;
};

// Millimetres of the label and pixels of the label control, for one zoom, grid and scroll
// position. No widgets: the control feeds it its resolution and client size.
class LabelGeometry : public lc::LabelPixelMap {
public:
    // Label size in pixels, grid table, grid steps in pixels and ruler scales for the input.
    // The scroll bars are left as they are (UpdateScrollBars follows once the control exists).
    // Throws lc::RangeError when the label does not fit 32-bit pixel coordinates; the geometry
    // then stays as it was.
    void ApplyZoom(const LabelGeometryInput& input);

    // New ranges for the control's client size; both positions go back to 0.
    void UpdateScrollBars(int controlWidth, int controlHeight);
    ScrollAxis& Horizontal() { return m_horz; }
    ScrollAxis& Vertical() { return m_vert; }
    const ScrollAxis& Horizontal() const { return m_horz; }
    const ScrollAxis& Vertical() const { return m_vert; }

    void SetSnap(TPLSnap snap) { m_snap = snap; }
    TPLSnap Snap() const { return m_snap; }

    // Control pixel of a millimetre position on the label. A label without size maps every
    // position to its corner instead of dividing by zero. Throws lc::RangeError past 32 bits.
    std::int32_t MmToPixX(double mm) const override;
    std::int32_t MmToPixY(double mm) const override;
    // Millimetres of a control pixel.
    float PixToMmX(int px) const;
    float PixToMmY(int px) const;
    // As PixToMm, in whole millimetres while snapping to the grid.
    float PixToMmSnapX(int px) const;
    float PixToMmSnapY(int px) const;
    // The nearest grid point while snapping to the grid, otherwise the point itself. A point
    // outside the label snaps to the nearest grid point on its edge.
    QPoint SnapToGridPix(QPoint point) const;

    // The centimetre shown at the start of each ruler, following the scroll position.
    float RulerOriginX() const { return PixToMmX(kLabelOffsetPx) / 10.0f; }
    float RulerOriginY() const { return PixToMmY(kLabelOffsetPx) / 10.0f; }
    // Pixels per centimetre.
    float ScaleX() const { return m_scaleX; }
    float ScaleY() const { return m_scaleY; }

    const LabelGeometryInput& Input() const { return m_in; }
    double PixPerMmX() const { return m_pixPerMmX; }
    double PixPerMmY() const { return m_pixPerMmY; }
    std::int32_t LabelWidthPx() const { return m_labelWidthPx; }
    std::int32_t LabelHeightPx() const { return m_labelHeightPx; }
    std::int32_t GridStepPxX() const { return m_gridStepPxX; }
    std::int32_t GridStepPxY() const { return m_gridStepPxY; }

    // The grid point table: point (i, j) lies GridColumnsPx()[i], GridRowsPx()[j] pixels right of
    // and below the label's top-left corner. Every column shares its x and every row its y, so
    // the table is kept as its two edges.
    const GridEdge& GridColumnsPx() const { return m_gridColumns; }
    const GridEdge& GridRowsPx() const { return m_gridRows; }

private:
    void computeZoom(const LabelGeometryInput& input);
    void BuildGridPoints();

    LabelGeometryInput m_in;
    TPLSnap m_snap = snNone;
    double m_pixPerMmX = 96 / 25.4;
    double m_pixPerMmY = 96 / 25.4;
    std::int32_t m_labelWidthPx = 0;
    std::int32_t m_labelHeightPx = 0;
    std::int32_t m_gridStepPxX = 0;
    std::int32_t m_gridStepPxY = 0;
    float m_scaleX = 50;
    float m_scaleY = 50;
    GridEdge m_gridColumns;
    GridEdge m_gridRows;
    ScrollAxis m_horz{0, 0, 100, 1, 10};
    ScrollAxis m_vert{0, 0, 100, 1, 1};
};

} // namespace lc
