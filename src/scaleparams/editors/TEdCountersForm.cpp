/*
 * A parameters window with four panels (counting records per PLU, the scale's clock, live weight
 * and a PLU-to-label list) over a link panel; SelectPanel shows one of the four, and ShowPanel
 * then runs the dialog. Each command builds a message queue and passes it to Start, which runs it
 * over m_link; ProcessReply dispatches each reply on its command to m_store, the weight labels,
 * the clock fields, a list line or the scale's info. The counting fields show and edit m_store's
 * record for PLUNoEdit's number, and m_loadingRecord keeps their change signals from writing back
 * while a record is shown. m_changed marks store edits not yet saved, asked about in
 * beforeFormClose.
 */
#include "scaleparams/editors/TEdCountersForm.h"

#include "scaleparams/counters/CounterMessages.h"
#include "scaleparams/counters/CounterReplies.h"
#include "scaleparams/counters/PluLabelTable.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/link/ZukJovMessages.h"
#include "shared/core/DefaultExtension.h"
#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/widgets/MessageBoxPrompts.h"
#include "shared/widgets/NamedWidget.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace lc {

namespace {

const QString kReadWeight = QStringLiteral("Четене ТЕГЛО");
const QString kReadingWeight = QStringLiteral("Четене .....");
const QString kNoWeight = QStringLiteral("0.000 kg");
const QString kFileProblem = QStringLiteral("Проблем с файл:");
const QString kSaveChanges = QStringLiteral("Do you want to save changes?");
const QString kFileFilter = QStringLiteral("Parameters (*.txt)");
const QString kFirmwareNote = QStringLiteral("ZUK вер.6Р64 и по-голяма ");
// The counting and label files are a few hundred kilobytes at most.
constexpr qint64 kMaxTableFileSize = 16 * 1024 * 1024;
// 65535, the largest count the std::uint16_t record field holds.
constexpr int kLastCount = 0xFFFF;

// A spin box named for the language file, limited to minimum..maximum inclusive.
QSpinBox* spinEdit(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* edit = named<QSpinBox>(parent, name);
    edit->setRange(minimum, maximum);
    return edit;
}

QFrame* panel(QWidget* parent, const char* name)
{
    auto* frame = named<QFrame>(parent, name);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

// Three decimals stepped by 0.001, so weights are edited to the gram starting from 0.000.
TSpinEditFloat* weightEdit(QWidget* parent, const char* name)
{
    auto* edit = named<TSpinEditFloat>(parent, name);
    edit->SetDigits(3);
    edit->SetPrecision(9);
    edit->SetIncrement(0.001);
    edit->SetValue(0);
    return edit;
}

// The firmware note in red, shown under the clock, weight and label panels.
QLabel* firmwareNote(QWidget* parent, const char* name)
{
    QLabel* note = NamedLabel(parent, name, kFirmwareNote);
    QPalette red = note->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(red);
    return note;
}

} // namespace

// Takes the counters row of the link table.
TEdCountersForm::TEdCountersForm(QWidget* parent) : TEdCountersForm(linkPolicy(LinkWindow::Counters), parent) {}

TEdCountersForm::TEdCountersForm(const LinkPolicy& policy, QWidget* parent)
    : ActivatedDialog(parent),
      TimerTeglo(new QTimer(this)),
      m_link(policy),
      m_connection(m_link),
      m_ownPrompts(std::make_unique<MessageBoxPrompts>(this)),
      m_prompts(m_ownPrompts.get())
{
    setObjectName(QStringLiteral("EdCountersForm"));
    setWindowTitle(QStringLiteral("Параметри"));
    BuildCountingPanel();
    BuildClockPanel();
    BuildWeightPanel();
    BuildLabelPanel();
    BuildLinkPanel();

    auto* layout = new QVBoxLayout(this);
    // The link panel comes last and is never hidden; SelectPanel switches only the other four.
    for (QFrame* p : {Panel1, Panel3, Panel4, Panel5, Panel2}) {
        layout->addWidget(p);
    }
    TimerTeglo->setObjectName(QStringLiteral("TimerTeglo"));
    // The live-weight poll interval comes from the link policy's timings.
    TimerTeglo->setInterval(policy.timings.liveWeightPoll);
    connect(TimerTeglo, &QTimer::timeout, this, &TEdCountersForm::TimerTegloTimer);

    // Until a scale answers, the PLU limit is kOldSoftwareMaxPlu.
    m_info.MaxPlu = kOldSoftwareMaxPlu;
    m_link.ProcessReply = [this](const ScaleReply& reply) { ProcessReply(reply); };
    // The reply handlers write m_store without touching the fields, so the record shown is
    // refreshed once the whole transfer ends.
    m_link.onTransferEnd = [this](TransferOutcome) { ShowCurrentRecord(); };
    connect(&m_link, &ScaleLink::buttonsEnabledChanged, this, &TEdCountersForm::setButtonsEnabled);
    // The counting panel shows until ShowPanel picks another.
    SelectPanel(0);
    FormCreate();
}

TEdCountersForm::~TEdCountersForm()
{
    // Whatever the link still reports while the members go must not reach the window.
    m_link.ProcessReply = nullptr;
    m_link.onTransferEnd = nullptr;
    m_link.halt();
}

void TEdCountersForm::BuildCountingPanel()
{
    Panel1 = panel(this, "Panel1");
    // Both PLU edits start on kFirstCounterPlu..kLastCounterPlu; SetPluMaximum lowers the top
    // after a scale-info reply.
    PLUNoEdit = spinEdit(Panel1, "PLUNoEdit", kFirstCounterPlu, kLastCounterPlu);
    LastPLU = spinEdit(Panel1, "LastPLU", kFirstCounterPlu, kLastCounterPlu);
    CountEdit = spinEdit(Panel1, "CountEdit", 0, kLastCount);
    BaseEdit = weightEdit(Panel1, "BaseEdit");
    TareEdit = weightEdit(Panel1, "TareEdit");
    LoadFileBtn = button(Panel1, "LoadFileBtn", QStringLiteral("Зареди от файл"));
    SaveFileBtn = button(Panel1, "SaveFileBtn", QStringLiteral("Запиши във файл"));
    SendBtn = button(Panel1, "SendBtn", QStringLiteral("Запис във везна"));
    LoadBtn = button(Panel1, "LoadBtn", QStringLiteral("Четене от везна"));

    auto* grid = new QGridLayout(Panel1);
    grid->addWidget(NamedLabel(Panel1, "Label1", QStringLiteral("PLU №")), 0, 0);
    grid->addWidget(PLUNoEdit, 0, 1);
    grid->addWidget(NamedLabel(Panel1, "Label2", QStringLiteral("Краен номер за четене и запис")), 0, 2);
    grid->addWidget(LastPLU, 0, 3);
    grid->addWidget(NamedLabel(Panel1, "Label3", QStringLiteral("Брой детайли")), 1, 0);
    grid->addWidget(CountEdit, 1, 1);
    grid->addWidget(NamedLabel(Panel1, "Label4", QStringLiteral("Базово тегло")), 2, 0);
    grid->addWidget(BaseEdit, 2, 1);
    grid->addWidget(NamedLabel(Panel1, "Label5", QStringLiteral("Тара")), 3, 0);
    grid->addWidget(TareEdit, 3, 1);
    grid->addWidget(LoadFileBtn, 4, 0);
    grid->addWidget(SaveFileBtn, 4, 1);
    grid->addWidget(SendBtn, 4, 2);
    grid->addWidget(LoadBtn, 4, 3);

    // PLUNoEdit shows the chosen record; the other three write into it.
    connect(PLUNoEdit, &QSpinBox::valueChanged, this, &TEdCountersForm::PLUNoEditChange);
    connect(CountEdit, &QSpinBox::valueChanged, this, &TEdCountersForm::CountEditChange);
    connect(BaseEdit, &QLineEdit::textChanged, this, &TEdCountersForm::BaseEditChange);
    connect(TareEdit, &QLineEdit::textChanged, this, &TEdCountersForm::TareEditChange);
    connect(LoadFileBtn, &QPushButton::clicked, this, &TEdCountersForm::LoadFileBtnClick);
    connect(SaveFileBtn, &QPushButton::clicked, this, &TEdCountersForm::SaveFileBtnClick);
    connect(SendBtn, &QPushButton::clicked, this, &TEdCountersForm::SendBtnClick);
    connect(LoadBtn, &QPushButton::clicked, this, &TEdCountersForm::LoadBtnClick);
}

void TEdCountersForm::BuildClockPanel()
{
    Panel3 = panel(this, "Panel3");
    // Starts on today's date.
    DateEdit = named<QDateEdit>(Panel3, "DateEdit", QDate::currentDate());
    DateEdit->setDisplayFormat(QStringLiteral("dd-MM-yy"));
    // The display writes a two-digit year, so the range keeps it inside one century.
    DateEdit->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    DateEdit->setCalendarPopup(true);
    TimeEdit = named<QLineEdit>(Panel3, "TimeEdit");
    // The mask takes up to two digits each side of the colon; the text goes to ClockFromTexts as
    // it stands.
    TimeEdit->setInputMask(QStringLiteral("99:99;_"));
    TimeEdit->setText(QStringLiteral("00:00"));
    BitBtn1 = button(Panel3, "BitBtn1", QStringLiteral("Запис във везна"));
    BitBtn2 = button(Panel3, "BitBtn2", QStringLiteral("Четене от везна"));
    BitBtn10 = button(Panel3, "BitBtn10", QStringLiteral("Сверяване от РС"));

    auto* grid = new QGridLayout(Panel3);
    grid->addWidget(NamedLabel(Panel3, "Label6", QStringLiteral("ДАТА")), 0, 0);
    grid->addWidget(DateEdit, 0, 1);
    grid->addWidget(NamedLabel(Panel3, "Label7", QStringLiteral("Час")), 1, 0);
    grid->addWidget(TimeEdit, 1, 1);
    grid->addWidget(BitBtn1, 2, 0);
    grid->addWidget(BitBtn2, 2, 1);
    grid->addWidget(BitBtn10, 2, 2);
    grid->addWidget(firmwareNote(Panel3, "Label8"), 3, 0, 1, 3);

    connect(BitBtn1, &QPushButton::clicked, this, &TEdCountersForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TEdCountersForm::BitBtn2Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TEdCountersForm::BitBtn10Click);
}

void TEdCountersForm::BuildWeightPanel()
{
    Panel4 = panel(this, "Panel4");
    LabelKG = NamedLabel(Panel4, "LabelKG", kNoWeight);
    LabelTara = NamedLabel(Panel4, "LabelTara", kNoWeight);
    QFont big = LabelKG->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    LabelKG->setFont(big);
    BitBtn4 = button(Panel4, "BitBtn4", kReadWeight);
    BitBtn3 = button(Panel4, "BitBtn3", QStringLiteral("Запис във везна"));
    // Hidden; it is wired to the same clock write as BitBtn1.
    BitBtn3->hide();

    auto* grid = new QGridLayout(Panel4);
    grid->addWidget(NamedLabel(Panel4, "Label9", QStringLiteral("Нето")), 0, 0);
    grid->addWidget(LabelKG, 0, 1);
    grid->addWidget(NamedLabel(Panel4, "Label10", QStringLiteral("Тара")), 1, 0);
    grid->addWidget(LabelTara, 1, 1);
    grid->addWidget(BitBtn4, 2, 0);
    grid->addWidget(BitBtn3, 2, 1);
    grid->addWidget(firmwareNote(Panel4, "Label11"), 3, 0, 1, 2);

    connect(BitBtn4, &QPushButton::clicked, this, &TEdCountersForm::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TEdCountersForm::BitBtn1Click);
}

void TEdCountersForm::BuildLabelPanel()
{
    Panel5 = panel(this, "Panel5");
    ListBoxPLU = named<QListWidget>(Panel5, "ListBoxPLU");
    // Clicks toggle rows; SelectedRows gives BitBtn9, BitBtn7 and BitBtn8 their rows.
    ListBoxPLU->setSelectionMode(QAbstractItemView::MultiSelection);
    PLULabel = NamedLabel(Panel5, "PLULabel", QString());
    LabelEdit = spinEdit(Panel5, "LabelEdit", 0, kLastLabelNumber);
    // The label number is chosen with the arrows only.
    LabelEdit->findChild<QLineEdit*>()->setReadOnly(true);
    BitBtn9 = button(Panel5, "BitBtn9", QStringLiteral("Установи"));
    BitBtn5 = button(Panel5, "BitBtn5", QStringLiteral("Зареди от файл"));
    BitBtn6 = button(Panel5, "BitBtn6", QStringLiteral("Запиши във файл"));
    BitBtn7 = button(Panel5, "BitBtn7", QStringLiteral("Запис във везна"));
    BitBtn8 = button(Panel5, "BitBtn8", QStringLiteral("Четене от везна"));

    auto* side = new QVBoxLayout;
    side->addWidget(NamedLabel(Panel5, "Label12", QStringLiteral("PLU №")));
    side->addWidget(PLULabel);
    side->addWidget(NamedLabel(Panel5, "Label13", QStringLiteral("Етикет №")));
    side->addWidget(LabelEdit);
    for (QPushButton* b : {BitBtn9, BitBtn5, BitBtn6, BitBtn7, BitBtn8}) {
        side->addWidget(b);
    }
    side->addWidget(firmwareNote(Panel5, "Label14"));
    side->addStretch();
    auto* row = new QHBoxLayout(Panel5);
    row->addWidget(ListBoxPLU);
    row->addLayout(side);

    connect(ListBoxPLU, &QListWidget::itemClicked, this, &TEdCountersForm::ListBoxPLUClick);
    connect(BitBtn9, &QPushButton::clicked, this, &TEdCountersForm::BitBtn9Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TEdCountersForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TEdCountersForm::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TEdCountersForm::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TEdCountersForm::BitBtn8Click);
}

void TEdCountersForm::BuildLinkPanel()
{
    Panel2 = panel(this, "Panel2");
    LinkPanel = new ScaleLinkPanel(m_link, m_connection, Panel2);
    LinkPanel->AddStatusCaption("Label15", QStringLiteral("Стаутс:"));
    // Shows kOldSoftwareMaxPlu until CheckPLUBtn gets an answer.
    MaxPlu = NamedLabel(Panel2, "MaxPlu", MaxPluText(kOldSoftwareMaxPlu));
    CheckPLUBtn = button(Panel2, "CheckPLUBtn", QStringLiteral("Проверка PLU"));
    CloseBtn = button(Panel2, "CloseBtn", QStringLiteral("Край"));

    auto* grid = new QGridLayout(Panel2);
    // The link's controls across the window, whose width the status line after its caption takes.
    grid->addWidget(LinkPanel, 0, 0, 1, 3);
    grid->addWidget(MaxPlu, 1, 0, 1, 2);
    grid->addWidget(CheckPLUBtn, 1, 2);
    grid->addWidget(CloseBtn, 2, 2);

    connect(CheckPLUBtn, &QPushButton::clicked, this, &TEdCountersForm::CheckPLUBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TEdCountersForm::FormCreate()
{
    TranslateFromLangIni(this);
}

void TEdCountersForm::setPrompts(Prompts* prompts)
{
    m_prompts = prompts ? prompts : m_ownPrompts.get();
}

void TEdCountersForm::SelectPanel(int panel)
{
    // 0 counting, 1 clock, 2 weight, 3 labels; any other number hides all four.
    QFrame* const panels[] = {Panel1, Panel3, Panel4, Panel5};
    for (int i = 0; i < 4; ++i) {
        panels[i]->setVisible(i == panel);
    }
}

int TEdCountersForm::ShowPanel(int panel)
{
    SelectPanel(panel);
    // Runs the window modally and returns the dialog's result.
    return exec();
}

void TEdCountersForm::FormActivate()
{
    QByteArray fileType;
    // The port settings are fetched before the link panel is activated with them.
    TFormComport::GETCOMPROPERTIES(ComNumber, BaudRate, fileType, IPMask);
    LinkPanel->activate(ComNumber, BaudRate, IPMask);
    setButtonsEnabled(true);
    ShowCurrentRecord();
}

void TEdCountersForm::beforeFormClose()
{
    // Saving goes through a file dialog; cancelling it closes without saving.
    if (m_changed && m_prompts->confirm(kSaveChanges)) {
        SaveFileBtnClick();
    }
}

void TEdCountersForm::FormClose()
{
    // Polling stops and its caption resets, so the next opening does not start reading weight.
    TimerTeglo->stop();
    BitBtn4->setText(kReadWeight);
    m_connection.close();
}

void TEdCountersForm::setButtonsEnabled(bool enabled)
{
    // BitBtn4 and CloseBtn are left out, so live weight can still be stopped and the window closed
    // while the link has the buttons off.
    for (QPushButton* b : {LoadFileBtn, SaveFileBtn, SendBtn, LoadBtn, BitBtn1, BitBtn2, BitBtn10, BitBtn3, BitBtn9,
                           BitBtn5, BitBtn6, BitBtn7, BitBtn8, CheckPLUBtn}) {
        b->setEnabled(enabled);
    }
}

// Returns false, after showing the error, when the transfer could not start; true once it runs.
bool TEdCountersForm::Start(const QByteArray& messages, bool readRequested)
{
    LinkPanel->prepareTransfer();
    try {
        m_link.startTransfer(messages, readRequested);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
        return false;
    }
    return true;
}

// Counting parameters.

void TEdCountersForm::ShowCurrentRecord()
{
    // Record gives a reference into m_store; m_loadingRecord stops the three change handlers from
    // writing the shown values back.
    const CountingRecord& record = m_store.Record(PLUNoEdit->value());
    m_loadingRecord = true;
    CountEdit->setValue(record.Count);
    BaseEdit->SetValue(record.BaseWeight);
    TareEdit->SetValue(record.Tare);
    m_loadingRecord = false;
}

void TEdCountersForm::PLUNoEditChange()
{
    ShowCurrentRecord();
}

void TEdCountersForm::CountEditChange()
{
    if (!m_loadingRecord) {
        // CountEdit's range 0..kLastCount keeps the cast exact.
        m_store.Record(PLUNoEdit->value()).Count = static_cast<std::uint16_t>(CountEdit->value());
        m_changed = true;
    }
}

void TEdCountersForm::BaseEditChange()
{
    // An emptied field leaves the record as it was instead of writing zero.
    if (!m_loadingRecord && !BaseEdit->text().isEmpty()) {
        m_store.Record(PLUNoEdit->value()).BaseWeight = BaseEdit->Value();
        m_changed = true;
    }
}

void TEdCountersForm::TareEditChange()
{
    if (!m_loadingRecord && !TareEdit->text().isEmpty()) {
        m_store.Record(PLUNoEdit->value()).Tare = TareEdit->Value();
        m_changed = true;
    }
}

void TEdCountersForm::SendBtnClick()
{
    // A last number below the first sends nothing and says nothing; for example, PLU 10 with last
    // 5 is ignored.
    if (LastPLU->value() < PLUNoEdit->value()) {
        return;
    }
    try {
        // CountingWriteQueue may throw UserError while building; Start catches its own errors.
        Start(CountingWriteQueue(m_store, PLUNoEdit->value(), LastPLU->value()), false);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

void TEdCountersForm::LoadBtnClick()
{
    if (LastPLU->value() < PLUNoEdit->value()) {
        return;
    }
    Start(CountingReadQueue(PLUNoEdit->value(), LastPLU->value()), true);
}

QString TEdCountersForm::AskFile(bool save)
{
    const QString name = save ? m_prompts->saveFileName(QStringLiteral("Save"), {}, kFileFilter)
                              : m_prompts->openFileName(QStringLiteral("Open"), {}, kFileFilter);
    // ".txt" is added only to names for saving; an opened name is used as chosen.
    return save && !name.isEmpty() ? WithDefaultExtension(name, QStringLiteral(".txt")) : name;
}

void TEdCountersForm::FileProblem(const QString& name, const QString& detail)
{
    // The detail, when there is one, goes on its own line under the file name.
    m_prompts->error(kFileProblem + name + (detail.isEmpty() ? QString() : QStringLiteral("\n") + detail));
}

void TEdCountersForm::SaveFileBtnClick()
{
    const QString name = AskFile(true);
    if (name.isEmpty()) {
        return;
    }
    // The file writes weights with the first character of the locale's decimal point, or '.' when
    // the locale gives none.
    const QString point = QLocale().decimalPoint();
    try {
        // The records up to LastPLU's number are written; m_changed clears only when writing
        // succeeded.
        WriteWholeFile(name, WriteCountingFile(m_store, LastPLU->value(), point.isEmpty() ? QChar(u'.') : point.at(0)));
        m_changed = false;
    } catch (const UserError&) {
        FileProblem(name);
    }
}

void TEdCountersForm::LoadFileBtnClick()
{
    const QString name = AskFile(false);
    if (name.isEmpty()) {
        return;
    }
    QByteArray bytes;
    try {
        // A read failure names only the file; a parse failure below adds the parser's text.
        bytes = ReadWholeFile(name, kMaxTableFileSize);
    } catch (const UserError&) {
        FileProblem(name);
        return;
    }
    try {
        ReadCountingFile(bytes, m_store);
        m_changed = false;
    } catch (const UserError& e) {
        FileProblem(name, e.text());
    }
    // Runs after a failed parse too, so the fields show whatever m_store now holds.
    ShowCurrentRecord();
}

// Date and time.

void TEdCountersForm::BitBtn1Click()
{
    try {
        // ClockFromTexts throws UserError for times or dates it cannot use; the message shows and
        // nothing is sent.
        Start(ClockWrite(ClockFromTexts(TimeEdit->text(), DateEdit->date())), false);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

void TEdCountersForm::BitBtn2Click()
{
    Start(ClockRead(), true);
}

void TEdCountersForm::BitBtn10Click()
{
    // Takes the PC's date and time and then writes them through the same path as BitBtn1.
    DateEdit->setDate(QDate::currentDate());
    // Always hh:mm on the 24-hour clock, whatever the locale writes.
    TimeEdit->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    BitBtn1Click();
}

// Live weight.

void TEdCountersForm::BitBtn4Click()
{
    // Toggles polling; the caption resets either way, since the reading caption only marks a
    // request still waiting.
    if (TimerTeglo->isActive()) {
        TimerTeglo->stop();
    } else {
        TimerTeglo->start();
    }
    BitBtn4->setText(kReadWeight);
}

void TEdCountersForm::TimerTegloTimer()
{
    // A tick while a transfer runs would pile a request behind it.
    if (m_link.busy()) {
        return;
    }
    // ProcessReply sets the caption back when the weight reply arrives.
    BitBtn4->setText(kReadingWeight);
    Start(WeightRead(), true);
}

// PLU-to-label table.

QStringList TEdCountersForm::PluLabelLines() const
{
    QStringList lines;
    lines.reserve(ListBoxPLU->count());
    for (int i = 0; i < ListBoxPLU->count(); ++i) {
        lines.append(ListBoxPLU->item(i)->text());
    }
    return lines;
}

void TEdCountersForm::SetPluLabelLines(const QStringList& lines)
{
    ListBoxPLU->clear();
    ListBoxPLU->addItems(lines);
}

QList<int> TEdCountersForm::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : ListBoxPLU->selectionModel()->selectedIndexes()) {
        rows.append(index.row());
    }
    return rows;
}

void TEdCountersForm::ListBoxPLUClick()
{
    const QListWidgetItem* item = ListBoxPLU->currentItem();
    if (item == nullptr) {
        return;
    }
    const QString line = item->text();
    // The text before the first dot is the PLU shown; a line with no dot is shown whole.
    const qsizetype dot = line.indexOf(u'.');
    PLULabel->setText(dot < 0 ? line : line.left(dot));
    // A line with no label number sets the edit to 0.
    LabelEdit->setValue(LineLabel(line).value_or(0));
}

void TEdCountersForm::BitBtn9Click()
{
    for (const int row : SelectedRows()) {
        QListWidgetItem* item = ListBoxPLU->item(row);
        // Only selected lines with a PLU are rewritten, each with LabelEdit's number.
        if (const std::optional<int> plu = LinePlu(item->text())) {
            item->setText(PluLabelLine(*plu, LabelEdit->value()));
        }
    }
}

void TEdCountersForm::BitBtn5Click()
{
    const QString name = AskFile(false);
    if (name.isEmpty()) {
        return;
    }
    try {
        // The list is replaced only after reading and parsing both succeed; on any UserError it
        // stays as it was.
        SetPluLabelLines(ReadPluLabelFile(ReadWholeFile(name, kMaxTableFileSize)));
    } catch (const UserError&) {
        FileProblem(name);
    }
}

void TEdCountersForm::BitBtn6Click()
{
    const QString name = AskFile(true);
    if (name.isEmpty()) {
        return;
    }
    try {
        WriteWholeFile(name, WritePluLabelFile(PluLabelLines()));
    } catch (const UserError&) {
        FileProblem(name);
    }
}

void TEdCountersForm::BitBtn7Click()
{
    try {
        // Only the selected lines are written to the scale.
        Start(PluLabelWriteQueue(PluLabelLines(), SelectedRows()), false);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

void TEdCountersForm::BitBtn8Click()
{
    try {
        Start(PluLabelReadQueue(PluLabelLines(), SelectedRows()), true);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

// The scale's identity.

void TEdCountersForm::CheckPLUBtnClick()
{
    // The defaults come back before asking, so a query that fails leaves no old identity.
    m_info.MaxPlu = kOldSoftwareMaxPlu;
    m_info.Version.clear();
    // The gauge is hidden only when the request actually started.
    if (Start(ScaleInfoMessage(), true)) {
        LinkPanel->Gauge1->setValue(0);
        LinkPanel->Gauge1->hide();
    }
}

void TEdCountersForm::SetPluMaximum(int maximum)
{
    for (QSpinBox* edit : {PLUNoEdit, LastPLU}) {
        edit->setMaximum(maximum);
    }
}

void TEdCountersForm::ShowScaleInfo(const ScaleReply& reply)
{
    m_info = ReadScaleInfo(reply);
    // The store ends at 9000 whatever the scale holds.
    const int lines = std::min<int>(m_info.MaxPlu, kLastCounterPlu);
    SetPluMaximum(std::max(lines, kFirstCounterPlu));
    // The label list is rebuilt from defaults, so label numbers set by hand and not saved are
    // lost.
    SetPluLabelLines(DefaultPluLabelLines(lines));
    MaxPlu->setText(MaxPluModeText(m_info.MaxPlu, m_info.Mode, m_info.SubMode, m_info.MemoryKb));
}

void TEdCountersForm::ProcessReply(const ScaleReply& reply)
{
    switch (reply.cmd()) {
    case cmdPluPrice:
        // Price and unit-weight replies go into m_store; the fields catch up when the transfer
        // ends.
        ReadCountingPriceReply(reply, m_store);
        break;
    case cmdPluUnitWeight:
        ReadCountingUnitWeightReply(reply, m_store);
        break;
    case cmdScaleData:
        // Scale-data replies are told apart by IsScaleDataReply; those neither weight nor clock
        // change nothing.
        if (IsScaleDataReply(reply, kScaleDataWeight)) {
            const WeightReading weight = ReadWeightReply(reply);
            LabelKG->setText(weight.Net);
            LabelTara->setText(weight.Tare);
            BitBtn4->setText(kReadWeight);
        } else if (IsScaleDataReply(reply, kScaleDataClock)) {
            const ClockReading clock = ReadClockReply(reply);
            TimeEdit->setText(clock.Time);
            DateEdit->setDate(clock.Day);
        }
        break;
    case cmdPluLabel:
        // Only a status-1 reply is used; ReadPluLabelReply updates a copy of the lines and returns
        // the row it changed, which must be in the list, and only that item's text is set.
        if (reply.status() == 1) {
            QStringList lines = PluLabelLines();
            const qsizetype row = ReadPluLabelReply(reply, lines);
            ListBoxPLU->item(static_cast<int>(row))->setText(lines[row]);
            ListBoxPLU->scrollToTop();
        }
        break;
    case cmdScaleInfo:
        ShowScaleInfo(reply);
        break;
    // Replies with any other command are ignored.
    default:
        break;
    }
}

} // namespace lc
