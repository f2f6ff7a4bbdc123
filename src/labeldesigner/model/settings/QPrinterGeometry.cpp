#include "labeldesigner/model/settings/QPrinterGeometry.h"

#include <QPrinter>

namespace lc {

namespace {

// Without a printer on the system Qt falls back to PDF output; that is a printer only once it has
// a file to write to.
bool printsSomewhere(const QPrinter& printer)
{
    if (!printer.isValid()) {
        return false;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return !printer.outputFileName().isEmpty();
    }
    return !printer.printerName().isEmpty();
}

} // namespace

std::optional<PrinterPage> QPrinterGeometry::Page() const
{
    if (!printsSomewhere(m_printer)) {
        return std::nullopt;
    }
    const QRectF paper = m_printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = m_printer.pageRect(QPrinter::DevicePixel);
    const int dpiX = m_printer.logicalDpiX();
    const int dpiY = m_printer.logicalDpiY();
    if (paper.isEmpty() || dpiX <= 0 || dpiY <= 0) {
        return std::nullopt;
    }
    PrinterPage page;
    page.OffsetX = printable.left() - paper.left();
    page.OffsetY = printable.top() - paper.top();
    page.PrintableWidth = printable.width();
    page.PrintableHeight = printable.height();
    page.DpiX = dpiX;
    page.DpiY = dpiY;
    return page;
}

} // namespace lc
