/*
 * Shared body of the totals windows: the ScaleLink over the given policy, its connection and
 * panel, and the message-box Prompts used until setPrompts. The constructor only makes and
 * connects widgets; each subclass calls Arrange last to lay them out. Activation opens the panel
 * with the saved port settings, enables the buttons, then calls Activated. Each reply goes to the
 * model; the 'H' answer also renews the MAX PLU caption and calls ScaleAnswered. At each
 * transfer's end a Ready read rebuilds the list before the subclass's TransferEnded runs.
 */
#include "scaleparams/editors/TotalsWindow.h"

#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/link/ZukJovMessages.h"
#include "scaleparams/totals/TotalsModel.h"
#include "shared/core/DefaultExtension.h"
#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/widgets/MessageBoxPrompts.h"
#include "shared/widgets/NamedWidget.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/widgets/ScaleLinkPanel.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace lc {

namespace {

QString heldMaxPluText(int reported)
{
    // Names both counts: the one the scale reported and kTotalsMaxPlu, the one the totals are read
    // for.
    return QStringLiteral("The scale reports MAX PLU = %1; the totals are read for %2 PLUs.")
        .arg(reported)
        .arg(kTotalsMaxPlu);
}

} // namespace

TotalsWindow::TotalsWindow(const LinkPolicy& policy, TotalsModel& model, const char* objectName,
                           const QString& caption, QWidget* parent)
    : ActivatedDialog(parent),
      BitBtn8(NewButton("BitBtn8", QStringLiteral("Проверка PLU"))),
      LoadBtn(NewButton("LoadBtn", QString())),
      Save(NewButton("Save", QStringLiteral("Запис във файл"))),
      ClearAll(NewButton("ClearAll", QString())),
      CloseBtn(NewButton("CloseBtn", QStringLiteral("Край"))),
      MaxPlu(new QLabel(this)),
      ListBox(new QListWidget(this)),
      LinkPanel(nullptr),
      m_link(policy),
      m_connection(m_link),
      m_model(model),
      m_ownPrompts(std::make_unique<MessageBoxPrompts>(this)),
      m_prompts(m_ownPrompts.get())
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    // Made in the body, as the panel is built over m_link and m_connection, which exist by now.
    LinkPanel = new ScaleLinkPanel(m_link, m_connection, this);
    MaxPlu->setObjectName(QStringLiteral("MaxPlu"));
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setFont(QFont(QStringLiteral("Courier New")));

    connect(BitBtn8, &QPushButton::clicked, this, &TotalsWindow::BitBtn8Click);
    connect(Save, &QPushButton::clicked, this, &TotalsWindow::SaveClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);

    m_link.ProcessReply = [this](const ScaleReply& reply) { ProcessReply(reply); };
    m_link.onRefusal = [this](const ScaleReply&, char cmd) { return Refused(cmd); };
    connect(&m_link, &ScaleLink::transferEnded, this, &TotalsWindow::LinkTransferEnded);
    connect(&m_link, &ScaleLink::buttonsEnabledChanged, this, &TotalsWindow::SetButtonsEnabled);
}

TotalsWindow::~TotalsWindow()
{
    // The link is halted first, as its callbacks capture this window.
    m_link.halt();
}

QPushButton* TotalsWindow::NewButton(const char* name, const QString& caption)
{
    return button(this, name, caption);
}

void TotalsWindow::Arrange(const QList<QPushButton*>& buttons)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons) {
        row->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(ListBox, 1);
    layout->addWidget(MaxPlu);
    layout->addWidget(LinkPanel);
    resize(620, 480);
    TranslateFromLangIni(this);
}

void TotalsWindow::setPrompts(Prompts* prompts)
{
    m_prompts = prompts ? prompts : m_ownPrompts.get();
}

void TotalsWindow::FormActivate()
{
    QByteArray fileType;
    // Fills ComNumber, BaudRate and IPMask from the port settings before the panel opens with
    // them.
    TFormComport::GETCOMPROPERTIES(ComNumber, BaudRate, fileType, IPMask);
    LinkPanel->activate(ComNumber, BaudRate, IPMask);
    // Enabled before Activated, so a subclass can switch its commands off again, as TFormTotalsJV
    // does.
    SetButtonsEnabled(true);
    Activated();
}

void TotalsWindow::FormClose()
{
    m_connection.close();
}

void TotalsWindow::Transfer(const QByteArray& messages, bool readRequested)
{
    // The panel is readied even when the link then refuses the queue.
    LinkPanel->prepareTransfer();
    try {
        m_link.startTransfer(messages, readRequested);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

void TotalsWindow::BitBtn8Click()
{
    const QByteArray queue = m_model.StartCheck();
    MaxPlu->setText(m_model.MaxPluCaption());
    Transfer(queue, true);
    LinkPanel->Gauge1->hide();
}

void TotalsWindow::ProcessReply(const ScaleReply& reply)
{
    m_model.StoreReply(reply);
    // Only the 'H' answer touches the caption and the warning; other replies only reach the model.
    if (reply.cmd() != cmdScaleInfo) {
        return;
    }
    MaxPlu->setText(m_model.MaxPluCaption());
    if (m_model.HeldMaxPlu() != 0) {
        m_prompts->warning(heldMaxPluText(m_model.HeldMaxPlu()));
    }
    // Called last, so a subclass reacts only once the caption and any warning are shown.
    ScaleAnswered();
}

bool TotalsWindow::Refused(char cmd)
{
    // The older software knows no 'H': N stays 90 and the transfer closes as usual.
    if (cmd != cmdScaleInfo || !m_model.TakeRefusedCheck()) {
        // false leaves the refusal to the link; only a refused 'H' that the model takes as its
        // Check PLU is answered here.
        return false;
    }
    m_prompts->warning(OldSoftwareText());
    return true;
}

void TotalsWindow::LinkTransferEnded(TransferOutcome outcome)
{
    // A clear with no read, or a transfer that did not end Ready, leaves the list as it is.
    if (outcome == TransferOutcome::Ready && m_link.readRequested()) {
        RebuildList();
    }
    TransferEnded(outcome);
}

void TotalsWindow::RebuildList()
{
    ListBox->clear();
    ListBox->addItems(ListLines());
    ListBox->setCurrentRow(0);
}

void TotalsWindow::SaveClick()
{
    const FileKind kind = SaveFileKind();
    const QString chosen = m_prompts->saveFileName(Save->text(), QDir::currentPath(), kind.Filter);
    // A cancelled dialog gives an empty name, and nothing is written.
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = WithDefaultExtension(chosen, kind.Extension);
    try {
        // The file gets the model's file lines, not the lines shown in the list.
        WriteWholeFile(path, TotalsFileBytes(FileLines()));
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

void TotalsWindow::SetButtonsEnabled(bool enabled)
{
    BitBtn8->setEnabled(enabled);
    SetCommandsEnabled(enabled);
}

void TotalsWindow::SetCommandsEnabled(bool enabled)
{
    LoadBtn->setEnabled(enabled);
    Save->setEnabled(enabled);
    ClearAll->setEnabled(enabled);
}

} // namespace lc
