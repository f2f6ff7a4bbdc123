/*
 * Lays out a print job's labels on sheets and hands them to a sink one at a time. RunSheetJob
 * checks the layout and the job, uses prepareData to move the data table to the first record, and
 * then walks the cells column by column within a row and row by row within a page. It calls the
 * sink's BeginJob, then Place and NewPage as it goes, then EndJob. With a table, each record is
 * placed Copies times before the table moves on. The walk ends when the label count is used up or
 * the table runs out.
 */
#include "labeldesigner/model/printing/SheetPlacement.h"

#include "labeldesigner/model/data/LabelDataTable.h"
#include "labeldesigner/model/settings/TPLMeasure.h"
#include "shared/core/UserError.h"

#include <algorithm>

namespace lc {

namespace {

// The current cell (both from 1), the copies still owed to the current record, and the labels
// still to place.
struct PlacementState {
    std::int32_t Row = 1;
    std::int32_t Column = 1;
    std::int64_t CopiesLeft = 1;
    std::int64_t LabelsLeft = 0;
};

void refuseLayoutWithoutPlace(const SheetLayout& layout)
{
    if (layout.Rows < 1 || layout.Columns < 1) {
        throw UserError(QStringLiteral("The sheet has %1 rows and %2 columns, so no label has a place on it. Set at least one "
                                       "row and one column under Distribution (Rows, Columns) in the label properties.")
                            .arg(layout.Rows)
                            .arg(layout.Columns));
    }
}

// Moves to FromRecord and counts the labels; throws when nothing is left to place.
std::int64_t prepareData(LabelDataTable& table, std::int32_t fromRecord, std::int32_t toRecord, std::int64_t copies)
{
    if (fromRecord > toRecord) {
        throw UserError(QStringLiteral("Nothing to print: the first record (%1) comes after the last (%2).").arg(fromRecord).arg(toRecord));
    }
    // Rewinds, then steps fromRecord - 1 times, so fromRecord 3 takes two Next calls. Stopping
    // early at the table's end leaves AtEnd true, which the next check turns into an error.
    table.First();
    for (std::int32_t skipped = 1; skipped < fromRecord && !table.AtEnd(); ++skipped) {
        table.Next();
    }
    if (table.AtEnd()) {
        throw UserError(QStringLiteral("Nothing to print: the table has fewer than %1 records.").arg(fromRecord));
    }
    // Counts the whole requested range even when the table is shorter; the loop's AtEnd check
    // stops early. Records 2 to 5 with 3 copies give 4 x 3 = 12. The 64-bit product of two 32-bit
    // factors cannot overflow.
    return (std::int64_t(toRecord) - fromRecord + 1) * copies;
}

} // namespace

SheetLayout SheetLayoutOf(const TPLMeasure& measure, const PrinterOffsets& offsets)
{
    // The order of the fields matters: Rows are filled from NuHor and Columns from NuVer.
    return SheetLayout{measure.Width(), measure.Height(), measure.MarLeft(), measure.MarTop(), measure.DiHor(), measure.DiVer(),
                       measure.NuHor(), measure.NuVer(), offsets.Left,      offsets.Top};
}

TPLPoint LabelOrigin(const SheetLayout& layout, std::int32_t row, std::int32_t column)
{
    // The offsets are subtracted because the origin is measured from the printable area. With
    // MarLeft 10, OffsetLeft 4, Width 50 and DiHor 5, column 3 gives 10 - 4 + 2 x 50 + 2 x 5 = 116
    // mm.
    const float x = layout.MarLeft - layout.OffsetLeft + float(column - 1) * layout.Width + float(column - 1) * layout.DiHor;
    const float y = layout.MarTop - layout.OffsetTop + float(row - 1) * layout.Height + float(row - 1) * layout.DiVer;
    return TPLPoint{x, y};
}

SheetJobResult RunSheetJob(const SheetLayout& layout, const TPLPrintInfo& job, LabelDataTable* table, SheetSink& sink)
{
    refuseLayoutWithoutPlace(layout);
    // Values a label file can hold but the dialogs never set are bounded here, where they are
    // used: the first label stays on the sheet, and there is at least one copy.
    PlacementState state;
    // refuseLayoutWithoutPlace has to run first: std::clamp needs an upper bound (Rows, Columns)
    // of at least 1.
    state.Row = std::clamp(job.StartRow(), 1, layout.Rows);
    state.Column = std::clamp(job.StartCol(), 1, layout.Columns);
    const std::int64_t copies = std::max(job.Copies(), 1);
    const std::int32_t fromRecord = std::max(job.FromRecord(), 1);
    if (table != nullptr) {
        state.LabelsLeft = prepareData(*table, fromRecord, job.ToRecord(), copies);
        state.CopiesLeft = copies;
    } else {
        state.LabelsLeft = job.LabelCount();
        if (state.LabelsLeft < 1) {
            throw UserError(QStringLiteral("Nothing to print: the number of labels is %1.").arg(job.LabelCount()));
        }
    }

    SheetJobResult result;
    sink.BeginJob();
    // The first page exists once BeginJob returns, so Pages starts at 1.
    result.Pages = 1;
    while (state.LabelsLeft > 0) {
        // Checked before a row or page step, so that the data's end never leaves an empty sheet.
        if (table != nullptr && table->AtEnd()) {
            // Placed / copies is the number of records finished. Starting from 3 with 2 copies and
            // 6 labels placed, the last record printed is 3 + 3 - 1 = 5.
            result.Notice = QStringLiteral("The table ended at record %1; nothing was printed for the records after it up to %2.")
                                .arg(fromRecord + result.Placed / copies - 1)
                                .arg(job.ToRecord());
            break;
        }
        // Each pass takes one step: it wraps the column into the next row, wraps the row onto a
        // new page, or places a label. A wrap happens only when another label is still owed, so a
        // job that ends on a sheet's last cell opens no blank page.
        if (state.Column > layout.Columns) {
            state.Column = 1;
            ++state.Row;
        } else if (state.Row > layout.Rows) {
            state.Row = 1;
            sink.NewPage();
            ++result.Pages;
        } else {
            sink.Place(PlacedLabel{state.Row, state.Column, LabelOrigin(layout, state.Row, state.Column), table});
            ++result.Placed;
            // The table advances only after a record's last copy is placed, and the copy count
            // then restarts for the next record.
            if (--state.CopiesLeft == 0 && table != nullptr) {
                table->Next();
                state.CopiesLeft = copies;
            }
            ++state.Column;
            --state.LabelsLeft;
        }
    }
    sink.EndJob();
    return result;
}

} // namespace lc
