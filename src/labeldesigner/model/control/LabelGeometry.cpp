#include "labeldesigner/model/control/LabelGeometry.h"

#include "shared/core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace lc {

namespace {

// Room the scroll range leaves beyond the label, and the slack added on top of it.
constexpr int kScrollMarginPx = 60;
constexpr int kScrollSlackPx = 20;

// The pixel offset of a millimetre position from the label's edge; 0 for a label without size.
std::int32_t offsetPx(std::int32_t labelPx, double mm, float labelMm)
{
    if (!(labelMm > 0)) {
        return 0;
    }
    return lc::roundHalfEven(labelPx * mm / labelMm);
}

float pixToMm(int px, std::int32_t scroll, float labelMm, std::int32_t labelPx)
{
    // The 1e-11 keeps a label of no pixels from dividing by zero.
    return static_cast<float>((double(px) - kLabelOffsetPx + scroll) * labelMm / (labelPx + 1e-11));
}

float snapped(float mm, TPLSnap snap)
{
    if (snap != snGrid) {
        return mm;
    }
    return static_cast<float>(lc::roundHalfEven(mm));
}

// The grid index nearest to a pixel offset, kept inside the table.
std::size_t nearestIndex(double offsetPx, std::int32_t stepPx, std::size_t count)
{
    if (count == 0) {
        return 0;
    }
    const double index = stepPx > 0 ? std::nearbyint(offsetPx / stepPx) : 0.0; // the FPU rounds halves to even
    return static_cast<std::size_t>(std::clamp(index, 0.0, double(count - 1)));
}

// A grid step larger than the label (the label was made smaller after the step was set) spans the
// label, as the step's setter would have made it.
float usedStep(float stepMm, float labelMm)
{
    return labelMm > 0 ? std::min(stepMm, labelMm) : stepMm;
}

} // namespace

GridEdge::GridEdge(std::int32_t labelPx, float labelMm, float stepMm)
    : m_labelPx(labelPx), m_labelMm(labelMm), m_stepMm(stepMm)
{
    if (labelMm > 0 && stepMm > 0) {
        m_count = static_cast<std::size_t>(std::trunc(double(labelMm) / double(stepMm))) + 1;
    }
}

std::int32_t GridEdge::operator[](std::size_t i) const
{
    return offsetPx(m_labelPx, double(i) * double(m_stepMm), m_labelMm);
}

std::size_t GridEdge::lowerBound(std::int64_t px) const
{
    // The offsets grow with the index, so the point is found by halving.
    std::size_t first = 0;
    std::size_t count = m_count;
    while (count > 0) {
        const std::size_t half = count / 2;
        if ((*this)[first + half] < px) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first;
}

double ZoomFactor(TPLZoom zoom)
{
    switch (zoom) {
    case zm50: return 0.5;
    case zm75: return 0.75;
    case zm100: return 2.0;
    case zm125: return 1.25;
    case zm150: return 1.5;
    case zm175: return 1.75;
    case zm200: return 3.0;
    case zm300: return 4.0;
    case zm400: return 5.0;
    }
    return 2.0;
}

void LabelGeometry::ApplyZoom(const LabelGeometryInput& input)
{
    // Computed aside, so that a label too large for pixels leaves the geometry as it was.
    LabelGeometry next(*this);
    next.computeZoom(input);
    *this = std::move(next);
}

void LabelGeometry::computeZoom(const LabelGeometryInput& input)
{
    m_in = input;
    const double factor = ZoomFactor(m_in.Zoom);
    // Single precision, as the resolution has always been kept.
    m_pixPerMmX = static_cast<float>(m_in.LogPixelsX / 25.4);
    m_pixPerMmY = static_cast<float>(m_in.LogPixelsY / 25.4);
    m_labelWidthPx = lc::roundHalfEven(factor * m_in.Width * m_pixPerMmX);
    m_labelHeightPx = lc::roundHalfEven(factor * m_in.Height * m_pixPerMmY);
    BuildGridPoints();
    m_gridStepPxX = MmToPixX(usedStep(m_in.IncX, m_in.Width)) - MmToPixX(0);
    m_gridStepPxY = MmToPixY(usedStep(m_in.IncY, m_in.Height)) - MmToPixY(0);
    m_scaleX = static_cast<float>(m_pixPerMmX * factor * 10);
    m_scaleY = static_cast<float>(m_pixPerMmY * factor * 10);
}

void LabelGeometry::BuildGridPoints()
{
    m_gridColumns = GridEdge(m_labelWidthPx, m_in.Width, usedStep(m_in.IncX, m_in.Width));
    m_gridRows = GridEdge(m_labelHeightPx, m_in.Height, usedStep(m_in.IncY, m_in.Height));
}

void LabelGeometry::UpdateScrollBars(int controlWidth, int controlHeight)
{
    const auto update = [](ScrollAxis& axis, std::int64_t overflow) {
        const auto max = overflow >= 0 ? std::min<std::int64_t>(overflow + kScrollSlackPx, INT32_MAX) : 0;
        axis.SetRange(0, static_cast<std::int32_t>(max));
        axis.SetPosition(0);
    };
    update(m_horz, std::int64_t(m_labelWidthPx) - controlWidth + kScrollMarginPx);
    update(m_vert, std::int64_t(m_labelHeightPx) - controlHeight + kScrollMarginPx);
}

std::int32_t LabelGeometry::MmToPixX(double mm) const
{
    return offsetPx(m_labelWidthPx, mm, m_in.Width) + kLabelOffsetPx - m_horz.Position;
}

std::int32_t LabelGeometry::MmToPixY(double mm) const
{
    return offsetPx(m_labelHeightPx, mm, m_in.Height) + kLabelOffsetPx - m_vert.Position;
}

float LabelGeometry::PixToMmX(int px) const
{
    return pixToMm(px, m_horz.Position, m_in.Width, m_labelWidthPx);
}

float LabelGeometry::PixToMmY(int px) const
{
    return pixToMm(px, m_vert.Position, m_in.Height, m_labelHeightPx);
}

float LabelGeometry::PixToMmSnapX(int px) const
{
    return snapped(PixToMmX(px), m_snap);
}

float LabelGeometry::PixToMmSnapY(int px) const
{
    return snapped(PixToMmY(px), m_snap);
}

QPoint LabelGeometry::SnapToGridPix(QPoint point) const
{
    if (m_snap != snGrid || m_gridColumns.empty() || m_gridRows.empty()) {
        return point;
    }
    const std::size_t i =
        nearestIndex(double(point.x()) - kLabelOffsetPx + m_horz.Position, m_gridStepPxX, m_gridColumns.size());
    const std::size_t j =
        nearestIndex(double(point.y()) - kLabelOffsetPx + m_vert.Position, m_gridStepPxY, m_gridRows.size());
    return QPoint(m_gridColumns[i] + kLabelOffsetPx - m_horz.Position, m_gridRows[j] + kLabelOffsetPx - m_vert.Position);
}

} // namespace lc
