#pragma once

#include "labeldesigner/model/geometry/PLtypes.h"
#include "labeldesigner/model/settings/TPLPrintInfo.h"

#include <QString>

#include <cstdint>

namespace lc {

class DataRecord;
class LabelDataTable;
class TPLMeasure;

// Where the labels of a sheet go: the label's size, the sheet's margins, distances, rows and
// columns (millimetres), and the printer's offsets from the paper's edge to its printable area.
struct SheetLayout {
    float Width = 0;
    float Height = 0;
    float MarLeft = 0;
    float MarTop = 0;
    float DiHor = 0;
    float DiVer = 0;
    std::int32_t Rows = 0;    // NuHor
    std::int32_t Columns = 0; // NuVer
    float OffsetLeft = 0;
    float OffsetTop = 0;
};

SheetLayout SheetLayoutOf(const TPLMeasure& measure, const PrinterOffsets& offsets);

// The label's top-left corner, in millimetres from the printable area's corner, for a label at
// a 1-based row and column.
TPLPoint LabelOrigin(const SheetLayout& layout, std::int32_t row, std::int32_t column);

// One label placed on a sheet.
struct PlacedLabel {
    std::int32_t Row = 0;
    std::int32_t Column = 0;
    TPLPoint Origin;
    // The record whose values the label shows; none without a table.
    const DataRecord* Record = nullptr;
};

// What a job places its labels on: the printer, the preview's pages, or a test's recorder. The
// first page begins with BeginJob; a failure to start or to add a page throws lc::UserError.
class SheetSink {
public:
    virtual ~SheetSink() = default;

    virtual void BeginJob() = 0;
    virtual void NewPage() = 0;
    virtual void Place(const PlacedLabel& label) = 0;
    virtual void EndJob() = 0;
};

struct SheetJobResult {
    std::int64_t Placed = 0;
    int Pages = 0;
    // Said to the user after the job: the table ended before ToRecord. Empty otherwise.
    QString Notice;
};

// Places the job's labels row by row, page by page, on the sink: LabelCount labels without a
// table; with an open table, Copies labels of each record from FromRecord to ToRecord, stopping
// at the table's last record. A job that cannot place a single label (no row or no column on the
// sheet, FromRecord after ToRecord, FromRecord past the data) throws lc::UserError before the
// sink is touched, so no empty sheet is printed.
SheetJobResult RunSheetJob(const SheetLayout& layout, const TPLPrintInfo& job, LabelDataTable* table, SheetSink& sink);

} // namespace lc
