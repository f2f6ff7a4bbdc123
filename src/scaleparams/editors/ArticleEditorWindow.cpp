/*
 * Holds the window logic shared by the two article editors, one window template per article model.
 * The constructor binds the link's reply, refusal and end callbacks to virtual handlers that each
 * derived window supplies. The derived window builds its own controls, calling the build helpers,
 * then layOut and connectSharedHandlers once every control they use exists. The list, the model's
 * 0-based CurrentPlu and the record shown stay in step through DisplayBoxClick, StorePlu and the
 * virtual ShowPlu and FillPluList.
 */
#include "scaleparams/editors/ArticleEditorWindow.h"

#include "scaleparams/editors/ArticleEditorControls.h"
#include "scaleparams/editors/QaxArticleModel.h"
#include "scaleparams/editors/ZukJovArticleModel.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/widgets/MessageBoxPrompts.h"
#include "shared/widgets/NamedWidget.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "shared/widgets/ScrollingBody.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace lc {

// m_link is declared before m_connection, so it is fully built when m_connection is created from
// it.
template <typename ArticleModel>
ArticleEditorWindow<ArticleModel>::ArticleEditorWindow(QWidget* parent, LinkPolicy policy, Prompts* prompts,
                                                       const char* objectName)
    : ActivatedDialog(parent), m_link(std::move(policy)), m_connection(m_link)
{
    // Without caller prompts the window owns a message-box implementation; given prompts stay
    // owned by the caller and must outlive the window.
    if (!prompts) {
        m_ownPrompts = std::make_unique<MessageBoxPrompts>(this);
        prompts = m_ownPrompts.get();
    }
    m_prompts = prompts;
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QStringLiteral("Артикулни параметри"));
    // Each callback captures this and calls a pure virtual, so the link must not report anything
    // until the derived window is fully built.
    m_link.ProcessReply = [this](const ScaleReply& reply) { ProcessReply(reply); };
    m_link.onRefusal = [this](const ScaleReply&, char cmd) { return onRefusal(cmd); };
    m_link.onTransferEnd = [this](TransferOutcome outcome) { onTransferEnd(outcome); };
}

template <typename ArticleModel>
ArticleEditorWindow<ArticleModel>::~ArticleEditorWindow()
{
    // The derived window is already destroyed when this runs, so the callbacks are cleared first
    // and whatever halt reports reaches none of its handlers.
    m_link.ProcessReply = nullptr;
    m_link.onRefusal = nullptr;
    m_link.onTransferEnd = nullptr;
    m_link.halt();
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::buildPluFields()
{
    DisplayBox = PluListBox(this);
    GroupBox1 = named<QGroupBox>(this, "GroupBox1", QStringLiteral("PLU No:"));
    // Price, tare and the name edits live inside GroupBox1, whose caption carries the PLU number.
    Price = PriceEdit(GroupBox1);
    deadload = TareEdit(GroupBox1);
    NameA = named<QLineEdit>(GroupBox1, "NameA");
    Name2A = named<QLineEdit>(GroupBox1, "Name2A");
    Name3A = named<QLineEdit>(GroupBox1, "Name3A");
    NomenklNoA = named<QLineEdit>(GroupBox1, "NomenklNoA");
    Parameter5A = named<QLineEdit>(GroupBox1, "Parameter5A");
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::buildNavigationButtons()
{
    BitBtn1 = button(this, "BitBtn1", QStringLiteral("Установи"));
    BitBtn12 = button(this, "BitBtn12", QStringLiteral("PREV"));
    BitBtn11 = button(this, "BitBtn11", QStringLiteral("NEXT"));
    BitBtn3 = button(this, "BitBtn3", QStringLiteral("Затвори"));
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::buildLinkPanel()
{
    LinkPanel = new ScaleLinkPanel(m_link, m_connection, this);
    LinkPanel->setObjectName(QStringLiteral("LinkPanel"));
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::layOut(QLayout* body)
{
    // Needs BitBtn12, BitBtn1, BitBtn11, BitBtn3, StopcomBtn, LinkPanel and DisplayBox, so
    // buildNavigationButtons, buildLinkPanel and the derived window's own controls must already be
    // built.
    auto* inReach = new QHBoxLayout;
    for (QWidget* w : {BitBtn12, BitBtn1, BitBtn11}) {
        inReach->addWidget(w, 0, Qt::AlignTop);
    }
    inReach->addStretch();
    inReach->addWidget(LinkPanel);
    // A transfer that runs is stopped from beside the link, however far the fields have scrolled.
    auto* ends = new QVBoxLayout;
    ends->addWidget(StopcomBtn);
    ends->addStretch();
    ends->addWidget(BitBtn3);
    inReach->addLayout(ends);
    auto* column = new QVBoxLayout;
    // The stretch factor 1 gives the scrolling body all spare height, keeping the button row at
    // its natural size.
    column->addWidget(new ScrollingBody(body, this), 1);
    column->addLayout(inReach);
    auto* all = new QHBoxLayout(this);
    all->addWidget(DisplayBox);
    all->addLayout(column, 1);
    OpenWithinScreen(this);
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::connectSharedHandlers()
{
    connect(DisplayBox, &QListWidget::itemClicked, this, &ArticleEditorWindow::DisplayBoxClick);
    // BitBtn2, BitBtn6, BitBtn9, BitBtn7, StopcomBtn and WorkOffLine come from the derived window,
    // which must create them before this call.
    const std::pair<QPushButton*, void (ArticleEditorWindow::*)()> handlers[] = {
        {BitBtn1, &ArticleEditorWindow::BitBtn1Click}, {BitBtn2, &ArticleEditorWindow::BitBtn2Click},
        {BitBtn6, &ArticleEditorWindow::BitBtn6Click}, {BitBtn9, &ArticleEditorWindow::BitBtn9Click},
        {BitBtn7, &ArticleEditorWindow::BitBtn7Click}, {StopcomBtn, &ArticleEditorWindow::StopcomBtnClick}};
    for (const auto& [b, handler] : handlers) {
        connect(b, &QPushButton::clicked, this, handler);
    }
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(WorkOffLine, &QCheckBox::clicked, this, &ArticleEditorWindow::WorkOffLineClick);
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::FormActivate()
{
    // Each activation resets the model's change flag, empties the list and hides Panel3 until
    // enableScaleCommands shows it again.
    m_model.Activate();
    DisplayBox->clear();
    Panel3->hide();
    RadioCyrBox->SetItemIndex(0);
    LinkPanel->activate(ComNumber, BaudRate, IPMask);
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::FormClose()
{
    // The save prompt runs before the link stops, while the table still holds the edits.
    m_model.AskToSave(*m_prompts);
    m_link.halt();
    m_connection.close();
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::StorePlu()
{
    // CurrentPlu is the 0-based row and PluListItem takes the 1-based PLU, so row 4 gets the text
    // for PLU 5.
    storeFields();
    if (QListWidgetItem* item = DisplayBox->item(m_model.CurrentPlu)) {
        item->setText(m_model.PluListItem(m_model.CurrentPlu + 1));
    }
    ShowPlu();
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::listPlus()
{
    DisplayBox->clear();
    DisplayBox->addItems(m_model.PluListItems());
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::showMaxPlu(const QString& caption, QAbstractButton& allPlu)
{
    MaxPlu->setText(caption);
    allPlu.setText(AllPluText(m_model.Table().MaxPluCount));
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::showScaleInfo(const QStringList& warnings, QAbstractButton& allPlu)
{
    showMaxPlu(MaxPluText(m_model.Table().MaxPluCount), allPlu);
    for (const QString& warning : warnings) {
        m_prompts->warning(warning);
    }
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::acceptOldSoftware()
{
    // Clearing InfoPending stops a later NoConnection end in noteInfoUnanswered from replacing the
    // count with "unknown".
    FillPluList();
    m_model.InfoPending = false;
    m_prompts->warning(OldSoftwareText());
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::noteInfoUnanswered(TransferOutcome outcome)
{
    // Only a connection failure during a pending scale-info request marks the count unknown; other
    // outcomes leave MaxPlu as it is.
    if (outcome == TransferOutcome::NoConnection && m_model.InfoPending) {
        MaxPlu->setText(MaxPluUnknownText());
        m_model.InfoPending = false;
    }
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::enableScaleCommands()
{
    for (QPushButton* b : {LoadBtn, SendBtn, StopcomBtn}) {
        b->setEnabled(true);
    }
    Panel3->show();
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::DisplayBoxClick()
{
    const int row = DisplayBox->currentRow();
    // currentRow is -1 when no row is current, and the record shown is then left unchanged.
    if (row < 0) {
        return;
    }
    m_model.CurrentPlu = row;
    ShowPlu();
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::BitBtn1Click()
{
    StorePlu();
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::BitBtn2Click()
{
    // With nothing selected, the model itself falls back to the current PLU.
    m_model.DeletePlus(SelectedRows(*DisplayBox));
    FillPluList();
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::BitBtn6Click()
{
    m_model.DeleteAll();
    FillPluList();
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::BitBtn9Click()
{
    // The title changes only when the import returned a caption; a cancel or failure keeps the old
    // one.
    if (const std::optional<QString> caption = m_model.ImportText(*m_prompts)) {
        FillPluList();
        setWindowTitle(*caption);
    }
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::BitBtn7Click()
{
    m_model.ExportText(*m_prompts);
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::WorkOffLineClick()
{
    // Working offline shows the command panel and disables BitBtn8.
    Panel3->setVisible(WorkOffLine->isChecked());
    BitBtn8->setEnabled(!WorkOffLine->isChecked());
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::StopcomBtnClick()
{
    m_link.requestStop();
}

template <typename ArticleModel>
TCyrCodePage ArticleEditorWindow<ArticleModel>::codePage() const
{
    // A group with no checked item reports -1, which is clamped to code page 0.
    return static_cast<TCyrCodePage>(std::max(RadioCyrBox->ItemIndex(), 0));
}

template <typename ArticleModel>
void ArticleEditorWindow<ArticleModel>::start(const QByteArray& messages, bool readRequested, bool showGauge)
{
    StartEditorTransfer(*LinkPanel, m_link, *m_prompts, messages, readRequested, showGauge);
}

// Member definitions live in this file, so only these two models have compiled windows; any other
// ArticleModel would fail to link.
template class ArticleEditorWindow<ZukJovArticleModel>;
template class ArticleEditorWindow<QaxArticleModel>;

} // namespace lc
