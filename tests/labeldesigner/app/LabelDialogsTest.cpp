/*
 * Checks dialogs of the main window on a new, shown label. The printer model dialog keeps its last
 * choice between runs. The element list maps its rows to elements, although symbols and paragraphs
 * get no row, and deleting from it asks once and marks the label modified. The label settings
 * dialog (TFormLabs) unpacks the packed measure fields into its widgets and packs them back.
 * SpeedButton1Click applies its changes as a whole, and a bad number stores nothing.
 */
#include "labeldesigner/app/MainWindowFixture.h"
#include "labeldesigner/app/TFormLabs.h"
#include "labeldesigner/app/TFormObjList.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/elements/TPLText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

using namespace lc;
using namespace Qt::StringLiterals;
using lc::testing::MainWindowFixture;

namespace {

class LabelDialogsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        main.show();
        main.NewClick();
    }

    // Puts a 10 by 5 mm element with its corner at (x, y) at the end of the open label's elements.
    // It returns the element so the test can change it.
    template <typename Element>
    Element& add(float x, float y)
    {
        auto element = std::make_unique<Element>();
        element->X1 = x;
        element->Y1 = y;
        element->X2 = x + 10;
        element->Y2 = y + 5;
        Element& added = *element;
        main.PLLab1->Elements().Add(std::move(element));
        return added;
    }
};

TEST_F(LabelDialogsTest, PrinterModelIsKeptBetweenUses)
{
    TSelPrnForm& dialog = *windows.SelPrnForm;
    EXPECT_EQ(dialog.CheckedType(), ptKW); // the first button
    TPrinterType type = ptDatecsLP50M;
    answerPrinterModel("RadioButton4");
    // The queued answer picks RadioButton4, so Execute returns true and writes ptQAX into type.
    ASSERT_TRUE(dialog.Execute(type));
    EXPECT_EQ(type, ptQAX);

    // Runs inside the second Execute's loop. The last choice must still be checked, and BitBtn2
    // ends the dialog so that Execute returns false and leaves type as it was given.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(u"RadioButton4"_s)->isChecked());
        dialog.BitBtn2->click();
    });
    type = ptDaisy;
    EXPECT_FALSE(dialog.Execute(type));
    EXPECT_EQ(type, ptDaisy);
}

TEST_F(LabelDialogsTest, ElementListLinesSelectTheirOwnElements)
{
    // Symbols and paragraphs have no line, so lines and element positions part.
    add<TPLSymbol>(1, 1);
    TPLText& text = add<TPLText>(2, 2);
    text.Text = "Price";
    TPLLine& line = add<TPLLine>(3, 3);
    add<TPLParagraph>(4, 4);
    TPLAddText& field = add<TPLAddText>(5, 5);
    TPLBarCode& barcode = add<TPLBarCode>(6, 6);

    TFormObjList& list = *windows.FormObjList;
    list.SetLab(main.PLLab1);
    list.setPrompts(&prompts);
    list.FormActivate();
    // Six elements give four rows: row 1 is the line, which is element 2, and row 2 is the field,
    // which is element 4.
    ASSERT_EQ(list.Spisyk->count(), 4);
    EXPECT_TRUE(list.Spisyk->item(0)->text().startsWith(u"Text"_s));
    EXPECT_EQ(main.PLLab1->Elements().Current(), &text);

    const TPLElement* expected[] = {&text, &line, &field, &barcode};
    for (int row = 0; row < 4; ++row) {
        list.Spisyk->setCurrentRow(row);
        list.SpisykClick();
        EXPECT_EQ(main.PLLab1->Elements().Current(), expected[row]) << "line " << row;
    }

    // Deleting the line's element, not the element at the line's position.
    list.Spisyk->setCurrentRow(1);
    list.SpisykClick();
    prompts.answers = {true};
    list.DeleteClick();
    EXPECT_EQ(prompts.log, QStringList({u"confirm: Наистина ли желаете да изтриете този елемент?"_s}));
    EXPECT_EQ(main.PLLab1->Elements().Count(), 5);
    // The count drops from 6 to 5 and the text keeps index 1, so the line went, not the element at
    // index 1.
    EXPECT_EQ(main.PLLab1->Elements().IndexOf(&text), 1);
    EXPECT_EQ(list.Spisyk->count(), 3);
    EXPECT_TRUE(main.Modified);
}

TEST_F(LabelDialogsTest, DeletingTheOnlyElementLeavesAnEmptyList)
{
    add<TPLLine>(3, 3);
    TFormObjList& list = *windows.FormObjList;
    list.SetLab(main.PLLab1);
    list.setPrompts(&prompts);
    list.FormActivate();
    ASSERT_EQ(list.Spisyk->count(), 1);
    // No answer is queued, yet the element goes; the log below counts the one confirmation.
    list.DeleteClick();
    EXPECT_EQ(list.Spisyk->count(), 0);
    EXPECT_EQ(main.PLLab1->Elements().Count(), 0);
    // With the list empty nothing more is asked.
    list.DeleteClick();
    EXPECT_EQ(prompts.log.size(), 1);
}

class LabelSettingsDialogTest : public LabelDialogsTest {
protected:
    void SetUp() override
    {
        LabelDialogsTest::SetUp();
        dialog.setPrompts(&prompts);
    }
    // Built with the fixture, before SetUp opens the new label; SetUp then sends its prompts to
    // the shared log.
    TFormLabs dialog{main.PLLab1, &main};
};

TEST_F(LabelSettingsDialogTest, PackedSettingsUnpackAndPackBackUnchanged)
{
    TPLMeasure& measure = main.PLLab1->Measure();
    measure.SetDiHor(37);
    // DiVer 0x80 | 0x40 | 6 unpacks to CheckBoxP1 and CheckBoxP2 ticked and ComboBox2 at index 6.
    // NuHor 11 + 128 shows 11 in SpinEdit1, and NuVer 3 shows in AddLine.
    measure.SetDiVer(float(0x80 | 0x40 | 6));
    measure.SetNuHor(11 + 128);
    measure.SetNuVer(3);
    // The dialog shows the paper's size and stores it as the label's too.
    measure.SetPaperWidth(56.3F);
    measure.SetWidth(56.3F);
    measure.SetHeight(measure.PaperHeight());
    measure.SetPaperName(measure.LabelName());
    // Cleared so the test can see whether applying marks the label.
    main.Modified = false;
    dialog.FormActivate();

    EXPECT_EQ(dialog.ComboBox1->currentText(), u"Кондензиран"_s);
    EXPECT_EQ(dialog.SpinEdit3->value(), 2);
    EXPECT_EQ(dialog.ComboBox3->currentText(), u"P2"_s);
    EXPECT_TRUE(dialog.SpinEdit3->isHidden());
    EXPECT_TRUE(dialog.ComboBox3->isHidden());
    EXPECT_TRUE(dialog.Label10->isHidden());
    EXPECT_TRUE(dialog.CheckBoxP1->isChecked());
    EXPECT_TRUE(dialog.CheckBoxP2->isChecked());
    EXPECT_EQ(dialog.ComboBox2->currentIndex(), 6);
    EXPECT_EQ(dialog.SpinEdit1->value(), 11);
    EXPECT_EQ(dialog.SpinEdit2->value(), 1);
    EXPECT_EQ(dialog.AddLine->value(), 3);
    EXPECT_EQ(dialog.StaticText1->text(), u"80 mm/s"_s);
    EXPECT_EQ(dialog.Edit2->text(), u"56.3"_s);

    const TPLMeasure::Fields before = measure.fields();
    // Applying with nothing changed must pack the same fields, leave the label unmodified and ask
    // nothing.
    dialog.SpeedButton1Click();
    EXPECT_EQ(measure.DiHor(), 37.0F);
    EXPECT_EQ(measure.fields(), before);
    EXPECT_FALSE(main.Modified);
    EXPECT_TRUE(prompts.log.isEmpty());

    // A change is applied as a whole and marks the label.
    dialog.Edit1->setText(u"Сирене"_s);
    dialog.Edit2->setText(u"60"_s);
    // Index 2 replaces the low part of DiVer, which gives 0x80 | 0x40 | 2 with both flags kept,
    // and sets CodeTableText to "2".
    dialog.ComboBox2->setCurrentIndex(2);
    dialog.SpeedButton1Click();
    EXPECT_EQ(measure.LabelName(), "\xd1\xe8\xf0\xe5\xed\xe5");
    EXPECT_EQ(measure.PaperName(), measure.LabelName());
    EXPECT_EQ(measure.Width(), 60.0F);
    EXPECT_EQ(measure.PaperWidth(), 60.0F);
    EXPECT_EQ(measure.DiVer(), float(0x80 | 0x40 | 2));
    EXPECT_EQ(CodeTableText, "2");
    EXPECT_TRUE(main.Modified);
}

TEST_F(LabelSettingsDialogTest, PrintSpeedFollowsTheDensity)
{
    dialog.FormActivate();
    // Densities up to 10 print at 100 mm/s, 11 to 13 at 80 and 14 to 15 at 60; both ends of each
    // band are probed.
    const std::pair<int, const char16_t*> speeds[] = {{1, u"100 mm/s"}, {10, u"100 mm/s"}, {11, u"80 mm/s"},
                                                      {13, u"80 mm/s"},  {14, u"60 mm/s"},  {15, u"60 mm/s"}};
    for (const auto& [density, speed] : speeds) {
        dialog.SpinEdit1->setValue(density);
        EXPECT_EQ(dialog.StaticText1->text(), QString::fromUtf16(speed)) << density;
    }
}

TEST_F(LabelSettingsDialogTest, ABadNumberChangesNothing)
{
    TPLMeasure& measure = main.PLLab1->Measure();
    dialog.FormActivate();
    const TPLMeasure::Fields before = measure.fields();
    dialog.Edit1->setText(u"Other"_s);
    dialog.Edit4->setText(u"7"_s);
    // Only this field fails to parse, yet the new name and Edit4 are not stored either, and
    // exactly one error is reported.
    dialog.Edit5->setText(u"2,5x"_s);
    dialog.SpeedButton1Click();
    EXPECT_EQ(measure.fields(), before);
    ASSERT_EQ(prompts.log.size(), 1);
    EXPECT_TRUE(prompts.log.first().startsWith(u"error: Отместване отгоре:"_s)) << prompts.log.first().toStdString();
}

} // namespace
