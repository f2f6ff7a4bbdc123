/*
 * Tests the label control as a document: opening label files, what it keeps when a file fails or
 * is too large, and saving with its command files. It also covers emptying the label and the main
 * window opening a start-up file once. Test files are either the golden fixture or copies patched
 * at byte offsets within its settings block. Problems reach the tests in two ways: the control's
 * error reporter, or a thrown UserError from LoadFromFile. Each control gets its reporter before
 * it loads anything.
 */
#include "support/TestFiles.h"
#include "labeldesigner/app/LabelMainWindow.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/TestPictures.h"
#include "labeldesigner/model/document/GoldenLabel.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/elements/ElementFactory.h"
#include "labeldesigner/model/elements/BytePatch.h"
#include "labeldesigner/model/elements/ElementKind.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "shared/core/UserError.h"
#include "shared/globals/ProgramGlobals.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;

namespace {

using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

QString goldenLabel()
{
    return lc::testing::fixturePath(QStringLiteral("labelfile/golden.eti"));
}

} // namespace

TEST(TPLLabDocument, OpensALabelFileAndShowsIt)
{
    TPLLab lab;
    QStringList reported;
    // Collects every error the control reports instead of throwing, so the test can check that the
    // open still succeeds.
    lab.SetErrorReporter([&](const lc::UserError& error) { reported << error.text(); });
    lab.LoadMainWindowDefaults();
    lab.show();
    lab.resize(500, 400);

    lab.LoadFromFile(goldenLabel());
    EXPECT_EQ(lab.Measure().Width(), 58.5f);
    EXPECT_EQ(lab.Document().FileVersion, QByteArray("1.1"));
    EXPECT_FALSE(lab.Elements().IsEmpty());
    // The geometry follows the loaded size.
    EXPECT_EQ(lab.MmToPixX(58.5), 48 + lab.Geometry().LabelWidthPx());
    EXPECT_EQ(lab.Geometry().Input().Width, 58.5f);
    // The background picture of the golden label is not beside it: reported, and the label opens.
    EXPECT_FALSE(reported.isEmpty());
    for (const QString& text : reported) {
        EXPECT_TRUE(text.startsWith(QStringLiteral("File error: "))) << text.toStdString();
    }

    // Every element was drawn on the screen: each knows its place in control pixels.
    lab.Redraw(false);
    for (const auto& element : lab.Elements()) {
        if (element->Kind() == lc::ekBarCode) {
            // A barcode covers the box of its bars, turned; X2 and Y2 play no part.
            EXPECT_GT(element->Bounds.Width(), 0);
            continue;
        }
        if (element->Kind() == lc::ekSymbol) {
            // A symbol covers its character's cell from (X1, Y1); X2 and Y2 play no part.
            EXPECT_EQ(element->Bounds.Left, lab.MmToPixX(element->X1));
            EXPECT_EQ(element->Bounds.Top, lab.MmToPixY(element->Y1));
            EXPECT_GT(element->Bounds.Height(), 0);
            continue;
        }
        // Other elements map the smaller X to the left edge and the larger Y to the bottom, so
        // elements stored in either corner order get the same box.
        EXPECT_EQ(element->Bounds.Left, lab.MmToPixX(std::min(element->X1, element->X2)));
        EXPECT_EQ(element->Bounds.Bottom, lab.MmToPixY(std::max(element->Y1, element->Y2)));
    }

    QList<QByteArray> lines;
    lab.ListElements(lines);
    EXPECT_FALSE(lines.isEmpty());
}

TEST(TPLLabDocument, AFileThatCannotBeReadLeavesTheLabelAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cut = dir.filePath(QStringLiteral("cut.eti"));
    const QByteArray golden = readFileBytes(goldenLabel());
    // Dropping the last seven bytes makes the file unreadable, while it still starts as a valid
    // label file.
    writeFileBytes(cut, golden.left(golden.size() - 7));

    TPLLab lab;
    lab.SetErrorReporter([](const lc::UserError&) {});
    lab.LoadMainWindowDefaults();
    // A truncated file and a missing file both throw a file error. After each one, the default
    // width of 56, the empty element list and the geometry show that nothing was replaced.
    for (const QString& name : {cut, dir.filePath(QStringLiteral("missing.eti"))}) {
        try {
            lab.LoadFromFile(name);
            FAIL() << "read " << name.toStdString();
        } catch (const lc::UserError& error) {
            EXPECT_TRUE(error.text().startsWith(QStringLiteral("File error: "))) << error.text().toStdString();
        }
        EXPECT_EQ(lab.Measure().Width(), 56);
        EXPECT_TRUE(lab.Elements().IsEmpty());
        EXPECT_EQ(lab.Geometry().Input().Width, 56);
    }
}

TEST(TPLLabDocument, SaveNewDeleteAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TPLLab lab;
    lab.SetErrorReporter([](const lc::UserError&) {});
    lab.LoadFromFile(goldenLabel());
    const qsizetype count = lab.Elements().Count();
    ASSERT_GT(count, 0);

    const QString saved = dir.filePath(QStringLiteral("saved.eti"));
    // Saves with the global printer type set to ptKW. With it set, the four command files are
    // expected beside the label file.
    lc::PrinterType = lc::ptKW;
    lab.SaveToFile(saved);
    // The saved bytes equal the document serializer's output exactly.
    EXPECT_EQ(readFileBytes(saved), lc::WriteLabelFile(lab.Document()));
    for (const char* commandFile : {"saved.elf", "saved.ele", "saved.img", "saved.txt"}) {
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(QString::fromLatin1(commandFile)))) << commandFile;
    }

    TPLLab reread;
    reread.SetErrorReporter([](const lc::UserError&) {});
    reread.LoadFromFile(saved);
    EXPECT_EQ(reread.Elements().Count(), lab.Elements().Count());
    EXPECT_EQ(reread.Measure().fields(), lab.Measure().fields());

    // DeleteAll removes the elements but keeps the loaded measurements (58.5 mm).
    lab.DeleteAll();
    EXPECT_TRUE(lab.Elements().IsEmpty());
    EXPECT_EQ(lab.Measure().Width(), 58.5f);

    // A variable definition is added so the test can show that NewLabel clears definitions too,
    // while keeping the measurements.
    reread.Document().Defs.VariableDefs.Add("V01,10,L,\"Name\",data");
    reread.NewLabel();
    EXPECT_TRUE(reread.Elements().IsEmpty());
    EXPECT_TRUE(reread.Document().Defs.VariableDefs.IsEmpty());
    EXPECT_EQ(reread.Measure().Width(), 58.5f) << "a new label keeps the settings";
}

TEST(TForma1, OpensTheLabelNamedOnTheCommandLine)
{
    TForma1 window;
    QStringList reported;
    window.PLLab1->SetErrorReporter([&](const lc::UserError& error) { reported << error.text(); });
    window.SetStartupFile(goldenLabel());
    // SetStartupFile only records the name. The file is opened, and the control made visible, when
    // the window is first shown.
    EXPECT_FALSE(window.PLLab1->isVisibleTo(&window));
    window.show();
    EXPECT_TRUE(window.PLLab1->isVisible());
    EXPECT_EQ(window.FileName, goldenLabel());
    EXPECT_EQ(window.PLLab1->Zoom(), zm100);
    EXPECT_EQ(window.PLLab1->Measure().Width(), 58.5f);
    EXPECT_FALSE(window.PLLab1->Elements().IsEmpty());

    // Later activations open nothing again.
    window.PLLab1->DeleteAll();
    window.hide();
    window.show();
    EXPECT_TRUE(window.PLLab1->Elements().IsEmpty());
}

TEST(TForma1, MissingCommandLineFileOpensNothing)
{
    TForma1 window;
    int reports = 0;
    window.PLLab1->SetErrorReporter([&](const lc::UserError&) { ++reports; });
    window.SetStartupFile(QStringLiteral("/nonexistent/label.eti"));
    window.show();
    // A missing start-up file is dropped quietly: the control stays hidden, FileName stays empty
    // and nothing is reported.
    EXPECT_FALSE(window.PLLab1->isVisible());
    EXPECT_TRUE(window.FileName.isEmpty());
    EXPECT_EQ(reports, 0);
}

TEST(TPLLabDocument, LabelsTooLargeForTheScreenAreRefusedNotFatal)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TPLLab lab;
    QStringList reported;
    lab.SetErrorReporter([&](const lc::UserError& error) { reported << error.text(); });
    lab.LoadMainWindowDefaults();
    // Remembers the pixel width, to prove that the refused size leaves the shown geometry as it
    // was.
    const std::int32_t widthPx = lab.Geometry().LabelWidthPx();

    // Typed into a size field: reported, and the control keeps showing the label it could.
    lab.Measure().SetWidth(1e9f);
    EXPECT_FALSE(reported.isEmpty());
    EXPECT_EQ(lab.Geometry().LabelWidthPx(), widthPx);
    // Restores 56 mm so the file case below can check that a refused load keeps it.
    lab.Measure().SetWidth(56);
    reported.clear();

    // Read from a file: refused before it replaces the label shown.
    TPLLab source;
    source.SetErrorReporter([](const lc::UserError&) {});
    // A second control writes the oversized width through loadFields, and the serialized document
    // carries it into the file.
    TPLMeasure::Fields huge = source.Measure().fields();
    huge.Width = 1e9f;
    source.Measure().loadFields(huge);
    const QString path = dir.filePath(QStringLiteral("huge.eti"));
    writeFileBytes(path, lc::WriteLabelFile(source.Document()));
    try {
        lab.LoadFromFile(path);
        FAIL() << "a label a thousand kilometres long was shown";
    } catch (const lc::UserError& error) {
        EXPECT_TRUE(error.text().startsWith(QStringLiteral("File error: "))) << error.text().toStdString();
    }
    EXPECT_EQ(lab.Measure().Width(), 56);

    // An element far off the label has no place on the screen; the rest is drawn.
    auto far = lc::CreateElement(lc::ekLine);
    far->X1 = 1e30f;
    far->X2 = 1e30f;
    auto near = lc::CreateElement(lc::ekLine);
    near->X1 = 1;
    near->X2 = 20;
    lab.Elements().Add(std::move(far));
    lab.Elements().Add(std::move(near));
    lab.Redraw(false);
    EXPECT_EQ(lab.Elements().at(0).Bounds, PixelRect{});
    EXPECT_EQ(lab.Elements().at(1).Bounds.Left, lab.MmToPixX(1));
    EXPECT_TRUE(reported.isEmpty());
}

TEST(TPLLabDocument, AFileWhoseAlignLinesOrFrameLieFarOffTheLabelStillShowsIt)
{
    // Values no setter would store: the control must show the label, not an error at every redraw.
    using lc::testing::patchF32;
    // `block` is the offset of the settings block in the golden file. Each case patches one float
    // at its offset within that block.
    const int block = lc::testing::goldenBlockStart();
    const struct {
        const char* what;
        int offsetInBlock;
    } cases[] = {{"vertical align line", 49}, {"horizontal align line", 53}, {"frame distance 1", 80},
                 {"frame distance 2", 84}, {"frame pen width", 89}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        QByteArray bytes = lc::testing::goldenLabelFile();
        // Each case writes its own file and opens it in a fresh control, so one far value never
        // mixes with another.
        patchF32(bytes, block + c.offsetInBlock, 1e10f);
        const QString path = dir.filePath(QStringLiteral("far.eti"));
        writeFileBytes(path, bytes);

        TPLLab lab;
        QStringList reported;
        lab.SetErrorReporter([&](const lc::UserError& error) { reported << error.text(); });
        lab.resize(500, 400);
        lab.LoadFromFile(path);
        lab.RenderAll(0);
        // Only the golden label's pictures, which are not beside it, are reported.
        for (const QString& text : reported) {
            EXPECT_TRUE(text.startsWith(QStringLiteral("File error: "))) << c.what << ": " << text.toStdString();
        }
    }
}

TEST(TPLLabDocument, OpeningKeepsWhatTheFileDoesNotStoreAndTellsWhatWasRepaired)
{
    using lc::testing::patchF32;
    const int block = lc::testing::goldenBlockStart();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Writes both pictures beside the label, so the golden file opens without picture errors. The
    // repaired file's single report then comes only from its repairs.
    lc::testing::writeTestPicture(dir.filePath(QStringLiteral("back.bmp")));
    lc::testing::writeTestPicture(dir.filePath(QStringLiteral("logo.bmp")));
    // A sheet label with 40 mm between rows: the same byte read as a code table names none.
    QByteArray sheet = lc::testing::goldenLabelFile();
    // Offset 20 holds the row distance. At 40 mm, the same byte read as a code table gives
    // CodeTableText "0", as checked below.
    patchF32(sheet, block + 20, 40);
    const QString sheetPath = dir.filePath(QStringLiteral("sheet.eti"));
    writeFileBytes(sheetPath, sheet);
    // Two repairs: a width below the smallest, and bytes after the last element.
    QByteArray repaired = lc::testing::goldenLabelFile();
    // Offset 0 of the block is the label width. The value 5 is below the smallest allowed width
    // and is raised to 10.
    patchF32(repaired, block, 5);
    // Four bytes after the last element. Patching changed no lengths, so they start at the golden
    // file's size, the same as the sheet file's.
    repaired += "tail";
    const QString repairedPath = dir.filePath(QStringLiteral("repaired.eti"));
    writeFileBytes(repairedPath, repaired);

    TPLLab lab;
    QStringList reported;
    lab.SetErrorReporter([&](const lc::UserError& error) { reported << error.text(); });
    lab.LoadMainWindowDefaults();
    // Copies and the ruler font are not stored in the file, so the values set before opening must
    // survive it.
    lab.PrintInfo().SetCopies(3);
    const QFont rulerFont = lab.Settings().Rulers.Font();
    ASSERT_EQ(rulerFont.family(), QStringLiteral("Times New Roman"));

    // Presets the global code table so the test shows loading overwrites it.
    lc::CodeTableText = "5";
    lab.LoadFromFile(goldenLabel());
    EXPECT_EQ(lc::CodeTableText, QByteArray("6")) << "the golden label's DiVer 198";
    EXPECT_EQ(lab.Settings().Rulers.Font(), rulerFont);
    EXPECT_EQ(lab.PrintInfo().Copies(), 3);

    lab.LoadFromFile(sheetPath);
    EXPECT_EQ(lab.Measure().DiVer(), 40.0f);
    EXPECT_EQ(lc::CodeTableText, QByteArray("0"));
    // The settings as the file holds them (drawing and saving place and number the elements anew).
    const qsizetype settingsEnd = block + lc::testing::kBlockSize;
    // The first settingsEnd bytes must round-trip unchanged. Only the elements after them may be
    // placed and numbered anew.
    EXPECT_EQ(lc::WriteLabelFile(lab.Document()).first(settingsEnd), sheet.first(settingsEnd));

    reported.clear();
    lab.LoadFromFile(repairedPath);
    // Both repairs come in one report, prefixed with the file's path.
    ASSERT_EQ(reported.size(), 1) << reported.join(QLatin1Char('\n')).toStdString();
    const QString& repairs = reported[0];
    EXPECT_TRUE(repairs.startsWith(QStringLiteral("File error: ") + repairedPath + QStringLiteral(": "))) << repairs.toStdString();
    EXPECT_TRUE(repairs.contains(QStringLiteral("label width 5 set to 10"))) << repairs.toStdString();
    EXPECT_TRUE(repairs.contains(QStringLiteral("4 bytes from byte %1").arg(sheet.size()))) << repairs.toStdString();
}
