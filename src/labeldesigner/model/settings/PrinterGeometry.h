#pragma once

#include <optional>

namespace lc {

// The printer's page as the device reports it, in device pixels.
struct PrinterPage {
    double OffsetX = 0; // from the paper's left edge to the printable area
    double OffsetY = 0; // from the paper's top edge to the printable area
    double PrintableWidth = 0;
    double PrintableHeight = 0;
    double DpiX = 0;
    double DpiY = 0;
};

// Where the current printer can print. Asked each time, since the user may change the printer
// or its paper between two calls.
class PrinterGeometry {
public:
    virtual ~PrinterGeometry() = default;

    // Nothing when there is no usable printer.
    virtual std::optional<PrinterPage> Page() const = 0;
};

} // namespace lc
