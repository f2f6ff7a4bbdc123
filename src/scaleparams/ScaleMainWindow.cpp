/*
 * Main window of the scale parameter editor: a centred panel under a menu bar whose items open the
 * editor dialogs held in ScalecraftWindows. Every dialog is shown through ShowModal, which queues
 * FormActivate after the dialog closes. FormActivate reloads the port settings, passes the start
 * folder to both article editors, initialises the Cyrillic tables and reapplies the converter
 * commands' enabled and hidden state. Closing the window writes the port settings back. The
 * converter commands pick a file, convert it and hand the result to the send dialog.
 */
#include "scaleparams/ScaleMainWindow.h"

#include "scaleparams/ScalecraftWindows.h"
#include "scaleparams/editors/TEdAggform.h"
#include "scaleparams/editors/TEdCountersForm.h"
#include "scaleparams/editors/TEdForm.h"
#include "scaleparams/editors/TEdFormQAX.h"
#include "scaleparams/editors/TEdKZForm.h"
#include "scaleparams/editors/TEdMonthform.h"
#include "scaleparams/editors/TFormQAXActivate.h"
#include "scaleparams/editors/TFormTotals.h"
#include "scaleparams/editors/TFormTotalsJV.h"
#include "scaleparams/records/ArticleTextFormat.h"
#include "shared/app/ApplicationSetup.h"
#include "shared/core/UserError.h"
#include "shared/forms/FormUploadSend.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/text/Cp1251.h"
#include "shared/text/CyrCodePage.h"
#include "shared/widgets/MenuItems.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/widgets/TFormAbout.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace lc {

namespace {

// The panel's text is drawn in the Windows font of the original window, through the font
// substitution set up for the program.
constexpr int kPanelFontPixels = 17;

} // namespace

// Edit1 and QAX3 stay null until BuildMenu creates them. UpdateConverterCommands has to run after
// BuildMenu because it finds the actions by object name. FormCreate runs last, once every menu
// item exists.
TFormLabelEditor::TFormLabelEditor(const ScalecraftWindows& windows, QWidget* parent)
    : QMainWindow(parent),
      Panel1(new QLabel(QStringLiteral("Везна ZUK xx "), this)),
      Edit1(nullptr),
      QAX3(nullptr),
      m_windows(windows)
{
    setObjectName(QStringLiteral("FormLabelEditor"));
    setWindowTitle(QStringLiteral("Параметри везни ZUK и JOV"));
    resize(377, 279);
    // primaryScreen can be null when no screen is attached, so centring happens only when one
    // exists.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont panelFont(QStringLiteral("MS Sans Serif"));
    panelFont.setPixelSize(kPanelFontPixels);
    panelFont.setBold(true);
    Panel1->setFont(panelFont);
    // Copying the palette and changing one role keeps the label's other colours.
    QPalette panelPalette = Panel1->palette();
    panelPalette.setColor(QPalette::WindowText, Qt::red);
    Panel1->setPalette(panelPalette);
    setCentralWidget(Panel1);

    BuildMenu();
    UpdateConverterCommands();
    FormCreate();
}

QFileDialog* TFormLabelEditor::OpenDialog2()
{
    // The dialog is created on first use and kept as a child of this window, so later calls return
    // the same dialog. RunConverter relies on this to read the selected file after ShowModal
    // returns.
    if (m_openDialog2 == nullptr) {
        m_openDialog2 = new QFileDialog(this);
        m_openDialog2->setObjectName(QStringLiteral("OpenDialog2"));
        m_openDialog2->setWindowTitle(QStringLiteral("Open Report Form"));
        m_openDialog2->setNameFilter(QStringLiteral("Label (*.txt)"));
        m_openDialog2->setFileMode(QFileDialog::ExistingFile);
        m_openDialog2->setAcceptMode(QFileDialog::AcceptOpen);
    }
    return m_openDialog2;
}

void TFormLabelEditor::BuildMenu()
{
    using Handler = void (TFormLabelEditor::*)();
    // A row without a handler is a window still to be built: its item is there, but disabled.
    struct Row {
        QWidget* Owner; // a submenu or the menu bar
        const char* Name;
        const char16_t* Caption;
        Handler Click;
    };

    Edit1 = menuBar()->addMenu(QStringLiteral("Везна ZUK/JOV"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    QAX3 = menuBar()->addMenu(QStringLiteral("Везна QAX"));
    QAX3->setObjectName(QStringLiteral("QAX3"));

    // Items appear in each menu in row order. N8 in the QAX menu opens the same JOV totals dialog
    // as ViewTotals2.
    const Row rows[] = {
        {Edit1, "ArticleParameters1", u"Артикули", &TFormLabelEditor::ArticleParameters1Click},
        {Edit1, "N3", u"Форма ЕТИКЕТ", &TFormLabelEditor::N3Click},
        {Edit1, "N9", u"Форма КЛ.БЕЛЕЖКА", &TFormLabelEditor::N9Click},
        {Edit1, "N5", u"Форма ОТЧЕТ", &TFormLabelEditor::N5Click},
        {Edit1, "PLU1", u"PLU №<->Етикет №", &TFormLabelEditor::PLU1Click},
        {Edit1, "Aggregateparameters1", u"Общо предназначение", &TFormLabelEditor::Aggregateparameters1Click},
        {Edit1, "Monthabbre1", u"Съкращения", &TFormLabelEditor::Monthabbre1Click},
        {Edit1, "N6", u"Параметри БРОЕНЕ", &TFormLabelEditor::N6Click},
        {Edit1, "N2", u"Дата/Час", &TFormLabelEditor::N2Click},
        {Edit1, "N7", u"Четене ТЕГЛО", &TFormLabelEditor::N7Click},
        {Edit1, "Viewtotals1", u"Натрупвания ZUK", &TFormLabelEditor::Viewtotals1Click},
        {Edit1, "ViewTotals2", u"Натрупвания JOV", &TFormLabelEditor::ViewTotals2Click},
        {Edit1, "N4", u"-", nullptr},
        {Edit1, "Setcomport1", u"Сериен порт/Net IP", &TFormLabelEditor::Setcomport1Click},
        {Edit1, "N1", u"Изход", &TFormLabelEditor::N1Click},
        {QAX3, "QAX4", u"Артикули", &TFormLabelEditor::QAX4Click},
        {QAX3, "QAX0", u"Служебни", &TFormLabelEditor::QAX0Click},
        {QAX3, "QAX1", u"Департаменти", &TFormLabelEditor::QAX1Click},
        {QAX3, "QAX2", u"Групи", &TFormLabelEditor::QAX2Click},
        {QAX3, "KZ1", u"Параметри KZ ", &TFormLabelEditor::KZ1Click},
        {QAX3, "N8", u"Натрупвания", &TFormLabelEditor::ViewTotals2Click},
        {menuBar(), "About1", u"За програмата", &TFormLabelEditor::About1Click},
    };
    for (const Row& row : rows) {
        QAction* action = AddMenuItem(row.Owner, row.Name, QString::fromUtf16(row.Caption));
        // A separator gets neither a connection nor a disabled state.
        if (action->isSeparator()) {
            continue;
        }
        if (row.Click != nullptr) {
            // The handlers take no arguments, so the triggered signal's checked flag is dropped.
            connect(action, &QAction::triggered, this, row.Click);
        } else {
            action->setEnabled(false);
        }
    }
    // Hiding runs once every item exists, because the items are looked up by name.
    HideFormUploads();
}

void TFormLabelEditor::HideFormUploads()
{
    // The receipt and report forms are uploaded by the service menu of the scale's own software;
    // their commands stay out of sight from the start.
    for (const char* hidden : {"N9", "N5"}) {
        // A name that is not found is skipped.
        if (auto* action = findChild<QAction*>(QString::fromLatin1(hidden))) {
            action->setVisible(false);
        }
    }
}

void TFormLabelEditor::UpdateConverterCommands()
{
    // The converters hand their files to the send dialog.
    for (const char* converter : {"N3", "N9", "N5"}) {
        if (auto* action = findChild<QAction*>(QString::fromLatin1(converter))) {
            // This runs from the constructor, showEvent and FormActivate, so the commands follow
            // whether FormSend exists at each of those moments.
            action->setEnabled(m_windows.FormSend != nullptr);
        }
    }
}

void TFormLabelEditor::FormCreate()
{
    LoadProgramLanguage(this);
    TranslateFromLangIni(this);
}

void TFormLabelEditor::SetStartFolder(const QString& folder)
{
    m_startFolder = folder;
}

void TFormLabelEditor::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    UpdateConverterCommands();
}

void TFormLabelEditor::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange arrives when the window gains activation and when it loses it;
    // isActiveWindow keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
}

void TFormLabelEditor::FormActivate()
{
    QByteArray fileType;
    // The port settings are reread on every activation, so changes saved from the port dialog show
    // here. The file type arrives as CP1251 bytes.
    TFormComport::GETCOMPROPERTIES(ComNumber, BaudRate, fileType, IPMask);
    TextFileType = cp1251::decode(fileType);
    // Without a folder on the command line the article editors' dialogs keep their own.
    if (!m_startFolder.isEmpty()) {
        m_windows.EdForm->Model().DialogFolder = m_startFolder;
        m_windows.EdFormQAX->Model().DialogFolder = m_startFolder;
    }
    InitCyrTables();
    UpdateConverterCommands();
    HideFormUploads();
}

void TFormLabelEditor::closeEvent(QCloseEvent* event)
{
    // The port settings are written on every close event, before the base handler runs.
    FormClose();
    QMainWindow::closeEvent(event);
}

void TFormLabelEditor::FormClose()
{
    // TextFileType is encoded back to CP1251, the reverse of FormActivate.
    TFormComport::SETCOMPROPERTIES(ComNumber, BaudRate, IPMask, cp1251::encode(TextFileType));
}

int TFormLabelEditor::ShowModal(QDialog* window)
{
    const int result = window->exec();
    // This window is active again once the command that showed the window has finished with its
    // result, as when the window system hands the focus back.
    QMetaObject::invokeMethod(this, &TFormLabelEditor::FormActivate, Qt::QueuedConnection);
    return result;
}

void TFormLabelEditor::ArticleParameters1Click()
{
    ShowModal(m_windows.EdForm);
}

void TFormLabelEditor::QAX4Click()
{
    ShowModal(m_windows.EdFormQAX);
}

void TFormLabelEditor::Setcomport1Click()
{
    // Only an accepted port dialog writes settings; cancelling leaves the stored ones untouched.
    if (ShowModal(m_windows.FormComport) == QDialog::Accepted) {
        // An empty format leaves the QAX editor's stored text-file format as it is.
        TFormComport::SETCOMPROPERTIES(ComNumber, BaudRate, IPMask, {});
    }
}

void TFormLabelEditor::Viewtotals1Click()
{
    ShowModal(m_windows.FormTotals);
}

void TFormLabelEditor::ViewTotals2Click()
{
    ShowModal(m_windows.FormTotalsJV);
}

void TFormLabelEditor::Aggregateparameters1Click()
{
    // Edit mode 0 is the common parameters. Modes 1 and 2 are the QAX departments and groups,
    // which share kDepartmentRows.
    ShowAggform(0, QStringLiteral("Edit common parameters"), kCommonParamRows);
}

void TFormLabelEditor::QAX1Click()
{
    ShowAggform(1, QStringLiteral("Edit DEPARTAMENTS"), kDepartmentRows);
}

void TFormLabelEditor::QAX2Click()
{
    ShowAggform(2, QStringLiteral("Edit GROUPS"), kDepartmentRows);
}

void TFormLabelEditor::ShowAggform(std::uint8_t editMode, const QString& caption, std::uint8_t rows)
{
    // The common parameters ask the scale who it is first; the QAX lists go straight to it.
    const bool commonParams = editMode == 0;
    // The one EdAggform dialog serves all three lists. Each call therefore resets the mode, title,
    // row count and the state of all four buttons; leaving one out would carry the previous list's
    // state over. In mode 0, CheckPLUBtn and RazprBtn are shown and SendBtn and LoadBtn are
    // disabled; modes 1 and 2 reverse this.
    TEdAggform* form = m_windows.EdAggform;
    form->EditMode = editMode;
    form->setWindowTitle(caption);
    form->SetItemCount(rows);
    form->CheckPLUBtn->setVisible(commonParams);
    form->RazprBtn->setVisible(commonParams);
    form->SendBtn->setEnabled(!commonParams);
    form->LoadBtn->setEnabled(!commonParams);
    ShowModal(form);
}

void TFormLabelEditor::Monthabbre1Click()
{
    ShowModal(m_windows.EdMonthform);
}

void TFormLabelEditor::QAX0Click()
{
    ShowModal(m_windows.FormQAXActivate);
}

void TFormLabelEditor::KZ1Click()
{
    ShowModal(m_windows.EdKZForm);
}

void TFormLabelEditor::About1Click()
{
    ShowModal(m_windows.FormAbout);
}

void TFormLabelEditor::N1Click()
{
    close();
}

void TFormLabelEditor::N3Click()
{
    RunConverter(FormConverter::Label);
}

void TFormLabelEditor::N5Click()
{
    RunConverter(FormConverter::Report);
}

void TFormLabelEditor::N9Click()
{
    RunConverter(FormConverter::Receipt);
}

void TFormLabelEditor::ShowCountersPanel(int panel)
{
    // The panel is selected before the dialog opens. The menu handlers pass N6 0, N2 1, N7 2 and
    // PLU1 3.
    m_windows.EdCountersForm->SelectPanel(panel);
    ShowModal(m_windows.EdCountersForm);
}

void TFormLabelEditor::PLU1Click()
{
    ShowCountersPanel(3);
}

void TFormLabelEditor::N6Click()
{
    ShowCountersPanel(0);
}

void TFormLabelEditor::N2Click()
{
    ShowCountersPanel(1);
}

void TFormLabelEditor::N7Click()
{
    ShowCountersPanel(2);
}

void TFormLabelEditor::RunConverter(FormConverter converter)
{
    // Without FormSend no file dialog opens at all; a cancelled dialog also stops here.
    if (m_windows.FormSend == nullptr || ShowModal(OpenDialog2()) != QDialog::Accepted) {
        return;
    }
    // value(0) gives an empty string when nothing is selected. The existence check also catches a
    // file removed after it was chosen.
    const QString source = OpenDialog2()->selectedFiles().value(0);
    if (source.isEmpty() || !QFileInfo::exists(source)) {
        return;
    }
    // A UserError from either the conversion or the send is shown under the application title, and
    // the window stays open.
    try {
        SendFormUpload(ConvertFormSource(converter, source), *m_windows.FormSend);
    } catch (const UserError& error) {
        QMessageBox::critical(this, ApplicationTitle(), error.text());
    }
}

} // namespace lc
