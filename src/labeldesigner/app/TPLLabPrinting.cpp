// The label control's sheet printing and preview.
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/app/TPlPrw.h"
#include "labeldesigner/model/data/LabelDataTable.h"
#include "labeldesigner/model/document/MakeLabelDataTable.h"
#include "labeldesigner/model/geometry/PaperTypes.h"
#include "labeldesigner/model/printing/LabelPageSinks.h"
#include "labeldesigner/model/settings/QPrinterGeometry.h"
#include "shared/core/UserError.h"

#include <QPageSize>
#include <QPrinter>

namespace lc {

namespace {

// What the printer set-up says when the printer will not take the paper.
constexpr char16_t kNoDeviceModeText[] = u"Ha entrado en  if not Assigned(DevMode) ...";

// Looks the code up in PaperTypes, where the first entry with that PaperSize wins. Its width and
// height in millimetres become a page size that Qt may fuzzily match to a standard size of those
// dimensions. An unknown code gives nullopt.
std::optional<QPageSize> pageSizeOfPaperCode(std::int32_t paperCode)
{
    for (const TPaperType& paper : PaperTypes) {
        if (paper.PaperSize == paperCode) {
            return QPageSize(QSizeF(paper.Width, paper.Height), QPageSize::Millimeter, paper.Name(), QPageSize::FuzzyMatch);
        }
    }
    return std::nullopt;
}

} // namespace

// Made on first use, in high resolution. Later calls return the same object, with whatever paper
// or output the caller set on it.
QPrinter& TPLLab::Printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_printer;
}

bool TPLLab::OpenDataTable()
{
    // Data is switched off first, so every early return and every failure leaves m_dataActive
    // false.
    m_dataActive = false;
    const LabelTableSource& source = m_document->Table;
    if (!m_document->UseDatabase || source.DatabaseName.isEmpty() || source.TableName.isEmpty()) {
        return false;
    }
    // A table the control made goes with the source it was made from; one handed in stays.
    if (!m_dataTable || (m_dataTableSource && !(*m_dataTableSource == source))) {
        SetDataTable(MakeLabelDataTable(source, m_pictures.BaseDirectory()));
        // The recorded source lets the next job rebuild the table only when the label's Table
        // differs from it.
        m_dataTableSource = source;
    }
    try {
        // A UserError from the filter or the open is shown, and the job then runs without data.
        m_dataTable->SetFilter(source.Filter);
        m_dataTable->Open();
    } catch (const UserError& error) {
        ReportError(error);
        return false;
    }
    m_dataActive = true;
    return true;
}

void TPLLab::SetPrinterPaper(std::int32_t paperCode)
{
    const std::optional<QPageSize> size = pageSizeOfPaperCode(paperCode);
    // Any of the three failures (unknown code, invalid size, a size the printer refuses) shows the
    // same set-up message.
    if (!size || !size->isValid() || !Printer().setPageSize(*size)) {
        ReportError(UserError(QString::fromUtf16(kNoDeviceModeText)));
    }
}

void TPLLab::ApplyPrinterSetup()
{
    SetPrinterPaper(PrintInfo().PaperSize());
    // Orientation 1 is landscape; every other value is portrait.
    Printer().setPageOrientation(PrintInfo().Orientation() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

const PreviewPicture* TPLLab::PreviewPage(int index) const
{
    // Index 1 is m_previewPages[0]; zero, negatives and indexes past the count give null.
    if (index < 1 || index > PreviewPageCount()) {
        return nullptr;
    }
    return m_previewPages[static_cast<std::size_t>(index - 1)].get();
}

bool TPLLab::runSheetJob(SheetSink& sink)
{
    // Read before OpenDataTable resets m_dataActive, so the table can afterwards be returned to
    // the state the screen had it in.
    const bool screenHadData = m_dataActive && m_dataTable && m_dataTable->IsOpen();
    LabelDataTable* table = OpenDataTable() ? m_dataTable.get() : nullptr;
    const PrinterOffsets offsets = PrintInfo().Offsets(QPrinterGeometry(Printer()));
    bool done = false;
    try {
        // A notice from a finished job is shown, but the job still counts as done.
        const SheetJobResult result = RunSheetJob(SheetLayoutOf(Measure(), offsets), PrintInfo(), table, sink);
        if (!result.Notice.isEmpty()) {
            ReportError(UserError(result.Notice));
        }
        done = true;
    } catch (const UserError& error) {
        ReportError(error);
    }
    // A table the screen was showing goes back to its first record. One opened only for this job
    // is closed, and data is switched off again.
    if (table != nullptr) {
        if (screenHadData) {
            table->First();
        } else {
            table->Close();
            m_dataActive = false;
        }
    }
    return done;
}

bool TPLLab::Print()
{
    ApplyPrinterSetup();
    LabelOnPage label(*m_document, dtPrinter);
    PrinterSheetSink sink(Printer(), label);
    const bool printed = runSheetJob(sink);
    // A failed job that had already started the printer is aborted rather than left active.
    if (!printed && Printer().printerState() == QPrinter::Active) {
        Printer().abort();
    }
    return printed;
}

bool TPLLab::BuildPreviewPages()
{
    ClearPreviewPages();
    ApplyPrinterSetup();
    QSizeF paper(Measure().PaperWidth(), Measure().PaperHeight());
    // Orientation 1 swaps the sides, for example 210 x 297 becomes 297 x 210.
    if (PrintInfo().Orientation() == 1) {
        paper.transpose();
    }
    LabelOnPage label(*m_document, dtPreview);
    PreviewSheetSink sink(paper, label);
    const bool built = runSheetJob(sink);
    // Pages are taken even from a failed job and then dropped, so a failed build leaves
    // PreviewPageCount at 0.
    m_previewPages = sink.TakePages();
    if (!built) {
        ClearPreviewPages();
    }
    return built;
}

void TPLLab::Preview()
{
    if (!BuildPreviewPages()) {
        return;
    }
    // exec returns when the window closes; the built pages remain until the next build or
    // ClearPreviewPages.
    TPlPrw window(*this, this);
    window.Ini();
    window.exec();
}

} // namespace lc
