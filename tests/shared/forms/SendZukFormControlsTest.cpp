/*
 * Runs the real send dialog for each kind of upload and compares its controls, along with the
 * PrinterType and CodeTableText globals, while it is open and after it closes. Before each case,
 * the controls and globals are set to values no upload uses, so a match shows the send step set
 * them.
 */
#include "shared/forms/FormUploadSend.h"
#include "shared/forms/SendZukFormControls.h"

#include "peers/TestLinkPolicy.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/settings/SettingsTestSupport.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/TSendZUKForm.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lc;

namespace {

// Holds one field for each control state the send step touches, plus the two globals; the
// defaulted == compares a whole snapshot at once.
struct DialogState {
    int number = -1;
    bool numberEnabled = false;
    int choice = -1;
    bool choiceEnabled = false;
    bool editButtonShown = false;
    bool loadButtonShown = false;
    TPrinterType printerType = 0;
    QByteArray codeTable;

    bool operator==(const DialogState&) const = default;
};

DialogState stateOf(const TSendZUKForm& dialog)
{
    return {dialog.NumEdit->value(),      dialog.NumEdit->isEnabled(),    dialog.E_RG->ItemIndex(),
            dialog.E_RG->isEnabled(),     !dialog.EditBitBtn->isHidden(), !dialog.LoadBtn->isHidden(),
            PrinterType,                  CodeTableText};
}

} // namespace

TEST(SendZukFormControls, TheSendDialogOpensWithTheUploadsKindAndLockedControls)
{
    QTemporaryDir dir;
    test::ConfigDirOverride env(dir.path());
    // The dialog's link goes to the network of this machine only.
    lc::testing::writeFileBytes(dir.filePath(QStringLiteral("Label.INI")),
                                "[Serial port]\r\nCom number=0\r\n[Ethernet]\r\nIPMask=127.0.0\r\n");
    TSendZUKForm dialog(sim::testPolicy(LinkWindow::SendZuk), nullptr);
    SendZukFormControls controls(dialog);

    const struct {
        const char* name;
        FormUpload upload;
        DialogState whileOpen;
        DialogState after;
    } cases[] = {
        {"receipt forms", ReceiptFormsUpload(dir.filePath(QStringLiteral("r.ini")), IniFile()),
         {0, false, 0, false, false, false, ptReceiptForms, "1"},
         {0, true, 0, true, true, false, ptReceiptForms, "1"}},
        {"report form", ReportFormUpload(dir.filePath(QStringLiteral("r.txt")), "X"),
         {0, false, 0, false, true, false, ptReportForm, "1"},
         {0, true, 0, true, true, false, ptReportForm, "1"}},
        {"label form", LabelFormUpload(dir.filePath(QStringLiteral("a.txt")), "X"),
         {0, true, 0, true, true, false, ptDatecsLP50M, "1"},
         {0, true, 0, true, true, false, ptDatecsLP50M, "1"}},
    };
    for (const auto& c : cases) {
        dialog.NumEdit->setValue(7);
        dialog.E_RG->SetItemIndex(1);
        PrinterType = ptKW;
        CodeTableText = "5";
        DialogState seen;
        bool opened = false;
        // The zero-delay timer fires only once an event loop runs, which is the dialog's own while
        // it is open. It snapshots the open dialog, then rejects it so SendFormUpload returns.
        QTimer::singleShot(0, &dialog, [&] {
            opened = dialog.isVisible();
            seen = stateOf(dialog);
            dialog.reject();
        });
        SendFormUpload(c.upload, controls);
        EXPECT_TRUE(opened) << c.name;
        EXPECT_EQ(seen, c.whileOpen) << c.name;
        // While the dialog is open, receipts switch off both number and choice and hide the edit
        // button, a report switches off both, and a label leaves them on. Afterwards, all are on
        // and the edit button shows, while the load button stays hidden throughout.
        EXPECT_EQ(stateOf(dialog), c.after) << c.name;
    }
}
