/*
 * Edits a scale's abbreviation texts as one numbered line each in an editable list, moving them
 * between the scale and a text file. Each list edit is checked line by line and stored encoded in
 * AbbrevTexts, which sets m_changed. A read resets m_read and sets m_reading, so only that read's
 * replies fill AbbrevTexts. The list is rebuilt from AbbrevTexts only after a read that ends
 * Ready, or after a file loads. Closing offers to save unsaved changes before the connection
 * closes.
 */
#include "scaleparams/editors/TEdMonthform.h"

#include "scaleparams/widgets/RadioCyrBox.h"
#include "scaleparams/widgets/TEditListBox.h"
#include "shared/core/DefaultExtension.h"
#include "shared/core/UserError.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/BadReplyBox.h"
#include "shared/widgets/MessageBoxPrompts.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace lc {

namespace {

// Used by both the open and the save dialog; a chosen name without an extension gets ".txt".
const QString kFileFilter = QStringLiteral("Parameters (*.txt)");

} // namespace

// The ordinary window runs over the abbreviations row of the link table; the second constructor
// takes any policy.
TEdMonthform::TEdMonthform(QWidget* parent) : TEdMonthform(linkPolicy(LinkWindow::Abbreviations), parent) {}

// m_connection is built over m_link, and m_prompts over m_ownPrompts; each is declared before the
// member that uses it, so it already exists.
TEdMonthform::TEdMonthform(const LinkPolicy& policy, QWidget* parent)
    : ActivatedDialog(parent),
      EditListBox(new TEditListBox(this)),
      RadioCyrBox(NewRadioCyrBox(this)),
      StaticText1(NamedLabel(this, "StaticText1", QStringLiteral("Max 7 символа"))),
      StaticText3(nullptr),
      LinkPanel(nullptr),
      LoadBtn(NamedButton(this, "LoadBtn", QStringLiteral("Четене от везна"))),
      SendBtn(NamedButton(this, "SendBtn", QStringLiteral("Запис във везна"))),
      SaveFileBtn(NamedButton(this, "SaveFileBtn", QStringLiteral("Запиши във файл"))),
      LoadFileBtn(NamedButton(this, "LoadFileBtn", QStringLiteral("Зареди от файл"))),
      CloseBtn(NamedButton(this, "CloseBtn", QStringLiteral("Край"))),
      m_link(policy),
      m_connection(m_link),
      m_ownPrompts(std::make_unique<MessageBoxPrompts>(this)),
      m_prompts(m_ownPrompts.get())
{
    setObjectName(QStringLiteral("EdMonthform"));
    setWindowTitle(QStringLiteral("Съкращения"));
    // Made in the body rather than the initializer list because it needs both m_link and
    // m_connection to exist.
    LinkPanel = new ScaleLinkPanel(m_link, m_connection, this);
    StaticText3 = LinkPanel->AddStatusCaption("StaticText3", QStringLiteral("Стаутс:"));

    EditListBox->setObjectName(QStringLiteral("EditListBox"));
    EditListBox->SetAllowEdit(true);
    EditListBox->SetScrollStyle(TScrollStyle::ssNormal);
    EditListBox->SetScrollColor(palette().color(QPalette::Dark));
    EditListBox->SetScrollHorizontal(true);
    EditListBox->SetFocusColor(palette().color(QPalette::Base));
    EditListBox->OnEditDone = [this](TEditListBox*, QString& newstr, bool& allow) { EditListBoxEditDone(newstr, allow); };
    // ItemIndex is -1 when no line is selected; std::max turns that into 0, so AbbrevIndex stays a
    // valid line number.
    EditListBox->OnClick = [this](TEditListBox* list) { AbbrevIndex = std::uint8_t(std::max(list->ItemIndex(), 0)); };
    // A double click does exactly what a single click does.
    EditListBox->OnDblClick = EditListBox->OnClick;

    auto* scaleLabel = NamedLabel(this, "Label1", QStringLiteral("Везна No:"));
    auto* side = new QVBoxLayout;
    side->addWidget(RadioCyrBox);
    side->addWidget(scaleLabel);
    side->addWidget(LinkPanel);
    side->addStretch();
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(EditListBox);
    listColumn->addWidget(StaticText1);
    auto* top = new QHBoxLayout;
    top->addLayout(listColumn, 1);
    top->addLayout(side);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {LoadBtn, SendBtn, SaveFileBtn, LoadFileBtn, CloseBtn}) {
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(SendBtn, &QPushButton::clicked, this, &TEdMonthform::SendBtnClick);
    connect(LoadBtn, &QPushButton::clicked, this, &TEdMonthform::LoadBtnClick);
    connect(SaveFileBtn, &QPushButton::clicked, this, &TEdMonthform::SaveFileBtnClick);
    connect(LoadFileBtn, &QPushButton::clicked, this, &TEdMonthform::LoadFileBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Replies come in through this callback while a transfer runs, and transferEnded follows once
    // the link stops.
    m_link.ProcessReply = [this](const ScaleReply& reply) { ProcessReply(reply); };
    connect(&m_link, &ScaleLink::transferEnded, this, &TEdMonthform::transferEnded);
    FormCreate();
}

TEdMonthform::~TEdMonthform()
{
    // The link is halted while the window's members still exist, because its ProcessReply callback
    // and transferEnded signal lead back into this window.
    m_link.halt();
}

void TEdMonthform::FormCreate()
{
    TranslateFromLangIni(this);
}

void TEdMonthform::setPrompts(Prompts* prompts)
{
    m_prompts = prompts ? prompts : m_ownPrompts.get();
}

void TEdMonthform::FormActivate()
{
    LinkPanel->activate(ComNumber, BaudRate, IPMask);
    // Each activation resets the code page choice to the first item; the texts themselves are
    // kept.
    RadioCyrBox->SetItemIndex(0);
}

void TEdMonthform::FormClose()
{
    // The save question comes first, so a save can still use the window's texts and file name
    // before the connection is closed.
    if (m_changed && m_prompts->confirm(QStringLiteral("Do you want to save changes?"))) {
        SaveFileBtnClick();
    }
    m_connection.close();
    m_reading = false;
}

bool TEdMonthform::transferRunning() const
{
    return m_link.busy();
}

void TEdMonthform::SendBtnClick()
{
    if (transferRunning()) {
        return;
    }
    // The code page is taken from the radio group at the moment of the click, and the queue is
    // encoded with it.
    CyrCodePage = TCyrCodePage(RadioCyrBox->ItemIndex());
    try {
        // If the queue cannot be built, the UserError skips prepareTransfer and startTransfer, so
        // nothing is sent.
        const QByteArray queue = AbbrevWriteQueue(AbbrevTexts, CyrCodePage);
        LinkPanel->prepareTransfer();
        // With m_reading false, any replies to this write are ignored by ProcessReply.
        m_reading = false;
        m_link.startTransfer(queue, false);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

void TEdMonthform::LoadBtnClick()
{
    if (transferRunning()) {
        return;
    }
    CyrCodePage = TCyrCodePage(RadioCyrBox->ItemIndex());
    // m_read is reset before the transfer begins, so texts from an earlier read are not mixed into
    // this one.
    m_read.Start();
    LinkPanel->prepareTransfer();
    try {
        m_reading = true;
        m_link.startTransfer(AbbrevReadQueue(), true);
    } catch (const UserError& e) {
        m_reading = false;
        m_prompts->error(e.text());
    }
}

void TEdMonthform::ProcessReply(const ScaleReply& reply)
{
    if (!m_reading) {
        return;
    }
    // A reply that cannot be used ends the read: the texts read so far stay, the list is not
    // refilled.
    m_read.ProcessReply(reply, AbbrevTexts, CyrCodePage);
}

void TEdMonthform::transferEnded(TransferOutcome outcome)
{
    // m_reading is cleared whatever the outcome, so the next transfer starts as a write until
    // LoadBtnClick sets it again.
    const bool reading = std::exchange(m_reading, false);
    if (reading && outcome == TransferOutcome::Ready) {
        FillList();
    }
    // A reply the window could not use is told in a box as well, once the link has stopped.
    TellBadReply(m_link, outcome, *m_prompts);
}

void TEdMonthform::FillList()
{
    // An edit still open goes in first; what was loaded or read then replaces it.
    EditListBox->EndEdit(false);
    EditListBox->clear();
    // Every one of the kAbbrevCount slots gets a line, whether empty or not; AbbrevLine numbers it
    // by i.
    for (int i = 0; i < kAbbrevCount; ++i) {
        EditListBox->addItem(AbbrevLine(i, cp1251::decode(AbbrevTexts[i])));
    }
    EditListBox->SetItemIndex(0);
}

void TEdMonthform::EditListBoxEditDone(QString& newstr, bool& allow)
{
    // The edit belongs to the line under the editor, however the edit was started.
    const int index = EditListBox->EditingIndex();
    // An edit with no line under it, or one past the last slot, is refused and nothing is stored.
    if (index < 0 || index >= kAbbrevCount) {
        allow = false;
        return;
    }
    AbbrevIndex = std::uint8_t(index);
    const AbbrevLineEdit edit = CheckAbbrevLine(newstr, index);
    // The checked line replaces what was typed even when the edit is refused, so the editor shows
    // the corrected text.
    newstr = edit.Line;
    allow = edit.Accepted;
    if (allow) {
        AbbrevTexts[index] = cp1251::encode(AbbrevLineText(edit.Line));
        m_changed = true;
    }
}

void TEdMonthform::LoadFileBtnClick()
{
    const QString chosen = m_prompts->openFileName(QString(), m_fileName, kFileFilter);
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = WithDefaultExtension(chosen, QStringLiteral(".txt"));
    // The name is remembered before loading, so the next dialog starts from it even if this load
    // fails.
    m_fileName = path;
    try {
        AbbrevTexts = LoadAbbrevFile(path);
    } catch (const UserError& e) {
        // Nothing is emptied and no file is made: the texts and the list stay as they were.
        m_prompts->error(e.text());
        return;
    }
    // A freshly loaded file counts as unchanged.
    m_changed = false;
    FillList();
}

void TEdMonthform::SaveFileBtnClick()
{
    // While the list is empty, the save stops with this message before any dialog is shown.
    if (EditListBox->count() == 0) {
        m_prompts->error(QStringLiteral("List index out of bounds (0)"));
        return;
    }
    const QString chosen = m_prompts->saveFileName(QString(), m_fileName, kFileFilter);
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = WithDefaultExtension(chosen, QStringLiteral(".txt"));
    m_fileName = path;
    try {
        SaveAbbrevFile(path, AbbrevTexts);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
        return;
    }
    // m_changed is cleared only after a successful write; a cancelled dialog or a failed write
    // leaves it set.
    m_changed = false;
}

} // namespace lc
