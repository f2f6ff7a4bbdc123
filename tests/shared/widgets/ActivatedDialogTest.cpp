#include "shared/widgets/ActivatedDialog.h"

#include <gtest/gtest.h>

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
