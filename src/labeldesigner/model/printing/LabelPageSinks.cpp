/*
 * Draws placed labels onto two kinds of sheet sink: a QPrinter job and a list of recorded preview
 * pages. LabelOnPage works out the print variables once, when it is built, and both sinks hold it
 * by reference and pass each Place on to its Draw. PrinterSheetSink opens its painter in BeginJob,
 * sets the scale again after every page break, and closes the painter in EndJob. PreviewSheetSink
 * records into a fresh picture from BeginJob; NewPage and EndJob close the current picture into
 * the page list that TakePages hands over.
 */
#include "labeldesigner/model/printing/LabelPageSinks.h"

#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/drawing/DrawFrame.h"
#include "labeldesigner/model/drawing/PageElementPainter.h"
#include "shared/core/Rounding.h"
#include "shared/core/UserError.h"

#include <QPrinter>

namespace lc {

namespace {

// Hundredths of a millimetre per inch (25.4 mm x 100). Dividing the printer's dots per inch by it
// gives dots per logical unit: 600 dpi gives about 0.236 dots per 0.01 mm.
constexpr double kHundredthsPerInch = 2540;

QString printerName(const QPrinter& printer)
{
    // For PDF output the messages name the output file instead of the printer.
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
}

} // namespace

LabelOnPage::LabelOnPage(LabelDocument& document, DrawTarget target) : m_document(document), m_target(target)
{
    try {
        m_print = document.Settings.Measure.DerivedPrintVariables();
    } catch (const RangeError&) {
        // A code table too large for its packed field prints with table 0, as on the screen.
        m_print.CodeTableText = QByteArrayLiteral("0");
    }
}

void LabelOnPage::Draw(QPainter& painter, const PlacedLabel& label)
{
    PageElementPainter elements(painter, m_print);
    m_document.Elements.DrawAll(elements, DrawRequest{label.Origin, m_target, label.Record != nullptr, label.Record});
    // The frame is drawn after the elements, so it lies on top of them.
    DrawFrame(painter, label.Origin, m_document.Settings.Frame, m_document.Settings.Measure);
}

void PrinterSheetSink::setUpPage()
{
    // The painter starts at the printable area's corner in device pixels.
    m_painter.resetTransform();
    // resetTransform comes first so the scale does not compound from page to page; one logical
    // unit is then 0.01 mm.
    m_painter.scale(m_printer.resolution() / kHundredthsPerInch, m_printer.resolution() / kHundredthsPerInch);
}

void PrinterSheetSink::BeginJob()
{
    if (!m_painter.begin(&m_printer)) {
        const QString name = printerName(m_printer);
        throw UserError(name.isEmpty() ? QStringLiteral("Printing could not start: no printer is set up.")
                                       : QStringLiteral("Printing could not start on %1.").arg(name));
    }
    setUpPage();
}

void PrinterSheetSink::NewPage()
{
    if (!m_printer.newPage()) {
        // The painter is ended before the throw, so it is not left active on the printer.
        m_painter.end();
        throw UserError(QStringLiteral("The printer %1 could not begin a new page; the job was stopped.").arg(printerName(m_printer)));
    }
    setUpPage();
}

void PrinterSheetSink::Place(const PlacedLabel& label)
{
    m_label.Draw(m_painter, label);
}

void PrinterSheetSink::EndJob()
{
    if (!m_painter.end()) {
        throw UserError(QStringLiteral("The printer %1 could not finish the job.").arg(printerName(m_printer)));
    }
}

QSize PreviewPageSize(QSizeF paperMm)
{
    // A4 example: 210 x 3.78 = 793.8, which rounds to 794 pixels wide; 297 x 3.78 = 1122.66, which
    // rounds to 1123 high.
    return QSize(roundHalfEven(kPreviewPixelsPerMm * paperMm.width()), roundHalfEven(kPreviewPixelsPerMm * paperMm.height()));
}

void PreviewSheetSink::startPage()
{
    m_page = std::make_unique<PreviewPicture>();
    m_painter.begin(m_page.get());
    // 3.78 / 100 pixels per 0.01 mm, so labels are drawn in the same units as on the printer.
    m_painter.scale(kPreviewPixelsPerMm / 100, kPreviewPixelsPerMm / 100);
}

void PreviewSheetSink::finishPage()
{
    m_painter.end();
    // The bounding rectangle is set after end, so the page reports the paper's size rather than
    // the extent of what was drawn; a blank page still has its full size.
    m_page->setBoundingRect(QRect(QPoint(0, 0), PreviewPageSize(m_paperMm)));
    m_pages.push_back(std::move(m_page));
}

void PreviewSheetSink::NewPage()
{
    // Closes the current page before opening the next; BeginJob must already have opened one for
    // finishPage to end.
    finishPage();
    startPage();
}

void PreviewSheetSink::Place(const PlacedLabel& label)
{
    m_label.Draw(m_painter, label);
}

} // namespace lc
