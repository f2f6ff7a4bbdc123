/*
 * Runs the window that uploads a loaded label or image to a scale and reads one back. Buttons
 * build requests from the window's controls and from shared values such as BaseName, PrinterType
 * and CodeTableText, then hand message queues to m_link. Replies come back through the callbacks
 * set in the constructor. A read is tracked by m_read: LoadBtnClick starts it, ProcessReply feeds
 * it each reply, TransferCloseReply saves the result and transferEnded clears it. FormActivate
 * runs on each opening to load the port settings and reset the read state.
 */
#include "shared/widgets/TSendZUKForm.h"

#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/send/SendZukUpload.h"
#include "shared/settings/SettingsLocation.h"
#include "shared/widgets/KeptLookButton.h"
#include "shared/widgets/MessageBoxPrompts.h"
#include "shared/widgets/NamedWidget.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "shared/widgets/TFormDirectEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lc {

namespace {

// These are the item indices of E_RG and the highest form number for each item: labels 0 to 15,
// images 0 to 2. E_RGClick narrows NumEdit's 0 to 99 range to these.
constexpr int kLabelItem = 0;
constexpr int kImageItem = 1;
constexpr int kLastLabelNumber = 15;
constexpr int kLastImageNumber = 2;

// Makes a spin box with the given objectName and inclusive range.
QSpinBox* spinEdit(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setRange(minimum, maximum);
    return edit;
}

} // namespace

// The default window takes the link policy of the scale send window.
TSendZUKForm::TSendZUKForm(QWidget* parent) : TSendZUKForm(linkPolicy(LinkWindow::SendZuk), parent) {}

// LinkPanel is made in the body, after m_link and m_connection exist, because the panel holds
// references to both. m_prompts starts at the window's own message-box prompts.
TSendZUKForm::TSendZUKForm(const LinkPolicy& policy, QWidget* parent)
    : ActivatedDialog(parent),
      SendBtn(named<KeptLookButton>(this, "SendBtn", QStringLiteral("Запис във везна"))),
      LoadBtn(named<KeptLookButton>(this, "LoadBtn", QStringLiteral("Четене от везна"))),
      EditBitBtn(NamedButton(this, "EditBitBtn", QStringLiteral("Редакт.файл"))),
      SetportBtn(NamedButton(this, "SetportBtn", QStringLiteral("Сериен порт"))),
      CloseBtn(NamedButton(this, "CloseBtn", QStringLiteral("Край"))),
      E_RG(new TRadioGroup(QStringLiteral("Изпрати"), {QStringLiteral("Етикет"), QStringLiteral("Изображение")}, this)),
      NumEdit(spinEdit(this, "NumEdit", 0, 99)),
      ChannelEdit(spinEdit(this, "ChannelEdit", 1, 2)),
      LinkPanel(nullptr),
      EnableCutter(new QCheckBox(QStringLiteral("Cutter"), this)),
      CutPos(spinEdit(this, "CutPos", -50, 50)),
      StaticText6(NamedLabel(this, "StaticText6", QStringLiteral("Само за принтер Epson TM-L90"))),
      StaticText4(NamedLabel(this, "StaticText4", QStringLiteral("Отрязване на (в 1/10 mm) :"))),
      Bevel2(new QFrame(this)),
      m_link(policy),
      m_connection(m_link),
      m_ownPrompts(std::make_unique<MessageBoxPrompts>(this)),
      m_prompts(m_ownPrompts.get())
{
    setObjectName(QStringLiteral("SendZUKForm"));
    setWindowTitle(QStringLiteral("Връзка с везна ZUK"));
    LinkPanel = new ScaleLinkPanel(m_link, m_connection, this);
    E_RG->setObjectName(QStringLiteral("E_RG"));
    E_RG->SetItemIndex(kLabelItem);
    SendBtn->setDefault(true);
    // The channel is chosen with the arrows only.
    ChannelEdit->findChild<QLineEdit*>()->setReadOnly(true);
    EnableCutter->setObjectName(QStringLiteral("EnableCutter"));
    EnableCutter->setChecked(true);
    // The cutter note is drawn in red.
    QPalette red = StaticText6->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    StaticText6->setPalette(red);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameShape(QFrame::StyledPanel);

    auto* numbers = new QGridLayout;
    numbers->addWidget(NamedLabel(this, "Label1", QStringLiteral("Номер:")), 0, 0);
    numbers->addWidget(NumEdit, 0, 1);
    numbers->addWidget(NamedLabel(this, "Label2", QStringLiteral("Печат по канал №")), 1, 0);
    numbers->addWidget(ChannelEdit, 1, 1);
    numbers->addWidget(NamedLabel(this, "Label3", QStringLiteral("Везна №")), 2, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(E_RG);
    top->addLayout(numbers);

    auto* cutter = new QGridLayout(Bevel2);
    cutter->addWidget(EnableCutter, 0, 0);
    cutter->addWidget(StaticText6, 0, 1);
    cutter->addWidget(StaticText4, 1, 0);
    cutter->addWidget(CutPos, 1, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {SendBtn, LoadBtn, EditBitBtn, SetportBtn, CloseBtn}) {
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(LinkPanel);
    layout->addWidget(Bevel2);
    layout->addLayout(buttons);

    connect(SendBtn, &QPushButton::clicked, this, &TSendZUKForm::SendBtnClick);
    connect(LoadBtn, &QPushButton::clicked, this, &TSendZUKForm::LoadBtnClick);
    connect(EditBitBtn, &QPushButton::clicked, this, &TSendZUKForm::EditBitBtnClick);
    connect(SetportBtn, &QPushButton::clicked, this, &TSendZUKForm::SetportBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(E_RG, &TRadioGroup::ItemIndexChanged, this, &TSendZUKForm::E_RGClick);
    connect(EnableCutter, &QCheckBox::toggled, this, &TSendZUKForm::EnableCutterClick);

    // Read replies go to ProcessReply, and the link's closing reply goes to TransferCloseReply. A
    // refusal only marks the read as refused and returns false.
    m_link.ProcessReply = [this](const ScaleReply& reply) { ProcessReply(reply); };
    m_link.onTransferCloseReply = [this] { TransferCloseReply(); };
    m_link.onRefusal = [this](const ScaleReply&, char) {
        m_readRefused = true;
        return false;
    };
    connect(&m_link, &ScaleLink::transferEnded, this, &TSendZUKForm::transferEnded);
    connect(&m_link, &ScaleLink::buttonsEnabledChanged, this, &TSendZUKForm::setButtonsEnabled);
    FormCreate();
}

// The link is halted first because its callbacks and signals reach into this window's members.
TSendZUKForm::~TSendZUKForm()
{
    m_link.halt();
}

void TSendZUKForm::FormCreate()
{
    TranslateFromLangIni(this);
}

// A null pointer brings back the window's own prompts, so m_prompts is never null.
void TSendZUKForm::setPrompts(Prompts* prompts)
{
    m_prompts = prompts ? prompts : m_ownPrompts.get();
}

// Without label controls, the caller's printer type and one-byte code table (for example 'A' gives
// "A") become the shared values; with them, the values already set are kept. Only the two cutter
// printer types get an enabled, checked box. Any other type shows it grayed as partially checked.
// EnableCutterClick then enables CutPos only on a full check.
void TSendZUKForm::PrepareExecute(TPrinterType Kind, char CodeTable, bool ShowLabelControls)
{
    if (!ShowLabelControls) {
        PrinterType = Kind;
        CodeTableText = QByteArray(1, CodeTable);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{LoadBtn, StaticText6, EnableCutter, CutPos, StaticText4, Bevel2}) {
        w->setVisible(ShowLabelControls);
    }
    const bool cutter = PrinterType == ptEpsonTML90 || PrinterType == ptSamsungSRP770;
    EnableCutter->setEnabled(cutter);
    if (cutter) {
        EnableCutter->setTristate(false);
        EnableCutter->setChecked(true);
    } else {
        EnableCutter->setCheckState(Qt::PartiallyChecked); // grayed
    }
    EnableCutterClick();
}

int TSendZUKForm::Execute(TPrinterType Kind, char CodeTable, bool ShowLabelControls)
{
    PrepareExecute(Kind, CodeTable, ShowLabelControls);
    return exec();
}

// Each activation reads the port settings, passes them to the link panel and clears any read state
// and edit request left from an earlier opening.
void TSendZUKForm::FormActivate()
{
    QByteArray fileType;
    TFormComport::GETCOMPROPERTIES(ComNumber, BaudRate, fileType, IPMask);
    LinkPanel->activate(ComNumber, BaudRate, IPMask);
    m_read.Reset();
    m_link.setReadRequested(false);
    m_readRefused = false;
    EditLoadedForm = 0;
    setButtonsEnabled(true);
}

// Closes the port and drops any read in progress.
void TSendZUKForm::FormClose()
{
    m_connection.close();
    m_read.Reset();
}

void TSendZUKForm::setButtonsEnabled(bool enabled)
{
    SendBtn->setEnabled(enabled);
    LoadBtn->setEnabled(enabled);
}

// Switching to image caps NumEdit at 2, first setting a number above 2 to 0 (7 becomes 0, while 1
// stays 1). Switching back to label raises the cap to 15 and leaves the value unchanged.
void TSendZUKForm::E_RGClick()
{
    if (E_RG->ItemIndex() == kImageItem) {
        if (NumEdit->value() > kLastImageNumber) {
            NumEdit->setValue(0);
        }
        NumEdit->setMaximum(kLastImageNumber);
    } else {
        NumEdit->setMaximum(kLastLabelNumber);
    }
}

void TSendZUKForm::EnableCutterClick()
{
    CutPos->setEnabled(EnableCutter->checkState() == Qt::Checked);
}

// Nothing happens before a form is loaded; the editor's result is not used here.
void TSendZUKForm::EditBitBtnClick()
{
    if (BaseName.isEmpty()) {
        return;
    }
    TFormDirectEdit editor(this);
    EditCommandFiles(editor, BaseName);
}

// Only after OK: the settings go through SETCOMPROPERTIES, and the connection's serial port is set
// to ComNumber and BaudRate.
void TSendZUKForm::SetportBtnClick()
{
    TFormComport dialog(this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    TFormComport::SETCOMPROPERTIES(ComNumber, BaudRate, IPMask, QByteArray());
    m_connection.setSerialPort(ComNumber, BaudRate);
}

// A label or image build that yields nothing, or yields no messages, starts no transfer. A
// UserError from either build or from startTransfer is shown through the prompts.
void TSendZUKForm::SendBtnClick()
{
    if (BaseName.isEmpty()) {
        m_prompts->error(sendtext::noLoadedForm());
        return;
    }
    LinkPanel->prepareTransfer();
    UploadRequest request;
    request.BaseName = BaseName;
    request.PrinterType = PrinterType;
    request.CodeTableText = CodeTableText;
    request.Number = NumEdit->value();
    request.Channel = ChannelEdit->value();
    // Only a full check counts; the grayed partial state of other printer types sends no cutter.
    request.Cutter = EnableCutter->checkState() == Qt::Checked;
    request.ImageChoiceEnabled = E_RG->isEnabled();
    try {
        QByteArray messages;
        if (E_RG->ItemIndex() == kImageItem) {
            messages = BuildImageUpload(request, *m_prompts).value_or(QByteArray());
        } else if (const std::optional<UploadQueue> upload = BuildLabelUpload(request, *m_prompts)) {
            messages = upload->Messages;
            if (upload->TextCodePage) {
                // What the forms were converted with is the scale's code page no longer.
                CyrCodePage = kCyrMik;
            }
        }
        // Any read state is cleared before the upload starts on the link.
        if (!messages.isEmpty()) {
            m_read.Reset();
            m_link.startTransfer(messages, false, 3);
        }
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

// An image read keeps the name held in ImageFileName, and a label read is named by its number
// (label 5 gives read5.txt). Both go into the writable program directory.
QString TSendZUKForm::readFilePath() const
{
    const QString name = m_read.kind() == FormReadBack::Kind::Image
                             ? ImageFileName
                             : QStringLiteral("read%1.txt").arg(m_read.number());
    return QDir(writableProgramDirectory(ProgDir)).filePath(name);
}

// m_read.Start comes before readFilePath, which asks m_read for the kind and number. For image 2,
// ImageFileName is first "image2.pcx" and then the full path built from it. If startTransfer
// throws, the read is reset and the error is shown.
void TSendZUKForm::LoadBtnClick()
{
    const bool image = E_RG->ItemIndex() == kImageItem;
    const auto number = std::uint8_t(NumEdit->value());
    const QByteArray queue = m_read.Start(image ? FormReadBack::Kind::Image : FormReadBack::Kind::Label, number);
    if (image) {
        ImageFileName = QStringLiteral("image%1.pcx").arg(number);
    }
    m_readPath = readFilePath();
    if (image) {
        // The import finds the picture wherever it went.
        ImageFileName = m_readPath;
    }
    m_readRefused = false;
    LinkPanel->prepareTransfer();
    try {
        m_link.startTransfer(queue, true, 1);
    } catch (const UserError& e) {
        m_read.Reset();
        m_prompts->error(e.text());
    }
}

// A reply may yield the next message queue of the read, which is sent on as another transfer.
void TSendZUKForm::ProcessReply(const ScaleReply& reply)
{
    if (const std::optional<QByteArray> queue = m_read.ProcessReply(reply)) {
        m_link.startTransfer(*queue, true, 2);
    }
}

// The read bytes are converted with the current CyrCodePage and written to m_readPath. The read
// state is reset whether or not the write worked. Only a label numbered 0 to 15 then offers
// editing; a label 20 read is saved but not offered. On yes, the path goes to ReadFileName and the
// window closes as accepted.
void TSendZUKForm::TransferCloseReply()
{
    // Only the closing message of a read that went well: a refused read is closed too, and what it
    // got so far is no form.
    if (!m_read.Open() || m_readRefused) {
        return;
    }
    m_link.setReadRequested(false);
    const bool label = m_read.kind() == FormReadBack::Kind::Label;
    const int number = m_read.number();
    try {
        WriteWholeFile(m_readPath, m_read.FileBytes(CyrCodePage));
    } catch (const UserError& e) {
        m_read.Reset();
        m_prompts->error(e.text());
        return;
    }
    m_read.Reset();
    if (!label || number > kLastLabelNumber) {
        return;
    }
    if (m_prompts->confirm(sendtext::editLoadedForms())) {
        EditLoadedForm = 1;
        ReadFileName = m_readPath;
        // After the link has taken this reply.
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
    } else {
        EditLoadedForm = 0;
    }
}

// A transfer that ends neither ready nor refused drops any pending edit request. Every end clears
// the read state.
void TSendZUKForm::transferEnded(TransferOutcome outcome)
{
    if (outcome != TransferOutcome::Ready && outcome != TransferOutcome::Refused) {
        EditLoadedForm = 0;
    }
    m_read.Reset();
}

} // namespace lc
