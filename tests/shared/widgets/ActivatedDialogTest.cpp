#include "shared/widgets/ActivatedDialog.h"

#include <QLineEdit>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace lc;

namespace {

struct CountingDialog : ActivatedDialog {
    void minimiseAndRestore()
    {
        setWindowState(Qt::WindowMinimized);
        setWindowState(Qt::WindowNoState);
    }

    void FormActivate() override { ++activations; }
    void FormClose() override { ++closings; }

    int activations = 0;
    int closings = 0;
};

} // namespace

TEST(ActivatedDialog, ActivatesOncePerOpeningAndClosesOnceWhicheverWayItCloses)
{
    CountingDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.activations, 1);
    dialog.minimiseAndRestore(); // a spontaneous show event, no new opening
    EXPECT_EQ(dialog.activations, 1);
    EXPECT_EQ(dialog.closings, 0);

    dialog.close(); // the close box: its reject closes nothing twice
    EXPECT_EQ(dialog.closings, 1);
    dialog.reject();
    EXPECT_EQ(dialog.closings, 1);

    dialog.show();
    EXPECT_EQ(dialog.activations, 2);
    dialog.minimiseAndRestore();
    EXPECT_EQ(dialog.activations, 2);
    dialog.accept();
    dialog.close();
    EXPECT_EQ(dialog.closings, 2);
}

TEST(ActivatedDialog, ANeverShownWindowRunsNoFormClose)
{
    CountingDialog dialog;
    dialog.reject();
    dialog.close();
    EXPECT_EQ(dialog.activations, 0);
    EXPECT_EQ(dialog.closings, 0);
}

namespace {

// Logs the closing steps the way a window with a save question takes them.
struct AskingDialog : ActivatedDialog {
    void FormActivate() override {}
    void beforeFormClose() override { steps << (isVisible() ? QStringLiteral("ask while shown") : QStringLiteral("ask while hidden")); }
    void FormClose() override { steps << QStringLiteral("close"); }

    QStringList steps;
};

} // namespace

TEST(ActivatedDialog, TheStepBeforeFormCloseRunsOnceJustBeforeItWhileTheWindowIsShown)
{
    const std::vector<std::pair<const char*, void (*)(AskingDialog&)>> ways = {
        {"close box", [](AskingDialog& d) { d.close(); }},
        {"reject", [](AskingDialog& d) { d.reject(); }},
        {"accept", [](AskingDialog& d) { d.accept(); }},
    };
    for (const auto& [name, closeIt] : ways) {
        AskingDialog dialog;
        dialog.reject(); // never shown: nothing to ask
        EXPECT_TRUE(dialog.steps.isEmpty()) << name;
        for (int opening = 0; opening < 2; ++opening) {
            dialog.steps.clear();
            dialog.show();
            dialog.setWindowState(Qt::WindowMinimized);
            dialog.setWindowState(Qt::WindowNoState);
            closeIt(dialog);
            dialog.close();
            EXPECT_EQ(dialog.steps, (QStringList{QStringLiteral("ask while shown"), QStringLiteral("close")})) << name << " opening " << opening;
        }
    }
}

// A window that shows another part at each opening (as the counters window shows one of its panels):
// the control that had the focus when it closed is out of sight at the next opening, and the first
// control in sight takes the focus instead, so that no key goes to a hidden control.
TEST(ActivatedDialog, TheFocusLeavesAControlHiddenSinceTheWindowClosed)
{
    struct PanelDialog : ActivatedDialog {
        PanelDialog()
        {
            for (QWidget*& panel : panels) {
                panel = new QWidget(this);
                new QLineEdit(panel);
            }
        }
        void FormActivate() override {}
        void FormClose() override {}
        QLineEdit* field(int panel) const { return panels[panel]->findChild<QLineEdit*>(); }
        QWidget* panels[2] = {};
    } dialog;
    dialog.panels[1]->hide();
    dialog.show();
    dialog.field(0)->setFocus();
    ASSERT_EQ(dialog.focusWidget(), dialog.field(0));
    dialog.close();

    dialog.panels[0]->hide();
    dialog.panels[1]->show();
    dialog.show();
    EXPECT_EQ(dialog.focusWidget(), dialog.field(1));
}
