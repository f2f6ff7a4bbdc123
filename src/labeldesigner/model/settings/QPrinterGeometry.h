#pragma once

#include "labeldesigner/model/settings/PrinterGeometry.h"

class QPrinter;

namespace lc {

// The page of a QPrinter: a CUPS printer, or PDF output to a file (tests). A QPrinter with no
// printer behind it and no output file has no page. The printer must outlive this object.
class QPrinterGeometry final : public PrinterGeometry {
public:
    explicit QPrinterGeometry(const QPrinter& printer) : m_printer(printer) {}

    std::optional<PrinterPage> Page() const override;

private:
    const QPrinter& m_printer;
};

} // namespace lc
