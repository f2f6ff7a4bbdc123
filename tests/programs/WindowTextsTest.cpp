// Every window of both programs, opened the way the programs open them, at the size it comes up
// with, in the programs' built-in (Bulgarian) texts and with their fonts: no text is cut short, the
// window fits the screen with every button in reach, and Tab and Shift+Tab walk it the same way. The screen is the offscreen platform's (a
// laptop's 1366 x 768 at the default font, or 1920 x 1080 with the fonts at 120 dpi; also 1366 x 768
// and 1280 x 720 with the windows scaled to 125 %, see programs.cmake); LC_WINDOW_ROOM is the room
// it leaves beside a title bar and a panel.

#include "programs/WindowTexts.h"

#include "labeldesigner/app/LabelMainWindow.h"
#include "labeldesigner/app/LabelcraftWindows.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/app/TProIma.h"
#include "labeldesigner/app/TPropLab.h"
#include "labeldesigner/app/TSelPrnForm.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLSymbol.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "scaleparams/ScaleMainWindow.h"
#include "scaleparams/ScalecraftWindows.h"
#include "scaleparams/editors/MemoryLayoutDialog.h"
#include "scaleparams/editors/TEdCountersForm.h"
#include "scaleparams/editors/TEdForm.h"
#include "scaleparams/editors/TEdFormQAX.h"
#include "shared/app/ApplicationSetup.h"
#include "shared/forms/FormUploadSend.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/settings/SettingsTestSupport.h"
#include "shared/widgets/ElidedLabel.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "shared/widgets/TFormDirectEdit.h"
#include "shared/widgets/TSendZUKForm.h"
#include "peers/EventLoopWait.h"
#include "peers/LinkProbe.h"
#include "peers/PseudoTerminal.h"
#include "peers/QaxArticleScale.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "peers/ZukJovArticleScale.h"
#include "support/ScriptedPrompts.h"
#include "support/SerialPortsIni.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

using namespace lc;
using lc::testing::CutTexts;
using lc::testing::fixtureBytes;
using lc::testing::OversizedWindow;
using lc::testing::TabChainFaults;
using lc::testing::UnreachableButtons;
using lc::testing::WhileModal;
using lc::testing::writeFileBytes;

namespace {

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
        writeFileBytes(m_dir.filePath(QStringLiteral("Label.INI")), lc::testing::everyComPortOn(port));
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

} // namespace

// Opens Labelcraft's main window and every window it opens, and looks at each.
void WindowTextsTest::openEveryLabelcraftWindow()
{
    LabelcraftWindows windows;
    TForma1& main = *windows.Forma1;
    lc::testing::ScriptedPrompts prompts;
    main.setPrompts(&prompts);
    main.show();
    look(main);

    // Without a label: the menu's windows.
    for (const char* command : {"toZUKlabelform1", "Directprint1", "Version1", "LabelSetup1"}) {
        open([&] { trigger(main, command); });
    }
    // With a label holding one element of each kind: the element dialogs and the label's own.
    main.NewClick();
    ASSERT_TRUE(main.LabelOpen());
    // The main window again, with its label control shown.
    look(main);
    TPLLab& lab = *main.PLLab1;
    lab.AddElement(std::make_unique<TPLText>());
    lab.AddElement(std::make_unique<TPLAddText>());
    lab.AddElement(std::make_unique<TPLBarCode>());
    lab.AddElement(std::make_unique<TPLLine>());
    lab.AddElement(std::make_unique<TPLRect>());
    lab.AddElement(std::make_unique<TPLImage>());
    lab.AddElement(std::make_unique<TPLSymbol>());
    lab.AddElement(std::make_unique<TPLParagraph>());
    // Pictures where shops keep them: deep in folders with long names.
    const QString folder = m_dir.filePath(QStringLiteral("Магазин Централен/Етикети и логотипи за везните/2026/"
                                                         "Щанд месо и колбаси/черно-бели логотипи"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString logo = folder + QStringLiteral("/логотип на магазина за етикетите.bmp");
    writeFileBytes(logo, fixtureBytes(QStringLiteral("bmp/mono-1bit.bmp")));
    m_filling[QStringLiteral("ProIma")] = [&](QWidget& window) {
        prompts.files << logo;
        static_cast<TProIma&>(window).BitBtnImageClick();
    };
    m_filling[QStringLiteral("PropLab")] = [&](QWidget& window) {
        prompts.files << logo;
        static_cast<TPropLab&>(window).BitBtnOpenImageClick();
    };
    // A status line takes what the printer link says without widening the window.
    m_filling[QStringLiteral("FormDIRPrint")] = [](QWidget& window) {
        expectStatusShownInPlace(window, window.findChild<QLabel*>(QStringLiteral("StatusText")),
                                 QStringLiteral("No connection ..."));
    };
    for (int element = 0; element < lab.Elements().Count(); ++element) {
        lab.SelectElement(element);
        open([&] { lab.EditSelectedProps(); });
    }
    for (const char* command : {"ObjList1", "Variables1"}) {
        open([&] { trigger(main, command); });
    }
    // Reached by what calls the label control, not by a menu item; every page of a window is
    // looked at.
    open([&] { main.LabelPropsClick(0); });
    // A label printer's label has no sheet to preview; this one is one label on A4.
    lab.Measure().SetNuHor(1);
    lab.Measure().SetNuVer(1);
    lab.Measure().SetPaperWidth(210);
    lab.Measure().SetPaperHeight(297);
    open([&] { main.PreviewClick(); });
    // The windows that other windows open.
    open([&] {
        TPrinterType type = PrinterType;
        windows.SelPrnForm->Execute(type);
    });
    open([&] { windows.FormComport->exec(); });
    open([&] { windows.FormDirectEdit->exec(); });

    EXPECT_EQ(m_opened.join(u' ').toStdString(),
              "SendZUKForm FormDIRPrint FormAbout FormLabs "
              "PropText ProAddText PropCoBar ProLin ProRect ProIma PropSym PropPara FormObjList FormVarables "
              "PropLab PlPrw SelPrnForm FormComport FormDirectEdit");
}

// Opens Scalecraft's main window and every window it opens, and looks at each.
void WindowTextsTest::openEveryScalecraftWindow()
{
    ScalecraftWindows windows;
    TFormLabelEditor& main = *windows.FormLabelEditor;
    main.show();
    look(main);
    // A port that another program holds, said in the counters window's status line.
    m_filling[QStringLiteral("EdCountersForm")] = [](QWidget& window) {
        expectStatusShownInPlace(window, static_cast<TEdCountersForm&>(window).LinkPanel->Statuslabel,
                                 QStringLiteral("/dev/ttyS0 is in use by another program"));
    };
    // The article editors at their largest: offline, with the command panel shown.
    for (const char* editor : {"EdForm", "EdFormQAX"}) {
        m_filling[QString::fromLatin1(editor)] = [](QWidget& window) {
            auto* offline = window.findChild<QCheckBox*>(QStringLiteral("WorkOffLine"));
            ASSERT_NE(offline, nullptr);
            offline->click();
            ASSERT_TRUE(window.findChild<QWidget*>(QStringLiteral("Panel3"))->isVisible());
        };
    }

    // Every command of the menu that opens a window; the converters start with a file dialog.
    const QStringList notWindows = {QStringLiteral("N1"), QStringLiteral("N3"), QStringLiteral("N5"),
                                    QStringLiteral("N9")};
    for (QMenu* menu : {main.Edit1, main.QAX3}) {
        for (QAction* command : menu->actions()) {
            if (command->isSeparator() || command->menu() != nullptr || notWindows.contains(command->objectName())) {
                continue;
            }
            open([&] { command->trigger(); });
        }
    }
    for (QAction* command : main.menuBar()->actions()) {
        if (command->menu() == nullptr) {
            open([&] { command->trigger(); });
        }
    }
    // The windows that other windows open.
    open([&] { windows.FormJVRazpr->Execute(0, 0, true); });
    open([&] { windows.SendZUKForm->Execute(ptDatecsLP50M, '1', false); });
    open([&] { windows.FormDirectEdit->exec(); });

    // The counters window opens at four panels, the common-parameters editor for departments and
    // groups too.
    EXPECT_EQ(m_opened.join(u' ').toStdString(),
              "EdForm EdCountersForm EdAggform EdMonthform EdCountersForm EdCountersForm EdCountersForm FormTotals "
              "FormTotalsJV FormComport EdFormQAX FormQAXActivate EdAggform EdAggform EdKZForm FormTotalsJV FormAbout "
              "FormJVRazpr SendZUKForm FormDirectEdit");
}

TEST_F(WindowTextsTest, EveryLabelcraftWindowShowsItsTextsWhole)
{
    openEveryLabelcraftWindow();
    expectAllShownAndFitting();
}

TEST_F(WindowTextsTest, EveryScalecraftWindowShowsItsTextsWhole)
{
    openEveryScalecraftWindow();
    expectAllShownAndFitting();
}

// Shift+Tab walks every window back the way Tab walks it, and neither walk is caught in a loop.
TEST_F(WindowTextsTest, EveryLabelcraftWindowWalksItsTabChainBothWays)
{
    m_walkTabChains = true;
    openEveryLabelcraftWindow();
    EXPECT_TRUE(m_tabChains.isEmpty()) << m_tabChains.join(u'\n').toStdString();
}

TEST_F(WindowTextsTest, EveryScalecraftWindowWalksItsTabChainBothWays)
{
    m_walkTabChains = true;
    openEveryScalecraftWindow();
    EXPECT_TRUE(m_tabChains.isEmpty()) << m_tabChains.join(u'\n').toStdString();
}

// The two service windows of a QAX scale, opened from the menu, also on the smaller screens with the
// windows scaled to 125 % (see programs.cmake): their fields scroll, "Край" and the link stay in reach.
TEST_F(WindowTextsTest, TheQaxServiceAndKzWindowsFitWithTheirButtonsInReach)
{
    ScalecraftWindows windows;
    TFormLabelEditor& main = *windows.FormLabelEditor;
    main.show();
    for (const char* command : {"QAX0", "KZ1"}) {
        open([&] { trigger(main, command); });
    }
    EXPECT_EQ(m_opened.join(u' ').toStdString(), "FormQAXActivate EdKZForm");
    expectAllShownAndFitting();
}

namespace {

// Reads every PLU of a simulated scale in an article editor, a frame at a time. While the read
// runs, "Стоп комуникация" stands whole in the window, outside the fields that scroll, and stops it.
template <typename Editor, typename ScaleHandlers>
void expectStopInSightWhileReading(LinkWindow window, const std::function<void(Editor&)>& chooseAllPlus)
{
    struct KeptSettings {
        ~KeptSettings() { std::tie(ComNumber, IPMask) = saved; }
        std::tuple<std::int32_t, QByteArray> saved{ComNumber, IPMask};
    } kept;
    ComNumber = 0; // over UDP to the simulated scale
    sim::SimulatedScale scale;
    ScaleHandlers articles(scale.core());
    LinkPolicy policy = sim::answeredPolicy(window);
    policy.ports.remote = scale.port();
    lc::testing::ScriptedPrompts prompts;
    Editor editor(nullptr, policy, &prompts);
    editor.LinkPanel->NDCombo->setEditText(scale.address().toString());
    sim::LinkProbe probe(editor.Link());
    editor.show();
    ASSERT_TRUE(sim::waitUntilPainted(editor));
    // The scale's answer to "Проверка PLU" enables the exchange.
    editor.BitBtn8->click();
    ASSERT_TRUE(probe.waitForEnd());
    ASSERT_EQ(probe.outcome, TransferOutcome::Ready);
    ASSERT_TRUE(editor.StopcomBtn->isEnabled());

    chooseAllPlus(editor);
    scale.core().setReplyDelay(5);
    probe.outcome.reset();
    editor.LoadBtn->click();
    ASSERT_TRUE(sim::waitUntil([&] { return scale.core().framesReceived() > 8 || probe.outcome.has_value(); }));
    ASSERT_FALSE(probe.outcome.has_value()) << "the read runs";
    QPushButton& stop = *editor.StopcomBtn;
    EXPECT_TRUE(stop.isVisible());
    EXPECT_TRUE(stop.isEnabled());
    for (QWidget* parent = stop.parentWidget(); parent != &editor; parent = parent->parentWidget()) {
        EXPECT_EQ(qobject_cast<QScrollArea*>(parent), nullptr) << "stop in the scrolling fields";
    }
    const QRect shown(stop.mapTo(&editor, QPoint(0, 0)), stop.size());
    EXPECT_TRUE(editor.rect().contains(shown))
        << "stop at " << shown.x() << ", " << shown.y() << " of " << editor.width() << " x " << editor.height();

    stop.click();
    ASSERT_TRUE(probe.waitForEnd());
    EXPECT_EQ(probe.outcome, TransferOutcome::Ready);
    EXPECT_LT(scale.core().framesReceived(), 100) << "the read stopped";
}

} // namespace

// A transfer that runs can be stopped without a search, in both article editors, also on the smaller
// screens with the windows scaled to 125 % (see programs.cmake).
TEST_F(WindowTextsTest, TheArticleEditorsStopButtonIsInSightWhileATransferRuns)
{
    // Price and tare and the fields of every PLU, as the window starts.
    expectStopInSightWhileReading<TEdForm, sim::ZukJovArticleScale>(LinkWindow::ArticlesZukJov, [](TEdForm&) {});
    expectStopInSightWhileReading<TEdFormQAX, sim::QaxArticleScale>(LinkWindow::ArticlesQax,
                                                                   [](TEdFormQAX& editor) { editor.SendAll->click(); });
}
