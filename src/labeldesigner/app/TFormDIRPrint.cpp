/*
 * Builds the direct-print window and ties every control to a DirectPrintSession, which carries the
 * dialogue with the printer. Buttons, menu actions and table edits call the session; the session's
 * viewChanged signal runs ShowView, which copies the session's DirectView into the labels, the
 * table and the enabled states. FormActivate resets the session and opens the serial port from the
 * stored port settings. FormClose closes the port, then copies the session's file names and edit
 * flag out. A port change closes the port at once and reopens it after a short pause on a timer;
 * m_filling keeps the code's own filling of widgets from acting as user input.
 */
#include "labeldesigner/app/TFormDIRPrint.h"

#include "shared/core/UserError.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ApplyLanguage.h"
#include "shared/widgets/ElidedLabel.h"
#include "shared/widgets/MessageBoxPrompts.h"
#include "shared/widgets/NamedWidget.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScrollingBody.h"
#include "shared/widgets/TFormDirectEdit.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lc {

namespace {

// The port is reopened this many milliseconds after it was closed, through a single-shot timer,
// not straight after the close.
constexpr int kReopenPauseMs = 200;

} // namespace

TFormDIRPrint::TFormDIRPrint(QWidget* parent, Prompts* prompts, DirectTimings timings,
                             std::unique_ptr<PrinterSerialPort> port)
    : ActivatedDialog(parent), m_port(port ? std::move(port) : std::make_unique<PrinterSerialPort>())
{
    setObjectName(QStringLiteral("FormDIRPrint"));
    setWindowTitle(QStringLiteral("Директен печат"));
    // Prompts made here live in m_ownPrompts for the window's lifetime, because the session keeps
    // a reference to them.
    if (prompts == nullptr) {
        m_ownPrompts = std::make_unique<MessageBoxPrompts>(this);
        prompts = m_ownPrompts.get();
    }
    // The session takes references to the port and the prompts, so both must exist first.
    // m_session is declared after m_ownPrompts and m_port, so it is destroyed before them.
    m_session = std::make_unique<DirectPrintSession>(*m_port, *prompts, timings);
    ConnectPort(*m_port, *m_session);
    connect(m_session.get(), &DirectPrintSession::viewChanged, this, &TFormDIRPrint::ShowView);

    SetsBR = NamedSpin(this, "SetsBR", 1, 9999, 1);
    CopyBR = NamedSpin(this, "CopyBR", 1, 9999, 1);
    Label4 = NamedLabel(this, "Label4", QStringLiteral("___"));
    Label5 = NamedLabel(this, "Label5", QStringLiteral("F9 - send to printer"));
    Label6 = NamedLabel(this, "Label6", QString());
    Label7 = NamedLabel(this, "Label7", QString());
    StatusText = named<ElidedLabel>(this, "StatusText", Qt::ElideRight);
    StatusText->setText(QStringLiteral("ГОТОВ!"));
    SpinEdit2 = NamedSpin(this, "SpinEdit2", 0, 5, 1);
    PortNo = NamedSpin(this, "PortNo", 1, 255, 1);
    SpeedGroup = new TRadioGroup(QStringLiteral("Скорост на обмен"),
                                 {QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"),
                                  QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400"),
                                  QStringLiteral("57600"), QStringLiteral("115200")},
                                 this);
    SpeedGroup->setObjectName(QStringLiteral("SpeedGroup"));
    // Index 3 is "9600" in the list, which matches the default of m_baudRate.
    SpeedGroup->SetItemIndex(3);
    Papergroup = new TRadioGroup(QStringLiteral("Вид хартия"), {QStringLiteral("Етикет"), QStringLiteral("Хартия")}, this);
    Papergroup->setObjectName(QStringLiteral("Papergroup"));
    Papergroup->SetItemIndex(0);
    QAXtranzit = new TRadioGroup(QStringLiteral("Транзит до QAX принтер"), {QStringLiteral("Старт"), QStringLiteral("Стоп")},
                                 this);
    QAXtranzit->setObjectName(QStringLiteral("QAXtranzit"));
    QAXtranzit->SetItemIndex(0);

    StringDisplay = new QTableWidget(this);
    StringDisplay->setObjectName(QStringLiteral("StringDisplay"));
    StringDisplay->verticalHeader()->hide();
    StringDisplay->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("Активна"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addAction(QStringLiteral("Изтриване"));
    N2->setObjectName(QStringLiteral("N2"));
    N3 = PopupMenu1->addAction(QStringLiteral("Зареди в принтера"));
    N3->setObjectName(QStringLiteral("N3"));
    N3->setShortcut(QKeySequence(Qt::Key_F9));
    N3->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the window as well makes F9 work whenever the window has focus, not
    // only while the popup menu is open.
    addAction(N3);
    connect(StringDisplay, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringDisplay->viewport()->mapToGlobal(at)); });

    DirectPrintSession& s = *m_session;
    // Every command button joins m_commandButtons so that ShowView can disable them all while the
    // session is busy. The lambdas capture the session by reference, and connecting with this as
    // context drops them when the window goes.
    const auto button = [this](const char* name, const QString& caption, auto action) {
        QPushButton* b = NamedButton(this, name, caption);
        connect(b, &QPushButton::clicked, this, action);
        m_commandButtons.append(b);
        return b;
    };
    QPushButton* BitBtn1 = button("BitBtn1", QStringLiteral("Печат"), [this, &s] {
        // PrinterType, DirectBaseName and CodeTableText are copied into the session just before
        // the command, so it uses their values at the moment of the click.
        s.PrinterType = PrinterType;
        s.Print(SetsBR->value(), CopyBR->value());
    });
    QPushButton* BitBtn3 = button("BitBtn3", QStringLiteral("Зареждане форма в принтер"), [this, &s] {
        s.DirectBaseName = DirectBaseName;
        s.PrinterType = PrinterType;
        s.CodeTableText = CodeTableText;
        s.UploadForm();
    });
    QPushButton* BitBtn4 = button("BitBtn4", QStringLiteral("Променливи"), [&s] { s.AskVariables(); });
    QPushButton* BitBtn5 = button("BitBtn5", QStringLiteral("Списък форми"), [&s] { s.AskFormsList(); });
    BitBtn6 = button("BitBtn6", QStringLiteral("Редактиране"), [this, &s] { s.EditSelected(SelectedRow()); });
    QPushButton* BitBtn7 = button("BitBtn7", QStringLiteral("Списък графики"), [&s] { s.AskGraphicsList(); });
    QPushButton* BitBtn8 = button("BitBtn8", QStringLiteral("Изтриване"), [this, &s] { s.DeleteSelected(SelectedRow()); });
    QPushButton* BitBtn9 = button("BitBtn9", QStringLiteral("Зареждане графика в принтер"), [&s] { s.UploadGraphic(); });
    QPushButton* BitBtn10 = button("BitBtn10", QStringLiteral("Четене Дата/Час"), [&s] { s.ReadClock(); });
    QPushButton* BitBtn11 = button("BitBtn11", QStringLiteral("Свери Дата/Час"), [&s] { s.SetClock(); });
    QPushButton* BitBtn12 = button("BitBtn12", QStringLiteral("Установи"), [this, &s] { s.SetSpeed(SpeedGroup->ItemIndex()); });
    QPushButton* BitBtn13 = button("BitBtn13", QStringLiteral("Установи"), [this, &s] { s.SetPaper(Papergroup->ItemIndex()); });
    QPushButton* BitBtn14 = button("BitBtn14", QStringLiteral("Изтриване на паметта"), [&s] { s.EraseMemory(); });
    QPushButton* BitBtn15 = button("BitBtn15", QStringLiteral("RESET"), [&s] { s.ResetPrinter(); });
    QPushButton* BitBtn16 = button("BitBtn16", QStringLiteral("Тест код.табл"), [this, &s] { s.TestCodeTable(SpinEdit2->value()); });
    QPushButton* BitBtn17 =
        button("BitBtn17", QStringLiteral("Изпрати"), [this, &s] { s.SendTransit(QAXtranzit->ItemIndex() == 0); });
    QPushButton* SpeedButton1 = button("SpeedButton1", QStringLiteral("Firmware"), [&s] { s.SendFirmware(); });
    QPushButton* EditBitBtn = button("EditBitBtn", QStringLiteral("Редакт.файл"), [this] { EditBitBtnClick(); });
    QPushButton* SetportBtn = button("SetportBtn", QStringLiteral("Сериен порт"), [this] { SetportBtnClick(); });
    // Editing starts disabled; ShowView enables it only when the view allows editing.
    BitBtn6->setEnabled(false);

    connect(N1, &QAction::triggered, this, [this, &s] {
        // Choosing a row, by menu or by double-click, is only for the forms and graphics lists; in
        // the variables list a double-click edits the value cell instead.
        if (m_session->view().List != DirectView::ListKind::Variables) {
            s.ChooseSelected(SelectedRow());
        }
    });
    connect(StringDisplay, &QTableWidget::cellDoubleClicked, this, [this, &s](int row) {
        if (m_session->view().List != DirectView::ListKind::Variables) {
            s.ChooseSelected(row);
        }
    });
    connect(N3, &QAction::triggered, this, [this, &s] {
        // F9 only sends values while the variables list is shown; in any other list it does
        // nothing.
        if (m_session->view().List == DirectView::ListKind::Variables) {
            s.SendVariableValues();
        }
    });
    connect(StringDisplay, &QTableWidget::currentCellChanged, this, [this] { Label5->setText(QStringLiteral("F9 - send to printer")); });
    connect(StringDisplay, &QTableWidget::cellChanged, this, [this, &s](int row, int column) {
        // m_filling is set while ShowView fills the table, so its own setItem calls are not sent
        // back as edits; only column 1, the value, goes to the session.
        if (!m_filling && column == 1) {
            s.SetVariableValue(row, StringDisplay->item(row, column)->text());
        }
    });
    connect(PortNo, &QSpinBox::valueChanged, this, &TFormDIRPrint::PortNoChange);

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(NamedLabel(this, "Label1", QStringLiteral("Брой комплекти")), row, 0);
    grid->addWidget(SetsBR, row, 1);
    grid->addWidget(NamedLabel(this, "Label2", QStringLiteral("Брой копия")), row, 2);
    grid->addWidget(CopyBR, row, 3);
    grid->addWidget(BitBtn1, row++, 4);
    grid->addWidget(NamedLabel(this, "Label3", QStringLiteral("Активна форма:")), row, 0);
    grid->addWidget(Label4, row, 1);
    grid->addWidget(BitBtn3, row, 2, 1, 2);
    grid->addWidget(EditBitBtn, row++, 4);
    grid->addWidget(Label6, row, 0, 1, 2);
    grid->addWidget(Label5, row++, 2, 1, 3);
    // The table spans six grid rows and three columns; the loop sets the six list buttons beside
    // it, one per row, and leaves row six further down.
    grid->addWidget(StringDisplay, row, 0, 6, 3);
    for (QPushButton* b : {BitBtn4, BitBtn5, BitBtn7, BitBtn6, BitBtn8, BitBtn9}) {
        grid->addWidget(b, row++, 3, 1, 2);
    }
    grid->addWidget(NamedLabel(this, "Label8", QStringLiteral("Дата и час")), row, 0);
    grid->addWidget(Label7, row, 1);
    grid->addWidget(BitBtn10, row, 2);
    grid->addWidget(BitBtn11, row++, 3);
    grid->addWidget(SpeedGroup, row, 0, 2, 2);
    grid->addWidget(BitBtn12, row, 2);
    grid->addWidget(Papergroup, row, 3);
    grid->addWidget(BitBtn13, row++, 4);
    grid->addWidget(NamedLabel(this, "Label9", QStringLiteral("Таблица:")), row, 2);
    grid->addWidget(SpinEdit2, row, 3);
    grid->addWidget(BitBtn16, row++, 4);
    grid->addWidget(QAXtranzit, row, 0, 1, 2);
    grid->addWidget(BitBtn17, row, 2);
    grid->addWidget(BitBtn14, row, 3);
    grid->addWidget(BitBtn15, row, 4);
    // The printer's commands scroll where the screen is short; the port and the status line stay in
    // reach below them.
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(NamedLabel(this, "Label10", QStringLiteral("Сериен порт №")));
    portRow->addWidget(PortNo);
    portRow->addWidget(SetportBtn);
    portRow->addWidget(SpeedButton1);
    portRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new ScrollingBody(grid, this), 1);
    layout->addLayout(portRow);
    // The status line spans the window: a longer message neither widens it nor is cut short.
    layout->addWidget(StatusText);
    OpenWithinScreen(this);

    // Labels and captions are translated only when a language file is loaded.
    if (LangIni) {
        ApplyLanguage({this}, *LangIni);
    }
}

TFormDIRPrint::~TFormDIRPrint() = default;

// The text is whatever ShowView last set from the view's ActiveForm.
QString TFormDIRPrint::ActiveFormName() const { return Label4->text(); }

void TFormDIRPrint::FormActivate()
{
    // The session starts afresh at each opening, before the label name and code page are handed to
    // it.
    m_session->Reset();
    m_session->DirectBaseName = DirectBaseName;
    m_session->CodePage = CyrCodePage;
    EditLoadedForm = 0;
    // GETCOMPROPERTIES fills these locals from the stored settings; only the IP mask is written
    // back to its global here.
    std::int32_t comNumber = ComNumber;
    std::int32_t baudRate = BaudRate;
    QByteArray fileType;
    QByteArray ipMask = IPMask;
    TFormComport::GETCOMPROPERTIES(comNumber, baudRate, fileType, ipMask);
    IPMask = ipMask;
    // m_filling stops PortNoChange from closing and reopening the port for this programmatic
    // setValue. A stored port number below 1 is shown and opened as 1.
    m_filling = true;
    PortNo->setValue(std::max(1, comNumber));
    m_filling = false;
    OpenPort(std::max(1, comNumber), baudRate);
    // Shows the reset session's view at once, without waiting for a viewChanged signal.
    ShowView();
}

void TFormDIRPrint::OpenPort(int comNumber, qint32 baudRate)
{
    // The speed is kept so that SetportBtnClick can hand the current value to the port settings
    // dialog.
    m_baudRate = baudRate;
    const QString why = m_port->openCom(comNumber, baudRate);
    // openCom returns an empty string on success; a failure is only shown on the status line, and
    // the window stays open.
    if (!why.isEmpty()) {
        StatusText->setText(why);
    }
}

void TFormDIRPrint::FormClose()
{
    // The port is closed before the session closes, so the session learns about output still
    // pending while it can still report it.
    ClosePort();
    m_session->Close();
    ReadFileName = m_session->ReadFileName;
    EditLoadedForm = m_session->EditLoadedForm ? 1 : 0;
    // ImageFileName is replaced only when the session has a name or a form was loaded for editing;
    // otherwise the earlier name stays.
    if (!m_session->ImageFileName.isEmpty() || m_session->EditLoadedForm) {
        ImageFileName = m_session->ImageFileName;
    }
}

void TFormDIRPrint::ClosePort()
{
    // The session hears of pending output only when the port is open; close itself is called in
    // either case.
    if (m_port->isOpen()) {
        m_session->PortClosing(m_port->outputPending());
    }
    m_port->close();
}

// -1 when no row is current; the session receives it as it is.
int TFormDIRPrint::SelectedRow() const { return StringDisplay->currentRow(); }

void TFormDIRPrint::ShowView()
{
    const DirectView& view = m_session->view();
    StatusText->setText(view.Status);
    // The palette is copied from the window each time, so the red of a failed status goes away at
    // the next status that did not fail.
    QPalette statusColours = palette();
    if (view.StatusFailed) {
        statusColours.setColor(QPalette::WindowText, Qt::red);
    }
    StatusText->setPalette(statusColours);
    Label4->setText(view.ActiveForm);
    Label7->setText(view.Clock);
    Label6->setText(view.ListTitle);
    // BitBtn6 also depends on EditEnabled, so the busy loop skips it and does not enable it again.
    BitBtn6->setEnabled(view.EditEnabled && !view.Busy);
    for (QPushButton* b : m_commandButtons) {
        if (b != BitBtn6) {
            b->setEnabled(!view.Busy);
        }
    }
    PortNo->setEnabled(!view.Busy);
    // Index 1 ("Стоп") is shown while transit is active; BitBtn17 sends start exactly when index 0
    // is chosen.
    QAXtranzit->SetItemIndex(view.TransitActive ? 1 : 0);
    // Three layouts: with no list the table and its title are hidden; the variables list has two
    // columns with editable values; any other list is one read-only column of names.
    const bool variables = view.List == DirectView::ListKind::Variables;
    const bool shown = view.List != DirectView::ListKind::None;
    StringDisplay->setVisible(shown);
    Label6->setVisible(shown);
    Label5->setVisible(variables);
    N1->setVisible(!variables);
    N2->setVisible(!variables);
    N3->setVisible(variables);
    StringDisplay->setToolTip(view.ListHint);
    m_filling = true;
    if (variables) {
        StringDisplay->setColumnCount(2);
        StringDisplay->setHorizontalHeaderLabels({QStringLiteral("Variable "), QStringLiteral("Value")});
        StringDisplay->horizontalHeader()->show();
        StringDisplay->setRowCount(static_cast<int>(view.Variables.size()));
        for (int r = 0; r < view.Variables.size(); ++r) {
            // Clearing the editable flag keeps the variable names fixed while every edit trigger
            // is on for the values.
            auto* name = new QTableWidgetItem(m_session->Shown(view.Variables[r].Definition));
            name->setFlags(name->flags() & ~Qt::ItemIsEditable);
            StringDisplay->setItem(r, 0, name);
            StringDisplay->setItem(r, 1, new QTableWidgetItem(m_session->Shown(view.Variables[r].Value)));
            // 168 + 168 pixels give the same 336 as the single column of the name lists.
            StringDisplay->setColumnWidth(0, 168);
            StringDisplay->setColumnWidth(1, 168);
        }
        StringDisplay->setEditTriggers(QAbstractItemView::AllEditTriggers);
    } else if (shown) {
        StringDisplay->setColumnCount(1);
        StringDisplay->horizontalHeader()->hide();
        StringDisplay->setColumnWidth(0, 336);
        StringDisplay->setRowCount(static_cast<int>(view.Names.size()));
        for (int r = 0; r < view.Names.size(); ++r) {
            StringDisplay->setItem(r, 0, new QTableWidgetItem(view.Names[r]));
        }
        StringDisplay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    m_filling = false;
    if (view.CloseRequested) {
        // The accept is queued with a zero delay, so the dialog closes after the session's signal
        // has been handled, not inside ShowView.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
}

void TFormDIRPrint::SetportBtnClick()
{
    // The current port number and speed go into ComNumber and BaudRate before the dialog runs. A
    // cancel leaves the port as it was.
    ComNumber = PortNo->value();
    BaudRate = m_baudRate;
    TFormComport dialog(this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    ClosePort();
    TFormComport::SETCOMPROPERTIES(ComNumber, BaudRate, IPMask, QByteArray());
    // m_filling keeps PortNoChange out, so the port is reopened once, by the timer below, with the
    // settings just stored.
    m_filling = true;
    PortNo->setValue(std::max(1, ComNumber));
    m_filling = false;
    QTimer::singleShot(kReopenPauseMs, this, [this] { OpenPort(std::max(1, ComNumber), BaudRate); });
}

void TFormDIRPrint::PortNoChange()
{
    // Only the user's changes reach past here; programmatic setValue calls are made with m_filling
    // set.
    if (m_filling) {
        return;
    }
    ClosePort();
    // The spin's value is read when the timer fires, not when it was changed. The speed comes from
    // BaudRate, not m_baudRate.
    QTimer::singleShot(kReopenPauseMs, this, [this] {
        ComNumber = PortNo->value();
        OpenPort(ComNumber, BaudRate);
    });
}

void TFormDIRPrint::EditBitBtnClick()
{
    // Without a label there are no command files to edit, so nothing opens.
    if (DirectBaseName.isEmpty()) {
        return;
    }
    TFormDirectEdit editor(this);
    EditCommandFiles(editor, DirectBaseName);
}

} // namespace lc
