/*
 * Runs a dialog for a KZ scale's document label slots, its allowed-value tables and its counters.
 * Each of the three can be read from and written to the scale over m_link; the slots and the
 * tables can also be saved to and loaded from text files. m_parameters is the state that file
 * loads, scale replies and table writes share. Replies reach ProcessReply through the link's
 * callback, which stores them through ApplyKzReply and redraws the affected controls. Before each
 * exchange that carries text, the printer choice is copied into CyrCodePage. Every handler that
 * starts a transfer first returns if one is already running.
 */
#include "scaleparams/editors/TEdKZForm.h"

#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/link/ScaleInfo.h"
#include "scaleparams/link/ZukJovMessages.h"
#include "scaleparams/widgets/RadioCyrBox.h"
#include "scaleparams/widgets/TCurrencyEdit.h"
#include "shared/core/DefaultExtension.h"
#include "shared/core/UserError.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/link/ScaleAddressBook.h"
#include "shared/settings/SettingsLocation.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/BadReplyBox.h"
#include "shared/widgets/MessageBoxPrompts.h"
#include "shared/widgets/NamedWidget.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "shared/widgets/ScrollingBody.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace lc {

namespace {

// Used by every file dialog here; withDefaultExtension is applied to every chosen path before it
// is read or written.
const QString kFileFilter = QStringLiteral("Parameters (*.txt)");
const QString kFileProblem = QStringLiteral("Проблем с файл:");
// The message carries 31 characters of a slot's text.
constexpr int kSlotEditMaxLength = 31;
// Index of the printer model selected when the window opens.
constexpr int kRadioCyrBoxStart = 1;

QString withDefaultExtension(const QString& path)
{
    return WithDefaultExtension(path, QStringLiteral(".txt"));
}

} // namespace

// Uses the link row for KZ parameters and the window's own message-box prompts.
TEdKZForm::TEdKZForm(QWidget* parent) : TEdKZForm(linkPolicy(LinkWindow::KzParameters), parent) {}

// m_scaleId holds the default id until an address lookup replaces it. m_prompts points at the
// owned prompts until setPrompts hands in others.
TEdKZForm::TEdKZForm(const LinkPolicy& policy, QWidget* parent)
    : ActivatedDialog(parent),
      m_scaleId(kDefaultScaleId.toByteArray()),
      m_link(policy),
      m_connection(m_link),
      m_ownPrompts(std::make_unique<MessageBoxPrompts>(this)),
      m_prompts(m_ownPrompts.get())
{
    setObjectName(QStringLiteral("EdKZForm"));
    setWindowTitle(QStringLiteral("Параметри"));

    // Made in the order that Tab walks them, as the window reads: the slots and the buttons that
    // act on them, the allowed values, the counters, then the column beside them down to "Край".
    // The first slot has the focus on opening.
    QWidget* labelSlots = buildSlots();
    QWidget* values = buildValues();
    QWidget* counters = buildCounters();
    QLayout* side = buildSide();

    // The slots, the allowed values and the counters scroll where the screen is short; the printer
    // model, the link and "Край" stay in reach beside them.
    auto* left = new QVBoxLayout;
    left->addWidget(labelSlots);
    left->addWidget(values);
    left->addWidget(counters);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new ScrollingBody(left, this), 1);
    layout->addLayout(side);
    OpenWithinScreen(this);

    connect(SendBtn, &QPushButton::clicked, this, &TEdKZForm::SendBtnClick);
    connect(LoadBtn, &QPushButton::clicked, this, &TEdKZForm::LoadBtnClick);
    connect(SaveFileBtn, &QPushButton::clicked, this, &TEdKZForm::SaveFileBtnClick);
    connect(LoadFileBtn, &QPushButton::clicked, this, &TEdKZForm::LoadFileBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TEdKZForm::BitBtn1Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TEdKZForm::BitBtn6Click);
    connect(Save2Btn, &QPushButton::clicked, this, &TEdKZForm::Save2BtnClick);
    connect(Load2Btn, &QPushButton::clicked, this, &TEdKZForm::Load2BtnClick);
    connect(BitBtn11, &QPushButton::clicked, this, &TEdKZForm::BitBtn11Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TEdKZForm::BitBtn12Click);
    connect(CheckPLUBtn, &QPushButton::clicked, this, &TEdKZForm::CheckPLUBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The link hands each reply, and the connection each address lookup, back to this window.
    m_link.ProcessReply = [this](const ScaleReply& reply) { ProcessReply(reply); };
    m_connection.onAddressLookedUp = [this](const std::optional<QByteArray>& text) { addressLookedUp(text); };
    connect(&m_link, &ScaleLink::transferEnded, this, &TEdKZForm::transferEnded);
    TranslateFromLangIni(this);
}

// The link is halted first, because its ProcessReply callback captures this window.
TEdKZForm::~TEdKZForm()
{
    m_link.halt();
}

QWidget* TEdKZForm::buildSlots()
{
    auto* group = named<QGroupBox>(this, "GroupBox1", QStringLiteral("ЕТИКЕТИ в ДОКУМЕНТ"));
    auto* grid = new QGridLayout(group);
    // Slots fill eight rows per column pair, so slot 9 goes to row 0, with its box in column 2 and
    // its edit in column 3. An edit can be typed in only while its box is checked.
    for (int k = 1; k <= kKzSlotCount; ++k) {
        auto* box = new QCheckBox(QString::number(k), group);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(k));
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QStringLiteral("Edit%1").arg(k));
        edit->setMaxLength(kSlotEditMaxLength);
        edit->setEnabled(false);
        connect(box, &QCheckBox::toggled, edit, &QLineEdit::setEnabled);
        const int row = (k - 1) % 8;
        const int column = (k - 1) / 8 * 2;
        grid->addWidget(box, row, column);
        grid->addWidget(edit, row, column + 1);
        CheckBoxes[k - 1] = box;
        Edits[k - 1] = edit;
    }
    LoadBtn = NamedButton(this, "LoadBtn", QStringLiteral("Четене от везна етикети"));
    SendBtn = NamedButton(this, "SendBtn", QStringLiteral("Запис във везна етикети"));
    LoadFileBtn = NamedButton(this, "LoadFileBtn", QStringLiteral("Четене от файл етикети"));
    SaveFileBtn = NamedButton(this, "SaveFileBtn", QStringLiteral("Запиши във файл етикети"));
    auto* slotButtons = new QGridLayout;
    slotButtons->addWidget(LoadBtn, 0, 0);
    slotButtons->addWidget(SendBtn, 0, 1);
    slotButtons->addWidget(LoadFileBtn, 1, 0);
    slotButtons->addWidget(SaveFileBtn, 1, 1);
    auto* holder = new QWidget(this);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(group);
    column->addLayout(slotButtons);
    return holder;
}

QWidget* TEdKZForm::buildValues()
{
    auto* group = named<QGroupBox>(this, "GroupBox2", QStringLiteral("Допустими стойност за полета (1-5)"));
    BitBtn6 = NamedButton(group, "BitBtn6", QStringLiteral("Четене ст-ти"));
    BitBtn1 = NamedButton(group, "BitBtn1", QStringLiteral("Запис ст-ти"));
    Load2Btn = NamedButton(group, "Load2Btn", QStringLiteral("ЗАРЕДИ от файл допустими ст-ти"));
    Save2Btn = NamedButton(group, "Save2Btn", QStringLiteral("ЗАПИС във файл допустими ст-ти"));
    auto* buttons = new QGridLayout(group);
    buttons->addWidget(BitBtn6, 0, 0);
    buttons->addWidget(BitBtn1, 0, 1);
    buttons->addWidget(Load2Btn, 1, 0);
    buttons->addWidget(Save2Btn, 1, 1);
    return group;
}

QWidget* TEdKZForm::buildCounters()
{
    auto* group = named<QGroupBox>(this, "GroupBox3", QStringLiteral("СЪСТОЯНИЕ И БРОЯЧИ"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(NamedLabel(group, "Label2", QStringLiteral("Вътрешни номера")), 0, 1);
    grid->addWidget(NamedLabel(group, "Label3", QStringLiteral("Потребителски номер")), 0, 2);
    const char* rowNames[] = {"Label4", "Label5", "Label6"};
    const QString rowCaptions[] = {QStringLiteral("Документ"), QStringLiteral("Кашон"), QStringLiteral("Измерване")};
    // The row captions come from three-entry arrays, so kKzInternalCounters must not exceed three.
    for (int row = 0; row < kKzInternalCounters; ++row) {
        grid->addWidget(NamedLabel(group, rowNames[row], rowCaptions[row]), row + 1, 0);
    }
    // Counter i goes to row i % kKzInternalCounters + 1 and column i / kKzInternalCounters + 1;
    // with three internal counters, i = 4 lands in row 2, column 2.
    for (int i = 0; i < kKzCounterCount; ++i) {
        auto* edit = new TCurrencyEdit(group);
        edit->setObjectName(QStringLiteral("CEdit%1").arg(i + 1));
        grid->addWidget(edit, i % kKzInternalCounters + 1, i / kKzInternalCounters + 1);
        CEdits[i] = edit;
    }
    BitBtn11 = NamedButton(group, "BitBtn11", QStringLiteral("Четене броячи"));
    BitBtn12 = NamedButton(group, "BitBtn12", QStringLiteral("Запис броячи"));
    grid->addWidget(BitBtn11, 4, 1);
    grid->addWidget(BitBtn12, 4, 2);
    return group;
}

QLayout* TEdKZForm::buildSide()
{
    StaticTextID = NamedLabel(this, "StaticTextID", QStringLiteral("Везна:"));
    MaxPlu = NamedLabel(this, "MaxPlu", MaxPluText(kOldSoftwareMaxPlu));
    CheckPLUBtn = NamedButton(this, "CheckPLUBtn", QStringLiteral("Проверка PLU"));
    RadioCyrBox = NewRadioCyrBox(this);
    RadioCyrBox->SetItemIndex(kRadioCyrBoxStart);
    LinkPanel = new ScaleLinkPanel(m_link, m_connection, this);
    LinkPanel->AddStatusCaption("StatusCaption", QStringLiteral("Стаутс:"));
    CloseBtn = NamedButton(this, "CloseBtn", QStringLiteral("Край"));

    auto* side = new QVBoxLayout;
    side->addWidget(StaticTextID);
    side->addWidget(MaxPlu);
    side->addWidget(CheckPLUBtn);
    side->addWidget(RadioCyrBox);
    side->addWidget(NamedLabel(this, "Label1", QStringLiteral("Везна No:")));
    side->addWidget(LinkPanel);
    side->addStretch();
    side->addWidget(CloseBtn);
    return side;
}

// A null argument restores the window's own message-box prompts.
void TEdKZForm::setPrompts(Prompts* prompts)
{
    m_prompts = prompts ? prompts : m_ownPrompts.get();
}

// std::exchange returns the previous flag, so Ethernet is switched on only at the first
// activation; the link panel is refreshed from the globals on every activation.
void TEdKZForm::FormActivate()
{
    // UDPCB starts checked; afterwards the box keeps what the user chose.
    if (!std::exchange(m_activatedBefore, true)) {
        m_connection.setEthernet(true);
    }
    LinkPanel->activate(ComNumber, BaudRate, IPMask);
}

void TEdKZForm::FormClose()
{
    m_connection.close();
}

bool TEdKZForm::transferRunning() const
{
    return m_link.busy();
}

void TEdKZForm::takeCodePage()
{
    CyrCodePage = TCyrCodePage(RadioCyrBox->ItemIndex());
}

// Errors from starting the link are shown in a message and do not reach the caller.
void TEdKZForm::startTransfer(const QByteArray& queue, bool reading)
{
    LinkPanel->prepareTransfer();
    try {
        m_link.startTransfer(queue, reading);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

// Building the queue from the slots on screen can throw; that error is shown and nothing is sent.
void TEdKZForm::SendBtnClick()
{
    if (transferRunning()) {
        return;
    }
    takeCodePage();
    try {
        startTransfer(SlotsWriteQueue(labelsShown(), CyrCodePage), false);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

// The model's slots are set to what is on screen before reading, so replies land on top of that
// and showLabels redraws the result.
void TEdKZForm::LoadBtnClick()
{
    if (transferRunning()) {
        return;
    }
    takeCodePage();
    m_parameters.Labels = labelsShown();
    startTransfer(SlotsReadQueue(), true);
}

// Returns a 0-based table index, so an answer of "3" gives 2. Text that is not a number, or a
// number outside 1..kAllowedTableCount, shows an error and returns nullopt.
std::optional<int> TEdKZForm::askTable(const QString& caption)
{
    // A cancelled box sends nothing.
    const std::optional<QString> answer =
        m_prompts->inputBox(caption, QStringLiteral("Въведете № таблица (1-5)"), QStringLiteral("1"));
    if (!answer) {
        return std::nullopt;
    }
    bool ok = false;
    const int number = answer->trimmed().toInt(&ok);
    if (!ok || number < 1 || number > kAllowedTableCount) {
        m_prompts->error(QStringLiteral("Невалиден номер на таблица!"));
        return std::nullopt;
    }
    return number - 1;
}

// The table is written from m_parameters.Tables, filled by earlier reads or file loads, because no
// control on this window edits it.
void TEdKZForm::BitBtn1Click()
{
    if (transferRunning()) {
        return;
    }
    const std::optional<int> table = askTable(QStringLiteral("Запис на допустими стойности"));
    if (!table) {
        return;
    }
    takeCodePage();
    try {
        startTransfer(TableWriteQueue(m_parameters.Tables[*table], *table, CyrCodePage), false);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

void TEdKZForm::BitBtn6Click()
{
    if (transferRunning()) {
        return;
    }
    const std::optional<int> table = askTable(QStringLiteral("Четене на допустими стойности"));
    if (!table) {
        return;
    }
    takeCodePage();
    startTransfer(TableReadQueue(*table), true);
}

void TEdKZForm::BitBtn11Click()
{
    if (transferRunning()) {
        return;
    }
    startTransfer(CountersReadMessage(), true);
}

// The typed values are checked by CheckedKzCounters, which may throw; a rejected value is reported
// and no write starts.
void TEdKZForm::BitBtn12Click()
{
    if (transferRunning()) {
        return;
    }
    std::array<double, kKzCounterCount> typed{};
    for (int i = 0; i < kKzCounterCount; ++i) {
        typed[i] = CEdits[i]->Value();
    }
    try {
        startTransfer(CountersWriteMessage(CheckedKzCounters(typed)), false);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

// The version and the maximum are reset before asking, so a reply that never comes leaves the
// old-software maximum in place.
void TEdKZForm::CheckPLUBtnClick()
{
    if (transferRunning()) {
        return;
    }
    m_version.clear();
    m_maxPluCount = kOldSoftwareMaxPlu;
    startTransfer(ScaleInfoMessage(), true);
    LinkPanel->Gauge1->hide();
}

// A scale-info reply updates only the version, the maximum and its caption; all other replies go
// through ApplyKzReply.
void TEdKZForm::ProcessReply(const ScaleReply& reply)
{
    // A reply that cannot be used ends the read; what was read before stays.
    if (reply.cmd() == cmdScaleInfo) {
        const ScaleInfo info = ReadScaleInfo(reply);
        m_version = info.Version;
        m_maxPluCount = info.MaxPlu;
        MaxPlu->setText(MaxPluInfoText(info.MaxPlu, info.Mode, info.SubMode, info.MemoryKb));
        return;
    }
    // Allowed-value replies change only m_parameters.Tables, which no control shows, so they
    // redraw nothing.
    switch (ApplyKzReply(reply, m_parameters, CyrCodePage)) {
    case KzReplyKind::SlotList:
    case KzReplyKind::SlotText:
        showLabels();
        break;
    case KzReplyKind::Counters:
        showCounters();
        break;
    case KzReplyKind::AllowedValue:
    case KzReplyKind::Other:
        break;
    }
}

void TEdKZForm::transferEnded(TransferOutcome outcome)
{
    TellBadReply(m_link, outcome, *m_prompts);
}

// An empty lookup falls back to the default id. The caption joins the id, the address selected in
// NDCombo and the local port with slashes.
void TEdKZForm::addressLookedUp(const std::optional<QByteArray>& addressText)
{
    m_scaleId = addressText.value_or(kDefaultScaleId.toByteArray());
    StaticTextID->setText(QStringLiteral("Везна:") + cp1251::decode(m_scaleId) + u'/' + LinkPanel->NDCombo->currentText()
                          + u'/' + QString::number(m_connection.localPort()));
}

// Reads each slot's check state and text from the controls, in slot order.
DocumentLabels TEdKZForm::labelsShown() const
{
    DocumentLabels labels;
    for (int k = 0; k < kKzSlotCount; ++k) {
        labels[k] = {CheckBoxes[k]->isChecked(), Edits[k]->text()};
    }
    return labels;
}

void TEdKZForm::showLabels()
{
    for (int k = 0; k < kKzSlotCount; ++k) {
        CheckBoxes[k]->setChecked(m_parameters.Labels[k].Checked);
        // A text from a file may be longer than what can be typed; the edit shows it whole.
        Edits[k]->setMaxLength(std::max<int>(kSlotEditMaxLength, int(m_parameters.Labels[k].Text.size())));
        Edits[k]->setText(m_parameters.Labels[k].Text);
    }
}

void TEdKZForm::showCounters()
{
    for (int i = 0; i < kKzCounterCount; ++i) {
        CEdits[i]->SetValue(double(m_parameters.Counters[i]));
    }
}

void TEdKZForm::SaveFileBtnClick()
{
    const QString chosen = m_prompts->saveFileName(QString(), QString(), kFileFilter);
    if (chosen.isEmpty()) {
        return;
    }
    try {
        SaveLabelSlotFile(withDefaultExtension(chosen), labelsShown());
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

void TEdKZForm::LoadFileBtnClick()
{
    const QString chosen = m_prompts->openFileName(QString(), QString(), kFileFilter);
    if (chosen.isEmpty()) {
        return;
    }
    // Any error while reading is reported with the path. m_parameters.Labels and the screen then
    // stay as they were.
    const QString path = withDefaultExtension(chosen);
    try {
        // The slots are cleared only once the file has been read.
        m_parameters.Labels = LoadLabelSlotFile(path);
    } catch (const UserError&) {
        m_prompts->error(kFileProblem + path);
        return;
    }
    showLabels();
}

void TEdKZForm::Save2BtnClick()
{
    const QString chosen = m_prompts->saveFileName(QString(), QString(), kFileFilter);
    if (chosen.isEmpty()) {
        return;
    }
    try {
        SaveAllowedValuesFile(withDefaultExtension(chosen), m_parameters.Tables);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

// A cancelled box counts as "M". Any answer other than exactly "M", such as "m" or "N", loads the
// program's own file format instead.
void TEdKZForm::Load2BtnClick()
{
    const QString format =
        m_prompts->inputBox(QStringLiteral("Отваряне на файл:"), QStringLiteral("Въведете формат(M/N):"), QStringLiteral("M"))
            .value_or(QStringLiteral("M"));
    if (format == u"M") {
        loadTablesFromVezniIni();
    } else {
        loadTablesFromOwnFile();
    }
}

// The table number comes from the scale id; when it cannot be read, the message quotes the two
// characters after the id's first one.
void TEdKZForm::loadTablesFromVezniIni()
{
    const std::optional<int> tableNo = ScaleTableNo(m_scaleId);
    if (!tableNo) {
        m_prompts->error(QStringLiteral("'%1' is not a valid integer value").arg(cp1251::decode(m_scaleId.mid(1, 2))));
        return;
    }
    try {
        const QString iniPath = settingsFilePath(QString::fromLatin1(kVezniIniFileName));
        const QDir iniDir = QFileInfo(iniPath).absoluteDir();
        // File names listed in the ini file are decoded from CP1251 and resolved against the ini
        // file's folder; the current tables are passed in as the starting point.
        m_parameters.Tables = LoadTablesFromVezniIni(IniFile::load(iniPath), *tableNo, m_parameters.Tables,
                                                     [&iniDir](const QByteArray& name) {
                                                         return ReadKzParameterFile(iniDir.filePath(cp1251::decode(name)));
                                                     });
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

void TEdKZForm::loadTablesFromOwnFile()
{
    const QString chosen = m_prompts->openFileName(QString(), QString(), kFileFilter);
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = withDefaultExtension(chosen);
    try {
        // On a failed load the tables keep their previous contents, because the assignment never
        // takes place.
        m_parameters.Tables = LoadAllowedValuesFile(path, m_parameters.Tables);
    } catch (const UserError&) {
        m_prompts->error(kFileProblem + path);
    }
}

} // namespace lc
