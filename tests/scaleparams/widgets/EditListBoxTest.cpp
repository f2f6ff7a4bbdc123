// The edit list box: editing in place by key and mouse, the edit's end through OnEditDone,
// inserting and deleting lines, the lookup, the horizontal bar, tab stops, focus colour, hovering.
#include "scaleparams/widgets/TEditListBox.h"
#include "scaleparams/widgets/TSizeEdit.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lc;

namespace {

// A list in a window with one other control to take the focus, shown offscreen, counting the
// events a test looks at.
struct ListRig {
    explicit ListRig(const QStringList& lines = {QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR")})
    {
        auto* layout = new QVBoxLayout(&window);
        list = new TEditListBox(&window);
        other = new QLineEdit(&window);
        layout->addWidget(list);
        layout->addWidget(other);
        list->addItems(lines);
        // The handler records the offered text and the line being edited. It can replace the text
        // and decides through allow whether the edit is taken.
        list->OnEditDone = [this](TEditListBox*, QString& text, bool& allow) {
            edits.append(text);
            // EditingIndex still names the edited line while the handler runs.
            editedLines.append(list->EditingIndex());
            if (replaceWith) {
                text = *replaceWith;
            }
            allow = allowEdits;
        };
        list->OnSelChange = [this](TEditListBox*, int index) { selChanges.append(index); };
        window.resize(220, 200);
        window.show();
        window.activateWindow();
        // The list starts with the focus, so its keys reach it without a click.
        list->setFocus();
        QApplication::processEvents();
    }

    QStringList lines() const
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            out.append(list->item(i)->text());
        }
        return out;
    }

    // Opens the editor on a line as Space does there.
    TSizeEdit* edit(int line)
    {
        list->SetItemIndex(line);
        // Space on the selected line opens the editor on it.
        QTest::keyClick(list, Qt::Key_Space);
        return list->Editor();
    }

    void clickLine(int line)
    {
        // Line rects are in viewport coordinates, so the click goes to the viewport.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
        QApplication::processEvents();
    }

    QWidget window;
    TEditListBox* list;
    QLineEdit* other;
    QStringList edits;
    QList<int> editedLines;
    QList<int> selChanges;
    // allowEdits and replaceWith steer every OnEditDone answer the handler gives.
    bool allowEdits = true;
    std::optional<QString> replaceWith;
};

TEST(EditListBox, SpaceLaysTheEditorOverTheLineAndEnterCommits)
{
    ListRig rig;
    TSizeEdit* editor = rig.edit(1);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), QStringLiteral("FEB"));
    // The editor opens with all its text selected, so typing replaces it.
    EXPECT_EQ(editor->selectedText(), QStringLiteral("FEB"));
    EXPECT_EQ(editor->geometry().top(), rig.list->visualItemRect(rig.list->item(1)).top());
    // While the editor is open, its line is emptied and the list has no selected line.
    EXPECT_EQ(rig.list->item(1)->text(), QString()) << "the line itself is emptied while it is edited";
    EXPECT_EQ(rig.list->ItemIndex(), -1);
    EXPECT_TRUE(editor->hasFocus());

    QTest::keyClicks(editor, QStringLiteral("APRIL"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(rig.lines(), (QStringList{QStringLiteral("JAN"), QStringLiteral("APRIL"), QStringLiteral("MAR")}));
    EXPECT_EQ(rig.edits, QStringList{QStringLiteral("APRIL")});
    EXPECT_EQ(rig.editedLines, QList<int>{1});
    EXPECT_FALSE(editor->isVisible());
    // After the commit the edited line is selected again and the focus returns to the list.
    EXPECT_EQ(rig.list->ItemIndex(), 1);
    EXPECT_EQ(rig.list->EditingIndex(), -1);
    EXPECT_TRUE(rig.list->hasFocus());
}

TEST(EditListBox, EscapeKeepsTheOldTextAndStillAsksOnEditDone)
{
    ListRig rig;
    TSizeEdit* editor = rig.edit(1);
    QTest::keyClicks(editor, QStringLiteral("XYZ"));
    QTest::keyClick(editor, Qt::Key_Escape);
    // Escape offers the old text, not the typed "XYZ", to OnEditDone.
    EXPECT_EQ(rig.edits, QStringList{QStringLiteral("FEB")});
    EXPECT_EQ(rig.list->item(1)->text(), QStringLiteral("FEB"));
    EXPECT_EQ(rig.list->ItemIndex(), 1);
}

TEST(EditListBox, OnEditDoneRefusesOrChangesTheText)
{
    struct Case {
        bool allow;
        std::optional<QString> replaceWith;
        QString line;
    };
    const Case cases[] = {
        {false, std::nullopt, QStringLiteral("FEB")},
        {false, QStringLiteral("CHANGED"), QStringLiteral("FEB")},
        {true, QStringLiteral("CHANGED"), QStringLiteral("CHANGED")},
        {true, std::nullopt, QStringLiteral("NEW")},
    };
    for (const Case& c : cases) {
        ListRig rig;
        rig.allowEdits = c.allow;
        rig.replaceWith = c.replaceWith;
        QTest::keyClicks(rig.edit(1), QStringLiteral("NEW"));
        QTest::keyClick(rig.list->Editor(), Qt::Key_Return);
        EXPECT_EQ(rig.list->item(1)->text(), c.line) << c.allow;
    }
}

TEST(EditListBox, UpAndDownEndTheEditAndMoveWithinTheLines)
{
    struct Case {
        int line;
        Qt::Key key;
        int selected;
    };
    const Case cases[] = {
        {2, Qt::Key_Down, 2}, {0, Qt::Key_Up, 0}, {1, Qt::Key_Down, 2}, {1, Qt::Key_Up, 0},
    };
    for (const Case& c : cases) {
        ListRig rig;
        TSizeEdit* editor = rig.edit(c.line);
        QTest::keyClicks(editor, QStringLiteral("X"));
        QTest::keyClick(editor, c.key);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(rig.list->item(c.line)->text(), QStringLiteral("X")) << c.line;
        EXPECT_EQ(rig.list->ItemIndex(), c.selected) << c.line << " " << c.key;
    }
}

TEST(EditListBox, AClickEndsAnEditThroughOnEditDone)
{
    for (const bool allow : {true, false}) {
        ListRig rig;
        rig.allowEdits = allow;
        QTest::keyClicks(rig.edit(0), QStringLiteral("TEN LETTER"));
        rig.clickLine(2);
        EXPECT_EQ(rig.edits, QStringList{QStringLiteral("TEN LETTER")});
        // A refused edit restores JAN, yet the clicked line is still selected.
        EXPECT_EQ(rig.list->item(0)->text(), allow ? QStringLiteral("TEN LETTER") : QStringLiteral("JAN"));
        EXPECT_EQ(rig.list->ItemIndex(), 2);
        EXPECT_EQ(rig.list->EditingIndex(), -1) << "a click that ends an edit starts none";
    }
}

TEST(EditListBox, LeavingForAnotherControlCommitsAndKeepsTheFocusThere)
{
    ListRig rig;
    QTest::keyClicks(rig.edit(2), QStringLiteral("MAY"));
    // Moving the focus to another control commits the edit, and the list does not pull the focus
    // back.
    rig.other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(rig.list->item(2)->text(), QStringLiteral("MAY"));
    EXPECT_EQ(rig.edits, QStringList{QStringLiteral("MAY")});
    EXPECT_TRUE(rig.other->hasFocus());
}

TEST(EditListBox, AClickOnTheSelectedLineStartsAnEdit)
{
    ListRig rig;
    int clicks = 0;
    rig.list->OnClick = [&clicks](TEditListBox*) { ++clicks; };
    // The first click only selects. A second click on the now selected line opens the editor.
    // OnClick fires for both.
    rig.clickLine(1);
    EXPECT_EQ(rig.list->ItemIndex(), 1);
    EXPECT_EQ(rig.list->EditingIndex(), -1);
    rig.clickLine(1);
    EXPECT_EQ(rig.list->EditingIndex(), 1);
    EXPECT_EQ(clicks, 2);

    // Without AllowEdit neither a click nor Space edits.
    ListRig locked;
    // With AllowEdit off, neither clicks nor Space open the editor.
    locked.list->SetAllowEdit(false);
    locked.clickLine(1);
    locked.clickLine(1);
    QTest::keyClick(locked.list, Qt::Key_Space);
    EXPECT_EQ(locked.list->EditingIndex(), -1);
}

TEST(EditListBox, InsertAddsTheTextOfOnAutoInsertInEdit)
{
    ListRig rig;
    QTest::keyClick(rig.list, Qt::Key_Insert);
    EXPECT_EQ(rig.list->count(), 3) << "AutoInsert is off";

    rig.list->AutoInsert = true;
    // The inserted line takes its text from OnAutoInsert, is appended at the end (index 3) and
    // opens in the editor.
    rig.list->OnAutoInsert = [](TEditListBox*, QString& text) { text = QStringLiteral("X"); };
    QTest::keyClick(rig.list, Qt::Key_Insert);
    ASSERT_EQ(rig.list->count(), 4);
    EXPECT_EQ(rig.list->EditingIndex(), 3);
    EXPECT_EQ(rig.list->Editor()->text(), QStringLiteral("X"));
    // Enter commits the new line and leaves it selected.
    QTest::keyClick(rig.list->Editor(), Qt::Key_Return);
    EXPECT_EQ(rig.list->item(3)->text(), QStringLiteral("X"));
    EXPECT_EQ(rig.list->ItemIndex(), 3);
}

TEST(EditListBox, DeleteRemovesTheSelectedLineUnlessOnAutoDeleteRefuses)
{
    ListRig rig;
    rig.list->AutoDelete = true;
    bool allow = false;
    QStringList asked;
    // The handler records the line text it is asked about and answers with the current value of
    // allow.
    rig.list->OnAutoDelete = [&](TEditListBox*, QString& text, bool& allowDelete) {
        asked.append(text);
        allowDelete = allow;
    };
    rig.list->SetItemIndex(2);
    // The first Delete is refused, so MAR stays. The second removes it and selects the new last
    // line.
    QTest::keyClick(rig.list, Qt::Key_Delete);
    EXPECT_EQ(rig.list->count(), 3);
    allow = true;
    QTest::keyClick(rig.list, Qt::Key_Delete);
    EXPECT_EQ(rig.lines(), (QStringList{QStringLiteral("JAN"), QStringLiteral("FEB")}));
    EXPECT_EQ(rig.list->ItemIndex(), 1) << "the new last line";
    EXPECT_EQ(asked, (QStringList{QStringLiteral("MAR"), QStringLiteral("MAR")}));
}

TEST(EditListBox, TypedLettersLookUpALine)
{
    ListRig rig({QStringLiteral("JAN"), QStringLiteral("JUN"), QStringLiteral("FEB")});
    rig.list->LookupIncr = true;
    rig.list->SetItemIndex(2);
    // Lookup searches from the top regardless of the selection, so J finds JAN although FEB was
    // selected.
    QTest::keyClick(rig.list, Qt::Key_J);
    EXPECT_EQ(rig.list->ItemIndex(), 0);
    // U extends the lookup to "JU", which moves on to JUN.
    QTest::keyClick(rig.list, Qt::Key_U);
    EXPECT_EQ(rig.list->ItemIndex(), 1);
    EXPECT_EQ(rig.list->LookupText(), QStringLiteral("JU"));
    QTest::keyClick(rig.list, Qt::Key_Escape);
    EXPECT_EQ(rig.list->LookupText(), QString());

    // Inside a line only with LookupFull; a miss empties the lookup.
    QTest::keyClick(rig.list, Qt::Key_E);
    EXPECT_EQ(rig.list->LookupText(), QString());
    EXPECT_EQ(rig.list->ItemIndex(), 1);
    rig.list->LookupFull = true;
    // LookupFull lets the lookup match inside a line, so E finds FEB.
    QTest::keyClick(rig.list, Qt::Key_E);
    EXPECT_EQ(rig.list->ItemIndex(), 2);
    QTest::keyClick(rig.list, Qt::Key_Up);
    EXPECT_EQ(rig.list->LookupText(), QString()) << "moving empties the lookup";
}

TEST(EditListBox, ALineWiderThanTheListShowsTheHorizontalBar)
{
    ListRig rig;
    EXPECT_EQ(rig.list->HorizontalExtent(), 0);
    EXPECT_FALSE(rig.list->horizontalScrollBar()->isVisible());
    // Eighty W's are wider than the 220-pixel window, so the horizontal extent grows past the
    // viewport and the bar shows.
    rig.list->addItem(QString(80, u'W'));
    QApplication::processEvents();
    EXPECT_GT(rig.list->HorizontalExtent(), rig.list->viewport()->width());
    EXPECT_TRUE(rig.list->horizontalScrollBar()->isVisible());
    EXPECT_GT(rig.list->horizontalScrollBar()->maximum(), 0);

    // Turning horizontal scrolling off zeroes the extent. Turning it back on measures the lines
    // again.
    rig.list->SetScrollHorizontal(false);
    EXPECT_EQ(rig.list->HorizontalExtent(), 0);
    rig.list->SetScrollHorizontal(true);
    EXPECT_GT(rig.list->HorizontalExtent(), 0);

    // Deleting the wide line brings the extent back to 0.
    delete rig.list->takeItem(3);
    QApplication::processEvents();
    EXPECT_EQ(rig.list->HorizontalExtent(), 0);
    EXPECT_FALSE(rig.list->horizontalScrollBar()->isVisible());
}

TEST(EditListBox, TabStopsAreDialogUnitsOfTheListFont)
{
    const QList<TTabPositionItem> two = {{30, TTabType::tableft}, {45, TTabType::tabright}};
    // Stops are positions * 4 / character width, with right-aligned stops negative: 30 * 4 / 6 =
    // 20 and 45 * 4 / 6 = 30.
    EXPECT_EQ(TabStopDialogUnits(two, 6), (QList<int>{20, -30}));
    // With a width of 7, 120 / 7 and 180 / 7 truncate to 17 and 25.
    EXPECT_EQ(TabStopDialogUnits(two, 7), (QList<int>{17, -25})) << "truncated";
    EXPECT_TRUE(TabStopDialogUnits({}, 6).isEmpty());
    EXPECT_EQ(TabStopDialogUnits(QList<TTabPositionItem>(19, {12, TTabType::tableft}), 6).size(), 19);
    // Nineteen stops convert. Twenty give an empty list.
    EXPECT_TRUE(TabStopDialogUnits(QList<TTabPositionItem>(20, {12, TTabType::tableft}), 6).isEmpty());

    ListRig rig({QStringLiteral("1\tJAN\t31")});
    // The list font's width of 'x' serves as the character width in the same formula.
    const int x = rig.list->fontMetrics().horizontalAdvance(u'x');
    rig.list->TabPositions().Add(40);
    rig.list->TabPositions().Add(120, TTabType::tabright);
    EXPECT_EQ(rig.list->TabStops(), (QList<int>{40 * 4 / x, -(120 * 4 / x)}));
    // Changing a position recomputes the stops straight away.
    rig.list->TabPositions().SetTabPosition(0, 60);
    EXPECT_EQ(rig.list->TabStops().first(), 60 * 4 / x);
    // Tabbed lines measure to the last stop and beyond.
    rig.list->TabPositions().SetTabPosition(1, 400);
    QApplication::processEvents();
    EXPECT_GE(rig.list->HorizontalExtent(), 400);
}

TEST(EditListBox, TheFocusColourHoldsWhileTheListOrItsEditorHasTheFocus)
{
    ListRig rig;
    const QColor plain = QColor(Qt::white);
    // The palette is set while another control has the focus, so plain is the unfocused Base
    // colour.
    rig.other->setFocus();
    QApplication::processEvents();
    QPalette p = rig.list->palette();
    p.setColor(QPalette::Base, plain);
    rig.list->setPalette(p);
    rig.list->SetFocusColor(QColor(Qt::yellow));

    rig.list->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(rig.list->palette().color(QPalette::Base), QColor(Qt::yellow));
    // The editor takes the focus, but the list keeps its focus colour while its own editor holds
    // it.
    rig.edit(0);
    QApplication::processEvents();
    EXPECT_EQ(rig.list->palette().color(QPalette::Base), QColor(Qt::yellow));
    rig.other->setFocus();
    QApplication::processEvents();
    // When the focus goes outside the list, the saved Base colour returns.
    EXPECT_EQ(rig.list->palette().color(QPalette::Base), plain);
}

TEST(EditListBox, EnterRunsWhatTheReturnPropertiesSay)
{
    ListRig rig;
    int clicks = 0;
    int doubleClicks = 0;
    rig.list->OnClick = [&clicks](TEditListBox*) { ++clicks; };
    rig.list->OnDblClick = [&doubleClicks](TEditListBox*) { ++doubleClicks; };
    // With every Return property off, Return fires neither handler.
    QTest::keyClick(rig.list, Qt::Key_Return);
    EXPECT_EQ(clicks + doubleClicks, 0);
    rig.list->ReturnIsClick = true;
    rig.list->ReturnIsDblClick = true;
    // ReturnIsClick and ReturnIsDblClick each fire their handler on the same Return.
    QTest::keyClick(rig.list, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
    rig.list->ReturnIsTab = true;
    // ReturnIsTab passes the focus on to the next control, as Tab would.
    QTest::keyClick(rig.list, Qt::Key_Return);
    EXPECT_TRUE(rig.other->hasFocus());
}

TEST(EditListBox, HoveringSelectsTheLineUnderTheMouseOnEachTick)
{
    ListRig rig;
    EXPECT_FALSE(rig.list->Hovering());
    rig.list->SetHovering(true);
    EXPECT_TRUE(rig.list->Hovering());
    rig.list->SetItemIndex(0);
    rig.selChanges.clear();
    const QPoint overLine2 = rig.list->visualItemRect(rig.list->item(2)).center();
    QCursor::setPos(rig.list->viewport()->mapToGlobal(overLine2));
    // Some platforms ignore QCursor::setPos, so the test checks where the cursor ended up before
    // relying on it.
    if (rig.list->viewport()->mapFromGlobal(QCursor::pos()) != overLine2) {
        GTEST_SKIP() << "this platform does not move the mouse";
    }
    // The tick is called directly rather than waiting for a timer.
    rig.list->HoverTick();
    EXPECT_EQ(rig.list->ItemIndex(), 2);
    EXPECT_EQ(rig.selChanges, QList<int>{2});

    rig.other->setFocus();
    QApplication::processEvents();
    QCursor::setPos(rig.list->viewport()->mapToGlobal(rig.list->visualItemRect(rig.list->item(1)).center()));
    rig.list->HoverTick();
    EXPECT_EQ(rig.list->ItemIndex(), 2) << "only while the list has the focus";
    rig.list->SetHovering(false);
    EXPECT_FALSE(rig.list->Hovering());
}

} // namespace
