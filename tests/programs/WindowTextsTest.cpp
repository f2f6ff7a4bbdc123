// Every window of both programs, opened the way the programs open them: no text is cut short, the
// window fits the screen with every button in reach, and Tab and Shift+Tab walk it the same way; on
// each screen of the test's entries in programs.cmake.

#include "programs/WindowTextsFixture.h"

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
#include "shared/forms/FormUploadSend.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/widgets/TFormDirectEdit.h"
#include "shared/widgets/TSendZUKForm.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>

using namespace lc;
using lc::testing::fixtureBytes;
using lc::testing::WindowTextsTest;
using lc::testing::writeFileBytes;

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

