#pragma once

// The variables and counters window on lists of the test's own, with Label.INI's COM port on the
// simulated label printer's pseudo-terminal (or on no device at all where none can be opened).

#include "labeldesigner/app/TFormVarables.h"
#include "peers/EventLoopWait.h"
#include "peers/SimLabelPrinter.h"
#include "shared/settings/SettingsTestSupport.h"
#include "shared/widgets/RadioGroup.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lc::testing {

class VariablesWindowFixture : public ::testing::Test {
protected:
    VariablesWindowFixture()
    {
        device = printer.open();
        const QString port = device.isEmpty() ? config.filePath(QStringLiteral("no-such-port")) : device;
        writeFileBytes(config.filePath(QStringLiteral("Label.INI")),
                       "[Serial port]\r\nCom number=2\r\nBaudRate=9600\r\nDevice2=" + QFile::encodeName(port) + "\r\n");
        window.SetDefs(&defs);
    }

    // The window as the main window shows it, on `defs`.
    void open(int kind = 0)
    {
        window.RadioGroup1->SetItemIndex(kind);
        window.show();
        sim::waitUntilPainted(window);
    }
    void select(int row) { window.ListVar->setCurrentRow(row); }
    QStringList items() const
    {
        QStringList shown;
        for (int row = 0; row < window.ListVar->count(); ++row) {
            shown << window.ListVar->item(row)->text();
        }
        return shown;
    }

    QTemporaryDir config;
    lc::test::ConfigDirOverride configDir{config.path()};
    sim::SimLabelPrinter printer;
    QString device;
    ScriptedPrompts prompts;
    DataDefinitions defs;
    TFormVarables window{nullptr, &prompts, {.ReplyQuietMs = sim::kWindowAnsweredQuietMs}};
};

} // namespace lc::testing
