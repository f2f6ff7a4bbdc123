/*
 * Builds and runs an article editor for one scale family: a PLU field group, navigation and file
 * buttons, exchange choices and scale commands placed around a link panel. Field values go through
 * collectEdits into m_model, which keeps the PLU table and builds the message queues that start
 * sends. Replies return through ProcessReply, which handles scale info, table reads and report
 * mode in this window and passes everything else to the model. A table read opens table.dat before
 * its transfer, writes each table reply into it, and commits it only when the transfer ends Ready.
 */
#include "scaleparams/editors/TEdForm.h"

#include "scaleparams/editors/ArticleEditorControls.h"
#include "scaleparams/editors/MemoryLayoutDialog.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/link/ZukJovMessages.h"
#include "scaleparams/link/ZukJovReplies.h"
#include "shared/core/UserError.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/link/ScaleMessage.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/NamedWidget.h"
#include "shared/widgets/Prompts.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lc {

namespace {

// The order gives each printer model its index in RadioCyrBox; item 0 is selected when the window
// is built.
const QStringList kCodePages{
    QStringLiteral("Birch BP443D,BP743,BP743M,KW5/KW6/KW7(Latin)"),
    QStringLiteral("KW5/KW6/KW7(BG), Datecs LP 50M,1000(BG)"),
    QStringLiteral("LPQ,Samsung,LP2824,Epson TM-L90,KW5/KW6/KW7(Rus)"),
    QStringLiteral("KW5/KW6/KW7(CP1251)"),
    QStringLiteral("KW5/KW6/KW7(RO)"),
    QStringLiteral("BIRCH(RO)"),
    QStringLiteral("KW5/KW6/KW7(GR), Datecs LP 50M,1000(GR)"),
};

} // namespace

// Controls are built first, so TranslateFromLangIni, which runs last, reaches every control that
// buildControls created.
TEdForm::TEdForm(QWidget* parent, LinkPolicy policy, Prompts* prompts)
    : ArticleEditorWindow(parent, std::move(policy), prompts, "EdForm")
{
    buildControls();
    // The default chooser runs the TFormJVRazpr dialog modally on each call, with the article and
    // label numbers it is given; its result becomes the optional layout code that RazprBtnClick
    // checks.
    ChooseMemoryLayout = [this](int article, int label) {
        TFormJVRazpr dialog(this);
        return dialog.Execute(article, label, true);
    };
    TranslateFromLangIni(this);
}

TEdForm::~TEdForm() = default;

void TEdForm::buildControls()
{
    buildPluFields();
    MaskEdit1 = named<QLineEdit>(GroupBox1, "MaskEdit1");
    MaskEdit2 = named<QLineEdit>(GroupBox1, "MaskEdit2");
    WearRGroup = ShelfLifeUnitGroup(GroupBox1);
    WearValue = named<QSpinBox>(GroupBox1, "WearValue");
    WearValue->setRange(0, 255);

    // Each caption goes in column 0 and its editor in column 1, in table order; the shelf-life
    // unit group then spans both columns on the row after the last editor.
    auto* fields = new QGridLayout(GroupBox1);
    const std::pair<const char*, QWidget*> rows[] = {
        {"Цена", Price}, {"Тара", deadload}, {"Име1", NameA}, {"Име2", Name2A}, {"Име3", Name3A},
        {"Име4:", NomenklNoA}, {"Артикулен номер :", Parameter5A}, {"Име5", MaskEdit1}, {"Име6", MaskEdit2},
        {"Стойност:", WearValue}};
    int row = 0;
    for (const auto& [caption, editor] : rows) {
        fields->addWidget(new QLabel(QString::fromUtf8(caption), GroupBox1), row, 0);
        fields->addWidget(editor, row++, 1);
    }
    fields->addWidget(WearRGroup, row, 0, 1, 2);
    // The seven text edits start with the field sizes of the model's current memory layout.
    setEditLimits(PluFieldSizes(m_model.Layout()));

    buildNavigationButtons();

    Panel3 = named<QWidget>(this, "Panel3");
    BitBtn2 = button(Panel3, "BitBtn2", QStringLiteral("Изтрий"));
    BitBtn6 = button(Panel3, "BitBtn6", QStringLiteral("Изтрий всички"));
    BitBtn5 = button(Panel3, "BitBtn5", QStringLiteral("Зареди от файл"));
    BitBtn9 = button(Panel3, "BitBtn9", QStringLiteral("Зареди TXT файл"));
    BitBtn7 = button(Panel3, "BitBtn7", QStringLiteral("Запиши ТХТ файл"));
    auto* files = new QVBoxLayout(Panel3);
    for (QWidget* w : {BitBtn2, BitBtn6, BitBtn5, BitBtn9, BitBtn7}) {
        files->addWidget(w);
    }
    // The file buttons are built and laid out but stay hidden.
    Panel3->hide();

    // Until a scale reports its info, the maximum shown is the one for old scale software.
    MaxPlu = named<QLabel>(this, "MaxPlu", MaxPluText(kOldSoftwareMaxPlu));
    QFont bold = MaxPlu->font();
    bold.setBold(true);
    QFont boldUnderlined = bold;
    boldUnderlined.setUnderline(true);
    MaxPlu->setFont(boldUnderlined);
    MaxPlu->setStyleSheet(QStringLiteral("color: red"));
    Label12 = named<QLabel>(this, "Label12", QStringLiteral("Проверете версия PLU на везната!"));
    Label12->setFont(bold);
    Label12->setStyleSheet(QStringLiteral("color: navy"));
    WorkOffLine = named<QCheckBox>(this, "WorkOffLine", QStringLiteral("OffLine"));
    RadioCyrBox = named<TRadioGroup>(this, "RadioCyrBox", QStringLiteral("Модел принтер:"), kCodePages);
    RadioCyrBox->SetItemIndex(0);

    GroupBox3 = named<QGroupBox>(this, "GroupBox3", QStringLiteral("Какво да изпратя/изтегля"));
    RBPrice = named<QRadioButton>(GroupBox3, "RBPrice", QStringLiteral("Цена и тара"));
    RBPriceOnly = named<QRadioButton>(GroupBox3, "RBPriceOnly", QStringLiteral("Само цена"));
    RBArticle = named<QRadioButton>(GroupBox3, "RBArticle", QStringLiteral("Име1,Име2,Име3,Арт име, Арт.име2,Годност"));
    AllSend = named<QRadioButton>(GroupBox3, "AllSend", QStringLiteral("Всичко"));
    AllSend->setChecked(true);
    SendAll = named<QCheckBox>(GroupBox3, "SendAll", AllPluText(kOldSoftwareMaxPlu));
    SendAll->setChecked(true);
    WithNameCB = named<QCheckBox>(GroupBox3, "WithNameCB", QStringLiteral("Ако е въведено \"Име1\""));
    WithNameCB->setChecked(true);
    auto* choice = new QVBoxLayout(GroupBox3);
    for (QWidget* w : {static_cast<QWidget*>(RBPrice), static_cast<QWidget*>(RBPriceOnly), static_cast<QWidget*>(RBArticle),
                       static_cast<QWidget*>(AllSend), static_cast<QWidget*>(SendAll), static_cast<QWidget*>(WithNameCB)}) {
        choice->addWidget(w);
    }

    BitBtn8 = button(this, "BitBtn8", QStringLiteral("Проверка PLU"));
    RazprBtn = button(this, "RazprBtn", QStringLiteral("Разпред. PLU"));
    SendBtn = button(this, "SendBtn", QStringLiteral("Запис във везна"));
    LoadBtn = button(this, "LoadBtn", QStringLiteral("Четене от везна"));
    StopcomBtn = button(this, "StopcomBtn", QStringLiteral("Стоп комуникация"));
    ReportbitBtn = button(this, "ReportbitBtn", QStringLiteral("REPORT"));
    BitBtn10 = button(this, "BitBtn10", QStringLiteral("Четене ТАБЛИЦА"));
    ReportbitBtn->hide();
    BitBtn10->hide();
    // These commands stay disabled until a scale answers; SetModelLimits re-enables RazprBtn
    // according to the scale mode.
    for (QPushButton* b : {RazprBtn, SendBtn, LoadBtn, StopcomBtn}) {
        b->setEnabled(false);
    }

    buildLinkPanel();

    auto* right = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(MaxPlu), static_cast<QWidget*>(Label12), static_cast<QWidget*>(WorkOffLine),
                       static_cast<QWidget*>(Panel3), static_cast<QWidget*>(RadioCyrBox)}) {
        right->addWidget(w);
    }
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox1, 0, Qt::AlignTop);
    top->addLayout(right);
    auto* commands = new QVBoxLayout;
    for (QWidget* w : {BitBtn8, RazprBtn, SendBtn, LoadBtn, ReportbitBtn, BitBtn10}) {
        commands->addWidget(w);
    }
    commands->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(GroupBox3, 0, Qt::AlignTop);
    bottom->addLayout(commands);
    bottom->addStretch();
    auto* body = new QVBoxLayout;
    body->addLayout(top);
    body->addLayout(bottom);
    layOut(body);

    // BitBtn12 and BitBtn11 come from buildNavigationButtons; each button's click is tied to the
    // member function paired with it here.
    connectSharedHandlers();
    const std::pair<QPushButton*, void (TEdForm::*)()> handlers[] = {
        {BitBtn5, &TEdForm::BitBtn5Click},   {BitBtn12, &TEdForm::BitBtn12Click},     {BitBtn11, &TEdForm::BitBtn11Click},
        {BitBtn8, &TEdForm::BitBtn8Click},   {RazprBtn, &TEdForm::RazprBtnClick},     {SendBtn, &TEdForm::SendBtnClick},
        {LoadBtn, &TEdForm::LoadBtnClick},   {ReportbitBtn, &TEdForm::ReportbitBtnClick}, {BitBtn10, &TEdForm::BitBtn10Click}};
    for (const auto& [b, handler] : handlers) {
        connect(b, &QPushButton::clicked, this, handler);
    }
}

void TEdForm::setEditLimits(const PluEditLimits& limits)
{
    // setEditLimits, collectEdits and ShowPlu all list the edits in this same order, so text index
    // i always refers to the same field.
    const std::array<QLineEdit*, kPluEditCount> edits{NameA, Name2A, Name3A, NomenklNoA, Parameter5A, MaskEdit1, MaskEdit2};
    SetEditLimits(edits, limits);
}

// The base close runs first; the table file is then dropped without a commit, so a half-read
// table.dat is discarded rather than written.
void TEdForm::FormClose()
{
    ArticleEditorWindow::FormClose();
    closeTableFile(false);
}

PluEdits TEdForm::collectEdits() const
{
    PluEdits e;
    const std::array<QLineEdit*, kPluEditCount> edits{NameA, Name2A, Name3A, NomenklNoA, Parameter5A, MaskEdit1, MaskEdit2};
    CollectEditTexts(edits, e.Texts);
    // ItemIndex is -1 when no unit is selected, which is stored as unit 0.
    e.WearUnit = std::max(WearRGroup->ItemIndex(), 0);
    e.WearValue = WearValue->value();
    e.Price = Price->Value();
    e.Tare = deadload->Value();
    return e;
}

void TEdForm::ShowPlu()
{
    // The model picks the record to show and gets the offline flag with it.
    const PluEdits e = m_model.ShowPlu(WorkOffLine->isChecked());
    GroupBox1->setTitle(m_model.PluCaption());
    const std::array<QLineEdit*, kPluEditCount> edits{NameA, Name2A, Name3A, NomenklNoA, Parameter5A, MaskEdit1, MaskEdit2};
    ShowEditTexts(edits, e.Texts);
    WearRGroup->SetItemIndex(e.WearUnit);
    WearValue->setValue(e.WearValue);
    Price->SetValue(e.Price);
    deadload->SetValue(e.Tare);
}

void TEdForm::storeFields()
{
    m_model.StorePlu(collectEdits());
}

void TEdForm::FillPluList()
{
    listPlus();
    // This window makes the row current and selects it.
    const int row = m_model.FillPluList(SendAll->isChecked());
    DisplayBox->setCurrentRow(row);
    ShowPlu();
    // The maximum caption is shown next to the SendAll box, which the model's caption also applies
    // to.
    showMaxPlu(m_model.MaxPluCaption(), *SendAll);
}

// Scale modes below kOldFirmwareMode get the layout, table and report commands. Mode 3 cannot use
// the article-only choice, and AllSend is checked so that a disabled RBArticle is never left
// selected.
void TEdForm::SetModelLimits(std::uint8_t scaleMode)
{
    setEditLimits(ModelLimits(scaleMode));
    enableScaleCommands();
    for (QPushButton* b : {RazprBtn, BitBtn10, ReportbitBtn}) {
        b->setEnabled(scaleMode < kOldFirmwareMode);
    }
    AllSend->setChecked(true);
    RBArticle->setEnabled(scaleMode != 3);
}

void TEdForm::BitBtn5Click()
{
    // LoadDat gives a caption only when a file was loaded; on cancel or failure the list and title
    // are left as they were.
    if (const std::optional<QString> caption = m_model.LoadDat(*m_prompts)) {
        FillPluList();
        setWindowTitle(*caption);
    }
}

void TEdForm::BitBtn12Click()
{
    // The current field values go with the move, so the record being left keeps its edits.
    m_model.Prev(collectEdits());
    FillPluList();
}

void TEdForm::BitBtn11Click()
{
    m_model.Next(collectEdits());
    FillPluList();
}

ExchangeRequest TEdForm::request() const
{
    ExchangeRequest r;
    // The first checked choice wins; if none is checked, everything is exchanged.
    r.What = RBPrice->isChecked()       ? ExchangeChoice::Price
           : RBPriceOnly->isChecked()   ? ExchangeChoice::PriceOnly
           : RBArticle->isChecked()     ? ExchangeChoice::Article
                                        : ExchangeChoice::All;
    r.SendAll = SendAll->isChecked();
    r.WithName = WithNameCB->isChecked();
    for (const int row : SelectedRows(*DisplayBox)) {
        // List rows count from 0 and the request counts from 1, so row 0 is sent as 1.
        r.Selected.append(row + 1);
    }
    r.CodePage = codePage();
    return r;
}

void TEdForm::BitBtn8Click()
{
    // The info request is built before RBPrice is checked and is sent as a read.
    const QByteArray queue = m_model.ScaleInfoRequest();
    RBPrice->setChecked(true);
    start(queue, true, false);
}

void TEdForm::RazprBtnClick()
{
    const std::optional<std::uint8_t> code = ChooseMemoryLayout(m_model.ScaleMode, m_model.ScaleSubMode);
    // An empty result means the dialog was cancelled, and nothing is sent.
    if (!code) {
        return;
    }
    start(m_model.MemoryLayoutRequest(*code), true, false);
}

void TEdForm::SendBtnClick()
{
    // The global code page follows the printer choice before the write queue is built.
    CyrCodePage = codePage();
    const ExchangeQueue q = m_model.WriteQueue(request());
    // A queue error is shown and nothing goes out; an empty queue without an error also starts
    // nothing.
    if (!q.Error.isEmpty()) {
        m_prompts->error(q.Error);
        return;
    }
    if (!q.Messages.isEmpty()) {
        start(q.Messages, false, true);
    }
}

void TEdForm::LoadBtnClick()
{
    CyrCodePage = codePage();
    const ExchangeQueue q = m_model.ReadQueue(request());
    if (!q.Error.isEmpty()) {
        m_prompts->error(q.Error);
        return;
    }
    // An unsupported choice is reported, but any messages the queue still holds are read anyway.
    if (q.Unsupported) {
        m_prompts->error(UnsupportedFunctionText());
    }
    if (!q.Messages.isEmpty()) {
        start(q.Messages, true, true);
    }
}

void TEdForm::ReportbitBtnClick()
{
    start(ReportModeRead(), true, false);
}

void TEdForm::BitBtn10Click()
{
    // Any earlier table file is discarded first; the new one is created in the current directory,
    // and if it cannot be opened the error is shown and no request is sent.
    closeTableFile(false);
    m_tableFile = std::make_unique<QSaveFile>(QDir::current().filePath(QStringLiteral("table.dat")));
    if (!m_tableFile->open(QIODevice::WriteOnly)) {
        m_prompts->error(fileError(m_tableFile->fileName(), m_tableFile->errorString()).text());
        m_tableFile.reset();
        return;
    }
    // The button stays disabled until closeTableFile runs at the end of the transfer.
    BitBtn10->setEnabled(false);
    start(ReadTableQueue(m_model.Table().ListedPluCount()), true, true);
}

void TEdForm::closeTableFile(bool keep)
{
    if (!m_tableFile) {
        return;
    }
    // The file is moved out so that m_tableFile is empty even when the commit fails; an
    // uncommitted QSaveFile is discarded when it goes out of scope.
    std::unique_ptr<QSaveFile> file = std::move(m_tableFile);
    if (keep && !file->commit()) {
        m_prompts->error(fileError(file->fileName(), file->errorString()).text());
    }
    BitBtn10->setEnabled(true);
}

void TEdForm::ProcessReply(const ScaleReply& reply)
{
    switch (reply.cmd()) {
    case cmdScaleInfo:
        processScaleInfo(reply);
        break;
    case cmdReadTable:
        // Table replies that arrive with no open file, for example after an open failure, are
        // dropped.
        if (m_tableFile) {
            m_tableFile->write(ReadTableData(reply));
        }
        break;
    case cmdReportMode:
        // Only replies marked with the read direction are answered; other report-mode replies are
        // ignored.
        if (reply.byte(2) == kReadDir) {
            processReportMode(reply);
        }
        break;
    default:
        m_model.StoreReply(reply, codePage());
    }
}

void TEdForm::processScaleInfo(const ScaleReply& reply)
{
    const ScaleInfoResult result = m_model.ApplyScaleInfo(reply);
    // Scales reported as Qax lose the layout command and the table read; all others get limits set
    // by their scale mode.
    if (result.Qax) {
        RazprBtn->hide();
        BitBtn10->setEnabled(false);
    } else {
        RazprBtn->show();
        SetModelLimits(m_model.ScaleMode);
    }
    showScaleInfo(result.Warnings, *SendAll);
}

void TEdForm::processReportMode(const ScaleReply& reply)
{
    const ReportModeState state = ReadReportMode(reply);
    using Choice = Prompts::Choice;
    QByteArray message;
    // In state 'D', Yes sends 'E' with the scale's counter, All sends 'E' with counter 0, and No
    // sends nothing. In state 'E', a confirmation sends 'D' with the counter; any other state
    // sends nothing.
    if (state.State == 'D') {
        const Choice answer = m_prompts->confirmYesNoAll(state.Question);
        if (answer != Choice::No) {
            message = ReportModeWrite('E', answer == Choice::All ? 0 : state.Counter);
        }
    } else if (state.State == 'E') {
        if (m_prompts->confirm(state.Question)) {
            message = ReportModeWrite('D', state.Counter);
        }
    }
    if (message.isEmpty()) {
        return;
    }
    QByteArray& queue = m_link.MessageQueue();
    const QByteArray close = transferCloseMessage();
    // The message goes in before a trailing close message so it is sent in the same session: a
    // 40-byte queue ending in a 5-byte close gets the message at offset 35. The queue total grows
    // by the same size so the progress count still matches.
    queue.insert(queue.endsWith(close) ? queue.size() - close.size() : queue.size(), message);
    m_link.setQueueTotal(m_link.QueueTotal() + message.size());
}

bool TEdForm::onRefusal(char cmd)
{
    // Every refusal hides the gauge and clears the read flag. Only a refused info request made
    // while info is pending is taken as old scale software and reported as handled; any other
    // refusal returns false.
    LinkPanel->Gauge1->hide();
    m_link.setReadRequested(false);
    if (!(m_model.InfoPending && cmd == cmdScaleInfo)) {
        return false;
    }
    acceptOldSoftware();
    return true;
}

void TEdForm::onTransferEnd(TransferOutcome outcome)
{
    noteInfoUnanswered(outcome);
    // table.dat is committed only when the transfer ends Ready. The list is refilled only after a
    // read, so a refusal, which clears the read flag, does not refill it.
    closeTableFile(outcome == TransferOutcome::Ready);
    if (outcome == TransferOutcome::Ready && m_link.readRequested()) {
        FillPluList();
    }
}

} // namespace lc
