/*
 * Tests for TProAddText, the dialog of a TPLAddText field. Its parameter list EdText and format
 * list FormatP, with the length, justification, fill and modifier controls, write the element's
 * FieldIndex, Text, DataRef and Suffix. Choosing a parameter selects the first entry of FormatP at
 * once. The chosen pair then sets FieldIndex, whose expected values are written as a multiple of
 * 256 plus a small number. Variables and counters from the document's definitions appear in EdText
 * as well. For them DataRef is the definition line followed by a comma and the modifier. Reopened
 * dialogs are checked by comparing record bytes.
 */
#include "DialogFixture.h"

#include "labeldesigner/app/TProAddText.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/elements/TPLAddText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::DialogLab;

namespace {

// Exact matching keeps an item from matching another that merely contains its text. A missing item
// gives -1, and passed to setCurrentIndex that clears the list.
int IndexOf(QComboBox* list, const QString& item) { return list->findText(item, Qt::MatchExactly); }

} // namespace

TEST(FieldDialog, NewFieldShowsNoParameter)
{
    DialogLab d;
    TPLAddText field;
    TProAddText dialog(d.lab, d.prompts, field);
    dialog.Ini();
    // Before a parameter is chosen no parameter is selected, and FormatP holds only the " ;" entry
    // with no selection.
    EXPECT_EQ(dialog.EdText->currentIndex(), -1);
    ASSERT_EQ(dialog.FormatP->count(), 1);
    EXPECT_EQ(dialog.FormatP->itemText(0), QStringLiteral(" ;"));
    EXPECT_EQ(dialog.FormatP->currentIndex(), -1);
    EXPECT_EQ(dialog.MaxLength->value(), 32);
    // Opening a new field leaves its index at kNoField.
    EXPECT_EQ(field.FieldIndex, TPLAddText::kNoField);
}

TEST(FieldDialog, ChosenParameterAndFormatGiveTheFieldIndex)
{
    struct Case {
        QString parameter;
        QString format;
        int fieldIndex;
        QByteArray text;
    };
    // Each case is the parameter, the format chosen, the expected FieldIndex and the expected
    // Text.
    const Case cases[] = {
        {QStringLiteral("Цена"), QStringLiteral("x.yy ;witout space"), 0, "x.yy"},
        {QStringLiteral("Нето"), QStringLiteral("XXYYY ; with zero"), 264, "XXYYY"},
        {QStringLiteral("Дата"), QStringLiteral("ddmmyy "), 2 * 256 + 7, "ddmmyy "},
        {QStringLiteral("Годен до:"), QStringLiteral("dd-mm-yy "), 5 * 256 + 2, "dd-mm-yy "},
        {QStringLiteral("Пакет No"), QStringLiteral("xx ; with zero"), 11 * 256 + 2, "xx"},
        {QStringLiteral("P2 - партида"), QStringLiteral("x"), 21 * 256, "x"},
        {QStringLiteral("P2 - партида"), QStringLiteral("xxxx; with zero"), 21 * 256 + 3, "xxx"},
    };
    // Each case gets a fresh lab, dialog and field, so earlier choices cannot leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fieldIndex);
        DialogLab d;
        TPLAddText field;
        TProAddText dialog(d.lab, d.prompts, field);
        dialog.Ini();
        dialog.EdText->setCurrentIndex(IndexOf(dialog.EdText, c.parameter));
        EXPECT_EQ(dialog.FormatP->currentIndex(), 0);
        dialog.FormatP->setCurrentIndex(IndexOf(dialog.FormatP, c.format));
        EXPECT_EQ(field.FieldIndex, c.fieldIndex);
        EXPECT_EQ(field.Text, c.text);
        EXPECT_EQ(field.DataRef, QByteArray()) << "no justification and no modifier";
        // Every parameter here gives the suffix " __" except "Пакет No", which gives none.
        EXPECT_EQ(field.Suffix, c.parameter == QStringLiteral("Пакет No") ? "" : " __");
    }
}

TEST(FieldDialog, LengthAndJustificationBuildTheDefinition)
{
    DialogLab d;
    TPLAddText field;
    TProAddText dialog(d.lab, d.prompts, field);
    dialog.Ini();
    dialog.EdText->setCurrentIndex(1);
    dialog.FormatP->setCurrentIndex(8);
    dialog.MaxLength->setValue(6);
    dialog.AlignType->setCurrentIndex(3);
    // Parameter index 1 with format 8, length 6 and justification 3 give this definition line.
    EXPECT_EQ(field.DataRef, "D00,6,R,\"ZUK00\"");
    dialog.Fillwith->setText(QStringLiteral("0"));
    // A fill of "0" follows the justification letter: "R" becomes "R0".
    EXPECT_EQ(field.DataRef, "D00,6,R0,\"ZUK00\"");

    // Reopened, the dialog shows what the definition says and changes nothing.
    const QByteArray before = ElementRecordBytes(field);
    TProAddText again(d.lab, d.prompts, field);
    again.Ini();
    // The second dialog reads length, justification, fill and format back from DataRef and
    // FieldIndex.
    EXPECT_EQ(again.MaxLength->value(), 6);
    EXPECT_EQ(again.AlignType->currentIndex(), 3);
    EXPECT_EQ(again.Fillwith->text(), QStringLiteral("0"));
    EXPECT_EQ(again.FormatP->currentIndex(), 8);
    EXPECT_EQ(ElementRecordBytes(field), before);
}

TEST(FieldDialog, VariableFieldTakesItsDefinition)
{
    DialogLab d;
    d.lab.Document().Defs.VariableDefs.Add("V01,5,R0,\"Price\",12");
    TPLAddText& field = d.add(std::make_unique<TPLAddText>());
    d.editSelected([&](QWidget& widget) {
        auto& dialog = dynamic_cast<TProAddText&>(widget);
        dialog.EdText->setCurrentIndex(IndexOf(dialog.EdText, QStringLiteral("V01")));
        // A variable gives 64 * 256, with no format part.
        EXPECT_EQ(field.FieldIndex, 64 * 256);
        EXPECT_EQ(field.DataRef, "V01,5,R0,\"Price\",12,");
        // The field's text is the definition's last item, "12".
        EXPECT_EQ(field.Text, "12");
        dialog.PageControl1->setCurrentIndex(2);
        EXPECT_FALSE(dialog.MaxLength->isEnabled());
        EXPECT_FALSE(dialog.AlignType->isEnabled());
        dialog.AlignType->setCurrentIndex(2);
        // The length and justification boxes are disabled for a variable, and even a set
        // justification leaves DataRef alone.
        EXPECT_EQ(field.DataRef, "V01,5,R0,\"Price\",12,") << "a variable's definition is its line";
    });
    // The whole opening counts as one Modified.
    EXPECT_EQ(d.modified, 1);

    // Reopening shows the variable and leaves the record as it was.
    const QByteArray before = ElementRecordBytes(field);
    d.editSelected([&](QWidget& widget) {
        auto& dialog = dynamic_cast<TProAddText&>(widget);
        EXPECT_EQ(dialog.EdText->currentText(), QStringLiteral("V01"));
    });
    EXPECT_EQ(ElementRecordBytes(field), before);

    // A variable no longer defined is shown unselected and keeps its reference.
    d.lab.Document().Defs.VariableDefs.Clear();
    d.editSelected([&](QWidget& widget) {
        // With the definitions cleared, nothing is selected and the record keeps the reference.
        EXPECT_EQ(dynamic_cast<TProAddText&>(widget).EdText->currentIndex(), -1);
    });
    EXPECT_EQ(ElementRecordBytes(field), before);
}

TEST(FieldDialog, ReopenedVariableFieldKeepsItsModifier)
{
    DialogLab d;
    d.lab.Document().Defs.VariableDefs.Add("V01,5,R0,\"Price\",12");
    d.lab.Document().Defs.VariableDefs.Add("V02,3,L,\"Count\",7");
    TPLAddText& field = d.add(std::make_unique<TPLAddText>());
    d.editSelected([&](QWidget& widget) {
        auto& dialog = dynamic_cast<TProAddText&>(widget);
        dialog.EdText->setCurrentIndex(IndexOf(dialog.EdText, QStringLiteral("V01")));
        dialog.modif->setText(QStringLiteral("kg"));
        // The modifier goes after the comma that ends the definition.
        EXPECT_EQ(field.DataRef, "V01,5,R0,\"Price\",12,kg");
    });

    // Choosing another variable and then the first one again leaves the modifier as the user typed it.
    for (int reopened = 0; reopened < 2; ++reopened) {
        SCOPED_TRACE(reopened);
        d.editSelected([&](QWidget& widget) {
            auto& dialog = dynamic_cast<TProAddText&>(widget);
            EXPECT_EQ(dialog.modif->text(), QStringLiteral("kg"));
            dialog.EdText->setCurrentIndex(IndexOf(dialog.EdText, QStringLiteral("V02")));
            // Switching variables rebuilds DataRef from the new definition and keeps the modifier.
            EXPECT_EQ(field.DataRef, "V02,3,L,\"Count\",7,kg");
            dialog.EdText->setCurrentIndex(IndexOf(dialog.EdText, QStringLiteral("V01")));
        });
        EXPECT_EQ(field.DataRef, "V01,5,R0,\"Price\",12,kg");
    }

    // A counter's modifier follows its sixth comma.
    d.lab.Document().Defs.CounterDefs.Add("C01,6,L,+1,\"Pcs\",1");
    d.editSelected([&](QWidget& widget) {
        auto& dialog = dynamic_cast<TProAddText&>(widget);
        dialog.EdText->setCurrentIndex(IndexOf(dialog.EdText, QStringLiteral("C01")));
    });
    // The counter's definition has five commas; the sixth, added by the dialog, comes before the
    // modifier.
    EXPECT_EQ(field.DataRef, "C01,6,L,+1,\"Pcs\",1,kg");
    d.editSelected([&](QWidget& widget) {
        EXPECT_EQ(dynamic_cast<TProAddText&>(widget).modif->text(), QStringLiteral("kg"));
    });
}

TEST(FieldDialog, KzSampleCarriesTheModifierWhicheverWayItsFormatIsChosen)
{
    DialogLab d;
    TPLAddText field;
    // A stored format the parameter lacks leaves FormatP unselected on opening.
    field.FieldIndex = 63 * 256 + 5; // a format the parameter does not have
    field.DataRef = "D00ab,32,N,\"ZUK00\"";
    TProAddText dialog(d.lab, d.prompts, field);
    dialog.Ini();
    ASSERT_EQ(dialog.FormatP->currentIndex(), -1);
    dialog.FormatP->setCurrentIndex(0);
    EXPECT_EQ(field.FieldIndex, 63 * 256);
    // Choosing format 0 keeps 63 in the high part, and the "ab" that follows "D00" in DataRef ends
    // up after "KZ" in the text.
    EXPECT_EQ(field.Text, "KZab");
}
