/*
 * Tests of TSpinEditFloat that drive an edit placed in a dialog with real key, mouse and focus
 * events. The fixture swaps in a beep handler that only counts, so each test can check how many
 * times a refused key or command beeped, and it restores the previous handler afterwards. Most
 * tests run in the Bulgarian locale, where the decimal separator is a comma, and switch to US
 * English to show that the text is reformatted while the value stays. The expected texts rely on
 * the defaults: two digits, increment 0.5 and minimum 0.
 */
#include "shared/widgets/Beep.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lc;

namespace {

// Bulgarian writes decimals after a comma and groups thousands with a non-breaking space; US
// English uses a point and a comma.
const QLocale kBg(QLocale::Bulgarian, QLocale::Bulgaria);
const QLocale kEn(QLocale::English, QLocale::UnitedStates);

// A dialog with one spin edit in the Bulgarian locale; beeps are counted instead of sounded.
class SpinEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous handler is kept so TearDown can put it back; the lambda captures this, so
        // it must not be left installed after the fixture is gone.
        m_previousBeep = SetBeepHandler([this] { ++m_beeps; });
        m_dialog.setLocale(kBg);
        // The dialog is the parent and deletes the edit, so m_edit is never deleted here; m_dialog
        // is declared before m_edit and so outlives the raw pointer.
        m_edit = new TSpinEditFloat(&m_dialog);
        auto* layout = new QVBoxLayout(&m_dialog);
        layout->addWidget(m_edit);
    }
    void TearDown() override { SetBeepHandler(m_previousBeep); }

    // The text with the caret at `caret` (-1: at the end), then one typed key.
    void typeAt(const QString& text, int caret, char key)
    {
        m_edit->setText(text);
        // -1 puts the caret after the last character, e.g. caret 4 for "3,45".
        m_edit->setCursorPosition(caret < 0 ? int(text.size()) : caret);
        QTest::keyClick(m_edit, key);
    }

    QDialog m_dialog;
    TSpinEditFloat* m_edit = nullptr;
    int m_beeps = 0;
    BeepHandler m_previousBeep;
};

} // namespace

TEST_F(SpinEditTest, DefaultsAndTheInitialText)
{
    // With no value set, 0 is shown with the default two digits and the locale's comma.
    EXPECT_EQ(m_edit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(m_edit->Value(), 0);
    EXPECT_EQ(m_edit->Increment(), 0.5);
    EXPECT_EQ(m_edit->Digits(), 2);
    EXPECT_EQ(m_edit->Precision(), 9);
    EXPECT_TRUE(m_edit->EditorEnabled());

    // The text follows a later setLocale without any value being set.
    TSpinEditFloat english;
    english.setLocale(kEn);
    EXPECT_EQ(english.text(), QStringLiteral("0.00"));
}

TEST_F(SpinEditTest, ClampsOnlyBetweenDifferentBounds)
{
    // The minimum stays at its default 0, so 150 is cut to 100 and -3 is raised to 0.
    m_edit->SetMaxValue(100);
    m_edit->SetValue(150);
    EXPECT_EQ(m_edit->text(), QStringLiteral("100,00"));
    m_edit->SetValue(-3);
    EXPECT_EQ(m_edit->text(), QStringLiteral("0,00"));

    m_edit->setLocale(kEn);
    m_edit->SetValue(150);
    EXPECT_EQ(m_edit->text(), QStringLiteral("100.00"));

    // With minimum and maximum both 0, the bounds are equal and no clamping happens, so 150 is
    // shown as it is.
    m_edit->SetMaxValue(0);
    m_edit->SetValue(150);
    EXPECT_EQ(m_edit->text(), QStringLiteral("150.00"));
}

TEST_F(SpinEditTest, ReadsTheTextOnEveryAccess)
{
    // A plain space is accepted as the group separator on reading, giving 1234.5.
    m_edit->setText(QStringLiteral("1 234,50"));
    EXPECT_EQ(m_edit->Value(), 1234.5);
    // Parentheses read as a negative number.
    m_edit->setText(QStringLiteral("(12,5)"));
    EXPECT_EQ(m_edit->Value(), -12.5);
    m_edit->SetMinValue(3);
    // Text that does not parse reads as the minimum value, here 3.
    m_edit->setText(QStringLiteral("abc"));
    EXPECT_EQ(m_edit->Value(), 3);

    // Digits and Precision show the value anew; a locale change keeps the value.
    m_edit->SetMinValue(0);
    m_edit->setText(QStringLiteral("1234,56"));
    // One digit rounds 1234,56 to 1234,6, and the Bulgarian group separator written back is
    // U+00A0, not a plain space.
    m_edit->SetDigits(1);
    EXPECT_EQ(m_edit->text(), QStringLiteral("1") + QChar(0x00A0) + QStringLiteral("234,6"));
    m_edit->setLocale(kEn);
    EXPECT_EQ(m_edit->text(), QStringLiteral("1,234.6"));
    m_edit->SetPrecision(3);
    // Precision 3 keeps three significant digits, so 1234.6 is shown as 1.23E3.
    EXPECT_EQ(m_edit->text(), QStringLiteral("1.23E3"));
}

TEST_F(SpinEditTest, TypingKeepsTheNumberShape)
{
    struct Case {
        const char* name;
        QString text;
        int caret;
        char key;
        QString after;
        int caretAfter;
        int beeps;
    };
    // Each row gives the text, the caret before the key (-1 for the end) and the key, then the
    // expected text, caret and beep count. For example, "3,45" already has both decimals, so a
    // third one beeps and changes nothing. At caret 2 the 9 overwrites the 4 instead of being
    // inserted. In "12,50" a comma typed at caret 1 moves the caret past the existing comma to 3.
    const Case cases[] = {
        {"all decimals typed", QStringLiteral("3,45"), -1, '7', QStringLiteral("3,45"), 4, 1},
        {"separator jumps after the one there", QStringLiteral("12,50"), 1, ',', QStringLiteral("12,50"), 3, 0},
        {"decimals are overwritten", QStringLiteral("3,45"), 2, '9', QStringLiteral("3,95"), 3, 0},
        {"leading zero is replaced", QStringLiteral("0,00"), 1, '7', QStringLiteral("7,00"), 1, 0},
        {"digits insert before the separator", QStringLiteral("12,50"), 1, '3', QStringLiteral("132,50"), 2, 0},
        {"letters beep", QStringLiteral("12,50"), 2, 'x', QStringLiteral("12,50"), 2, 1},
        {"the point is no separator in bg", QStringLiteral("12,50"), 2, '.', QStringLiteral("12,50"), 2, 1},
        {"no separator: plain insert", QStringLiteral("12"), 2, '3', QStringLiteral("123"), 3, 0},
        {"separator typed where there is none", QStringLiteral("12"), 2, ',', QStringLiteral("12,"), 3, 0},
        {"minus goes in as typed", QStringLiteral("5,00"), 0, '-', QStringLiteral("-5,00"), 1, 0},
    };
    for (const Case& c : cases) {
        // The count is reset for each row, so every beep count belongs to that row alone.
        m_beeps = 0;
        typeAt(c.text, c.caret, c.key);
        EXPECT_EQ(m_edit->text(), c.after) << c.name;
        EXPECT_EQ(m_edit->cursorPosition(), c.caretAfter) << c.name;
        EXPECT_EQ(m_beeps, c.beeps) << c.name;
    }
}

TEST_F(SpinEditTest, SelectionRulesOfTyping)
{
    // A whole selection starts again from zero; the typed digit replaces its leading 0.
    m_edit->setText(QStringLiteral("12,50"));
    m_edit->selectAll();
    QTest::keyClick(m_edit, '5');
    EXPECT_EQ(m_edit->text(), QStringLiteral("5,00"));

    // A partial selection is kept and the digit goes after it.
    m_edit->setText(QStringLiteral("12,50"));
    // The selection covers the "1", and the 3 goes after it, giving 132,50 rather than 32,50.
    m_edit->setSelection(0, 1);
    QTest::keyClick(m_edit, '3');
    EXPECT_EQ(m_edit->text(), QStringLiteral("132,50"));

    // A character typed with AltGr is checked like any other.
    m_edit->setText(QStringLiteral("3,4"));
    // Control plus Alt stands for AltGr here, and the x is still refused with one beep.
    QTest::keyClick(m_edit, 'x', Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(m_edit->text(), QStringLiteral("3,4"));
    EXPECT_EQ(m_beeps, 1);

    // Backspace keeps its meaning, also at the last decimal.
    m_beeps = 0;
    m_edit->setText(QStringLiteral("3,45"));
    // setText leaves the caret at the end, so Backspace removes the last decimal 5 without a beep,
    // leaving one decimal.
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    EXPECT_EQ(m_edit->text(), QStringLiteral("3,4"));
    EXPECT_EQ(m_beeps, 0);
}

TEST_F(SpinEditTest, ArrowsAndButtonStepByIncrement)
{
    // 1 steps up to 1,10; the next 0,1 would give 1,20, above the maximum 1,15, so it stops at
    // 1,15; two steps down then give 1,05 and 0,95.
    m_edit->SetIncrement(0.1);
    m_edit->SetMaxValue(1.15);
    m_edit->SetValue(1);
    QTest::keyClick(m_edit, Qt::Key_Up);
    EXPECT_EQ(m_edit->text(), QStringLiteral("1,10"));
    QTest::keyClick(m_edit, Qt::Key_Up);
    EXPECT_EQ(m_edit->text(), QStringLiteral("1,15"));
    QTest::keyClick(m_edit, Qt::Key_Down);
    QTest::keyClick(m_edit, Qt::Key_Down);
    EXPECT_EQ(m_edit->text(), QStringLiteral("0,95"));

    m_dialog.show();
    // The button has two child widgets, the up and down arrows, in the order the clicks below
    // expect.
    const QList<QWidget*> arrows = m_edit->Button()->findChildren<QWidget*>();
    ASSERT_EQ(arrows.size(), 2);
    QTest::mouseClick(arrows.at(0), Qt::LeftButton);
    EXPECT_EQ(m_edit->text(), QStringLiteral("1,05"));
    QTest::mouseClick(arrows.at(1), Qt::LeftButton);
    EXPECT_EQ(m_edit->text(), QStringLiteral("0,95"));

    // Read-only refuses the step with one beep and keeps 0,95.
    m_edit->setReadOnly(true);
    QTest::keyClick(m_edit, Qt::Key_Up);
    EXPECT_EQ(m_edit->text(), QStringLiteral("0,95"));
    EXPECT_EQ(m_beeps, 1);
}

TEST_F(SpinEditTest, EnterClicksTheDefaultButtonsOrBeeps)
{
    m_dialog.show();
    // There is no default button yet, so Return beeps.
    QTest::keyClick(m_edit, Qt::Key_Return);
    EXPECT_EQ(m_beeps, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), &m_dialog);
    auto* other = new QPushButton(QStringLiteral("Other"), &m_dialog);
    m_dialog.layout()->addWidget(ok);
    m_dialog.layout()->addWidget(other);
    ok->show();
    other->show();
    ok->setDefault(true);
    int okClicks = 0;
    int otherClicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });

    m_edit->SetAutoSelect(false);
    m_edit->setText(QStringLiteral("12,50"));
    m_edit->setSelection(1, 2);
    // Return clicks only the default button, adds no beep (the count stays 1) and leaves the
    // selection "2," of "12,50" untouched.
    QTest::keyClick(m_edit, Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(m_beeps, 1);
    EXPECT_EQ(m_edit->selectionStart(), 1);
    EXPECT_EQ(m_edit->selectedText(), QStringLiteral("2,"));
}

TEST_F(SpinEditTest, EditorDisabledLeavesOnlyTheButton)
{
    // With the editor disabled, typing, Backspace, paste, Delete and cut below all leave 2,00, and
    // the test expects exactly two beeps among them.
    m_edit->SetEditorEnabled(false);
    m_edit->SetValue(2);
    QApplication::clipboard()->setText(QStringLiteral("9"));
    m_edit->setCursorPosition(1);
    QTest::keyClick(m_edit, '5');
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(m_edit, Qt::Key_Delete);
    m_edit->selectAll();
    QTest::keyClick(m_edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), QStringLiteral("2,00"));
    EXPECT_EQ(m_beeps, 2);

    // Stepping still works: 2 plus the default increment 0.5 gives 2,50.
    QTest::keyClick(m_edit, Qt::Key_Up);
    EXPECT_EQ(m_edit->text(), QStringLiteral("2,50"));

    m_edit->SetEditorEnabled(true);
    m_edit->selectAll();
    // Once the editor is enabled again, paste replaces the whole selection with the clipboard's
    // "9" as it stands, without reformatting.
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), QStringLiteral("9"));
}

TEST_F(SpinEditTest, FocusSelectsAllUnlessByMouse)
{
    m_edit->setText(QStringLiteral("12,50"));
    m_edit->setCursorPosition(2);
    // Focus from a mouse click keeps the caret where it was, while any other focus reason selects
    // the whole text.
    QFocusEvent byMouse(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(m_edit, &byMouse);
    EXPECT_FALSE(m_edit->hasSelectedText());

    QFocusEvent byProgram(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(m_edit, &byProgram);
    EXPECT_EQ(m_edit->selectedText(), QStringLiteral("12,50"));
}

TEST_F(SpinEditTest, ButtonSitsAtTheRightEdge)
{
    m_edit->resize(100, 30);
    // The button is 15 wide, sits 5 from the right edge and 3 from the top and bottom: x = 100 -
    // 15 - 5 = 80, height = 30 - 3 - 3 = 24.
    EXPECT_EQ(m_edit->Button()->geometry(), QRect(100 - 15 - 5, 3, 15, 24));
    // The minimum height is the font's line height plus 7, and a resize to 1 pixel is held at
    // least there.
    EXPECT_EQ(m_edit->minimumHeight(), m_edit->fontMetrics().height() + 7);
    m_edit->resize(100, 1);
    EXPECT_GE(m_edit->height(), m_edit->fontMetrics().height() + 7);
}
