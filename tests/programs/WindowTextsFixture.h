#pragma once

// The windows of both programs as the programs show them, at the size each comes up with, in the
// programs' built-in (Bulgarian) texts and with their fonts. The screen is the offscreen platform's
// (a laptop's 1366 x 768 at the default font, or 1920 x 1080 with the fonts at 120 dpi; also
// 1366 x 768 and 1280 x 720 with the windows scaled to 125 %, see programs.cmake); LC_WINDOW_ROOM is
// the room it leaves beside a title bar and a panel.

#include "programs/TabChain.h"
#include "programs/WindowTexts.h"
#include "shared/app/ApplicationSetup.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/settings/SettingsTestSupport.h"
#include "shared/widgets/ElidedLabel.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "peers/PseudoTerminal.h"
#include "peers/TestLinkPolicy.h"
#include "support/SerialPortsIni.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace lc::testing {

class WindowTextsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // What both programs set up before their first window: the fonts the windows ask for.
        setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()), QStringLiteral("Label editor"));
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_EQ(LangIni, nullptr) << "the built-in texts are the ones looked at";
        // The windows that open their port on start open the test's pseudo-terminal.
        QString port = sim::OpenRawPseudoTerminal(m_master, m_slave);
        if (port.isEmpty()) {
            port = m_dir.filePath(QStringLiteral("no-port"));
        }
        writeFileBytes(m_dir.filePath(QStringLiteral("Label.INI")), everyComPortOn(port));
    }
    void TearDown() override { sim::ClosePseudoTerminal(m_master, m_slave); }

    // Looks at a window that is up: at its texts, its size and its buttons, or at its tab chain.
    void look(QWidget& window)
    {
        if (m_walkTabChains) {
            m_tabChains << TabChainFaults(window);
            // The link's controls of the other mode too: over UDP the discovery, over a serial line
            // the port.
            for (ScaleLinkPanel* link : window.findChildren<ScaleLinkPanel*>()) {
                if (link->EthernetCheck->isVisible()) {
                    link->EthernetCheck->click();
                    m_tabChains << TabChainFaults(window);
                    link->EthernetCheck->click();
                }
            }
            return;
        }
        m_cut << CutTexts(window);
        m_oversized << OversizedWindow(window, room());
        m_unreachable << UnreachableButtons(window);
    }
    // Runs what opens modal windows, looks at each (after what `m_filling` does to the windows of
    // its names) and closes it; keeps their names.
    void open(const std::function<void()>& command)
    {
        m_opened << WhileModal(command, [this](QWidget& window) {
            look(window);
            if (const auto fill = m_filling.find(window.objectName()); fill != m_filling.end()) {
                fill->second(window);
                look(window);
            }
        });
    }
    // The status line shows the text whole, and the window keeps its least size.
    static void expectStatusShownInPlace(QWidget& window, QLabel* status, const QString& text)
    {
        auto* line = qobject_cast<ElidedLabel*>(status);
        ASSERT_NE(line, nullptr) << window.objectName().toStdString();
        const QSize least = window.minimumSizeHint();
        line->setText(text);
        QApplication::processEvents();
        EXPECT_EQ(window.minimumSizeHint(), least) << window.objectName().toStdString() << ": " << text.toStdString();
        EXPECT_EQ(line->shownText(), text) << window.objectName().toStdString();
    }
    static QSize room()
    {
        const QStringList sides = qEnvironmentVariable("LC_WINDOW_ROOM", QStringLiteral("1366x700")).split(u'x');
        return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    }
    void expectAllShownAndFitting()
    {
        EXPECT_TRUE(m_cut.isEmpty()) << m_cut.join(u'\n').toStdString();
        EXPECT_TRUE(m_oversized.isEmpty()) << m_oversized.join(u'\n').toStdString();
        EXPECT_TRUE(m_unreachable.isEmpty()) << m_unreachable.join(u'\n').toStdString();
    }
    static void trigger(QWidget& window, const char* action)
    {
        auto* item = window.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << action;
        item->trigger();
    }

    // The windows the menus open take the test rows of the link's policy table.
    sim::TestLinkPolicies m_testPolicies;
    QTemporaryDir m_dir;
    test::ConfigDirOverride m_config{m_dir.path()};
    int m_master = -1;
    int m_slave = -1;
    void openEveryLabelcraftWindow();
    void openEveryScalecraftWindow();

    bool m_walkTabChains = false;
    QStringList m_cut;
    QStringList m_oversized;
    QStringList m_unreachable;
    QStringList m_tabChains;
    QStringList m_opened;
    // What a user does in a window before looking again: a file chosen, a check box checked.
    std::map<QString, std::function<void(QWidget&)>> m_filling;
};

} // namespace lc::testing
