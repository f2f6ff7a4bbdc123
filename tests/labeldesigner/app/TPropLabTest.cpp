/*
 * Tests the label properties dialog TPropLab against a live TPLLab: opening it through the control
 * at a chosen page, writing edits back to the control's settings, paper selection, the sheet
 * picture that chooses the first label to print, background picture errors, and leaving an
 * unedited label byte-for-byte the same. ScriptedPrompts stands in for user prompts, supplying
 * queued colours and file names and logging errors. Where the dialog runs modally through
 * EditLabelProps, a zero-delay timer queued beforehand runs inside the modal loop to operate the
 * dialog and close it; other tests build the dialog directly and call its handlers.
 */
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/app/TPropLab.h"
#include "labeldesigner/model/geometry/PaperTypes.h"
#include "shared/core/UserError.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::ScriptedPrompts;

namespace {

// The paper combo index whose entry takes typed width and height.
constexpr int kUserPaper = 18;

struct LabelDialogFixture {
    TPLLab lab;
    ScriptedPrompts prompts;
    QStringList reported;
    // Declared after lab and prompts because members are built in declaration order and the dialog
    // is built from references to both.
    TPropLab dialog{lab, prompts};

    explicit LabelDialogFixture(int page = 0)
    {
        // The reporter is installed before the defaults load, so errors from the load and from
        // later dialog actions all land in reported.
        lab.SetErrorReporter([this](const UserError& error) { reported << error.text(); });
        lab.LoadMainWindowDefaults();
        // Ini fills the dialog's controls from the label and opens at the given page.
        dialog.Ini(page);
    }
};

// Two rows of three 60 x 40 mm labels, 5 mm from the edges and apart, on A4 portrait.
void twoByThree(TPLLab& lab)
{
    TPLMeasure& m = lab.Measure();
    m.loadFields({.Height = 40, .Width = 60, .MarLeft = 5, .MarTop = 5, .DiHor = 5, .DiVer = 5, .NuHor = 2,
                  .NuVer = 3, .PaperHeight = 297, .PaperWidth = 210, .PaperName = "A4", .LabelName = "L"});
    // Fixes the orientation so the sheet picture's size depends only on the fields above.
    lab.PrintInfo().SetOrientation(0);
}

void pressOn(QWidget* widget)
{
    // Only a press is sent, with no release, and it is enough to make the colour controls ask for
    // a colour.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

} // namespace

TEST(TPropLab, OpensThroughTheControlAtItsPage)
{
    TPLLab lab;
    ScriptedPrompts prompts;
    // The factory is called when the dialog opens, so each opening gets the same scripted prompts.
    InstallLabelPropsDialog(lab, [&]() -> Prompts& { return prompts; });
    struct Case {
        int page;
        const char* shown;
    };
    // The dialog has no data page: 3 stays on the sizes, and anything past the pages counts as 0.
    const Case cases[] = {{0, "TabSize"}, {1, "TabPrint"}, {2, "TabBack"}, {3, "TabSize"}, {5, "TabSize"}};
    for (const Case& c : cases) {
        QString shown;
        QString title;
        // EditLabelProps blocks in the modal loop, so the checks have to be queued first and run
        // from inside that loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TPropLab*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->PageControl1->currentWidget()->objectName();
            title = dialog->windowTitle();
            // Closing the dialog ends the modal loop and lets EditLabelProps return.
            dialog->close();
        });
        lab.EditLabelProps(c.page);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.page;
        EXPECT_EQ(title, QStringLiteral("Label Properties"));
    }
}

TEST(TPropLab, EditsWriteTheLiveSettingsAndMarkTheLabel)
{
    TPLLab lab;
    lab.LoadMainWindowDefaults();
    ScriptedPrompts prompts;
    // The first colour request gets (1, 2, 3) and the second is cancelled.
    prompts.colors = {QColor(1, 2, 3), std::nullopt};
    InstallLabelPropsDialog(lab, [&]() -> Prompts& { return prompts; });
    int modified = 0;
    QObject::connect(&lab, &TPLLab::Modified, [&] { ++modified; });

    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TPropLab*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->SpinEdNuVer->setValue(3);
        dialog->SpEdFloatLeftMar->SetValue(7.5);
        dialog->SpEdRepe->setValue(4);
        dialog->SpEdFirstCol->setValue(2);
        dialog->CheckSnap->setChecked(true);
        // Style index 2 turns into maDoble, as checked below.
        dialog->ComBoxStyle->setCurrentIndex(2);
        pressOn(dialog->ShCoBack); // confirmed
        pressOn(dialog->ShCoGrid); // cancelled
        dialog->close();
    });
    const TColor gridColor = lab.Grid().Color();
    // Opens at page 2 and returns only when the queued step closes the dialog.
    lab.EditLabelProps(2);

    EXPECT_EQ(lab.Measure().NuVer(), 3);
    EXPECT_EQ(lab.Measure().MarLeft(), 7.5f);
    EXPECT_EQ(lab.PrintInfo().Copies(), 4);
    EXPECT_EQ(lab.PrintInfo().StartCol(), 2);
    EXPECT_EQ(lab.Snap(), snGrid);
    EXPECT_EQ(lab.Frame().Style(), maDoble);
    // QColor(1, 2, 3) is stored as 0x030201, with red in the lowest byte.
    EXPECT_EQ(lab.BackSurf().Color(), TColor(0x030201));
    // The cancelled grid colour prompt leaves the grid colour as it was.
    EXPECT_EQ(lab.Grid().Color(), gridColor);
    // A whole session of edits marks the label once, when the dialog closes.
    EXPECT_EQ(modified, 1);

    // Opened and closed without edits: the label is not marked.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    lab.EditLabelProps(0);
    EXPECT_EQ(modified, 1);
}

TEST(TPropLab, OnlyTheUserPaperTakesTypedSizes)
{
    LabelDialogFixture f;
    f.dialog.CBoxPaperName->setCurrentIndex(kUserPaper);
    // The change handler is called directly after each index change.
    f.dialog.CBoxPaperNameChange();
    EXPECT_TRUE(f.dialog.SpEdFloatPaWidth->isEnabled());
    EXPECT_TRUE(f.dialog.SpEdFloatPaHeight->isEnabled());
    // Choosing the typed-size entry writes paper size 256 and a width of 200 mm into the live
    // settings at once.
    EXPECT_EQ(f.lab.PrintInfo().PaperSize(), 256);
    EXPECT_EQ(f.lab.Measure().PaperWidth(), 200.0f);

    f.dialog.CBoxPaperName->setCurrentIndex(1); // A5
    f.dialog.CBoxPaperNameChange();
    EXPECT_FALSE(f.dialog.SpEdFloatPaWidth->isEnabled());
    EXPECT_FALSE(f.dialog.SpEdFloatPaHeight->isEnabled());
    EXPECT_EQ(f.lab.Measure().PaperName(), QByteArray("A5"));
    EXPECT_EQ(f.lab.Measure().PaperWidth(), 148.0f);
    EXPECT_EQ(f.lab.Measure().PaperHeight(), 210.0f);
    EXPECT_EQ(f.lab.PrintInfo().PaperSize(), 11);
    // The height spin is refreshed from the chosen paper, even though it is now disabled.
    EXPECT_EQ(f.dialog.SpEdFloatPaHeight->Value(), 210.0);
}

TEST(TPropLab, TypedPaperNotInTheListIsRefused)
{
    LabelDialogFixture f;
    f.dialog.CBoxPaperName->setCurrentIndex(kUserPaper);
    f.dialog.CBoxPaperNameChange();
    const TPLMeasure::Fields before = f.lab.Measure().fields();
    const std::uint16_t paperSize = f.lab.PrintInfo().PaperSize();

    f.dialog.CBoxPaperName->setEditText(QStringLiteral("A44"));
    f.dialog.CBoxPaperNameChange();
    // A typed name that matches no entry gives index -1, which is reported as an error through the
    // prompts.
    EXPECT_EQ(f.prompts.log, QStringList{QStringLiteral("error: List index out of bounds (-1)")});
    // The failed choice leaves every measure field and the paper size as they were.
    EXPECT_EQ(f.lab.Measure().fields(), before);
    EXPECT_EQ(f.lab.PrintInfo().PaperSize(), paperSize);
    EXPECT_FALSE(f.dialog.SpEdFloatPaWidth->isEnabled());
}

TEST(TPropLab, ClickOnTheSheetPicksTheFirstLabel)
{
    LabelDialogFixture f;
    twoByThree(f.lab);
    // CheckDraw builds the sheet picture from the live measure and print settings.
    f.dialog.CheckDraw();
    EXPECT_EQ(f.dialog.SheetImage().size(), QSize(192, 272));
    EXPECT_EQ(f.dialog.MapW2Sx(210), 192);
    // Millimetres map into the picture's pixels: the 210 x 297 mm sheet becomes 192 x 272.
    EXPECT_EQ(f.dialog.MapW2Sy(297), 272);

    const QRect third = SheetLabelRect(f.dialog.Layout(), QSize(192, 272), 1, 2);
    // A click on the centre of that label's rectangle picks it as the first label to print.
    f.dialog.PaintBox1MouseDown(third.center());
    EXPECT_EQ(f.lab.PrintInfo().StartCol(), 3);
    EXPECT_EQ(f.lab.PrintInfo().StartRow(), 2);
    // The pick updates the dialog's spins as well as the live print settings.
    EXPECT_EQ(f.dialog.SpEdFirstCol->value(), 3);
    EXPECT_EQ(f.dialog.SpEdFirstRow->value(), 2);
    const QImage& sheet = f.dialog.SheetImage();
    // The picked label is filled cyan; the others stay white inside a black outline.
    EXPECT_EQ(sheet.pixelColor(third.center()), QColor(0, 255, 255));
    const QRect first = SheetLabelRect(f.dialog.Layout(), QSize(192, 272), 0, 0);
    EXPECT_EQ(sheet.pixelColor(first.center()), QColor(Qt::white));
    EXPECT_EQ(sheet.pixelColor(first.topLeft()), QColor(Qt::black));

    // Left of the first label and past the last column.
    f.dialog.PaintBox1MouseDown({0, 0});
    // A click left of every label falls back to the first column and row.
    EXPECT_EQ(f.lab.PrintInfo().StartCol(), 1);
    EXPECT_EQ(f.lab.PrintInfo().StartRow(), 1);
    f.dialog.PaintBox1MouseDown({191, 60});
    // A click past the right-most label picks the last column, 3.
    EXPECT_EQ(f.lab.PrintInfo().StartCol(), 3);
}

TEST(TPropLab, TinyLabelOrPaperLeavesThePictureEmpty)
{
    LabelDialogFixture f;
    twoByThree(f.lab);
    TPLMeasure::Fields tiny = f.lab.Measure().fields();
    // A 0.4 mm label with no gap gives a layout in which the click picks nothing new.
    tiny.Width = 0.4f;
    tiny.DiHor = 0;
    f.lab.Measure().loadFields(tiny);
    f.dialog.CheckDraw();
    f.dialog.PaintBox1Paint();
    f.dialog.PaintBox1MouseDown({40, 40});
    // The click leaves the start column at its first value of 1.
    EXPECT_EQ(f.lab.PrintInfo().StartCol(), 1);

    tiny.PaperHeight = 0;
    f.lab.Measure().loadFields(tiny);
    f.dialog.CheckDraw();
    f.dialog.PaintBox1Paint();
    f.dialog.PaintBox1MouseDown({40, 40});
    // With zero paper height no picture is made, and painting and clicking on it still return
    // normally.
    EXPECT_TRUE(f.dialog.SheetImage().isNull());
}

TEST(TPropLab, ShowImageWithoutAFileChangesNothing)
{
    LabelDialogFixture f(2);
    const TPLBackSurf::Fields before = f.lab.BackSurf().fields();
    // Ticking the box with no picture file set leaves every background field unchanged, does not
    // mark the dialog changed and reports nothing.
    f.dialog.CheckBackImage->click();
    EXPECT_EQ(f.lab.BackSurf().fields(), before);
    EXPECT_FALSE(f.dialog.Changed());
    EXPECT_TRUE(f.reported.isEmpty());
}

TEST(TPropLab, PictureThatCannotBeReadIsReported)
{
    LabelDialogFixture f(2);
    QTemporaryDir dir;
    const QString metafile = dir.filePath(QStringLiteral("back.wmf"));
    lc::testing::writeFileBytes(metafile, QByteArray("\xD7\xCD\xC6\x9A", 4) + QByteArray(60, '\0'));
    // The scripted file prompt returns the written metafile when the open button asks for a file.
    f.prompts.files = {metafile};
    f.dialog.BitBtnOpenImage->click();
    ASSERT_EQ(f.reported.size(), 1);
    EXPECT_TRUE(f.reported.front().startsWith(QStringLiteral("File error: "))) << f.reported.front().toStdString();
    // The chosen path is still shown after the read fails.
    EXPECT_EQ(f.dialog.LabImageFile->text(), metafile);
}

TEST(TPropLab, OpenedAndClosedWithoutEditsTheFileStaysTheSame)
{
    QTemporaryDir dir;
    TPLLab lab;
    ScriptedPrompts prompts;
    // Errors while loading are ignored here; the test compares only the saved bytes.
    lab.SetErrorReporter([](const UserError&) {});
    lab.LoadFromFile(lc::testing::fixturePath(QStringLiteral("labelfile/golden.eti")));
    // Packed printer settings outside the dialog's ranges.
    TPLMeasure::Fields packed = lab.Measure().fields();
    // NuHor, NuVer and the two gaps are set outside what the dialog's controls accept.
    packed.NuHor = 300;
    packed.NuVer = 0;
    packed.DiHor = 71.5f;
    packed.DiVer = 123.25f;
    lab.Measure().loadFields(packed);
    lab.PrintInfo().SetStartRow(80); // past the field's range, as an old file may hold it
    const QString before = dir.filePath(QStringLiteral("before.eti"));
    const QString after = dir.filePath(QStringLiteral("after.eti"));
    // Drawing sets the placed size of text elements; the label is drawn before either save.
    lab.Redraw(false);
    lab.SaveToFile(before);
    {
        TPropLab dialog(lab, prompts);
        for (int page : {0, 1, 2}) {
            // Ini runs for every page, filling each page's controls from the label.
            dialog.Ini(page);
        }
        dialog.PageControl1->setCurrentIndex(1);
        dialog.close();
        // Filling the controls, clamping values to their ranges and changing page must not count
        // as an edit.
        EXPECT_FALSE(dialog.Changed());
    }
    // The dialog's scope has ended, so anything it would write on closing or destruction is
    // already in this save.
    lab.SaveToFile(after);
    EXPECT_EQ(lab.Measure().fields(), packed);
    // Byte equality shows the dialog wrote back none of the out-of-range values.
    EXPECT_EQ(lc::testing::readFileBytes(after), lc::testing::readFileBytes(before));
}
