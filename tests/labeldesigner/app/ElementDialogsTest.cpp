/*
 * Tests for the text, line, rectangle, symbol, image and paragraph property dialogs. Some tests
 * open a dialog as the pop-up menu does, through DialogLab's editSelected. They check that closing
 * untouched leaves the record bytes, the Modified count and the prompt log alone, and that a
 * change is written to the element at once. Other tests construct a dialog on a local element,
 * call Ini and drive single widgets. A SQLite file from makeSqlite gives some tests an active
 * label table, which fills the database field lists. The last two tests go through the main
 * window's action and through the lab's draw tools.
 */
#include "DialogFixture.h"

#include "labeldesigner/app/LabelMainWindow.h"
#include "labeldesigner/app/SymbolGrid.h"
#include "labeldesigner/app/TProLin.h"
#include "labeldesigner/app/TProRect.h"
#include "labeldesigner/app/TPropPara.h"
#include "labeldesigner/app/TPropSym.h"
#include "labeldesigner/app/TPropText.h"
#include "labeldesigner/model/data/ShopDatabase.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/document/MakeLabelDataTable.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::DialogLab;

namespace {

// Values that no control shows exactly: more decimals than the edits keep, multipliers and pens
// outside the lists' ranges, an angle no list holds.
void giveOddValues(TPLElement& element)
{
    // Only fields of the TPLElement base are set, so any kind can take them; the test adds each
    // kind's own odd fields afterwards.
    element.X1 = 10.237f;
    element.Y1 = 5.551f;
    element.X2 = 40.333f;
    element.Y2 = 17.777f;
    element.PenWidth = 0.234f;
    element.Spacing = 17;
    element.Color = 0x123456;
}

// Gives a new element of any kind the base odd values, ready for the loop to move into a lab.
template <typename Element>
std::unique_ptr<Element> oddElement()
{
    auto element = std::make_unique<Element>();
    giveOddValues(*element);
    return element;
}

} // namespace

TEST(ElementDialogs, OpeningAndClosingChangesNoByteOfTheElement)
{
    // Held as base pointers so one loop can open each kind's dialog through the same edit path.
    std::vector<std::unique_ptr<TPLElement>> elements;
    auto text = oddElement<TPLText>();
    text->Text = "Price";
    text->Size = 7;
    text->HMul = 0;
    text->VMul = 20;
    text->Rotation = 45;
    elements.push_back(std::move(text));
    elements.push_back(oddElement<TPLLine>());
    elements.push_back(oddElement<TPLRect>());
    auto symbol = oddElement<TPLSymbol>();
    symbol->FontName = "Wingdings";
    symbol->Size = 0.1f;
    symbol->Rotation = 33;
    symbol->SymbolChar = 7;
    // The element names a data field and is marked as bound, while no table is open in this lab;
    // the dialog must still keep both.
    symbol->DataField = "Gone";
    symbol->FromDatabase = 1;
    elements.push_back(std::move(symbol));
    auto image = oddElement<TPLImage>();
    image->FileName = "logo.bmp";
    image->ObjectNo = 9;
    elements.push_back(std::move(image));
    auto paragraph = oddElement<TPLParagraph>();
    // The paragraph text uses CRLF, the separator the memo writes back, as the paragraph test
    // below shows.
    paragraph->Text = "two\r\nlines";
    paragraph->Size = 60;
    paragraph->PenWidth = 7;
    paragraph->Spacing = 333;
    elements.push_back(std::move(paragraph));

    for (auto& element : elements) {
        // A fresh lab per element, so one dialog's writes or prompts cannot carry into the next
        // check. The lab takes ownership, and `added` stays valid while it lives.
        DialogLab d;
        TPLElement& added = d.add(std::move(element));
        // A drawn text has set its own X2 and Y2 by now.
        const QByteArray before = ElementRecordBytes(added);
        d.editSelected();
        // Kind is printed as an int to show which element failed.
        EXPECT_EQ(ElementRecordBytes(added), before) << "kind " << int(added.Kind());
        EXPECT_EQ(d.modified, 0) << "kind " << int(added.Kind());
        // Any logged prompt fails the test, and the joined log shows what was said.
        EXPECT_TRUE(d.prompts.log.isEmpty()) << d.prompts.log.join(QLatin1Char('|')).toStdString();
    }
}

TEST(ElementDialogs, AChangeInTheDialogIsWrittenAtOnceAndMarksTheLabel)
{
    DialogLab d;
    TPLRect& rect = d.add(std::make_unique<TPLRect>());
    d.editSelected([&](QWidget& dialog) {
        auto* x2 = dialog.findChild<TSpinEditFloat*>(QStringLiteral("SpEdFloatX2"));
        ASSERT_NE(x2, nullptr);
        // Setting the text is enough for the dialog to write X2; nothing waits for the close.
        x2->setText(QStringLiteral("12.5"));
        EXPECT_FLOAT_EQ(rect.X2, 12.5f) << "written while the dialog is open";
        dialog.findChild<QSpinBox*>(QStringLiteral("SpEdFloatPen"))->setValue(3);
    });
    // The pen box counts tenths of a millimetre: 3 gives 0.3.
    EXPECT_FLOAT_EQ(rect.PenWidth, 0.3f);
    // Two changes in one opening give one Modified signal.
    EXPECT_EQ(d.modified, 1);
}

TEST(ElementDialogs, AngleListsCountClockwiseExceptTheSymbols)
{
    DialogLab d;
    TPLText text;
    text.Text = "A";
    {
        TPropText dialog(d.lab, d.prompts, text);
        dialog.Ini(false);
        // In the text dialog, index 1 stores 270 and index 3 stores 90.
        dialog.CbAngle->setCurrentIndex(1);
        EXPECT_EQ(text.Rotation, 270);
        dialog.CbAngle->setCurrentIndex(3);
        EXPECT_EQ(text.Rotation, 90);
        // Index 1 is set again so the reopened dialog must turn a stored 270 back into "90".
        dialog.CbAngle->setCurrentIndex(1);
    }
    TPropText reopened(d.lab, d.prompts, text);
    reopened.Ini(false);
    EXPECT_EQ(reopened.CbAngle->currentText(), QStringLiteral("90"));

    TPLSymbol symbol;
    TPropSym dialog(d.lab, d.prompts, symbol);
    dialog.Ini(false);
    dialog.CbAngle->setCurrentIndex(1);
    // setCurrentIndex does not emit textActivated, which Qt sends only for user choices. The test
    // therefore emits it by hand, with the text of the chosen item.
    emit dialog.CbAngle->textActivated(QStringLiteral("90"));
    // Symbols store the chosen angle as shown: "90" stays 90.
    EXPECT_EQ(symbol.Rotation, 90);
    dialog.CbAngle->setEditText(QStringLiteral("45"));
    // Without focus or an Enter key the line edit never finishes editing, so the signal is emitted
    // directly. A typed angle outside the list is then taken.
    emit dialog.CbAngle->lineEdit()->editingFinished();
    EXPECT_EQ(symbol.Rotation, 45);

    // Not a whole number: told, and the angle stays.
    dialog.CbAngle->setEditText(QStringLiteral("4.5"));
    emit dialog.CbAngle->lineEdit()->editingFinished();
    EXPECT_EQ(symbol.Rotation, 45);
    EXPECT_EQ(d.prompts.log, QStringList{QStringLiteral("error: '4.5' is not a valid integer value")});

    symbol.Rotation = 270;
    TPropSym reopenedSymbol(d.lab, d.prompts, symbol);
    reopenedSymbol.Ini(false);
    // A stored 270 selects index 3 in the symbol list.
    EXPECT_EQ(reopenedSymbol.CbAngle->currentIndex(), 3);
}

TEST(ElementDialogs, TextDialog)
{
    DialogLab d;
    TPLText text;
    text.Text = "Old";
    text.Size = 2;
    text.Spacing = 50;
    TPropText dialog(d.lab, d.prompts, text);
    dialog.Ini(false);
    EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("12x20"));
    // A stored spacing of 50 shows as 4 in the spacing box.
    EXPECT_EQ(dialog.SpEdTextSpace->value(), 4);
    dialog.show();

    // Cleared: the element keeps its text while the edit is empty, and gets "******" on close.
    dialog.EdText->clear();
    EXPECT_EQ(text.Text, "Old");

    // Inverse writes white text on a black, opaque background.
    dialog.InverseBox->setChecked(true);
    EXPECT_EQ(text.Color, clWhite);
    EXPECT_EQ(text.BackColor, clBlack);
    EXPECT_EQ(text.Transparent, 0);

    // Index 1 of the font list sets Size 1. The spacing is reset to 0 in both the element and the
    // box.
    dialog.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(text.Size, 1.0f);
    EXPECT_EQ(text.Spacing, 0) << "a new font starts without spacing";
    EXPECT_EQ(dialog.SpEdTextSpace->value(), 0);

    dialog.SpEdFloatX->setText(QStringLiteral("-3.5"));
    EXPECT_EQ(text.X1, 0.0f) << "a negative position is stored as 0";
    // SpinEdit2 drives the vertical multiplier.
    dialog.SpinEdit2->setValue(3);
    EXPECT_EQ(text.VMul, 3);

    dialog.close();
    // An edit still empty at close gets the "******" text, so the element is never left without
    // text.
    EXPECT_EQ(text.Text, "******");
}

TEST(ElementDialogs, TextFromTheTableIsNotEditedWhileTheTableIsOpen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shop.db"));
    // makeSqlite writes the shop database into the temporary directory, which is removed when
    // `dir` goes out of scope at the end of the test.
    lc::testing::makeSqlite(path);
    DialogLab d;
    d.lab.SetDataTable(MakeLabelDataTable({path.toUtf8(), "Goods", {}}, dir.path()));
    d.lab.SetDataActive(true);
    TPLText bound;
    bound.Text = "Name";
    bound.FromDatabase = 1;
    TPropText dialog(d.lab, d.prompts, bound);
    // These tests pass true to Ini only when the lab's table is active.
    dialog.Ini(true);
    EXPECT_FALSE(dialog.EdText->isEnabled());
}

TEST(ElementDialogs, LineDialogKeepsTheLineStraight)
{
    DialogLab d;
    TPLLine vertical;
    // X1 equal to X2 makes the line vertical, and the lab reports it so once the dialog is set up.
    vertical.X1 = vertical.X2 = 10;
    vertical.Y1 = 5;
    vertical.Y2 = 30;
    vertical.PenWidth = 0.7f;
    {
        TProLin dialog(d.lab, d.prompts, vertical);
        dialog.Ini();
        EXPECT_TRUE(d.lab.LineVertical());
        // 0.7 mm must give 7 tenths. The conversion has to round, since a float 0.7 times 10 can
        // fall just under 7.
        EXPECT_EQ(dialog.SpEdPen->value(), 7) << "0.7 mm is 7 tenths, not 6";
        EXPECT_TRUE(dialog.SpEdFloatX2->isHidden());
        EXPECT_FALSE(dialog.SpEdFloatY2->isHidden());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Line Properties"));
        dialog.SpEdFloatX1->setText(QStringLiteral("12"));
        // On a vertical line X2 follows X1, so the line stays straight while X2's edit is hidden.
        EXPECT_EQ(vertical.X1, 12.0f);
        EXPECT_EQ(vertical.X2, 12.0f);
        dialog.SpEdFloatY1->setText(QStringLiteral("6"));
        // Y1 moves alone; the other end keeps 30.
        EXPECT_EQ(vertical.Y2, 30.0f);

        dialog.Combocolor->setCurrentIndex(2);
        // Colour index 2 stores 0xFF0000.
        EXPECT_EQ(vertical.Color, 0xFF0000u);
    }
    TProLin reopened(d.lab, d.prompts, vertical);
    reopened.Ini();
    // A second dialog shows the list item for the stored colour.
    EXPECT_EQ(reopened.Combocolor->currentText(), QStringLiteral("Инверсен"));

    TPLLine horizontal;
    horizontal.X1 = 5;
    horizontal.X2 = 40;
    horizontal.Y1 = horizontal.Y2 = 8;
    TProLin dialog(d.lab, d.prompts, horizontal);
    dialog.Ini();
    EXPECT_FALSE(d.lab.LineVertical());
    EXPECT_FALSE(dialog.SpEdFloatX2->isHidden());
    EXPECT_TRUE(dialog.SpEdFloatY2->isHidden());
    dialog.SpEdFloatY1->setText(QStringLiteral("9.5"));
    // For a horizontal line the roles swap: Y2 follows Y1, and X2 keeps its value.
    EXPECT_EQ(horizontal.Y2, 9.5f);
    dialog.SpEdFloatX1->setText(QStringLiteral("6"));
    EXPECT_EQ(horizontal.X2, 40.0f);
}

TEST(ElementDialogs, SymbolGridChoosesAndMarksTheClickedCharacter)
{
    DialogLab d;
    TPLSymbol symbol;
    TPropSym dialog(d.lab, d.prompts, symbol);
    dialog.Ini(false);
    // Counts pure red pixels inside one kCell-square cell of the grid picture, given by column and
    // row.
    const auto redIn = [&](int column, int row) {
        int red = 0;
        const QImage& grid = dialog.PaintBox1->Picture();
        for (int y = row * SymbolGrid::kCell; y < (row + 1) * SymbolGrid::kCell; ++y) {
            for (int x = column * SymbolGrid::kCell; x < (column + 1) * SymbolGrid::kCell; ++x) {
                red += grid.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
            }
        }
        return red;
    };
    // 0x80 is the cell of row 6, column 0.
    EXPECT_GT(redIn(0, 6), 0) << "the marked cell is the character's own";
    EXPECT_EQ(redIn(0, 7), 0);

    // The point (45, 25) lies in column 2, row 1 of the grid.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(45, 25), QPointF(45, 25), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.PaintBox1, &click);
    // Both cells fit a grid of 16 characters a row that starts at 32: 32 + 6 * 16 = 0x80 and 32 +
    // 1 * 16 + 2 = 50.
    EXPECT_EQ(symbol.SymbolChar, 50);
    EXPECT_GT(redIn(2, 1), 0);
    // The new mark replaces the old one, so only one cell is red.
    EXPECT_EQ(redIn(0, 6), 0);
}

TEST(ElementDialogs, SymbolAndParagraphEditTheirFontsAndColours)
{
    DialogLab d;
    TPLSymbol symbol;
    TPropSym symbolDialog(d.lab, d.prompts, symbol);
    symbolDialog.Ini(false);
    EXPECT_GT(symbolDialog.ComBoxFontName->count(), 0);
    symbolDialog.ComBoxFontName->setEditText(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(symbol.FontName, "DejaVu Sans");
    // The scripted prompts answer the next colour dialog with this colour.
    d.prompts.colors = {QColor(0x11, 0x22, 0x33)};
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(symbolDialog.ShCoFont, &press);
    // The stored value has red in the low byte: red 0x11, green 0x22, blue 0x33 give 0x332211.
    EXPECT_EQ(symbol.Color, 0x332211u) << "stored as a Windows colour";
    symbolDialog.CkBoxBold->setChecked(true);
    EXPECT_EQ(symbol.SymbolBold, 1);

    TPLParagraph paragraph;
    paragraph.Text = "Own";
    TPropPara dialog(d.lab, d.prompts, paragraph);
    dialog.Ini(false);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Paragraph Properties"));
    // The memo's "\n" is written to the element as "\r\n".
    dialog.MemText->setPlainText(QStringLiteral("first\nsecond"));
    EXPECT_EQ(paragraph.Text, "first\r\nsecond");
    dialog.MemText->clear();
    EXPECT_EQ(paragraph.Text, "first\r\nsecond") << "an emptied memo keeps the text";
    // The first answer, nullopt, cancels the dialog; the second picks blue.
    d.prompts.colors = {std::nullopt, QColor(Qt::blue)};
    QApplication::sendEvent(dialog.ShFillCo, &press);
    EXPECT_EQ(paragraph.BackColor, clWhite) << "a cancelled colour dialog changes nothing";
    QApplication::sendEvent(dialog.ShFillCo, &press);
    // Blue is stored as 0xFF0000, in the same low-red layout as above.
    EXPECT_EQ(paragraph.BackColor, 0xFF0000u);
    dialog.SpEdTextSpace->setValue(40);
    EXPECT_EQ(paragraph.Spacing, 40);
    dialog.CkBoxShow->setChecked(true);
    EXPECT_EQ(paragraph.ShowFrame, 1);
}

TEST(ElementDialogs, FieldListsFollowTheLabelsTable)
{
    DialogLab d;
    TPLSymbol symbol;
    TPLParagraph paragraph;
    paragraph.Text = "Own";
    {
        TPropSym closedSymbol(d.lab, d.prompts, symbol);
        closedSymbol.Ini(false);
        // With no table the database box is disabled and the field lists stay empty.
        EXPECT_FALSE(closedSymbol.CkBoxDatabase->isEnabled());
        EXPECT_EQ(closedSymbol.cbFields->count(), 0);
        TPropPara closedParagraph(d.lab, d.prompts, paragraph);
        closedParagraph.Ini(false);
        EXPECT_FALSE(closedParagraph.CkBoxDatabase->isEnabled());
        EXPECT_EQ(closedParagraph.cbFields->count(), 0);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shop.db"));
    lc::testing::makeSqlite(path);
    d.lab.SetDataTable(MakeLabelDataTable({path.toUtf8(), "Goods", {}}, dir.path()));
    d.lab.SetDataActive(true);

    TPropSym symbolDialog(d.lab, d.prompts, symbol);
    symbolDialog.Ini(true);
    EXPECT_TRUE(symbolDialog.CkBoxDatabase->isEnabled());
    // The symbol list takes only the table's Boolean fields, and the test table has one.
    ASSERT_EQ(symbolDialog.cbFields->count(), 1) << "only the Boolean fields";
    EXPECT_EQ(symbolDialog.cbFields->itemText(0), QStringLiteral("Fresh"));
    symbolDialog.CkBoxDatabase->setChecked(true);
    EXPECT_EQ(symbol.FromDatabase, 1);
    EXPECT_TRUE(symbolDialog.cbFields->isEnabled());

    TPropPara dialog(d.lab, d.prompts, paragraph);
    dialog.Ini(true);
    ASSERT_EQ(dialog.cbFields->count(), 3);
    EXPECT_EQ(dialog.cbFields->itemText(1), QStringLiteral("Price"));
    // Filling the lists must not mark the paragraph as bound.
    EXPECT_EQ(paragraph.FromDatabase, 0) << "loading chose nothing";
    dialog.CkBoxDatabase->setChecked(true);
    EXPECT_EQ(paragraph.FromDatabase, 1);
    // Ticking the box takes the first field, "Name", as both DataField and Text, and disables the
    // memo.
    EXPECT_EQ(paragraph.DataField, "Name");
    EXPECT_EQ(paragraph.Text, "Name");
    EXPECT_FALSE(dialog.MemText->isEnabled());
    dialog.cbFields->setCurrentIndex(1);
    EXPECT_EQ(paragraph.DataField, "Price");
    EXPECT_EQ(paragraph.Text, "Price");
    // The dialogs read field names without closing the table the lab itself uses.
    EXPECT_TRUE(d.lab.DataTable()->IsOpen()) << "the screen's table stays open";

    TPropPara reopened(d.lab, d.prompts, paragraph);
    reopened.Ini(true);
    // Reopening selects the stored field and ticks the box.
    EXPECT_EQ(reopened.cbFields->currentText(), QStringLiteral("Price"));
    EXPECT_TRUE(reopened.CkBoxDatabase->isChecked());
}

TEST(ElementDialogs, ThePopUpMenusSettingsOpenTheSelectedElementsDialog)
{
    TForma1 window;
    lc::testing::ScriptedPrompts prompts;
    window.setPrompts(&prompts);
    auto added = std::make_unique<TPLRect>();
    TPLRect& rect = *added;
    window.PLLab1->AddElement(std::move(added));
    window.PLLab1->SelectElement(0);
    window.Modified = false;
    // The timer is queued before trigger(), because the modal dialog runs inside that call. The
    // zero-delay callback then fires within the dialog's loop and finds it as the active modal
    // widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TProRect*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->SpEdFloatPen->setValue(5);
        dialog->close();
    });
    window.findChild<QAction*>(QStringLiteral("PopSetup1"))->trigger();
    // The pen box counts tenths: 5 gives 0.5.
    EXPECT_FLOAT_EQ(rect.PenWidth, 0.5f);
    EXPECT_TRUE(window.Modified);
}

// Lines and rectangles are drawn without a dialog; the placed kinds and paragraphs open theirs.
TEST(ElementDialogs, AToolOpensItsNewElementsDialogAtOnce)
{
    // Pairs a draw tool with the object name of the dialog it should open.
    struct Case {
        TPLDrawTool tool;
        const char* dialog;
    };
    for (const Case& c : {Case{dwText, "PropText"}, Case{dwSymbol, "PropSym"}, Case{dwParagraph, "PropPara"}}) {
        DialogLab d;
        // Fixed zoom and size keep the point (100, 80) inside the viewport.
        d.lab.SetZoom(zm100);
        d.lab.resize(600, 400);
        d.lab.SetDrawTool(c.tool);
        // Shared so the string outlives this pass of the loop. If no modal widget is open when the
        // timer fires, `opened` stays empty and the check fails.
        auto opened = std::make_shared<QString>();
        QTimer::singleShot(0, [opened] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                *opened = dialog->objectName();
                dialog->close();
            }
        });
        const QPointF at(100, 80);
        QMouseEvent press(QEvent::MouseButtonPress, at, d.lab.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, d.lab.viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(d.lab.viewport(), &press);
        QApplication::sendEvent(d.lab.viewport(), &release);
        EXPECT_EQ(*opened, QLatin1StringView(c.dialog));
        // Press and release together place exactly one element.
        EXPECT_EQ(d.lab.Elements().Count(), 1);
    }
}
