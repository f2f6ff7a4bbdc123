/*
 * Drives the article editor form through ArticleEditorRig and checks what lands in the PLU table.
 * ModeRig puts the model into one scale mode, sets how many PLUs the list holds and sets the
 * off-line box, then applies the mode's limits. Its fill writes names and Parameter5 straight into
 * a table record, and its show selects a PLU and rebuilds the list. Each test then clicks the
 * form's buttons or calls StorePlu, and reads the record back through the const table in the
 * layout the mode uses. The last case runs one restore check against both editor forms.
 */
#include "scaleparams/editors/ArticleEditorRig.h"
#include "scaleparams/editors/ArticleTextCommands.h"
#include "scaleparams/records/ArticleTextFormat.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lc;
using namespace lc::testing;

namespace {

// An editor in the given scale mode with PLUs 1..listed listed, PLU `plu` holding every field.
struct ModeRig : ArticleEditorRig {
    // SetModelLimits is called only after the mode, the list size and the off-line box are set, so
    // with offLine the limits are applied with the box already checked.
    ModeRig(std::uint8_t mode, int listed, bool offLine = false)
    {
        ZukJovArticleModel& m = form->Model();
        m.ScaleMode = mode;
        table().MaxPluCount = static_cast<std::uint16_t>(listed);
        form->WorkOffLine->setChecked(offLine);
        form->SetModelLimits(mode);
    }
    void fill(int plu)
    {
        // Fields is taken in the model's current layout, so the loop writes exactly as many names
        // as that layout has, each as NameN; the mode-0 case later reads Name5 and Name6 back.
        const ArticleFields f = table().Plu(plu).Fields(form->Model().Layout());
        for (int n = 1; n <= f.Layout().NameCount; ++n) {
            f.SetName(n, QByteArray("Name") + QByteArray::number(n));
        }
        f.SetParameter5("A1");
    }
    void show(int plu)
    {
        // CurrentPlu counts from zero while PLU numbers count from one, so show(3) sets 2 before
        // the list is rebuilt.
        form->Model().CurrentPlu = plu - 1;
        form->FillPluList();
    }
};

} // namespace

TEST(ArticleEditor, StoresEmptyWhatTheScaleModeDoesNotShow)
{
    // Mode 1: Name2..Name4 are disabled and stored empty.
    ModeRig one(1, 10);
    // Mode 1 limits NameA to 24 characters and disables Name2A, so the loaded Name2 is not shown
    // and the store writes it empty, while Name1 and Parameter5 survive.
    one.fill(3);
    one.show(3);
    EXPECT_FALSE(one.form->Name2A->isEnabled());
    EXPECT_EQ(one.form->Name2A->text(), QString());
    EXPECT_EQ(one.form->NameA->maxLength(), 24);
    one.form->BitBtn1->click();
    // std::as_const picks the const table, whose Fields gives read-only ConstArticleFields; the
    // record is read in layout B.
    const ConstArticleFields f1 = std::as_const(one.table()).Plu(3).Fields(PluLayout::B);
    EXPECT_EQ(f1.Name(1), "Name1");
    EXPECT_EQ(f1.Name(2), QByteArray());
    EXPECT_EQ(f1.Name(4), QByteArray());
    EXPECT_EQ(f1.Parameter5(), "A1");
    EXPECT_EQ(f1.ShelfLifeLength(), 2);
    EXPECT_TRUE(one.form->Model().TableChanged);

    // Mode 0 on line: Name5 and Name6 of a loaded record are not shown, and storing clears them;
    // off line they are shown and kept.
    for (const bool offLine : {false, true}) {
        ModeRig zero(0, 10, offLine);
        zero.fill(4);
        zero.show(4);
        // MaskEdit1 is the edit that shows Name5: it is empty on line and holds the stored text
        // off line.
        EXPECT_EQ(zero.form->MaskEdit1->text(), offLine ? QStringLiteral("Name5") : QString());
        zero.form->BitBtn1->click();
        EXPECT_EQ(std::as_const(zero.table()).Plu(4).Fields(PluLayout::B).Name(6), offLine ? QByteArray("Name6") : QByteArray());
    }
}

TEST(ArticleEditor, EditsTakeTheirFieldSizesAndStoreCutsToTheField)
{
    ModeRig b(2, 10);
    b.show(1);
    // Mode 2 gives NameA 31 characters and Parameter5A eight, and StorePlu cuts longer texts to
    // the same sizes: 40 x's store as 31, and nine digits store as 12345678.
    EXPECT_EQ(b.form->NameA->maxLength(), 31);
    EXPECT_EQ(b.form->Parameter5A->maxLength(), 8);
    PluEdits edits;
    edits.Texts[kNameA] = QByteArray(40, 'x');
    edits.Texts[kName2A] = "Second";
    edits.Texts[kParameter5A] = "123456789";
    // Price 12.345 scaled by 100 and tare 1.2345 scaled by 1000 both come to 1234.5, and both
    // store 1234.
    edits.Price = 12.345;
    edits.Tare = 1.2345;
    b.form->Model().StorePlu(edits);
    const ConstArticleFields f = std::as_const(b.table()).Plu(1).Fields(PluLayout::B);
    EXPECT_EQ(f.Name(1), QByteArray(31, 'x'));
    EXPECT_EQ(f.Name(2), "Second"); // the long Name1 did not run into it
    EXPECT_EQ(f.Parameter5(), "12345678");
    EXPECT_EQ(f.PriceAmount(), 1234u); // 1234.5 rounds half to even
    EXPECT_EQ(f.TareAmount(), 1234u);

    // Layout A: Name4 holds 23.
    ModeRig a(4, 10);
    EXPECT_EQ(a.form->NomenklNoA->maxLength(), 23);
    edits.Texts[kNomenklNoA] = QByteArray(30, 'n');
    a.form->Model().StorePlu(edits);
    EXPECT_EQ(std::as_const(a.table()).Plu(1).Fields(PluLayout::A).Name(4), QByteArray(23, 'n'));
    // Byte 120 of the raw record follows Name4; finding 2 there shows the 30-character input was
    // cut and did not spill over.
    EXPECT_EQ(std::as_const(a.table()).Plu(1).Bytes[120], 2); // shelf life right after it
}

TEST(ArticleEditor, PrevAndNextStopAtTheEndsOfTheList)
{
    ModeRig rig(2, 5);
    rig.show(5);
    rig.form->NameA->setText(QStringLiteral("Last"));
    // BitBtn11 at the last PLU stores the edit and refreshes its list row, but CurrentPlu stays at
    // 4 instead of running past the list.
    rig.form->BitBtn11->click();
    EXPECT_EQ(rig.form->Model().CurrentPlu, 4);
    EXPECT_EQ(std::as_const(rig.table()).Plu(5).Fields(PluLayout::B).Name(1), "Last");
    EXPECT_EQ(rig.form->DisplayBox->item(4)->text(), QStringLiteral(" 5.Last"));

    // Cleared so that the check below can show BitBtn12 stored nothing.
    rig.form->Model().TableChanged = false;
    rig.show(1);
    rig.form->NameA->setText(QStringLiteral("First"));
    // BitBtn12 at the first PLU neither moves nor stores: the typed name is lost, the table stays
    // unchanged and the group title still names PLU 1.
    rig.form->BitBtn12->click();
    EXPECT_EQ(rig.form->Model().CurrentPlu, 0);
    EXPECT_FALSE(rig.form->Model().TableChanged);
    EXPECT_EQ(std::as_const(rig.table()).Plu(1).Fields(PluLayout::B).Name(1), QByteArray());
    EXPECT_EQ(rig.form->GroupBox1->title(), QStringLiteral("PLU No:1"));
}

TEST(ArticleEditor, DeleteClearsTheSelectedOrElseTheCurrentPlu)
{
    ModeRig rig(2, 10);
    rig.form->SendAll->setChecked(false);
    for (int n = 1; n <= 10; ++n) {
        rig.fill(n);
    }
    rig.show(6);
    // With nothing selected, the delete falls back to the current PLU, 6, and leaves its
    // neighbours named.
    rig.form->DisplayBox->clearSelection();
    rig.form->BitBtn2->click();
    const auto named = [&rig](int plu) { return !std::as_const(rig.table()).Plu(plu).Fields(PluLayout::B).Name(1).isEmpty(); };
    EXPECT_FALSE(named(6));
    EXPECT_TRUE(named(5));
    EXPECT_TRUE(named(7));

    rig.show(9);
    rig.form->DisplayBox->clearSelection();
    // Rows 0, 2 and 3 are PLUs 1, 3 and 4. With a selection the current PLU 9 is spared, and PLU 6
    // stays empty from the first delete.
    for (const int row : {0, 2, 3}) {
        rig.form->DisplayBox->item(row)->setSelected(true);
    }
    rig.form->BitBtn2->click();
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(named(n), !(n == 1 || n == 3 || n == 4 || n == 6)) << n;
    }
}

TEST(ArticleEditor, CaptionsAfterLoadingAndImportingAndTheCloseQuestion)
{
    ModeRig rig(2, 4000);
    // Two identical 256-byte records make a two-PLU file. After the load, Tea shows on the second
    // list row, the list keeps all 4000 rows and the table counts as unchanged.
    QByteArray block(256, '\0');
    block[0] = 3;
    block.replace(1, 3, "Tea");
    const QString dat = rig.path(QStringLiteral("table.dat"));
    writeFileBytes(dat, block + block);
    rig.prompts.files = {dat};
    rig.form->BitBtn5->click();
    EXPECT_EQ(rig.form->windowTitle(), QStringLiteral("PLU ") + dat);
    EXPECT_EQ(rig.form->DisplayBox->count(), 4000);
    EXPECT_EQ(rig.form->DisplayBox->item(1)->text(), QStringLiteral(" 2.Tea"));
    EXPECT_FALSE(rig.form->Model().TableChanged);

    const QString txt = rig.path(QStringLiteral("plus.txt"));
    // One semicolon text line for PLU 17, imported with the input prompt answered as Standard. A
    // two-digit number fills the row label without the leading space, and the imported file
    // becomes the default text path.
    writeFileBytes(txt, "17;Apple;;;;1;5;;1,25;\r\n");
    rig.prompts.files = {txt};
    rig.prompts.inputs = {QStringLiteral("Standard")};
    rig.form->BitBtn9->click();
    EXPECT_EQ(rig.form->windowTitle(), QStringLiteral("PLU TXT"));
    EXPECT_EQ(rig.form->DisplayBox->item(16)->text(), QStringLiteral("17.Apple"));
    EXPECT_EQ(DefaultTextPath(), txt);

    // Closing after an edit asks; No keeps the table for the next opening.
    rig.form->show();
    rig.show(17);
    rig.form->BitBtn1->click();
    // Answering No asks exactly once and leaves the stored Apple record in place.
    rig.prompts.answers = {false};
    rig.prompts.log.clear();
    rig.form->close();
    EXPECT_EQ(rig.prompts.log, QStringList{QStringLiteral("confirm: Do you want to save changes?")});
    EXPECT_EQ(std::as_const(rig.table()).Plu(17).Fields(PluLayout::B).Name(1), "Apple");

    // Yes exports.
    rig.form->show();
    rig.form->BitBtn1->click();
    const QString out = rig.path(QStringLiteral("out.txt"));
    rig.prompts.answers = {true};
    rig.prompts.files = {out};
    // Yes then takes an output file and a format name, here MICRO, and TableChanged returns to
    // false after the export.
    rig.prompts.inputs = {QStringLiteral("MICRO")};
    rig.form->close();
    // The price may be written with either decimal separator, so both forms are accepted.
    EXPECT_TRUE(readFileBytes(out).contains("17;1.25;;Apple;\r\n") || readFileBytes(out).contains("17;1,25;;Apple;\r\n"));
    EXPECT_FALSE(rig.form->Model().TableChanged);
}

namespace {

// Restoring a minimised editor is no new opening: the edit stays unsaved and the list stays.
template <typename Form>
void expectRestoringKeepsTheUnsavedEdit(LinkWindow window)
{
    // Five PLUs with one edit stored through BitBtn1, so the table is changed before the window is
    // minimised.
    EditorRig<Form> rig(linkPolicy(window));
    rig.table().MaxPluCount = 5;
    rig.form->show();
    rig.form->FillPluList();
    rig.form->NameA->setText(QStringLiteral("Edited"));
    rig.form->BitBtn1->click();

    rig.form->setWindowState(Qt::WindowMinimized);
    // Restoring must not reload the table: the close below still asks to save, and after No the
    // list still has five rows with the edit in row 0.
    rig.form->setWindowState(Qt::WindowNoState);
    rig.prompts.answers = {false};
    rig.prompts.log.clear();
    rig.form->close();
    EXPECT_EQ(rig.prompts.log, QStringList{QStringLiteral("confirm: Do you want to save changes?")});
    // ASSERT stops the case before item(0) is read from an empty list.
    ASSERT_EQ(rig.form->DisplayBox->count(), 5);
    EXPECT_EQ(rig.form->DisplayBox->item(0)->text(), QStringLiteral(" 1.Edited"));
}

} // namespace

TEST(ArticleEditor, RestoringFromMinimisedKeepsTheUnsavedEditAndTheList)
{
    {
        SCOPED_TRACE("ZUK/JOV");
        expectRestoringKeepsTheUnsavedEdit<TEdForm>(LinkWindow::ArticlesZukJov);
    }
    {
        SCOPED_TRACE("QAX");
        expectRestoringKeepsTheUnsavedEdit<TEdFormQAX>(LinkWindow::ArticlesQax);
    }
}
