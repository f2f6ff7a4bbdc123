// Building the preview pages of 1,000 labels, one per record of an SQLite table, against recording
// the same drawing into QPicture pages at the same places without the table and the placement
// loop, in the same run. The counter "ratio" is the first over the second; the target is at most
// 1.5.
#include "support/BenchHarness.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/data/DataRecord.h"
#include "labeldesigner/model/drawing/DrawFrame.h"
#include "labeldesigner/model/drawing/PageElementPainter.h"
#include "labeldesigner/model/elements/ElementKind.h"
#include "labeldesigner/model/elements/SampleElements.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/printing/LabelPageSinks.h"
#include "labeldesigner/model/printing/SheetPlacement.h"

#include <QApplication>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace lc;

namespace {

constexpr int kRecords = 1000;

QByteArray codeOf(int record);

void writeTable(const QString& path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-maker"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("CREATE TABLE Goods (Code TEXT, Name TEXT)"));
        db.transaction();
        query.prepare(QStringLiteral("INSERT INTO Goods VALUES (?, ?)"));
        for (int i = 0; i < kRecords; ++i) {
            query.addBindValue(QString::fromLatin1(codeOf(i)));
            query.addBindValue(QStringLiteral("Article %1").arg(i));
            query.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-maker"));
}

// A 3 x 10 sheet of 60 x 25 mm labels, each with a line, a box, a text and a barcode drawn from
// the record's Code.
void fillLabel(TPLLab& lab)
{
    lab.Measure().SetWidth(60);
    lab.Measure().SetHeight(25);
    lab.Measure().SetMarLeft(10);
    lab.Measure().SetMarTop(10);
    lab.Measure().SetNuHor(10);
    lab.Measure().SetNuVer(3);
    lab.Frame().SetStyle(maSingle);
    for (std::uint8_t kind : {ekLine, ekRect, ekText, ekBarCode}) {
        lab.Elements().Add(lc::testing::sampleElement(kind, 1));
    }
    for (const auto& element : lab.Elements()) {
        if (auto* barcode = dynamic_cast<TPLBarCode*>(element.get())) {
            barcode->FromDatabase = 1;
            barcode->DataField = "Code";
        }
    }
    lab.PrintInfo().SetFromRecord(1);
    lab.PrintInfo().SetToRecord(kRecords);
}

QByteArray codeOf(int record)
{
    return QByteArray::number(2000000 + record).rightJustified(7, '0');
}

// One record's values, ready in memory.
class CodeRecord : public DataRecord {
public:
    std::optional<QByteArray> FieldValue(QByteArrayView) const override { return Code; }
    QByteArray Code;
};

// The same drawing at the same places, page by page, with the same values but no table, filter
// or loop state.
std::size_t recordBare(TPLLab& lab, const SheetLayout& layout, QSizeF paper)
{
    CodeRecord record;
    std::vector<std::unique_ptr<QPicture>> pages;
    const int perPage = layout.Rows * layout.Columns;
    for (int placed = 0; placed < kRecords; placed += perPage) {
        auto page = std::make_unique<QPicture>();
        QPainter painter(page.get());
        painter.scale(kPreviewPixelsPerMm / 100, kPreviewPixelsPerMm / 100);
        PageElementPainter elements(painter, lab.DerivedPrintVariables());
        for (int i = placed; i < std::min(placed + perPage, kRecords); ++i) {
            const int slot = i - placed;
            const TPLPoint origin = LabelOrigin(layout, slot / layout.Columns + 1, slot % layout.Columns + 1);
            record.Code = codeOf(i);
            lab.Elements().DrawAll(elements, DrawRequest{origin, dtPreview, true, &record});
            DrawFrame(painter, origin, lab.Frame(), lab.Measure());
        }
        painter.end();
        page->setBoundingRect(QRect(QPoint(0, 0), PreviewPageSize(paper)));
        pages.push_back(std::move(page));
    }
    return pages.size();
}

void BM_PreviewOf1000RecordsAgainstBarePictures(benchmark::State& state)
{
    QTemporaryDir dir;
    writeTable(dir.filePath(QStringLiteral("shop.db")));
    TPLLab lab;
    lab.SetErrorReporter([](const UserError& e) { qFatal("%s", qPrintable(e.text())); });
    fillLabel(lab);
    lab.SetUseDatabase(true);
    lab.Document().Table = LabelTableSource{dir.filePath(QStringLiteral("shop.db")).toUtf8(), "goods", {}};
    const SheetLayout layout = SheetLayoutOf(lab.Measure(), PrinterOffsets{});
    const QSizeF paper(lab.Measure().PaperWidth(), lab.Measure().PaperHeight());

    using Clock = std::chrono::steady_clock;
    Clock::duration withTable{};
    Clock::duration bare{};
    for (auto _ : state) {
        auto start = Clock::now();
        lab.BuildPreviewPages();
        benchmark::DoNotOptimize(lab.PreviewPageCount());
        withTable += Clock::now() - start;

        start = Clock::now();
        benchmark::DoNotOptimize(recordBare(lab, layout, paper));
        bare += Clock::now() - start;
    }
    if (lab.PreviewPageCount() != (kRecords + 29) / 30) {
        state.SkipWithError("wrong page count");
    }
    bench::reportAgainstBare<std::milli>(state, "table_ms", withTable, "bare_ms", bare);
}
BENCHMARK(BM_PreviewOf1000RecordsAgainstBarePictures)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return lc::bench::runBenchmarks<QApplication>(argc, argv);
}
