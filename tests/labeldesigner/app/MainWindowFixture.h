#pragma once

// Labelcraft's windows as the program creates them, with the send dialog replaced by a recorder
// and every question answered by the test.

#include "labeldesigner/app/LabelMainWindow.h"
#include "labeldesigner/app/LabelcraftWindows.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/app/TSelPrnForm.h"
#include "shared/core/UserError.h"
#include "shared/forms/FormSendRecorder.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/settings/SettingsTestSupport.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace lc::testing {

class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture()
    {
        windows.FormSend = &send;
        main.SetWindows(&windows);
        main.setPrompts(&prompts);
        main.PLLab1->SetErrorReporter([this](const UserError& error) { prompts.log << u"reported: "_s + error.text(); });
        PrinterType = ptDatecsLP50M;
        BaseName.clear();
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QAction* action(const char* name) const
    {
        auto* found = main.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The next printer-model dialog: the named radio button and OK, or Cancel without one. The
    // answer is logged as "model: <button>" or "model: cancel".
    void answerPrinterModel(const char* radioButton)
    {
        QTimer::singleShot(0, windows.SelPrnForm, [this, radioButton] {
            TSelPrnForm& dialog = *windows.SelPrnForm;
            if (!dialog.isVisible()) {
                ADD_FAILURE() << "the printer-model dialog is not shown";
                return;
            }
            if (radioButton == nullptr) {
                prompts.log << u"model: cancel"_s;
                dialog.BitBtn2->click();
                return;
            }
            prompts.log << u"model: "_s + QString::fromLatin1(radioButton);
            dialog.findChild<QRadioButton*>(QString::fromLatin1(radioButton))->setChecked(true);
            dialog.BitBtn1->click();
        });
    }

    QTemporaryDir dir;
    lc::test::ConfigDirOverride config{dir.path()};
    LabelcraftWindows windows;
    TForma1& main = *windows.Forma1;
    lc::test::FormSendRecorder send;
    ScriptedPrompts prompts;
};

} // namespace lc::testing
