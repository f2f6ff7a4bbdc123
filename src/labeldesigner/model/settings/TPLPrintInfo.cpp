/*
 * Holds the print job settings and derives the printer's unprintable margins. Offsets reads the
 * printer's page on every call. It converts the pixel offsets and printable size to millimetres
 * with each axis's own resolution. Right and bottom are measured against the paper size in the
 * owner's TPLMeasure, not the printer's page.
 */
#include "labeldesigner/model/settings/TPLPrintInfo.h"

#include "labeldesigner/model/settings/PrinterGeometry.h"
#include "labeldesigner/model/settings/TPLMeasure.h"
#include "labeldesigner/model/settings/TPLSettingsOwner.h"

#include <algorithm>

namespace lc {

namespace {

constexpr double kMmPerInch = 25.4;

double pixelsToMm(double pixels, double pixelsPerInch)
{
    // Example: 100 pixels at 600 dpi gives 100 * 25.4 / 600, about 4.23 mm.
    return pixels * kMmPerInch / pixelsPerInch;
}

} // namespace

TPLPrintInfo::TPLPrintInfo(TPLSettingsOwner& owner) : m_owner(&owner) {}

void TPLPrintInfo::Assign(const TPLPrintInfo& source)
{
    m_f = source.m_f;
}

void TPLPrintInfo::SetLabelCount(std::int32_t value)
{
    // Zero and negative counts become 1.
    m_f.LabelCount = std::max(value, 1);
}

void TPLPrintInfo::SetCopies(std::int32_t value)
{
    m_f.Copies = std::max(value, 1);
}

PrinterOffsets TPLPrintInfo::Offsets(const PrinterGeometry& printer) const
{
    const std::optional<PrinterPage> page = printer.Page();
    // Without a page, all four offsets keep their zero defaults.
    if (!page) {
        return PrinterOffsets{};
    }
    const TPLMeasure& measure = m_owner->Measure();
    const double left = pixelsToMm(page->OffsetX, page->DpiX);
    const double top = pixelsToMm(page->OffsetY, page->DpiY);
    const double printableWidth = pixelsToMm(page->PrintableWidth, page->DpiX);
    const double printableHeight = pixelsToMm(page->PrintableHeight, page->DpiY);
    // Right and bottom are what remains of the paper after the left (top) offset and the printable
    // width (height). For example, paper 210 mm, left 4 mm and printable 200 mm give a right
    // offset of 6 mm.
    return PrinterOffsets{
        static_cast<float>(left),
        static_cast<float>(top),
        static_cast<float>(measure.PaperWidth() - left - printableWidth),
        static_cast<float>(measure.PaperHeight() - top - printableHeight),
    };
}

} // namespace lc
