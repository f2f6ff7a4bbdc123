// The placement loop that printing and the preview share: rows, columns, pages, copies of records,
// and the jobs it refuses before a sheet is started.
#include "RecordingSheetSink.h"
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "shared/core/UserError.h"
#include "support/MemoryDataTable.h"

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::MemoryDataTable;
using lc::testing::RecordingSheetSink;

namespace {

// Every test sheet has the same geometry; only the rows and columns vary. Labels are 50 x 30 with
// gaps of 2 across and 3 down, margins 10 and 20, and printer offsets 4 and 5. So column c starts
// at X = 10 - 4 + (c - 1) x 52, and row r starts at Y = 20 - 5 + (r - 1) x 33. Row 2, for example,
// gives 15 + 33 = 48.
SheetLayout sheet(std::int32_t rows, std::int32_t columns)
{
    SheetLayout layout;
    layout.Width = 50;
    layout.Height = 30;
    layout.MarLeft = 10;
    layout.MarTop = 20;
    layout.DiHor = 2;
    layout.DiVer = 3;
    layout.Rows = rows;
    layout.Columns = columns;
    layout.OffsetLeft = 4;
    layout.OffsetTop = 5;
    return layout;
}

// One expected placement. Record is "" where the job ran without a table, because
// RecordingSheetSink then stores an empty QByteArray.
struct Cell {
    int Page;
    std::int32_t Row;
    std::int32_t Column;
    const char* Record;
};


// Compares labels in the order they were placed, and checks only page, row, column and record, not
// origins. The size assertion stops before an index past the end, and SCOPED_TRACE names the index
// that failed.
void expectCells(const RecordingSheetSink& sink, const QList<Cell>& expected)
{
    ASSERT_EQ(sink.labels.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sink.labels[i].Page, expected[i].Page);
        EXPECT_EQ(sink.labels[i].Row, expected[i].Row);
        EXPECT_EQ(sink.labels[i].Column, expected[i].Column);
        EXPECT_EQ(sink.labels[i].Record, QByteArray(expected[i].Record));
    }
}

} // namespace

TEST(SheetPlacement, PlacesRowByRowAndPageByPage)
{
    FakeSettingsOwner owner;
    TPLPrintInfo& job = owner.settings.PrintInfo;

    // Starting at row 1, column 3 of a 2 x 3 sheet, four labels take cell (1, 3) and then wrap to
    // columns 1 to 3 of row 2.
    job.SetStartRow(1);
    job.SetStartCol(3);
    job.SetLabelCount(4);
    RecordingSheetSink first;
    const SheetJobResult placed = RunSheetJob(sheet(2, 3), job, nullptr, first);
    expectCells(first, {{1, 1, 3, ""}, {1, 2, 1, ""}, {1, 2, 2, ""}, {1, 2, 3, ""}});
    EXPECT_EQ(placed.Placed, 4);
    EXPECT_EQ(placed.Pages, 1);
    EXPECT_TRUE(placed.Notice.isEmpty());
    // The origin subtracts the printer's offsets: 10 - 4 + 2 x (50 + 2), 20 - 5 + 0.
    EXPECT_FLOAT_EQ(first.labels[0].Origin.X, 110);
    EXPECT_FLOAT_EQ(first.labels[0].Origin.Y, 15);
    EXPECT_FLOAT_EQ(first.labels[1].Origin.X, 6);
    EXPECT_FLOAT_EQ(first.labels[1].Origin.Y, 48);

    // The same settings object is reused, so StartRow is still 1. With two one-column rows a page,
    // five labels fall on pages 1, 1, 2, 2, 3. The sink still sees one BeginJob and one EndJob,
    // with NewPage between pages.
    job.SetStartCol(1);
    job.SetLabelCount(5);
    RecordingSheetSink pages;
    EXPECT_EQ(RunSheetJob(sheet(2, 1), job, nullptr, pages).Pages, 3);
    expectCells(pages, {{1, 1, 1, ""}, {1, 2, 1, ""}, {2, 1, 1, ""}, {2, 2, 1, ""}, {3, 1, 1, ""}});
    EXPECT_EQ(pages.begun, 1);
    EXPECT_EQ(pages.ended, 1);

    // A start outside the sheet, as only a damaged file holds it, begins on the sheet.
    job.SetStartRow(0);
    // Row 0 and column 9 lie outside the 2 x 3 sheet, and the single label is expected in row 1,
    // column 3.
    job.SetStartCol(9);
    job.SetLabelCount(1);
    RecordingSheetSink outside;
    RunSheetJob(sheet(2, 3), job, nullptr, outside);
    expectCells(outside, {{1, 1, 3, ""}});
}

TEST(SheetPlacement, PrintsCopiesOfTheChosenRecordsAndStopsWithTheData)
{
    FakeSettingsOwner owner;
    TPLPrintInfo& job = owner.settings.PrintInfo;
    // The expected records show that record k of this table holds "k" in field N, which the sink
    // reads.
    MemoryDataTable table = MemoryDataTable::Numbered(4);
    table.Open();

    // Records 2 to 3, two copies each, make four labels, with the copies of a record adjacent. A
    // three-row, one-column sheet takes three labels, so the second copy of record 3 opens page 2.
    job.SetFromRecord(2);
    job.SetToRecord(3);
    job.SetCopies(2);
    RecordingSheetSink copies;
    RunSheetJob(sheet(3, 1), job, &table, copies);
    expectCells(copies, {{1, 1, 1, "2"}, {1, 2, 1, "2"}, {1, 3, 1, "3"}, {2, 1, 1, "3"}});

    // ToRecord past the data: every record from FromRecord once, no repeat of the last, no
    // empty sheet after a full one, and the user is told.
    job.SetFromRecord(3);
    // With only 4 records, records 3 and 4 fill the two-row sheet exactly. Pages 1 shows that no
    // further page is begun after it.
    job.SetToRecord(50);
    job.SetCopies(1);
    RecordingSheetSink past;
    const SheetJobResult ended = RunSheetJob(sheet(2, 1), job, &table, past);
    expectCells(past, {{1, 1, 1, "3"}, {1, 2, 1, "4"}});
    EXPECT_EQ(ended.Pages, 1);
    EXPECT_TRUE(ended.Notice.contains(QStringLiteral("ended at record 4"))) << ended.Notice.toStdString();
}

TEST(SheetPlacement, RefusesJobsWithNothingToPlaceBeforeStarting)
{
    FakeSettingsOwner owner;
    TPLPrintInfo& job = owner.settings.PrintInfo;
    MemoryDataTable table = MemoryDataTable::Numbered(3);
    table.Open();

    // Each case must be refused with a UserError whose text contains Says. The cases are: zero
    // rows, zero columns, a first record after the last, and a first record beyond the table's 3
    // records.
    const struct {
        SheetLayout Layout;
        std::int32_t From;
        std::int32_t To;
        bool WithTable;
        const char* Says;
    } cases[] = {
        {sheet(0, 3), 1, 1, false, "Distribution (Rows, Columns)"},
        {sheet(10, 0), 1, 1, true, "Distribution (Rows, Columns)"},
        {sheet(2, 2), 3, 2, true, "the first record (3) comes after the last (2)"},
        {sheet(2, 2), 4, 9, true, "the table has fewer than 4 records"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Says);
        job.SetFromRecord(c.From);
        job.SetToRecord(c.To);
        // A fresh sink for each case, so that begun counts only this attempt.
        RecordingSheetSink sink;
        // A normal return is a failure. An exception other than UserError is not caught, so it
        // fails the test as well.
        try {
            RunSheetJob(c.Layout, job, c.WithTable ? &table : nullptr, sink);
            ADD_FAILURE() << "placed";
        } catch (const UserError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromLatin1(c.Says))) << e.text().toStdString();
        }
        EXPECT_EQ(sink.begun, 0) << "no sheet started";
    }
}
