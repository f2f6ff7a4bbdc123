/*
 * Tests for the bar-code dialog TPropCoBar. Each test makes a DialogLab and attaches the dialog to
 * a TPLBarCode, either by constructing it and calling Ini or through the lab's edit path with
 * editSelected. It then drives single widgets and checks the element fields the dialog writes
 * straight away: DataCode, Sample, the module and text sizes, and Rotation, along with the status
 * line. The chooseSection helper ticks a section and picks its item and format. The last tests
 * reopen the dialog and compare record bytes, so opening and closing alone must write nothing.
 */
#include "DialogFixture.h"

#include "labeldesigner/app/TPropCoBar.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/editing/ElementClipboard.h"
#include "labeldesigner/model/elements/TPLBarCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::DialogLab;

namespace {

// The section number is 1-based, as the tests count sections. Section 1 is index 0 of the Section,
// SectionBox and SectionFormat arrays. The tick is set first, then the item, then the format.
void chooseSection(TPropCoBar& dialog, int section, int item, int format)
{
    dialog.Section[section - 1]->setChecked(true);
    dialog.SectionBox[section - 1]->setCurrentIndex(item);
    dialog.SectionFormat[section - 1]->setCurrentIndex(format);
}

// Tests the style sheet text for the word "blue", not the colour actually painted. The tests
// expect blue only when no position is left empty.
bool shownInBlue(const QLabel* label) { return label->styleSheet().contains(QStringLiteral("blue")); }

} // namespace

TEST(BarCodeDialog, Ean13WithFixedDigitsArticleAndPrice)
{
    DialogLab d;
    TPLBarCode bar;
    TPropCoBar dialog(d.lab, d.prompts, bar);
    dialog.Ini();
    dialog.FixCheckBox->setChecked(true);
    dialog.FixEdit->setText(QStringLiteral("21"));
    chooseSection(dialog, 1, 4, 4); // "Арт No(Име5)", 5 symbols
    chooseSection(dialog, 2, 0, 3); // "Цена", "xxxxx"
    // The two fixed digits open DataCode, and the chosen sections follow them.
    EXPECT_EQ(bar.DataCode, "21^J4^PE");
    // 2 fixed digits + 5 article symbols + 5 price symbols = 12.
    EXPECT_EQ(dialog.FilledDigits(), 12);
    EXPECT_EQ(dialog.Statustext->text(), QStringLiteral("FILL IN: 12 EMPTY: 0"));
    EXPECT_TRUE(shownInBlue(dialog.Statustext));
    EXPECT_EQ(bar.Sample, "8410894000109");

    dialog.SectionFormat[1]->setCurrentIndex(1); // "xxx"
    // With a 3-symbol price the count is 2 + 5 + 3 = 10, leaving 12 - 10 = 2 empty, so the line is
    // no longer blue.
    EXPECT_EQ(dialog.Statustext->text(), QStringLiteral("FILL IN: 10 EMPTY: 2"));
    EXPECT_FALSE(shownInBlue(dialog.Statustext));
    // The sample loses two digits, the same two the price section gave up.
    EXPECT_EQ(bar.Sample, "84108940001");

    // The fixed digits are digits only.
    dialog.FixEdit->setText(QStringLiteral("2a1"));
    // Typing "2a1" leaves "21" in the code, so the letter is dropped.
    EXPECT_EQ(bar.DataCode.left(3), "21^");
}

TEST(BarCodeDialog, TypingInTheFixedDigitsStartsAtTheFirstEmptyPosition)
{
    DialogLab d;
    TPLBarCode bar;
    TPropCoBar dialog(d.lab, d.prompts, bar);
    dialog.Ini();
    // The dialog is shown so the fields have real geometry for the mouse clicks and
    // cursorPositionAt.
    dialog.show();
    dialog.FixCheckBox->setChecked(true);
    // The same clicks and typing are checked on both fixed-digit fields, and SCOPED_TRACE names
    // the one that fails.
    for (QLineEdit* field : {dialog.FixEdit, dialog.FixBr}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // A click in the middle of the empty field, then a whole code typed: every digit is kept.
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        EXPECT_EQ(field->cursorPosition(), 0);
        QTest::keyClicks(field, QStringLiteral("210987654321"));
        EXPECT_EQ(field->text(), QStringLiteral("210987654321"));

        // With two digits typed, a click past them starts at the third position; a click between
        // them stays where it is, for mending a digit.
        field->clear();
        QTest::keyClicks(field, QStringLiteral("21"));
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 5, field->height() / 2));
        EXPECT_EQ(field->cursorPosition(), 2);
        QPoint between(0, field->height() / 2);
        // Moves right one pixel at a time until the point maps to cursor position 1, which lies
        // between the two typed digits.
        while (between.x() < field->width() && field->cursorPositionAt(between) != 1) {
            between.rx()++;
        }
        QTest::mouseClick(field, Qt::LeftButton, {}, between);
        EXPECT_EQ(field->cursorPosition(), 1);
        // The centre is past the two digits, so the cursor goes to the end and the "5" is appended
        // rather than inserted.
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QTest::keyClicks(field, QStringLiteral("5"));
        EXPECT_EQ(field->text(), QStringLiteral("215"));
    }
    EXPECT_EQ(bar.DataCode, "^y1215^z1215");
}

TEST(BarCodeDialog, ShiftsBatchesAndCountMode)
{
    DialogLab d;
    TPLBarCode bar;
    TPropCoBar dialog(d.lab, d.prompts, bar);
    dialog.Ini();
    chooseSection(dialog, 1, 2, 1); // quantity "XXYYY"
    // Section 1 uses the quantity item here, and the shift box is visible for it.
    EXPECT_TRUE(dialog.Shift[0]->isVisibleTo(&dialog));
    dialog.Shift[0]->setValue(2);
    EXPECT_EQ(bar.DataCode, "^E2^W8");
    chooseSection(dialog, 2, 6, 3); // "P2-партида", "xxxx"
    EXPECT_EQ(bar.DataCode, "^E2^W8^u4^U6");
    dialog.SectionFormat[1]->setCurrentIndex(0);
    // With format index 0 for section 2, its tail becomes "^UC" in place of "^u4^U6".
    EXPECT_EQ(bar.DataCode, "^E2^W8^UC");

    dialog.SectionBox[0]->setCurrentIndex(0);
    EXPECT_FALSE(dialog.Shift[0]->isVisibleTo(&dialog));
    // Choosing item 0 hides the shift box and resets it to 0, so no stale shift stays in the code.
    EXPECT_EQ(dialog.Shift[0]->value(), 0);

    dialog.FixCheckBox->setChecked(true);
    dialog.FixEdit->setText(QStringLiteral("2"));
    dialog.FixBr->setText(QStringLiteral("99"));
    EXPECT_EQ(bar.DataCode, "^y12^z199^PB^UC");
}

TEST(BarCodeDialog, AngleAndModuleWidth)
{
    DialogLab d;
    TPLBarCode bar;
    TPropCoBar dialog(d.lab, d.prompts, bar);
    dialog.Ini();
    // The mode list opens at index 2 for a new element.
    EXPECT_EQ(dialog.ComboMode->currentIndex(), 2) << "0.375 mm";
    dialog.ComboMode->setCurrentIndex(3);
    EXPECT_FLOAT_EQ(bar.ModuleWidth, 0.5f);
    EXPECT_FLOAT_EQ(bar.Code128Module, 0.4f);
    EXPECT_FLOAT_EQ(bar.TextHeight, 6.0f);
    EXPECT_EQ(bar.Spacing, -50);
    dialog.CbAngle->setCurrentIndex(1); // "90"
    // The list's "90" is stored as 360 - 90 = 270.
    EXPECT_EQ(bar.Rotation, 270);
    // After the rotation the module width is 4 * 0.125 + 0.05 = 0.55, no longer the 0.5 that mode
    // 3 gave.
    EXPECT_FLOAT_EQ(bar.ModuleWidth, 4 * 0.125f + 0.05f);

    // A second dialog on the same element reads the stored mode and angle back to the same list
    // indexes.
    TPropCoBar again(d.lab, d.prompts, bar);
    again.Ini();
    EXPECT_EQ(again.ComboMode->currentIndex(), 3);
    EXPECT_EQ(again.CbAngle->currentIndex(), 1);
}

TEST(BarCodeDialog, ReopeningShowsTheSameSectionsAndChangesNothing)
{
    DialogLab d;
    // Defines V01 so that it appears in the section lists, where it is found by its text.
    d.lab.Document().Defs.VariableDefs.Add("V01,5,R0,\"Price\",12");
    TPLBarCode& bar = d.add(std::make_unique<TPLBarCode>());
    d.editSelected([&](QWidget& widget) {
        auto& dialog = dynamic_cast<TPropCoBar&>(widget);
        chooseSection(dialog, 1, dialog.SectionBox[0]->findText(QStringLiteral("V01")), 0);
        chooseSection(dialog, 2, 2, 2);
        dialog.Shift[1]->setValue(3);
        chooseSection(dialog, 3, 10, 2);
        chooseSection(dialog, 4, 19, 4); // "Комплект ел.5"
        chooseSection(dialog, 5, 3, 20); // "Име4", 21 symbols
        // 5 + 6 + 6 + 5 + 21 = 43 positions over the five ticked sections.
        EXPECT_EQ(dialog.FilledDigits(), 5 + 6 + 6 + 5 + 21);
    });
    EXPECT_EQ(bar.DataCode, "V01^E3^W9^d2^H5^I5^N14");
    // DataRef1 holds the variable's definition line exactly as it was added.
    EXPECT_EQ(bar.DataRef1, "V01,5,R0,\"Price\",12");
    EXPECT_EQ(bar.MarginX, 0.0f);

    // Snapshot and counter reset come before the second opening. Its checks then cover only what
    // reopening does.
    const QByteArray before = ElementRecordBytes(bar);
    d.modified = 0;
    d.editSelected([&](QWidget& widget) {
        auto& dialog = dynamic_cast<TPropCoBar&>(widget);
        EXPECT_EQ(dialog.SectionBox[0]->currentText(), QStringLiteral("V01"));
        EXPECT_EQ(dialog.Shift[1]->value(), 3);
        EXPECT_EQ(dialog.SectionFormat[4]->currentIndex(), 20);
        // The sixth section was never ticked and stays unticked on reopening.
        EXPECT_FALSE(dialog.Section[5]->isChecked());
    });
    EXPECT_EQ(ElementRecordBytes(bar), before);
    EXPECT_EQ(d.modified, 0);
    EXPECT_TRUE(d.prompts.log.isEmpty());
}

TEST(BarCodeDialog, UnreadableCodeIsToldAndKeptUntilAChange)
{
    // Each code gets a fresh lab and element. MarginX is set so that the byte comparison also
    // covers a non-default field the dialog must not reset.
    for (const QByteArray& code : {QByteArray("21^J4^P"), QByteArray("^PE^B3"), QByteArray("^y12")}) {
        SCOPED_TRACE(code.constData());
        DialogLab d;
        auto element = std::make_unique<TPLBarCode>();
        element->DataCode = code;
        element->MarginX = 3;
        TPLBarCode& bar = d.add(std::move(element));
        const QByteArray before = ElementRecordBytes(bar);
        d.editSelected();
        EXPECT_EQ(ElementRecordBytes(bar), before);
        ASSERT_EQ(d.prompts.log.size(), 1);
        // Exactly one prompt is logged per code, and it is an error with this text.
        EXPECT_TRUE(d.prompts.log[0].startsWith(QStringLiteral("error: Range check error")));
    }
}
