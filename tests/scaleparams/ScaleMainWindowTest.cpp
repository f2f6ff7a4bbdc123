/*
 * Tests the scale program's main window: the commands and captions of its menus, its bold red
 * panel, the form uploads it hides, how activation reads the port settings from Label.INI and
 * closing writes them back, and which modal window each command opens and how it sets that window
 * up. Each test gets a fixture with its own settings directory and a Label.INI written in SetUp,
 * while the globals are set to other values so a test can tell whether the file was read.
 * triggerModal queues a zero-delay timer before it triggers a command, so the callback runs inside
 * the modal window's own event loop, looks at the window and closes it so that the trigger
 * returns.
 */
#include "scaleparams/ScaleMainWindow.h"
#include "scaleparams/ScalecraftWindows.h"
#include "scaleparams/editors/TEdCountersForm.h"
#include "scaleparams/editors/TFormTotals.h"
#include "scaleparams/editors/TFormTotalsJV.h"
#include "scaleparams/editors/TEdAggform.h"
#include "scaleparams/editors/TEdForm.h"
#include "scaleparams/editors/TEdKZForm.h"
#include "scaleparams/editors/TEdMonthform.h"
#include "scaleparams/editors/TFormQAXActivate.h"
#include "shared/forms/FormSendRecorder.h"
#include "scaleparams/editors/TEdFormQAX.h"
#include "scaleparams/records/ArticleTextFormat.h"
#include "shared/app/WindowsFonts.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/settings/IniFile.h"
#include "shared/settings/SettingsTestSupport.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/widgets/TFormAbout.h"
#include "peers/TestLinkPolicy.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace lc;
using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

namespace {

// Every test has its own settings directory with a Label.INI of its own.
class ScaleMainWindowTest : public ::testing::Test {
protected:
    // Every global gets a value that differs from the file's: 1 against 2, 9600 against 19200,
    // "192.168.1" against "10.0.7", empty against "DATECS". A test that sees the file's values
    // after activation knows they were read.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // COM2 is a file of the test, so that the port dialog offers it.
        const QString com2 = m_dir.filePath(QStringLiteral("tty2"));
        writeFileBytes(com2, {});
        // The INI has CRLF line ends. Its Device2 key holds the encoded path of the empty file
        // above, so COM2 points at something that exists.
        writeFileBytes(labelIni(), "[Serial port]\r\nCom number=2\r\nBaudRate=19200\r\nDevice2=" +
                                       QFile::encodeName(com2) +
                                       "\r\n[Ethernet]\r\nIPMask=10.0.7\r\n[TEXTFile]\r\nType=DATECS\r\n");
        ComNumber = 1;
        BaudRate = 9600;
        IPMask = "192.168.1";
        TextFileType.clear();
    }

    // The directory that m_env is built with, so this is the file the windows read and write.
    QString labelIni() const { return m_dir.filePath(QStringLiteral("Label.INI")); }
    QByteArray stored(const char* section, const char* key) const
    {
        // Reads and parses the file anew on each call. A missing section or key gives "(none)", so
        // a key that was not written is told apart from one stored empty.
        return IniFile::fromBytes(readFileBytes(labelIni())).value(section, key, "(none)");
    }

    // Looks the action up by objectName anywhere under the main window. A missing name is reported
    // as a failure naming it, and null is returned.
    QAction* action(const char* name) const
    {
        auto* found = m_windows.FormLabelEditor->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // processEvents delivers the activation, and the window reacts to it: the tests below see the
    // port settings read and N9 and N5 hidden by this point. The assertion stops the test if the
    // platform did not make the window active.
    void activate()
    {
        TFormLabelEditor& window = *m_windows.FormLabelEditor;
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(window.isActiveWindow());
    }

    // Triggers the command; `whileOpen` runs once its modal window is up, gets that window and
    // must close it. Returns the window that was open.
    QWidget* triggerModal(const char* name, const std::function<void(QWidget*)>& whileOpen)
    {
        QWidget* opened = nullptr;
        // A zero-delay timer fires only once an event loop runs, here the loop of the modal window
        // that the trigger starts. At that moment activeModalWidget is the window the command
        // opened. If no modal widget is up, whileOpen is not called and null is returned.
        QTimer::singleShot(0, m_windows.FormLabelEditor, [&] {
            opened = QApplication::activeModalWidget();
            if (opened != nullptr) {
                whileOpen(opened);
            }
        });
        // Blocks until whileOpen closes the window, so a callback that leaves it open hangs the
        // test.
        action(name)->trigger();
        // If the command opened no modal loop, the queued timer fires here instead of later during
        // another step.
        QApplication::processEvents();
        return opened;
    }

    // On a QDialog, close rejects it, which the port dialog test treats as cancelling.
    static void closeIt(QWidget* window) { window->close(); }

    // Answers the converters' file dialog as a user typing the name does.
    static void chooseFile(QFileDialog* dialog, const QString& path)
    {
        // "fileNameEdit" is the name field of Qt's own widget-based file dialog. Accepting then
        // takes the typed name as the chosen file.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    }

    // The windows the menus open take the test rows of the link's policy table.
    sim::TestLinkPolicies m_testPolicies;
    QTemporaryDir m_dir;
    test::ConfigDirOverride m_env{m_dir.path()};
    // Declared after m_dir and m_env, so the windows are built once the settings directory points
    // at the test's own.
    ScalecraftWindows m_windows;
};

} // namespace

TEST_F(ScaleMainWindowTest, TheMenuHoldsEveryCommandWithItsCaption)
{
    const struct {
        const char* menu;
        const char* name;
        const char16_t* caption;
    } rows[] = {
        {"Edit1", "ArticleParameters1", u"Артикули"},
        {"Edit1", "N3", u"Форма ЕТИКЕТ"},
        {"Edit1", "N9", u"Форма КЛ.БЕЛЕЖКА"},
        {"Edit1", "N5", u"Форма ОТЧЕТ"},
        {"Edit1", "PLU1", u"PLU №<->Етикет №"},
        {"Edit1", "Aggregateparameters1", u"Общо предназначение"},
        {"Edit1", "Monthabbre1", u"Съкращения"},
        {"Edit1", "N6", u"Параметри БРОЕНЕ"},
        {"Edit1", "N2", u"Дата/Час"},
        {"Edit1", "N7", u"Четене ТЕГЛО"},
        {"Edit1", "Viewtotals1", u"Натрупвания ZUK"},
        {"Edit1", "ViewTotals2", u"Натрупвания JOV"},
        {"Edit1", "N4", u""}, // the separator line: no text, which a menu would draw on it
        {"Edit1", "Setcomport1", u"Сериен порт/Net IP"},
        {"Edit1", "N1", u"Изход"},
        {"QAX3", "QAX4", u"Артикули"},
        {"QAX3", "QAX0", u"Служебни"},
        {"QAX3", "QAX1", u"Департаменти"},
        {"QAX3", "QAX2", u"Групи"},
        {"QAX3", "KZ1", u"Параметри KZ "},
        {"QAX3", "N8", u"Натрупвания"},
        {nullptr, "About1", u"За програмата"},
    };
    TFormLabelEditor& window = *m_windows.FormLabelEditor;
    window.show();
    EXPECT_EQ(window.Edit1->title(), QStringLiteral("Везна ZUK/JOV"));
    EXPECT_EQ(window.QAX3->title(), QStringLiteral("Везна QAX"));
    QList<QAction*> expectedOrder[3];
    for (const auto& row : rows) {
        QAction* item = action(row.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf16(row.caption)) << row.name;
        // A null menu stands for the menu bar itself (0), Edit1 is 1 and any other menu is 2. For
        // example, {"QAX3", "KZ1", ...} goes to expectedOrder[2].
        const int menu = row.menu == nullptr ? 0 : std::strcmp(row.menu, "Edit1") == 0 ? 1 : 2;
        expectedOrder[menu].append(item);
    }
    EXPECT_TRUE(action("N4")->isSeparator());
    QList<QAction*> barItems = window.menuBar()->actions();
    // The bar's actions include the actions of the two menus. Once these are removed, only the
    // bar's own commands remain to compare against row order.
    barItems.removeAll(window.Edit1->menuAction());
    barItems.removeAll(window.QAX3->menuAction());
    EXPECT_EQ(barItems, expectedOrder[0]);
    EXPECT_EQ(window.Edit1->actions(), expectedOrder[1]);
    EXPECT_EQ(window.QAX3->actions(), expectedOrder[2]);

    // Every editor is built: every command is enabled.
    for (const char* name : {"ArticleParameters1", "Monthabbre1", "QAX0", "N3", "Setcomport1", "N1", "About1",
                             "Viewtotals1", "ViewTotals2", "N8", "PLU1", "N6", "N2", "N7",
                             "Aggregateparameters1", "QAX1", "QAX2", "QAX4", "KZ1"}) {
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    }
    // The hidden converters are built too: a hidden item counts as disabled, shown they are enabled.
    for (const char* name : {"N9", "N5"}) {
        action(name)->setVisible(true);
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    }
}

TEST_F(ScaleMainWindowTest, TheWindowShowsTheScalePanelInBoldRed)
{
    // Installed before the font is read, so that "MS Sans Serif" has a substitute, as checked
    // below.
    InstallWindowsFontSubstitutes();
    const TFormLabelEditor& window = *m_windows.FormLabelEditor;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Параметри везни ZUK и JOV"));
    // The size is checked without the window ever being shown.
    EXPECT_EQ(window.size(), QSize(377, 279));
    EXPECT_EQ(window.centralWidget(), window.Panel1);
    EXPECT_EQ(window.Panel1->text(), QStringLiteral("Везна ZUK xx "));
    EXPECT_EQ(window.Panel1->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_FALSE(QFont::substitutes(QStringLiteral("MS Sans Serif")).isEmpty());
    EXPECT_EQ(window.Panel1->font().pixelSize(), 17);
    EXPECT_TRUE(window.Panel1->font().bold());
    EXPECT_EQ(window.Panel1->palette().color(QPalette::WindowText), QColor(Qt::red));

    // The file dialog the converters open, checked here without opening it.
    QFileDialog* formSource = m_windows.FormLabelEditor->OpenDialog2();
    EXPECT_EQ(formSource->windowTitle(), QStringLiteral("Open Report Form"));
    EXPECT_EQ(formSource->nameFilters(), QStringList{QStringLiteral("Label (*.txt)")});
    EXPECT_EQ(formSource->fileMode(), QFileDialog::ExistingFile);
}

TEST_F(ScaleMainWindowTest, TheFormUploadsAreHiddenFromTheStart)
{
    // Right after start-up, before the window was ever shown or activated, the menu shows neither.
    EXPECT_FALSE(m_windows.FormLabelEditor->isVisible());
    // No activate() call here, so this is the state the constructor leaves.
    EXPECT_FALSE(action("N9")->isVisible());
    EXPECT_FALSE(action("N5")->isVisible());
    EXPECT_TRUE(action("N3")->isVisible());
}

TEST_F(ScaleMainWindowTest, ActivationReadsThePortSettingsAndHidesTheFormUploadsAgain)
{
    activate();
    EXPECT_EQ(ComNumber, 2);
    EXPECT_EQ(BaudRate, 19200);
    EXPECT_EQ(IPMask, "10.0.7");
    EXPECT_EQ(TextFileType, QStringLiteral("DATECS"));
    EXPECT_FALSE(action("N9")->isVisible());
    EXPECT_FALSE(action("N5")->isVisible());

    // Shown again by hand. Closing the About window hands activation back to the main window,
    // which hides both again.
    action("N9")->setVisible(true);
    action("N5")->setVisible(true);
    EXPECT_EQ(triggerModal("About1", closeIt), m_windows.FormAbout);
    EXPECT_FALSE(action("N9")->isVisible());
    EXPECT_FALSE(action("N5")->isVisible());
}

TEST_F(ScaleMainWindowTest, ThePortDialogStoresThePortAndClosingStoresAllFour)
{
    activate();
    QWidget* opened = triggerModal("Setcomport1", [](QWidget* dialog) {
        // Index 1 is 2400 baud, so the file's 19200 is overwritten while the port number 2 read on
        // activation stays.
        dialog->findChild<QComboBox*>(QStringLiteral("BaudrateBox"))->setCurrentIndex(1); // 2400
        dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    });
    EXPECT_EQ(opened, m_windows.FormComport);
    EXPECT_EQ(stored("Serial port", "BaudRate"), "2400");
    EXPECT_EQ(stored("Serial port", "Com number"), "2");
    EXPECT_EQ(stored("Ethernet", "IPMask"), "10.0.7");
    EXPECT_EQ(stored("TEXTFile", "Type"), "DATECS");

    // Cancelling stores nothing.
    writeFileBytes(labelIni(), "[Serial port]\r\nBaudRate=4800\r\n");
    triggerModal("Setcomport1", closeIt);
    EXPECT_EQ(readFileBytes(labelIni()), "[Serial port]\r\nBaudRate=4800\r\n");

    // New globals are set without the dialog. Closing the main window writes all four to the file.
    ComNumber = 3;
    BaudRate = 38400;
    IPMask = "172.16.0";
    TextFileType = QStringLiteral("MICRO");
    m_windows.FormLabelEditor->close();
    EXPECT_EQ(stored("Serial port", "Com number"), "3");
    EXPECT_EQ(stored("Serial port", "BaudRate"), "38400");
    EXPECT_EQ(stored("Ethernet", "IPMask"), "172.16.0");
    EXPECT_EQ(stored("TEXTFile", "Type"), "MICRO");
}

TEST_F(ScaleMainWindowTest, EachEnabledCommandOpensItsWindow)
{
    activate();
    const struct {
        const char* name;
        QWidget* window;
    } commands[] = {
        {"Setcomport1", m_windows.FormComport},
        {"About1", m_windows.FormAbout},
        {"Viewtotals1", m_windows.FormTotals},
        {"ViewTotals2", m_windows.FormTotalsJV},
        {"N8", m_windows.FormTotalsJV},
        {"ArticleParameters1", m_windows.EdForm},
        {"Monthabbre1", m_windows.EdMonthform},
        {"Aggregateparameters1", m_windows.EdAggform},
        {"QAX1", m_windows.EdAggform},
        {"QAX2", m_windows.EdAggform},
        {"QAX4", m_windows.EdFormQAX},
        {"QAX0", m_windows.FormQAXActivate},
        {"KZ1", m_windows.EdKZForm},
    };
    // Some windows serve several commands: FormTotalsJV serves ViewTotals2 and N8, and EdAggform
    // serves three. The window must be hidden again after each close.
    for (const auto& command : commands) {
        EXPECT_EQ(triggerModal(command.name, closeIt), command.window) << command.name;
        EXPECT_FALSE(command.window->isVisible()) << command.name;
    }

    // The counters window opens with the panel of the command.
    TEdCountersForm* counters = m_windows.EdCountersForm;
    const struct {
        const char* name;
        QWidget* panel;
    } panels[] = {
        {"N6", counters->Panel1},
        {"N2", counters->Panel3},
        {"N7", counters->Panel4},
        {"PLU1", counters->Panel5},
    };
    for (const auto& command : panels) {
        QWidget* shown = nullptr;
        EXPECT_EQ(triggerModal(command.name,
                               [&](QWidget* window) {
                                   // Exactly one of the four panels may be visible. A second
                                   // visible one fails because shown is already set, and none
                                   // leaves shown null against the expected panel.
                                   for (QWidget* p : {counters->Panel1, counters->Panel3, counters->Panel4, counters->Panel5}) {
                                       if (p->isVisible()) {
                                           EXPECT_EQ(shown, nullptr) << command.name;
                                           shown = p;
                                       }
                                   }
                                   EXPECT_TRUE(counters->Panel2->isVisible());
                                   window->close();
                               }),
                  counters)
            << command.name;
        EXPECT_EQ(shown, command.panel) << command.name;
    }

    // Not modal: the exit command hides the main window directly.
    action("N1")->trigger();
    EXPECT_FALSE(m_windows.FormLabelEditor->isVisible());
}

TEST_F(ScaleMainWindowTest, TheListCommandsSetUpTheOneTextListWindow)
{
    activate();
    TEdAggform* form = m_windows.EdAggform;
    const struct {
        const char* name;
        const char* caption;
        int editMode;
        int rows;
        bool scaleButtons; // CheckPLUBtn and RazprBtn shown
        bool transfers;    // SendBtn and LoadBtn enabled
    } commands[] = {
        {"QAX1", "Edit DEPARTAMENTS", 1, 21, false, true},
        {"Aggregateparameters1", "Edit common parameters", 0, 16, true, false},
        {"QAX2", "Edit GROUPS", 2, 21, false, true},
    };
    for (const auto& command : commands) {
        // Text left in the list before each opening. Finding it empty shows that every command
        // clears the list, not only the first.
        form->EditGrid->item(0, 1)->setText(QStringLiteral("left from before"));
        const QWidget* opened = triggerModal(command.name, [&](QWidget* window) {
            EXPECT_EQ(form->windowTitle(), QString::fromLatin1(command.caption));
            EXPECT_EQ(form->EditMode, command.editMode);
            EXPECT_EQ(form->ItemCount(), command.rows);
            EXPECT_EQ(form->EditGrid->rowCount(), command.rows);
            EXPECT_EQ(form->EditGrid->item(0, 1)->text(), QString()) << "every opening empties the list";
            EXPECT_EQ(form->CheckPLUBtn->isVisible(), command.scaleButtons);
            EXPECT_EQ(form->RazprBtn->isVisible(), command.scaleButtons);
            EXPECT_EQ(form->SendBtn->isEnabled(), command.transfers);
            EXPECT_EQ(form->LoadBtn->isEnabled(), command.transfers);
            window->close();
        });
        EXPECT_EQ(opened, form) << command.name;
    }
}

TEST_F(ScaleMainWindowTest, TheLabelFormConverterSendsThroughTheSendDialog)
{
    test::FormSendRecorder dialog;
    // The recorder takes the send dialog's place before activation, so the converter's calls to it
    // are logged instead of carried out.
    m_windows.FormSend = &dialog;
    activate();
    ASSERT_TRUE(action("N3")->isEnabled());
    const QString source = m_dir.filePath(QStringLiteral("a.txt"));
    // The source is split at the end-of-form line: "X" goes to the .elf file and "Y" to the .ele
    // file, each with its CRLF, as checked below.
    writeFileBytes(source, "X\r\n; --- end form ---\r\nY\r\n");

    // Builds a whileOpen for one path. It checks that the modal window is the converters' file
    // dialog, then answers it.
    const auto choose = [this](const QString& path) {
        return [this, path](QWidget* opened) {
            EXPECT_EQ(opened, m_windows.FormLabelEditor->OpenDialog2());
            chooseFile(m_windows.FormLabelEditor->OpenDialog2(), path);
        };
    };
    triggerModal("N3", choose(source));
    EXPECT_EQ(readFileBytes(m_dir.filePath(QStringLiteral("a.elf"))), "X\r\n");
    EXPECT_EQ(readFileBytes(m_dir.filePath(QStringLiteral("a.ele"))), "Y\r\n");
    // BaseName is the chosen path without its ".txt".
    EXPECT_EQ(BaseName, m_dir.filePath(QStringLiteral("a")));
    EXPECT_EQ(dialog.calls, QStringList({u"NumEdit=0"_s, u"E_RG=0"_s, u"Execute(0,'1',False)"_s, u"E_RG on"_s}));

    // A refused receipt source writes nothing, sends nothing and says why.
    dialog.calls.clear();
    const QString receipts = m_dir.filePath(QStringLiteral("receipt.txt"));
    writeFileBytes(receipts, "[Form1]\r\nLine1=ok\r\n[Form2]\r\nLine1=x\r\nPos1=1B 100\r\n");
    writeFileBytes(m_dir.filePath(QStringLiteral("receipt.tx1")), "old");
    QString told;
    // The timers are nested: the outer one fires in the file dialog's loop and accepts it. The
    // converter then shows a message box, and the inner timer, queued from there, fires in that
    // box's loop, reads its text and closes it.
    QTimer::singleShot(0, m_windows.FormLabelEditor, [&] {
        chooseFile(m_windows.FormLabelEditor->OpenDialog2(), receipts);
        QTimer::singleShot(0, m_windows.FormLabelEditor, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                box->close();
            }
        });
    });
    action("N9")->trigger();
    EXPECT_TRUE(told.contains(u"[Form2] Pos1")) << told.toStdString();
    // A receipt output that already existed keeps its old bytes, and no second output appears.
    EXPECT_EQ(readFileBytes(m_dir.filePath(QStringLiteral("receipt.tx1"))), "old");
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("receipt.tx2"))));
    EXPECT_TRUE(dialog.calls.isEmpty());
}

TEST_F(ScaleMainWindowTest, TheCommandLineFolderIsWhereTheArticleEditorsFileDialogsStart)
{
    lc::testing::ScriptedPrompts prompts;
    // An editor of the test's own, holding scripted prompts that record each folder a file dialog
    // starts in, replaces the program's editor.
    TEdForm editor(m_windows.FormLabelEditor, sim::testPolicy(LinkWindow::ArticlesZukJov), &prompts);
    editor.Model().DialogFolder = QStringLiteral("/own/folder");
    m_windows.EdForm = &editor;
    const auto loadAndSave = [&](QWidget* opened) {
        // Each of the two buttons asks the prompts for a file once, so each opening records two
        // folders.
        editor.BitBtn5->click(); // the ".dat" file
        editor.BitBtn7->click(); // save as text
        opened->close();
    };

    activate();
    EXPECT_EQ(triggerModal("ArticleParameters1", loadAndSave), &editor);
    EXPECT_EQ(prompts.folders, QStringList({u"/own/folder"_s, u"/own/folder"_s}));

    prompts.folders.clear();
    // Takes effect only at the next activation, which closing the About window brings. Without
    // that step, the editor would still start in its own folder.
    m_windows.FormLabelEditor->SetStartFolder(m_dir.path());
    triggerModal("About1", closeIt); // the next activation takes the folder
    triggerModal("ArticleParameters1", loadAndSave);
    EXPECT_EQ(prompts.folders, QStringList({m_dir.path(), m_dir.path()}));
}
