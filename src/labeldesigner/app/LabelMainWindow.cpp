/*
 * Builds and drives the label editor's main window, with a TPLLab at its centre. The menus, the
 * tool bar and the popup menu are built from tables of object names, captions and member handlers,
 * and actions are later found by name. The label's state lives in m_labelOpen, FileName and
 * Modified; the lab's Modified signal sets Modified, and so does choosing an insert tool.
 * SetLabelOpenState enables commands from that state and from the optional windows that SetWindows
 * supplies. New, open, close and save go through AskSaveChanges, SaveLabel and FileOpenComm.
 * Sending to the scale and direct printing save first and may then open the read-back form as a
 * new label through ImportEplFile.
 */
#include "labeldesigner/app/LabelMainWindow.h"

#include "labeldesigner/app/ElementDialogOpeners.h"
#include "labeldesigner/app/LabelcraftWindows.h"
#include "labeldesigner/app/TFormDIRPrint.h"
#include "labeldesigner/app/TFormLabs.h"
#include "labeldesigner/app/TPropLab.h"
#include "labeldesigner/app/TFormObjList.h"
#include "labeldesigner/app/TFormVarables.h"
#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/app/TSelPrnForm.h"
#include "labeldesigner/app/ToolBarIcons.h"
#include "labeldesigner/model/import/EplImport.h"
#include "labeldesigner/model/settings/LabelSettingsForm.h"
#include "shared/core/WholeFile.h"
#include "shared/core/UserError.h"
#include "shared/forms/FormUploadSend.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/printer/CommandFileNames.h"
#include "shared/text/Cp1251.h"
#include "shared/text/CyrCodePage.h"
#include "shared/widgets/MenuItems.h"
#include "shared/widgets/MessageBoxPrompts.h"
#include "shared/widgets/ScrollingBody.h"
#include "shared/widgets/TFormAbout.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace lc {

namespace {

// Where the screen has room; a smaller screen, or one scaled up, gets what it has room for.
constexpr QSize kOpeningSize(756, 522);
constexpr int kPositionPanelWidth = 136;
constexpr int kFilePanelWidth = 50;
// SaveLabel treats this exact name as a label never saved and asks for a file name.
const QString kUntitled = QStringLiteral("Untitled.eti");
const QString kLabelFilter = QStringLiteral("Label (*.eti)");
// Printer forms are a few kilobytes; anything far larger is no form.
constexpr qint64 kMaxEplText = 4 * 1024 * 1024;
const QString kTextFilter = QStringLiteral("Label (*.txt)");

// What a menu item or button runs; none marks a window still to come, whose item stays disabled.
using Handler = void (TForma1::*)();

struct MenuRow {
    const char* Menu; // the objectName of its menu
    const char* Name;
    const char16_t* Caption;
    Handler Click;
    QKeySequence::StandardKey Key = QKeySequence::UnknownKey;
};

struct ZoomRow {
    const char* Name;
    const char16_t* Caption;
    TPLZoom Zoom;
};

// Each zoom action stores its TPLZoom as an int in its data. FormCreate and ZoomClick check the
// action whose data equals the current zoom.
constexpr ZoomRow kZoomRows[] = {
    {"N100", u"100 %", zm100},
    {"N200", u"200 %", zm200},
    {"N300", u"300%", zm300},
    {"N400", u"400 %", zm400},
};

} // namespace

TForma1::TForma1(QWidget* parent)
    : QMainWindow(parent), m_ownPrompts(std::make_unique<MessageBoxPrompts>(this)), m_prompts(m_ownPrompts.get())
{
    setObjectName(QStringLiteral("Forma1"));
    setWindowTitle(QStringLiteral("Label editor for Scale ZUK Version 4"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A screen with more room than 756 x 522 gets exactly that size. A screen with room for 700 x
    // 500 gets 700 x 500.
    resize(screen != nullptr ? kOpeningSize.boundedTo(RoomOnScreen(*screen)) : kOpeningSize);
    if (screen != nullptr) {
        move(screen->availableGeometry().center() - rect().center());
    }

    PLLab1 = new TPLLab(this);
    PLLab1->setObjectName(QStringLiteral("PLLab1"));
    // Assigned before the lab loads its defaults and before any read-back, because
    // EditReadBackLabel does nothing while ImportEplFile is empty.
    ImportEplFile = [this](const QString& fileName, int fromPrinter) { ImportEplText(fileName, fromPrinter); };
    PLLab1->LoadMainWindowDefaults();
    setCentralWidget(PLLab1);
    connect(PLLab1, &TPLLab::Modified, this, [this] { Modified = true; });
    connect(PLLab1, &TPLLab::OnRightMouse, this, &TForma1::PLLab1RightMouse);
    connect(PLLab1, &TPLLab::OnMouseMove, this, &TForma1::PLLab1MouseMove);
    InstallElementDialogs(*PLLab1, *m_prompts);
    // This dialog gets a getter rather than a reference, so a later setPrompts reaches it without
    // reinstalling. The element dialogs, by contrast, are reinstalled.
    InstallLabelPropsDialog(*PLLab1, [this]() -> Prompts& { return *m_prompts; });

    StatusPanel0 = new QLabel(this);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setMinimumWidth(kPositionPanelWidth);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setMinimumWidth(kFilePanelWidth);
    statusBar()->addWidget(StatusPanel0);
    // The stretch of 1 lets the file-name panel take the width the position panel leaves.
    statusBar()->addWidget(StatusPanel1, 1);

    // FormCreate must come last: it reads m_zooms, built in BuildMenus, and SetLabelOpenState
    // looks up actions by name from all three builders.
    BuildMenus();
    BuildToolBar();
    BuildPopupMenu();
    FormCreate();
}

TForma1::~TForma1() = default;

void TForma1::FormCreate()
{
    LoadProgramLanguage(this);
    TranslateFromLangIni(this);
    FileName.clear();
    Modified = false;
    PLLab1->hide(); // until a label is created or opened
    // The directory always ends with a separator, so file names can be appended directly.
    ProgramDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QDir::separator();
    ProgDir = ProgramDir;
    InitCyrTables();
    for (QAction* zoom : m_zooms->actions()) {
        zoom->setChecked(zoom->data().toInt() == PLLab1->Zoom());
    }
    // The window starts with no label: save and close are disabled, and new and open are enabled.
    SetLabelOpenState(false);
}

void TForma1::SetWindows(LabelcraftWindows* windows)
{
    m_windows = windows;
    // Several commands are enabled only when their window exists, so the state is applied again
    // with the new windows.
    SetLabelOpenState(m_labelOpen);
}

void TForma1::setPrompts(Prompts* prompts)
{
    // Passing nullptr returns to the window's own message-box prompts. The element openers
    // captured the previous prompts by reference, so they are installed again.
    m_prompts = prompts != nullptr ? prompts : m_ownPrompts.get();
    InstallElementDialogs(*PLLab1, *m_prompts);
}

QAction* TForma1::action(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name));
}

void TForma1::BuildMenus()
{
    struct MenuBarRow {
        const char* Name;
        const char16_t* Caption;
    };
    const MenuBarRow menus[] = {
        {"Label1", u"Етикет"},
        {"Edit1", u"Редактиране"},
        {"Insert1", u"Вмъкване"},
        {"Zoom1", u"Увеличение"},
        {"Printer1", u"Принтер KW5/KW6/KW7"},
        {"Help1", u"За програмата"},
        {"Special1", u"Специални"},
    };
    for (const MenuBarRow& row : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf16(row.Caption));
        menu->setObjectName(QString::fromLatin1(row.Name));
        menu->menuAction()->setObjectName(QString::fromLatin1(row.Name));
        // The scale-sending command sits directly on the menu bar, inserted before the printer
        // menu's own entry.
        if (row.Name == std::string_view("Printer1")) {
            // "Зареждане везна" is a command of the menu bar itself, before the printer menu.
            auto* send = new QAction(QStringLiteral("Зареждане везна"), this);
            send->setObjectName(QStringLiteral("toZUKlabelform1"));
            connect(send, &QAction::triggered, this, &TForma1::toZUKlabelform1Click);
            menuBar()->insertAction(menu->menuAction(), send);
        }
    }
    // The report commands are for the service technician's own builds; the menu never shows.
    findChild<QMenu*>(QStringLiteral("Special1"))->menuAction()->setVisible(false);

    const MenuRow rows[] = {
        {"Label1", "New1", u"Нов", &TForma1::NewClick},
        {"Label1", "Open1", u"Отваряне", &TForma1::OpenClick},
        {"Label1", "OpenOld1", u"Отваряне (стар)", &TForma1::OpenOldClick},
        {"Label1", "TXT1", u"Отваряне TXT", &TForma1::TXT1Click},
        {"Label1", "Save1", u"Запис", &TForma1::SaveClick},
        {"Label1", "SaveAs1", u"Запис като...", &TForma1::SaveAsClick},
        {"Label1", "Close1", u"Затваряне", &TForma1::CloseLabelClick},
        {"Label1", "N1", u"-", nullptr},
        {"Label1", "LabelSetup1", u"Настройка на етикета", &TForma1::LabelSettingsClick},
        {"Label1", "N2", u"-", nullptr},
        {"Label1", "Exit1", u"Край", &TForma1::ExitClick},
        {"Edit1", "Cut1", u"Изрежи", &TForma1::CutClick, QKeySequence::Cut},
        {"Edit1", "Copy1", u"Копирай", &TForma1::CopyClick, QKeySequence::Copy},
        {"Edit1", "Paste1", u"Постави", &TForma1::PasteClick, QKeySequence::Paste},
        {"Edit1", "Delete1", u"Изтрий", &TForma1::DeleteClick, QKeySequence::Delete},
        {"Edit1", "DeleteAll1", u"Изтрий всички", nullptr},
        {"Edit1", "N3", u"-", nullptr},
        {"Edit1", "AlignLeft1", u"Подравни отляво", &TForma1::AlignLeftClick},
        {"Edit1", "AlignTop1", u"Подравни отгоре", &TForma1::AlignTopClick},
        {"Edit1", "N4", u"-", nullptr},
        {"Edit1", "ObjList1", u"Списък на елементите", &TForma1::ObjListClick},
        {"Insert1", "InsText1", u"Текст", &TForma1::InsertTextClick},
        {"Insert1", "InsParam1", u"Параметър", &TForma1::InsertParameterClick},
        {"Insert1", "InsVLine1", u"Вертикална линия", &TForma1::InsertVerticalLineClick},
        {"Insert1", "InsHLine1", u"Хоризонтална линия", &TForma1::InsertHorizontalLineClick},
        {"Insert1", "InsRect1", u"Правоъгълник", &TForma1::InsertRectClick},
        {"Insert1", "InsBarcode1", u"Баркод", &TForma1::InsertBarCodeClick},
        {"Insert1", "InsLogo1", u"Лого/Изображение", &TForma1::InsertLogoClick},
        {"Printer1", "Variables1", u"Променливи и броячи", &TForma1::VariablesClick},
        {"Printer1", "Directprint1", u"Печат и Настройка", &TForma1::Directprint1Click},
        {"Help1", "Version1", u"Версия ...", &TForma1::AboutClick},
        {"Special1", "ReportForm1", u"Report form", &TForma1::ReportFormClick},
        {"Special1", "LoadTXT1", u"Зареждане ТХТ файл", &TForma1::LoadTextReportClick},
    };
    for (const MenuRow& row : rows) {
        QAction* item = AddMenuItem(findChild<QMenu*>(QString::fromLatin1(row.Menu)), row.Name,
                                    QString::fromUtf16(row.Caption));
        // Separator items get no handler, enabling or shortcut.
        if (item->isSeparator()) {
            continue;
        }
        if (row.Click != nullptr) {
            connect(item, &QAction::triggered, this, row.Click);
        } else {
            item->setEnabled(false);
        }
        if (row.Key != QKeySequence::UnknownKey) {
            item->setShortcut(row.Key);
        }
    }
    // Ctrl+L is not a standard key, so it is set after the table loop.
    action("ObjList1")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));

    auto* zoomMenu = findChild<QMenu*>(QStringLiteral("Zoom1"));
    // QActionGroup is exclusive by default, so checking one zoom unchecks the others.
    m_zooms = new QActionGroup(this);
    for (const ZoomRow& row : kZoomRows) {
        auto* item = new QAction(QString::fromUtf16(row.Caption), zoomMenu);
        item->setObjectName(QString::fromLatin1(row.Name));
        item->setCheckable(true);
        item->setData(int(row.Zoom));
        // Each lambda captures its own row's zoom value.
        connect(item, &QAction::triggered, this, [this, zoom = row.Zoom] { ZoomClick(zoom); });
        m_zooms->addAction(item);
        zoomMenu->addAction(item);
    }
}

void TForma1::BuildToolBar()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    struct ButtonRow {
        const char* Name;
        ToolBarIcon Icon;
        const char16_t* Hint;
        Handler Click;
    };
    const ButtonRow commands[] = {
        {"SBNew", ToolBarIcon::New, u"Нов етикет", &TForma1::NewClick},
        {"SBOpen", ToolBarIcon::Open, u"Отваряне на етикет", &TForma1::OpenClick},
        {"SBSetup", ToolBarIcon::Settings, u"Настройка на етикета", &TForma1::LabelSettingsClick},
        {"SBSave", ToolBarIcon::Save, u"Запис", &TForma1::SaveClick},
        {"SBSend", ToolBarIcon::Send, u"Зареждане везна", &TForma1::toZUKlabelform1Click},
        {"SBExit", ToolBarIcon::Exit, u"Край", &TForma1::ExitClick},
    };
    const ButtonRow tools[] = {
        {"SBSelect", ToolBarIcon::Selection, u"Избор", &TForma1::SelectionToolClick},
        {"SBDelete", ToolBarIcon::Delete, u"Изтриване", &TForma1::DeleteToolClick},
        {"SBText", ToolBarIcon::Text, u"Текст", &TForma1::InsertTextClick},
        {"SBParam", ToolBarIcon::Parameter, u"Параметър", &TForma1::InsertParameterClick},
        {"SBVLine", ToolBarIcon::VerticalLine, u"Вертикална линия", &TForma1::InsertVerticalLineClick},
        {"SBHLine", ToolBarIcon::HorizontalLine, u"Хоризонтална линия", &TForma1::InsertHorizontalLineClick},
        {"SBRect", ToolBarIcon::Rect, u"Правоъгълник", &TForma1::InsertRectClick},
        {"SBBarcode", ToolBarIcon::BarCode, u"Баркод", &TForma1::InsertBarCodeClick},
        {"SBLogo", ToolBarIcon::Logo, u"Лого/Изображение", &TForma1::InsertLogoClick},
    };
    const auto add = [this](const ButtonRow& row) {
        auto* button = ToolBar1->addAction(MakeToolBarIcon(row.Icon), QString::fromUtf16(row.Hint));
        button->setObjectName(QString::fromLatin1(row.Name));
        button->setToolTip(QString::fromUtf16(row.Hint));
        connect(button, &QAction::triggered, this, row.Click);
        return button;
    };
    for (const ButtonRow& row : commands) {
        add(row);
    }
    ToolBar1->addSeparator();
    // Only the tool buttons are checkable and exclusive; the command buttons before the separator
    // are plain.
    m_tools = new QActionGroup(this);
    for (const ButtonRow& row : tools) {
        QAction* button = add(row);
        button->setCheckable(true);
        m_tools->addAction(button);
    }
    action("SBSelect")->setChecked(true);
}

void TForma1::BuildPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // QMenu::addAction parents the actions to the menu, and findChild searches recursively, so
    // action() finds them by these names below.
    for (const auto& [name, caption] : {std::pair{"PopSetup1", u"Настройка"}, std::pair{"PopDelete1", u"Изтриване"},
                                        std::pair{"PopFront1", u"Постави ОТПРЕД"},
                                        std::pair{"PopBack1", u"Постави ОТЗАД"}}) {
        PopupMenu1->addAction(QString::fromUtf16(caption))->setObjectName(QString::fromLatin1(name));
    }
    // Setup and the front/back commands go straight to the lab; delete goes through the window's
    // confirmation.
    connect(action("PopSetup1"), &QAction::triggered, PLLab1, &TPLLab::EditSelectedProps);
    connect(action("PopDelete1"), &QAction::triggered, this, &TForma1::DeleteClick);
    connect(action("PopFront1"), &QAction::triggered, PLLab1, &TPLLab::BringToFront);
    connect(action("PopBack1"), &QAction::triggered, PLLab1, &TPLLab::SendToBack);
}

void TForma1::SetLabelOpenState(bool open)
{
    m_labelOpen = open;
    // Commands that need a label are enabled only while one is open; the commands that make or
    // open a label only while none is.
    for (const char* name : {"Save1", "SaveAs1", "Close1", "ObjList1", "SBSave"}) {
        action(name)->setEnabled(open);
    }
    for (const char* name : {"New1", "Open1", "OpenOld1", "TXT1", "SBNew", "SBOpen"}) {
        action(name)->setEnabled(!open);
    }
    // Variables and the send button need both an open label and their window.
    action("Variables1")->setEnabled(open && m_windows != nullptr && m_windows->FormVarables != nullptr);
    action("SBSend")->setEnabled(open && m_windows != nullptr && m_windows->FormSend != nullptr);
    // The scale menu command and direct printing depend only on their windows and work with no
    // label open.
    action("toZUKlabelform1")->setEnabled(m_windows != nullptr && m_windows->FormSend != nullptr);
    action("Directprint1")->setEnabled(m_windows != nullptr && m_windows->FormDIRPrint != nullptr);
}

void TForma1::ShowFileName()
{
    StatusPanel1->setText(QStringLiteral("  ") + FileName);
}

QString TForma1::DialogDirectory() const
{
    // An empty name gives an empty directory, leaving the choice to the file dialog. The untitled
    // name resolves against the working directory.
    return FileName.isEmpty() ? QString() : QFileInfo(FileName).absolutePath();
}

void TForma1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The startup file is opened on the first show only; later shows change nothing.
    if (m_activated) {
        return;
    }
    m_activated = true;
    // A startup file that does not exist is skipped without a message.
    if (!m_startupFile.isEmpty() && QFileInfo::exists(m_startupFile)) {
        FileOpenComm(m_startupFile);
    }
}

void TForma1::closeEvent(QCloseEvent* event)
{
    // Closing asks only when an open label has changes. Cancel or a failed save ignores the event
    // and keeps the window open.
    if (m_labelOpen && Modified && !AskSaveChanges()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool TForma1::AskSaveChanges()
{
    // With no file name there is nothing to ask, and the caller proceeds.
    if (FileName.isEmpty()) {
        return true;
    }
    // Yes returns the save's result, so a failed or cancelled save stops the close, new or
    // read-back that asked.
    switch (m_prompts->ask(QStringLiteral("Do you want to save changes in ") + FileName + QStringLiteral(" ?"))) {
    case Prompts::Answer::Yes:
        return SaveLabel();
    case Prompts::Answer::No:
        return true;
    case Prompts::Answer::Cancel:
        break;
    }
    return false;
}

bool TForma1::SaveLabel()
{
    // A label still named Untitled.eti is always saved through the save-as prompt.
    if (FileName == kUntitled) {
        return SaveLabelAs();
    }
    return SaveUnderFileName();
}

bool TForma1::SaveLabelAs()
{
    QString chosen = m_prompts->saveFileName(QStringLiteral("Save label"), FileName, kLabelFilter);
    if (chosen.isEmpty()) {
        return false;
    }
    // A name without a suffix gets ".eti": "shop" becomes "shop.eti", while "shop.txt" is kept as
    // it is.
    if (QFileInfo(chosen).suffix().isEmpty()) {
        chosen += QStringLiteral(".eti");
    }
    // FileName takes the chosen name before the save is attempted.
    FileName = chosen;
    return SaveUnderFileName();
}

bool TForma1::SaveUnderFileName()
{
    // The printer-type choice must be made and accepted before anything is written. Without the
    // windows, saving returns false.
    if (m_windows == nullptr || m_windows->SelPrnForm == nullptr || !m_windows->SelPrnForm->Execute(PrinterType)) {
        return false;
    }
    try {
        PLLab1->SaveToFile(FileName);
    } catch (const UserError& error) {
        // On failure Modified stays set and false is returned, so callers stop.
        PLLab1->ReportError(error);
        return false;
    }
    Modified = false;
    ShowFileName();
    return true;
}

void TForma1::FileOpenComm(const QString& fileName, bool oldLayout)
{
    QString name = fileName;
    if (name.isEmpty()) {
        // An empty fileName means asking the user; cancelling the prompt leaves everything
        // unchanged.
        name = m_prompts->openFileName(QStringLiteral("Open label"), DialogDirectory(), kLabelFilter);
        if (name.isEmpty()) {
            return;
        }
    }
    try {
        // oldLayout selects the old record format, used by the "Open (old)" command.
        PLLab1->LoadFromFile(name, oldLayout ? RecordFormat::Old : RecordFormat::Current);
    } catch (const UserError& error) {
        PLLab1->ReportError(error);
        return;
    }
    // Name, flags and display change only after a successful load, so a failed load leaves the
    // previous state.
    FileName = name;
    Modified = false;
    // Every opened label starts at 100 % zoom, with the zoom menu's check kept in step.
    ZoomClick(zm100);
    PLLab1->show();
    SetLabelOpenState(true);
    ShowFileName();
}

void TForma1::NewClick()
{
    // A refused save question leaves the current label and its name untouched.
    if (Modified && !AskSaveChanges()) {
        return;
    }
    Modified = false;
    FileName = kUntitled;
    PLLab1->NewLabel();
    // Of the label printer's settings a new label keeps only that P1 counts the labels: code
    // table 0 and no paper roll.
    TPLMeasure& measure = PLLab1->Measure();
    // Only the 0x80 bit of the packed value survives; every other bit becomes 0.
    measure.SetDiVer(float(PackedBits(measure.DiVer()) & 0x80));
    PLLab1->PublishPrintVariables();
    ShowFileName();
    PLLab1->show();
    PLLab1->RenderAll(0);
    SetLabelOpenState(true);
}

void TForma1::OpenClick()
{
    FileOpenComm(QString(), false);
}

void TForma1::OpenOldClick()
{
    FileOpenComm(QString(), true);
}

void TForma1::SaveClick()
{
    SaveLabel();
}

void TForma1::SaveAsClick()
{
    SaveLabelAs();
}

void TForma1::CloseLabelClick()
{
    if (Modified && !AskSaveChanges()) {
        return;
    }
    // Closing empties the elements, resets the background kind to 0 and drops the variable and
    // counter definitions. The file name stays.
    PLLab1->DeleteAll();
    PLLab1->BackSurf().SetKind(0);
    SetLabelOpenState(false);
    PLLab1->hide();
    PLLab1->Document().Defs = DataDefinitions();
    Modified = false;
    // The closed label's name stays for the next save question, not on the status bar.
    StatusPanel1->clear();
}

void TForma1::LabelSettingsClick()
{
    TFormLabs dialog(PLLab1, this);
    // Child windows get nullptr while the window uses its own prompts, and otherwise the prompts
    // set through setPrompts.
    dialog.setPrompts(m_prompts == m_ownPrompts.get() ? nullptr : m_prompts);
    dialog.exec();
}

void TForma1::ExitClick()
{
    close();
}

void TForma1::CutClick()
{
    PLLab1->CutSelected();
}

void TForma1::CopyClick()
{
    PLLab1->CopySelected();
}

void TForma1::PasteClick()
{
    PLLab1->PasteElement();
}

void TForma1::DeleteClick()
{
    DeleteAsked();
}

void TForma1::DeleteAsked()
{
    // With no current element nothing is asked or deleted.
    if (PLLab1->Elements().Current() == nullptr) {
        return;
    }
    if (m_prompts->confirm(QStringLiteral("Do you really want to delete the element?"))) {
        PLLab1->DeleteSelected();
    }
}

void TForma1::AlignLeftClick()
{
    PLLab1->AlignSelectedLeft();
}

void TForma1::AlignTopClick()
{
    PLLab1->AlignSelectedTop();
}

void TForma1::ObjListClick()
{
    if (m_windows == nullptr || m_windows->FormObjList == nullptr) {
        return;
    }
    // The object list opens with the selection tool active and its button checked.
    SelectionToolClick();
    action("SBSelect")->setChecked(true);
    m_windows->FormObjList->SetLab(PLLab1);
    m_windows->FormObjList->setPrompts(m_prompts == m_ownPrompts.get() ? nullptr : m_prompts);
    m_windows->FormObjList->exec();
}

void TForma1::VariablesClick()
{
    if (!m_labelOpen || m_windows == nullptr || m_windows->FormVarables == nullptr) {
        return;
    }
    TFormVarables& window = *m_windows->FormVarables;
    DataDefinitions& defs = PLLab1->Document().Defs;
    // A copy taken before the dialog lets a change be detected even when the dialog is cancelled.
    const DataDefinitions before = defs;
    window.SetDefs(&defs);
    window.setPrompts(m_prompts == m_ownPrompts.get() ? nullptr : m_prompts);
    const bool accepted = window.exec() == QDialog::Accepted;
    // The window is detached from the definitions once it closes.
    window.SetDefs(nullptr);
    // The label file keeps the lists, so a change to them is a change to the label.
    if (defs != before) {
        Modified = true;
    }
    if (accepted) {
        // Data references are refreshed only when the dialog was accepted.
        PLLab1->RefreshDataRefs();
    }
}

void TForma1::SelectionToolClick()
{
    PLLab1->viewport()->setCursor(Qt::ArrowCursor);
    PLLab1->SetDrawTool(dwSelection);
}

void TForma1::DeleteToolClick()
{
    // Deleting happens only with the selection tool active. Under another tool the delete button
    // just becomes checked.
    if (PLLab1->DrawTool() == dwSelection) {
        DeleteAsked();
    }
    // The tool is still the selection; its button shows it again.
    action(PLLab1->DrawTool() == dwSelection ? "SBSelect" : "SBDelete")->setChecked(true);
}

void TForma1::ChooseTool(TPLDrawTool tool, const char* button)
{
    PLLab1->viewport()->setCursor(Qt::CrossCursor);
    PLLab1->SetDrawTool(tool);
    // Choosing an insert tool counts as a change, so a later close or new asks to save.
    Modified = true;
    // With nullptr the checked button is left as it is, which is the clicked tool button when the
    // command came from the tool bar.
    if (button != nullptr) {
        action(button)->setChecked(true);
    }
}

void TForma1::InsertTextClick()
{
    ChooseTool(dwText, "SBText");
}

void TForma1::InsertParameterClick()
{
    ChooseTool(dwAddText, nullptr);
}

void TForma1::InsertVerticalLineClick()
{
    // The orientation is set before the tool, so both line commands share dwLine.
    PLLab1->SetLineVertical(true);
    ChooseTool(dwLine, "SBVLine");
}

void TForma1::InsertHorizontalLineClick()
{
    PLLab1->SetLineVertical(false);
    ChooseTool(dwLine, "SBHLine");
}

void TForma1::InsertRectClick()
{
    ChooseTool(dwRect, nullptr);
}

void TForma1::InsertBarCodeClick()
{
    ChooseTool(dwBarCode, nullptr);
}

void TForma1::InsertLogoClick()
{
    ChooseTool(dwImage, nullptr);
}

void TForma1::InsertSymbolClick()
{
    ChooseTool(dwSymbol, nullptr);
}

void TForma1::InsertParagraphClick()
{
    ChooseTool(dwParagraph, nullptr);
}

void TForma1::ZoomClick(TPLZoom zoom)
{
    PLLab1->SetZoom(zoom);
    for (QAction* item : m_zooms->actions()) {
        item->setChecked(item->data().toInt() == zoom);
    }
}

void TForma1::PLLab1RightMouse(bool select)
{
    if (select) {
        // A right click on a selection opens the element popup at the cursor; any other right
        // click returns to the selection tool.
        PopupMenu1->popup(QCursor::pos());
        return;
    }
    SelectionToolClick();
    action("SBSelect")->setChecked(true);
}

QString TForma1::PositionText(float x, float y)
{
    const auto shown = [](float mm) {
        // Rounding to four significant digits comes before the two decimals: 123.456 becomes 123.5
        // and is shown as "123.50".
        const double fourDigits = QString::number(double(mm), 'g', 4).toDouble();
        return QString::number(fourDigits, 'f', 2);
    };
    return QStringLiteral(" X: ") + shown(x) + QStringLiteral("  Y: ") + shown(y);
}

void TForma1::PLLab1MouseMove(QPoint point)
{
    // Mouse positions arrive in pixels and are shown in millimetres.
    StatusPanel0->setText(PositionText(PLLab1->PixToMmX(point.x()), PLLab1->PixToMmY(point.y())));
}

void TForma1::toZUKlabelform1Click()
{
    if (m_windows == nullptr || m_windows->FormSend == nullptr) {
        return;
    }
    const DataDefinitions& defs = PLLab1->Document().Defs;
    // Sending is refused while any variable or counter is defined.
    if (!defs.VariableDefs.IsEmpty() || !defs.CounterDefs.IsEmpty()) {
        m_prompts->error(QStringLiteral(
            "There are exists defined variables and/or counters!\r\nSending the label to scale ZUK is DENIED!"));
        return;
    }
    if (m_labelOpen) {
        // An open label must be saved first; if the save fails or is cancelled, nothing is sent.
        if (!SaveLabel()) {
            return;
        }
        // Without an open label the base name is cleared.
        BaseName = CommandBaseName(FileName);
    } else {
        BaseName.clear();
    }
    m_windows->FormSend->Execute(ptDatecsLP50M, '1', true);
    // Named after its read-back file ("read3.txt" gives "read3"), which tells the scale's label
    // number.
    EditReadBackLabel(cp1251::encode(QFileInfo(ReadFileName).completeBaseName()), 0);
}

void TForma1::Directprint1Click()
{
    if (m_windows == nullptr || m_windows->FormDIRPrint == nullptr) {
        return;
    }
    TFormDIRPrint& window = *m_windows->FormDIRPrint;
    if (m_labelOpen) {
        LabelDocument& document = PLLab1->Document();
        // The written-variable and written-counter lists are cleared before the save, so the saved
        // label carries none.
        document.VariablesWritten.clear();
        document.CountersWritten.clear();
        if (!SaveLabel()) {
            return;
        }
        window.DirectBaseName = CommandBaseName(FileName);
    } else {
        window.DirectBaseName.clear();
    }
    window.exec();
    EditReadBackLabel(cp1251::encode(window.ActiveFormName()), 1);
}

void TForma1::EditReadBackLabel(const QByteArray& labelName, int fromPrinter)
{
    // A read-back is imported only when EditLoadedForm is set and an importer was installed.
    if (EditLoadedForm == 0 || !ImportEplFile) {
        return;
    }
    if (m_labelOpen) {
        CloseLabelClick(); // the user may keep the open label
    }
    // When the close was refused at the save question, the label stays open and nothing is
    // imported, but the flag is still cleared.
    if (!m_labelOpen) {
        NewClick();
        PLLab1->Measure().SetLabelName(labelName);
        PLLab1->Measure().SetPaperName(labelName);
        ImportEplFile(ReadFileName, fromPrinter);
    }
    // A read-back is taken once: a text opened later gets no picture of it.
    EditLoadedForm = 0;
}

void TForma1::TXT1Click()
{
    const QString name = m_prompts->openFileName(QStringLiteral("Open TXT"), DialogDirectory(), kTextFilter);
    if (name.isEmpty()) {
        return;
    }
    NewClick();
    // When NewClick stopped at the save question, no label is open and the text is not imported.
    if (!m_labelOpen) {
        return;
    }
    PLLab1->Measure().SetLabelName("NEW1");
    PLLab1->Measure().SetPaperName("NEW1");
    ImportEplFile(name, 0);
}

void TForma1::ImportEplText(const QString& fileName, int fromPrinter)
{
    EplImportOptions options;
    options.FromPrinter = fromPrinter != 0;
    options.EditLoadedForm = EditLoadedForm != 0;
    options.ImageFileName = QFile::encodeName(ImageFileName);
    LabelDocument& document = PLLab1->Document();
    try {
        // CondensedPrint is derived from the label's print settings: it is set when NormalPrint is
        // 0.
        options.CondensedPrint = document.Settings.Measure.DerivedPrintVariables().NormalPrint == 0;
        // ReadWholeFile is given the size limit, so an oversized file is handled like any other
        // read failure, through UserError.
        EplImport import = ImportEplLines(SplitEplText(ReadWholeFile(fileName, kMaxEplText)), options);
        ApplyEplImport(import, document);
    } catch (const UserError& error) {
        // On any import error the label is left without the refresh below.
        PLLab1->ReportError(error);
        return;
    }
    // After a successful import the print variables are published, then the selection and the
    // whole label are redrawn.
    PLLab1->PublishPrintVariables();
    PLLab1->UpdateSelection();
    PLLab1->RenderAll(0);
}

void TForma1::ReportFormClick()
{
    SendTextUpload([](const QString& source) {
        FormUpload upload = ConvertFormSource(FormConverter::Report, source);
        // Report-form uploads are marked to show the label controls.
        upload.ShowLabelControls = true;
        return upload;
    });
}

void TForma1::LoadTextReportClick()
{
    SendTextUpload(&TextReportUpload);
}

void TForma1::SendTextUpload(const std::function<FormUpload(const QString&)>& upload)
{
    if (m_windows == nullptr || m_windows->FormSend == nullptr) {
        return;
    }
    const QString source = m_prompts->openFileName(QStringLiteral("Open report form"), DialogDirectory(), kTextFilter);
    if (source.isEmpty()) {
        return;
    }
    try {
        SendFormUpload(upload(source), *m_windows->FormSend);
    } catch (const UserError& error) {
        // Conversion and send errors are shown as messages, not reported through the lab.
        m_prompts->error(error.text());
    }
}

void TForma1::AboutClick()
{
    if (m_windows != nullptr && m_windows->FormAbout != nullptr) {
        m_windows->FormAbout->exec();
    }
}

void TForma1::LabelPropsClick(int page)
{
    PLLab1->EditLabelProps(page);
}

void TForma1::PrintClick()
{
    PLLab1->Print();
}

void TForma1::PreviewClick()
{
    PLLab1->Preview();
}

} // namespace lc
