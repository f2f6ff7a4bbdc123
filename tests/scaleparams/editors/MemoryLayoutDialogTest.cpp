/*
 * Tests for the memory layout dialog TFormJVRazpr and for MemoryLayoutCode, which packs the
 * dialog's two choices into one byte. Execute runs the dialog modally, so each test queues its
 * clicks to run inside that loop and then reads the returned code, or nullopt when the dialog was
 * closed. The tests also check the dialog's presets, its reset on each opening, and the texts
 * taken from LangIni when it is built.
 */
#include "scaleparams/editors/MemoryLayoutDialog.h"

#include "shared/globals/ProgramGlobals.h"
#include "shared/widgets/RadioGroup.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace lc;

namespace {

// Runs `whileOpen` once the modal dialog is up; it must close the dialog.
std::optional<std::uint8_t> executeWith(TFormJVRazpr& dialog, int article, int label,
                                        const std::function<void()>& whileOpen)
{
    // A zero-delay timer fires only once Execute's modal loop is running; called directly, the
    // clicks would hit a dialog that is not yet open and Execute would then block for good.
    QTimer::singleShot(0, &dialog, whileOpen);
    return dialog.Execute(article, label, true);
}

void choose(TRadioGroup* group, int item)
{
    // Only the group's own radio buttons are searched, in item order; at() requires item to be
    // within ItemCount. click() sets the choice just as a user's click would.
    group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).at(item)->click();
}

} // namespace

TEST(MemoryLayoutDialog, CodeHoldsTheArticleItemInBits0To1AndTheLabelItemInBits2To3)
{
    const struct {
        int article;
        int label;
        // Trace of the packing: (2, 1) gives 2 + 1*4 = 6, and (3, 2) gives 3 + 2*4 = 11. An
        // out-of-range item such as -1 or 7 adds nothing, so (-1, 1) gives 4 and (1, 7) gives 1.
        std::uint8_t code;
    } cases[] = {{2, 1, 6}, {3, 0, 3}, {0, 0, 0}, {0, 2, 8}, {3, 2, 11}, {-1, 1, 4}, {1, 7, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(MemoryLayoutCode(c.article, c.label), c.code) << c.article << "," << c.label;
    }
}

TEST(MemoryLayoutDialog, StartsWithItsOwnDefaults)
{
    TFormJVRazpr dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("FormJVRazpr"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Разпределение на паметта"));
    EXPECT_EQ(dialog.RadioGroup1->ItemCount(), 4);
    EXPECT_EQ(dialog.RadioGroup3->ItemCount(), 3);
    EXPECT_EQ(dialog.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(dialog.RadioGroup3->ItemIndex(), 1);
    EXPECT_TRUE(dialog.RadioGroup3->isHidden());
    EXPECT_EQ(dialog.BitBtn2->text(), QStringLiteral("Край"));
}

TEST(MemoryLayoutDialog, WriteGivesTheCodeOfTheChoice)
{
    TFormJVRazpr dialog;
    // Write with the presets left untouched returns their own code, 2 + 1*4 = 6.
    EXPECT_EQ(executeWith(dialog, 2, 1, [&] { dialog.BitBtn1->click(); }), 6);
    EXPECT_EQ(executeWith(dialog, 0, 2,
                          [&] {
                              EXPECT_TRUE(dialog.RadioGroup3->isVisible());
                              // Choosing article item 3 and label item 0 packs to 3 + 0*4 = 3.
                              choose(dialog.RadioGroup1, 3);
                              choose(dialog.RadioGroup3, 0);
                              dialog.BitBtn1->click();
                          }),
              3);
}

TEST(MemoryLayoutDialog, CloseGivesNoCodeAndTheNextOpeningStartsFromThePresets)
{
    TFormJVRazpr dialog;
    EXPECT_EQ(executeWith(dialog, 1, 2,
                          [&] {
                              choose(dialog.RadioGroup1, 3);
                              choose(dialog.RadioGroup3, 0);
                              dialog.BitBtn2->click();
                          }),
              std::nullopt);
    EXPECT_EQ(executeWith(dialog, 1, 2,
                          [&] {
                              // The first opening's choices (3 and 0) were not kept, because
                              // Execute puts the groups back on the presets it is given.
                              EXPECT_EQ(dialog.RadioGroup1->ItemIndex(), 1);
                              EXPECT_EQ(dialog.RadioGroup3->ItemIndex(), 2);
                              dialog.reject(); // the close box
                          }),
              std::nullopt);
}

TEST(MemoryLayoutDialog, IsTranslatedAtCreation)
{
    // LangIni is read only while the dialog is built: it is reset before the checks, so the texts
    // must already be set.
    LangIni = std::make_unique<IniFile>(IniFile::fromBytes("[FormJVRazpr]\r\n"
                                                           "FormJVRazpr.Caption=Memory layout\r\n"
                                                           "FormJVRazpr.BitBtn2.Caption=Close\r\n"
                                                           "FormJVRazpr.RadioGroup1.items[3]=3 - Price\r\n"));
    const TFormJVRazpr dialog;
    LangIni.reset();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Memory layout"));
    EXPECT_EQ(dialog.BitBtn2->text(), QStringLiteral("Close"));
    EXPECT_EQ(dialog.RadioGroup1->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).at(3)->text(),
              QStringLiteral("3 - Price"));
}
