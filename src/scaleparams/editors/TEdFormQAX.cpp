/*
 * Builds the QAX article window: a field group for one PLU, navigation buttons, a printer
 * code-page choice and a hidden command panel with one check box per exchangeable field. Values
 * pass to m_model through collectEdits and come back through ShowPlu. The exchange buttons build a
 * byte queue from the model's table and request() and start it on the link. Replies come back
 * through ProcessReply: a scale-info reply sets the model limits, and any other reply is stored in
 * the model. When a transfer ends, the list is refilled if a read was requested, including a read
 * that stopped part way.
 */
#include "scaleparams/editors/TEdFormQAX.h"

#include "scaleparams/editors/ArticleEditorControls.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/link/ScaleInfo.h"
#include "shared/core/UserError.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/NamedWidget.h"
#include "shared/widgets/Prompts.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lc {

namespace {

// Items of RadioCyrBox, shown in this order; the first one is selected when the window is built.
const QStringList kCodePages{
    QStringLiteral("Birch BP443D,BP743,BP743M"),
    QStringLiteral("KW5/KW6/KW7(BG), Datecs LP 50M,1000(BG)"),
    QStringLiteral("Samsung, Eltron LP2824, Epson TM-L90, KW5/KW6/KW7(Rus)"),
    QStringLiteral("KW5/KW6/KW7(CP1251,CP1250,CP1257)"),
    QStringLiteral("KW5/KW6/KW7(RO)"),
    QStringLiteral("BIRCH(RO)"),
    QStringLiteral("KW5/KW6/KW7(GR), Datecs LP 50M,1000(GR)"),
};

// Upper bound of the group, department and label spin boxes, which therefore accept 0..19.
constexpr int kMaxNumber = 19;

// The spin box starts at the lower bound 0, so collectEdits never reads a negative number from it.
QSpinBox* numberEdit(QWidget* parent, const char* name, int maximum)
{
    auto* edit = named<QSpinBox>(parent, name);
    edit->setRange(0, maximum);
    return edit;
}

} // namespace

// Translation runs after buildControls, so every control created there exists when the window is
// translated.
TEdFormQAX::TEdFormQAX(QWidget* parent, LinkPolicy policy, Prompts* prompts)
    : ArticleEditorWindow(parent, std::move(policy), prompts, "EdFormQAX")
{
    buildControls();
    TranslateFromLangIni(this);
}

TEdFormQAX::~TEdFormQAX() = default;

void TEdFormQAX::buildControls()
{
    // The shared fields (Price, deadload, NameA…Parameter5A) must exist before the rows below
    // refer to them.
    buildPluFields();
    // The names run MaskEdit1..MaskEdit11, one for each slot of the array.
    for (size_t i = 0; i < MaskEdit.size(); ++i) {
        MaskEdit[i] = named<QLineEdit>(GroupBox1, QStringLiteral("MaskEdit%1").arg(i + 1).toLatin1().constData());
    }
    WearRGroup = ShelfLifeUnitGroup(GroupBox1);
    WearValue = numberEdit(GroupBox1, "WearValue", 255);
    GroupNo = numberEdit(GroupBox1, "GroupNo", kMaxNumber);
    DeptNo = numberEdit(GroupBox1, "DeptNo", kMaxNumber);
    EtiketNo = numberEdit(GroupBox1, "EtiketNo", kMaxNumber);

    auto* fields = new QGridLayout(GroupBox1);
    // Each caption is paired with its editor; the mask edits are added after Parameter5A as
    // Име5..Име15, so MaskEdit[0] gets Име5 and MaskEdit[10] gets Име15.
    std::vector<std::pair<QString, QWidget*>> rows{
        {QStringLiteral("Цена"), Price}, {QStringLiteral("Тара"), deadload}, {QStringLiteral("Име1"), NameA},
        {QStringLiteral("Име2"), Name2A}, {QStringLiteral("Име3"), Name3A}, {QStringLiteral("Име4"), NomenklNoA},
        {QStringLiteral("Артикулен номер :"), Parameter5A}};
    for (size_t i = 0; i < MaskEdit.size(); ++i) {
        rows.emplace_back(QStringLiteral("Име%1").arg(i + 5), MaskEdit[i]);
    }
    rows.insert(rows.end(), {{QStringLiteral("Стойност:"), WearValue}, {QStringLiteral("ГРУПА №"), GroupNo},
                             {QStringLiteral("ДЕПАРТ №"), DeptNo}, {QStringLiteral("ЕТИКЕТ №"), EtiketNo}});
    int row = 0;
    // Labels go in column 0 and editors in column 1; row ends one past the last pair, so the
    // shelf-life unit group spans both columns below them.
    for (const auto& [caption, editor] : rows) {
        fields->addWidget(new QLabel(caption, GroupBox1), row, 0);
        fields->addWidget(editor, row++, 1);
    }
    fields->addWidget(WearRGroup, row, 0, 1, 2);
    // These are the starting field sizes; a QAX scale-info reply replaces them through
    // SetModelLimits with the limits for the scale mode.
    setEditLimits(QaxFieldSizes());

    buildNavigationButtons();
    // Shows the old-software PLU maximum until a scale-info reply brings the real one.
    MaxPlu = named<QLabel>(this, "MaxPlu", MaxPluText(kOldSoftwareMaxPlu));
    QFont bold = MaxPlu->font();
    bold.setBold(true);
    MaxPlu->setFont(bold);
    MaxPlu->setStyleSheet(QStringLiteral("color: red"));
    WorkOffLine = named<QCheckBox>(this, "WorkOffLine", QStringLiteral("OffLine"));
    RadioCyrBox = named<TRadioGroup>(this, "RadioCyrBox", QStringLiteral("Модел принтер:"), kCodePages);
    RadioCyrBox->SetItemIndex(0);
    BitBtn8 = button(this, "BitBtn8", QStringLiteral("Проверка PLU"));
    Label12 = named<QLabel>(this, "Label12", QStringLiteral("Проверете версия PLU на везната!"));
    Label12->setFont(bold);

    // The command panel: files, the fields to exchange and the exchange itself.
    Panel3 = named<QWidget>(this, "Panel3");
    BitBtn2 = button(Panel3, "BitBtn2", QStringLiteral("Изтрий"));
    BitBtn6 = button(Panel3, "BitBtn6", QStringLiteral("Изтрий всички"));
    BitBtn9 = button(Panel3, "BitBtn9", QStringLiteral("Зареди TXT файл"));
    BitBtn7 = button(Panel3, "BitBtn7", QStringLiteral("Запиши ТХТ файл"));
    auto* boxes = new QGridLayout;
    const QStringList boxCaptions{
        QStringLiteral("Име1"), QStringLiteral("Име2"), QStringLiteral("Име3"), QStringLiteral("Име4"),
        QStringLiteral("Име5"), QStringLiteral("Име6"), QStringLiteral("Име7"), QStringLiteral("Име8"),
        QStringLiteral("Име9"), QStringLiteral("Име10"), QStringLiteral("Име11"), QStringLiteral("Име12"),
        QStringLiteral("Име13"), QStringLiteral("Име14"), QStringLiteral("Име15"), QStringLiteral("Арт. номер"),
        QStringLiteral("Годност"), QStringLiteral("Група"), QStringLiteral("Департамент"), QStringLiteral("Етикет")};
    // The 20 boxes sit four to a row (box index 5 goes to row 1, column 1), filling rows 0..4;
    // that is why CBPrice and CBTare use row 5.
    for (size_t i = 0; i < CheckBox.size(); ++i) {
        CheckBox[i] = named<QCheckBox>(Panel3, QStringLiteral("CheckBox%1").arg(i + 1).toLatin1().constData(), boxCaptions[qsizetype(i)]);
        boxes->addWidget(CheckBox[i], int(i) / 4, int(i) % 4);
    }
    // Only fields that map to a box get a default. A result of 0 means the field has no box; box
    // numbers are 1-based, so box 3 is CheckBox[2].
    for (int field = 0; field < kQaxFieldCount; ++field) {
        if (const int box = QaxFieldCheckBox(field)) {
            CheckBox[size_t(box - 1)]->setChecked(QaxDefaultFields()[size_t(field)]);
        }
    }
    CBPrice = named<QCheckBox>(Panel3, "CBPrice", QStringLiteral("Цена"));
    CBPrice->setChecked(true);
    CBTare = named<QCheckBox>(Panel3, "CBTare", QStringLiteral("Тара"));
    boxes->addWidget(CBPrice, 5, 0);
    boxes->addWidget(CBTare, 5, 1);
    WithNameCB = named<QCheckBox>(Panel3, "WithNameCB", QStringLiteral("Ако е въведено \"Име1\""));
    WithNameCB->setChecked(true);
    BitBtn4 = button(Panel3, "BitBtn4", QStringLiteral("Всички имена"));
    SendAll = button(Panel3, "SendAll", QStringLiteral("Всички PLU"));
    SendBtn = button(Panel3, "SendBtn", QStringLiteral("Запис във везна"));
    LoadBtn = button(Panel3, "LoadBtn", QStringLiteral("Четене от везна"));
    StopcomBtn = button(this, "StopcomBtn", QStringLiteral("Стоп комуникация"));
    // The exchange buttons start disabled; the scale check through BitBtn8 leads to SetModelLimits
    // and enableScaleCommands.
    for (QPushButton* b : {SendBtn, LoadBtn, StopcomBtn}) {
        b->setEnabled(false);
    }
    // Kept for the language files and the stored forms; nothing shows them.
    CBReceipt = named<QCheckBox>(Panel3, "CBReceipt", QStringLiteral("Програмирай като рецепти"));
    CheckFastQAX = named<QCheckBox>(Panel3, "CheckFastQAX", QStringLiteral("Fast QAX"));
    BitBtn10 = button(Panel3, "BitBtn10", QStringLiteral("Четене ТАБЛИЦА"));
    for (QWidget* w : {static_cast<QWidget*>(CBReceipt), static_cast<QWidget*>(CheckFastQAX), static_cast<QWidget*>(BitBtn10)}) {
        w->hide();
    }
    auto* commands = new QVBoxLayout(Panel3);
    auto* files = new QHBoxLayout;
    for (QWidget* w : {BitBtn2, BitBtn6, BitBtn9, BitBtn7}) {
        files->addWidget(w);
    }
    commands->addLayout(files);
    commands->addLayout(boxes);
    for (QWidget* w : {static_cast<QWidget*>(WithNameCB), static_cast<QWidget*>(BitBtn4), static_cast<QWidget*>(SendAll),
                       static_cast<QWidget*>(SendBtn), static_cast<QWidget*>(LoadBtn), static_cast<QWidget*>(CBReceipt),
                       static_cast<QWidget*>(CheckFastQAX), static_cast<QWidget*>(BitBtn10)}) {
        commands->addWidget(w);
    }
    Panel3->hide();

    buildLinkPanel();
    // This window always codes in escape; its PlatformCheck stays hidden and checked.
    LinkPanel->PlatformCheck->setText(QStringLiteral("QAX/JOV/ZUK ver4P30"));

    auto* right = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(MaxPlu), static_cast<QWidget*>(WorkOffLine), static_cast<QWidget*>(RadioCyrBox),
                       static_cast<QWidget*>(BitBtn8), static_cast<QWidget*>(Label12), static_cast<QWidget*>(Panel3)}) {
        right->addWidget(w);
    }
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(GroupBox1, 0, Qt::AlignTop);
    body->addLayout(right);
    layOut(body);

    // connectSharedHandlers wires the controls shared with the base window; the table below wires
    // this window's own buttons to its handlers.
    connectSharedHandlers();
    const std::pair<QPushButton*, void (TEdFormQAX::*)()> handlers[] = {
        {BitBtn12, &TEdFormQAX::BitBtn12Click}, {BitBtn11, &TEdFormQAX::BitBtn11Click},
        {BitBtn4, &TEdFormQAX::BitBtn4Click},   {SendAll, &TEdFormQAX::SendAllClick},
        {BitBtn8, &TEdFormQAX::BitBtn8Click},   {SendBtn, &TEdFormQAX::SendBtnClick},
        {LoadBtn, &TEdFormQAX::LoadBtnClick},   {BitBtn10, &TEdFormQAX::BitBtn10Click}};
    for (const auto& [b, handler] : handlers) {
        connect(b, &QPushButton::clicked, this, handler);
    }
}

// The first five edits come in a fixed order and the eleven mask edits follow from kQaxMaskEdit1.
// Collect, show and limit calls all use this one array, so text index i always means the same
// edit.
std::array<QLineEdit*, kQaxEditCount> TEdFormQAX::textEdits() const
{
    std::array<QLineEdit*, kQaxEditCount> edits{NameA, Name2A, Name3A, NomenklNoA, Parameter5A};
    std::copy(MaskEdit.begin(), MaskEdit.end(), edits.begin() + kQaxMaskEdit1);
    return edits;
}

void TEdFormQAX::setEditLimits(const QaxEditLimits& limits)
{
    SetEditLimits(textEdits(), limits);
}

QaxEdits TEdFormQAX::collectEdits() const
{
    QaxEdits e;
    const std::array<QLineEdit*, kQaxEditCount> edits = textEdits();
    CollectEditTexts(edits, e.Texts);
    // ItemIndex is -1 when no unit is selected; it is stored as unit 0.
    e.WearUnit = std::max(WearRGroup->ItemIndex(), 0);
    e.WearValue = WearValue->value();
    e.GroupNo = GroupNo->value();
    e.DeptNo = DeptNo->value();
    e.LabelNo = EtiketNo->value();
    e.Price = Price->Value();
    e.Tare = deadload->Value();
    return e;
}

void TEdFormQAX::ShowPlu()
{
    // The model returns the stored fields of its current PLU; the offline flag is passed along
    // with the request.
    const QaxEdits e = m_model.ShowPlu(WorkOffLine->isChecked());
    GroupBox1->setTitle(m_model.PluCaption());
    const std::array<QLineEdit*, kQaxEditCount> edits = textEdits();
    ShowEditTexts(edits, e.Texts);
    WearRGroup->SetItemIndex(e.WearUnit);
    WearValue->setValue(e.WearValue);
    GroupNo->setValue(e.GroupNo);
    DeptNo->setValue(e.DeptNo);
    EtiketNo->setValue(e.LabelNo);
    Price->SetValue(e.Price);
    deadload->SetValue(e.Tare);
}

void TEdFormQAX::storeFields()
{
    m_model.StorePlu(collectEdits(), WorkOffLine->isChecked());
}

// Rebuilds the list, moves its current row to the model's PLU, shows that PLU, and refreshes the
// maximum-PLU caption.
void TEdFormQAX::FillPluList()
{
    listPlus();
    // This window keeps the list's selection: it is what SendBtn and LoadBtn exchange.
    m_model.FillPluList();
    // NoUpdate moves the current row without touching the selection, which must survive because
    // request() reads it.
    DisplayBox->setCurrentRow(m_model.CurrentPlu, QItemSelectionModel::NoUpdate);
    ShowPlu();
    showMaxPlu(m_model.MaxPluCaption(), *SendAll);
}

void TEdFormQAX::SetModelLimits(std::uint8_t scaleMode)
{
    setEditLimits(QaxModelLimits(scaleMode));
    enableScaleCommands();
}

// Nothing happens at the first PLU. Otherwise the model gets the edits on screen together with the
// move, and the list and fields are then redrawn for the new PLU.
void TEdFormQAX::BitBtn12Click()
{
    if (m_model.CurrentPlu <= 0) {
        return;
    }
    m_model.Prev(collectEdits(), WorkOffLine->isChecked());
    FillPluList();
}

void TEdFormQAX::BitBtn11Click()
{
    m_model.Next(collectEdits(), WorkOffLine->isChecked());
    FillPluList();
}

// Ticks every field box plus price and tare; WithNameCB is left as it is.
void TEdFormQAX::BitBtn4Click()
{
    for (QCheckBox* box : CheckBox) {
        box->setChecked(true);
    }
    CBPrice->setChecked(true);
    CBTare->setChecked(true);
}

// Selecting every row makes request() list every PLU for the next send or load.
void TEdFormQAX::SendAllClick()
{
    DisplayBox->selectAll();
}

// Collects the selected list rows, the flags and the field choices into a request, then lets the
// model complete it.
QaxExchangeRequest TEdFormQAX::request() const
{
    QaxExchangeRequest r;
    for (const int row : SelectedRows(*DisplayBox)) {
        // List rows are 0-based and PLU numbers are 1-based, so row 0 becomes PLU 1.
        r.Selected.append(row + 1);
    }
    r.WithName = WithNameCB->isChecked();
    r.Price = CBPrice->isChecked();
    r.Tare = CBTare->isChecked();
    r.Recipe = CBReceipt->isChecked();
    // Fields with no check box keep the value the request was constructed with.
    for (int field = 0; field < kQaxFieldCount; ++field) {
        if (const int box = QaxFieldCheckBox(field)) {
            r.Fields[size_t(field)] = CheckBox[size_t(box - 1)]->isChecked();
        }
    }
    r.CodePage = codePage();
    return m_model.Request(r);
}

// It also does nothing when Ethernet is chosen but no address is selected in NDCombo.
void TEdFormQAX::BitBtn8Click()
{
    // The buttons stay enabled while a transfer runs; a command then starts nothing.
    if (m_link.busy() || (LinkPanel->EthernetCheck->isChecked() && LinkPanel->NDCombo->currentText().isEmpty())) {
        return;
    }
    start(m_model.ScaleInfoRequest(), true, false);
}

// The code page is stored in CyrCodePage before the queue is built. An empty queue means there is
// nothing to send, so no transfer starts.
void TEdFormQAX::SendBtnClick()
{
    if (m_link.busy()) {
        return;
    }
    CyrCodePage = codePage();
    const QByteArray queue = QaxSendPlus(m_model.Table(), request());
    if (!queue.isEmpty()) {
        start(queue, false, true);
    }
}

void TEdFormQAX::LoadBtnClick()
{
    if (m_link.busy()) {
        return;
    }
    CyrCodePage = codePage();
    const QByteArray queue = QaxLoadPlus(m_model.Table(), request());
    if (!queue.isEmpty()) {
        start(queue, true, true);
    }
}

void TEdFormQAX::BitBtn10Click()
{
    // The raw table read of this window has no known layout; the button stays hidden.
}

// Scale-info replies change limits and captions; every other reply goes into the model's table,
// decoded with the current code page.
void TEdFormQAX::ProcessReply(const ScaleReply& reply)
{
    if (reply.cmd() == cmdScaleInfo) {
        processScaleInfo(reply);
    } else {
        m_model.StoreReply(reply, codePage());
    }
}

// Only a reply that the model reports as QAX changes the window. It disables BitBtn10, hides
// CheckFastQAX when the scale has fewer than kQaxLastField PLU fields, and applies the mode's edit
// limits. Warnings are shown in every case.
void TEdFormQAX::processScaleInfo(const ScaleReply& reply)
{
    const QaxScaleInfoResult result = m_model.ApplyScaleInfo(reply);
    if (result.Qax) {
        BitBtn10->setEnabled(false);
        if (m_model.PluFieldCount < kQaxLastField) {
            CheckFastQAX->hide();
        }
        SetModelLimits(m_model.ScaleMode);
    }
    showScaleInfo(result.Warnings, *SendAll);
}

// A refusal of the scale-info request while the model awaits it means old scale software: the
// table keeps the old PLU maximum and true tells the caller the refusal was handled. Any other
// refusal hides the gauge, clears the read flag and returns false.
bool TEdFormQAX::onRefusal(char cmd)
{
    if (!(m_model.InfoPending && cmd == cmdScaleInfo)) {
        LinkPanel->Gauge1->hide();
        m_link.setReadRequested(false);
        return false;
    }
    m_model.Table().MaxPluCount = kOldSoftwareMaxPlu;
    acceptOldSoftware();
    return true;
}

// Whether a read was requested is checked before noteInfoUnanswered looks at the outcome.
void TEdFormQAX::onTransferEnd(TransferOutcome outcome)
{
    // The list shows what arrived, also of a read that failed half-way.
    if (m_link.readRequested()) {
        FillPluList();
    }
    noteInfoUnanswered(outcome);
}

} // namespace lc
