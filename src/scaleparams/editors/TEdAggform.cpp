/*
 * The editor for one list of numbered texts kept by a scale: a two-column grid whose second column
 * holds the texts, sent to and read from the scale, or saved to and loaded from a text file. Each
 * button builds a message queue and hands it to start, which runs it over m_link. Each reply comes
 * back through ProcessReply, which either fills one row or takes in the scale's identity.
 * m_filling marks the program's own writes to the grid, so only the user's edits set m_changed.
 * FormClose and the file commands read m_changed and clear it.
 */
#include "scaleparams/editors/TEdAggform.h"

#include "scaleparams/editors/MemoryLayoutDialog.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/link/ZukJovMessages.h"
#include "scaleparams/records/AggTextFile.h"
#include "scaleparams/widgets/RadioCyrBox.h"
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
#include "shared/widgets/ScrollingBody.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace lc {

namespace {

const QString kFileFilter = QStringLiteral("Parameters (*.txt)");
constexpr int kNumberColumn = 0;
constexpr int kTextColumn = 1;
constexpr int kNumberWidth = 45;
constexpr int kTextWidth = 181;
constexpr int kRowHeight = 24;
constexpr int kArticleLayouts = 4;
constexpr int kLabelMemories = 3;

// A typed cell holds what a scale record holds.
class RecordTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // The line edit counts characters and cp1251 writes one byte per character, so a typed
            // text fits the record's kAggTextBytes.
            line->setMaxLength(kAggTextBytes);
        }
        return editor;
    }
};

} // namespace

// Takes the common-parameters row of the link table.
TEdAggform::TEdAggform(QWidget* parent) : TEdAggform(linkPolicy(LinkWindow::CommonParams), parent) {}

TEdAggform::TEdAggform(const LinkPolicy& policy, QWidget* parent)
    : ActivatedDialog(parent),
      EditGrid(new QTableWidget(this)),
      RadioCyrBox(NewRadioCyrBox(this)),
      MaxPlu(NamedLabel(this, "MaxPlu", QStringLiteral("MAX PLU = "))),
      LinkPanel(nullptr),
      LoadFileBtn(NamedButton(this, "LoadFileBtn", QStringLiteral("Зареди от файл"))),
      SaveFileBtn(NamedButton(this, "SaveFileBtn", QStringLiteral("Запиши във файл"))),
      SendBtn(NamedButton(this, "SendBtn", QStringLiteral("Запис във везна"))),
      LoadBtn(NamedButton(this, "LoadBtn", QStringLiteral("Четене от везна"))),
      CheckPLUBtn(NamedButton(this, "CheckPLUBtn", QStringLiteral("Проверка PLU"))),
      RazprBtn(NamedButton(this, "RazprBtn", QStringLiteral("Разпред. PLU"))),
      CloseBtn(NamedButton(this, "CloseBtn", QStringLiteral("Край"))),
      m_link(policy),
      m_connection(m_link),
      m_ownPrompts(std::make_unique<MessageBoxPrompts>(this)),
      m_prompts(m_ownPrompts.get())
{
    setObjectName(QStringLiteral("EdAggform"));
    setWindowTitle(QStringLiteral("Edit common parameters"));
    // Made here and not in the initializer list: LinkPanel is declared before m_link and
    // m_connection, so they would not yet exist there.
    LinkPanel = new ScaleLinkPanel(m_link, m_connection, this);
    LinkPanel->setObjectName(QStringLiteral("LinkPanel"));

    EditGrid->setObjectName(QStringLiteral("EditGrid"));
    EditGrid->setColumnCount(2);
    EditGrid->horizontalHeader()->hide();
    EditGrid->verticalHeader()->hide();
    EditGrid->setColumnWidth(kNumberColumn, kNumberWidth);
    EditGrid->setColumnWidth(kTextColumn, kTextWidth);
    EditGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    EditGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    EditGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    // Only the text column gets the length limit; the number column's items are only enabled,
    // never editable.
    EditGrid->setItemDelegateForColumn(kTextColumn, new RecordTextDelegate(EditGrid));
    // The arrows move from cell to cell; Tab moves on to the next control.
    EditGrid->setTabKeyNavigation(false);
    // itemChanged also fires when setItem or setText runs from code, hence the m_filling check.
    connect(EditGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling && item->column() == kTextColumn) {
            m_changed = true;
        }
    });

    // Stays off until a scale-info reply enables it in processScaleInfo.
    RazprBtn->setEnabled(false);

    auto* side = new QVBoxLayout;
    side->addWidget(MaxPlu);
    side->addWidget(RadioCyrBox);
    side->addWidget(LinkPanel);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(EditGrid, 1);
    top->addLayout(side);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {LoadFileBtn, SaveFileBtn, SendBtn, LoadBtn, CheckPLUBtn, RazprBtn, CloseBtn}) {
        // Return ends a cell's edit; it presses no button.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The grid scrolls its rows: on a short screen the window opens shorter, never past its edge.
    OpenWithinScreen(this, QSize(720, 520));

    connect(SendBtn, &QPushButton::clicked, this, &TEdAggform::SendBtnClick);
    connect(LoadBtn, &QPushButton::clicked, this, &TEdAggform::LoadBtnClick);
    connect(CheckPLUBtn, &QPushButton::clicked, this, &TEdAggform::CheckPLUBtnClick);
    connect(RazprBtn, &QPushButton::clicked, this, &TEdAggform::RazprBtnClick);
    connect(LoadFileBtn, &QPushButton::clicked, this, &TEdAggform::LoadFileBtnClick);
    connect(SaveFileBtn, &QPushButton::clicked, this, &TEdAggform::SaveFileBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The default shows the memory-distribution dialog modally and returns its code, or nothing
    // when it is closed.
    ChooseMemoryLayout = [this](int article, int label) {
        TFormJVRazpr dialog(this);
        return dialog.Execute(article, label, true);
    };
    // Cleared again in the destructor before the link halts, so no late reply reaches a
    // half-destroyed window.
    m_link.ProcessReply = [this](const ScaleReply& reply) { ProcessReply(reply); };
    connect(&m_link, &ScaleLink::transferEnded, this, &TEdAggform::transferEnded);
    // The grid has its rows before the main window picks a list.
    SetItemCount(kCommonParamRows);
    FormCreate();
}

TEdAggform::~TEdAggform()
{
    m_link.ProcessReply = nullptr;
    m_link.halt();
}

void TEdAggform::FormCreate()
{
    TranslateFromLangIni(this);
}

void TEdAggform::setPrompts(Prompts* prompts)
{
    // A null pointer brings back the window's own message boxes.
    m_prompts = prompts ? prompts : m_ownPrompts.get();
}

AggList TEdAggform::List() const
{
    // Any EditMode other than 1 or 2 edits the common parameters.
    switch (EditMode) {
    case 1:
        return AggList::Departments;
    case 2:
        return AggList::Groups;
    default:
        return AggList::CommonParams;
    }
}

void TEdAggform::SetItemCount(std::uint8_t count)
{
    EditGrid->setCurrentItem(nullptr); // an open edit ends before its row goes
    m_filling = true;
    m_itemCount = count;
    EditGrid->setRowCount(count);
    // count is a std::uint8_t, so there are at most 255 rows; the numbers start at 0.
    for (int row = 0; row < count; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row));
        number->setFlags(Qt::ItemIsEnabled);
        // The number cells take the button colour so they read as a header.
        number->setBackground(palette().color(QPalette::Button));
        EditGrid->setItem(row, kNumberColumn, number);
        EditGrid->setItem(row, kTextColumn, new QTableWidgetItem(QString()));
    }
    m_filling = false;
    // What was edited went with the rows.
    m_changed = false;
}

QList<QByteArray> TEdAggform::Texts() const
{
    QList<QByteArray> texts;
    for (int row = 0; row < m_itemCount; ++row) {
        const QTableWidgetItem* item = EditGrid->item(row, kTextColumn);
        // A missing item counts as an empty text, so the list always has m_itemCount entries.
        texts.append(item ? cp1251::encode(item->text()) : QByteArray());
    }
    return texts;
}

void TEdAggform::setRowText(int row, const QByteArray& text)
{
    m_filling = true;
    // row must be below the row count, because the item is used without a check; m_filling keeps
    // this write out of m_changed.
    EditGrid->item(row, kTextColumn)->setText(cp1251::decode(text));
    m_filling = false;
}

void TEdAggform::emptyTexts()
{
    for (int row = 0; row < EditGrid->rowCount(); ++row) {
        setRowText(row, {});
    }
}

void TEdAggform::FormActivate()
{
    // The code-page choice goes back to its first item at each opening.
    LinkPanel->activate(ComNumber, BaudRate, IPMask);
    RadioCyrBox->SetItemIndex(0);
}

void TEdAggform::FormClose()
{
    EditGrid->setCurrentItem(nullptr); // an edit still open goes in first
    // Saving goes through a file dialog; cancelling it closes the window without saving.
    if (m_changed && m_prompts->confirm(QStringLiteral("Do you want to save changes?"))) {
        SaveFileBtnClick();
    }
    m_connection.close();
}

bool TEdAggform::transferRunning() const
{
    return m_link.busy();
}

void TEdAggform::start(const QByteArray& queue, bool readRequested, bool showGauge)
{
    // When startTransfer throws, the message is shown and the gauge is left as prepared.
    LinkPanel->prepareTransfer();
    try {
        m_link.startTransfer(queue, readRequested);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
        return;
    }
    // Single-message commands hide the gauge.
    if (!showGauge) {
        LinkPanel->Gauge1->hide();
    }
}

void TEdAggform::SendBtnClick()
{
    if (transferRunning()) {
        return;
    }
    // Kept in CyrCodePage because ProcessReply decodes the rows read back with it.
    CyrCodePage = TCyrCodePage(RadioCyrBox->ItemIndex());
    QByteArray queue;
    try {
        // A UserError from building the queue shows its text and sends nothing.
        queue = AggWriteQueue(List(), Texts(), CyrCodePage);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
        return;
    }
    start(queue, false, true);
}

void TEdAggform::LoadBtnClick()
{
    if (transferRunning()) {
        return;
    }
    // The scale answers the department and group reads in escape coding only.
    if (List() != AggList::CommonParams && !LinkPanel->PlatformCheck->isChecked()) {
        m_prompts->error(QStringLiteral("Departments and groups are read only with \"%1\" checked.")
                             .arg(LinkPanel->PlatformCheck->text()));
        return;
    }
    // Rows are emptied first, so a row the scale does not answer stays empty; setRowText leaves
    // m_changed as it was.
    emptyTexts();
    CyrCodePage = TCyrCodePage(RadioCyrBox->ItemIndex());
    start(AggReadQueue(List(), m_itemCount), true, true);
}

void TEdAggform::CheckPLUBtnClick()
{
    if (transferRunning()) {
        return;
    }
    // Clearing the version and the caption first means a query that fails leaves no old identity
    // on show.
    m_info.Version.clear();
    MaxPlu->setText(QStringLiteral("MAX PLU = "));
    start(ScaleInfoMessage(), true, false);
}

void TEdAggform::RazprBtnClick()
{
    if (transferRunning()) {
        return;
    }
    // The dialog's choices are clamped: Mode 5 presets article item 3, and SubMode 7 presets label
    // item 2.
    const int article = std::min<int>(m_info.Mode, kArticleLayouts - 1);
    const int label = std::min<int>(m_info.SubMode, kLabelMemories - 1);
    const std::optional<std::uint8_t> code = ChooseMemoryLayout(article, label);
    if (!code) {
        return;
    }
    // Without PlatformCheck the scale is sent 0 instead of the chosen code.
    const std::uint8_t sent = LinkPanel->PlatformCheck->isChecked() ? *code : 0;
    start(MemoryLayoutMessage(sent), true, false);
}

void TEdAggform::ProcessReply(const ScaleReply& reply)
{
    // A reply that cannot be used ends the transfer; the rows read so far stay.
    if (reply.cmd() == cmdScaleInfo) {
        processScaleInfo(reply);
        return;
    }
    // ReadAggReply gives nothing for a reply that fills no row; that reply changes nothing.
    if (const std::optional<AggReplyText> read = ReadAggReply(reply, List(), m_itemCount, CyrCodePage)) {
        setRowText(read->Row, read->Text);
    }
}

void TEdAggform::processScaleInfo(const ScaleReply& reply)
{
    m_info = ReadScaleInfo(reply);
    m_link.recomputeCoding();
    MaxPlu->setText(MaxPluModeText(m_info.MaxPlu, m_info.Mode, m_info.SubMode, m_info.MemoryKb));
    // Mode 2 takes kCommonParamRowsMode2 rows, any other mode kCommonParamRows; SetItemCount
    // empties every row and clears m_changed, so edits not yet saved are lost.
    SetItemCount(m_info.Mode == 2 ? kCommonParamRowsMode2 : kCommonParamRows);
    // Enabled when PlatformCheck is ticked or the mode is below kOldFirmwareMode.
    RazprBtn->setEnabled(LinkPanel->PlatformCheck->isChecked() || m_info.Mode < kOldFirmwareMode);
    SendBtn->setEnabled(true);
    LoadBtn->setEnabled(true);
}

void TEdAggform::transferEnded(TransferOutcome outcome)
{
    TellBadReply(m_link, outcome, *m_prompts);
}

QString TEdAggform::chooseFile(FileDialog dialog)
{
    // m_fileName is where the dialog starts; a cancelled dialog returns empty and keeps the
    // previous name.
    const QString chosen = dialog == FileDialog::Save ? m_prompts->saveFileName(QString(), m_fileName, kFileFilter)
                                                      : m_prompts->openFileName(QString(), m_fileName, kFileFilter);
    if (!chosen.isEmpty()) {
        m_fileName = WithDefaultExtension(chosen, QStringLiteral(".txt"));
    }
    return chosen.isEmpty() ? QString() : m_fileName;
}

void TEdAggform::LoadFileBtnClick()
{
    const QString path = chooseFile(FileDialog::Open);
    if (path.isEmpty()) {
        return;
    }
    QList<QByteArray> lines;
    try {
        // The file is read against the current row count; on failure the rows stay as they were.
        lines = LoadAggTextFile(path, EditGrid->rowCount());
    } catch (const UserError& e) {
        // Nothing is emptied and no file is made: the list stays as it was.
        m_prompts->error(e.text());
        return;
    }
    // Ends an open cell edit before the rows are overwritten.
    EditGrid->setCurrentItem(nullptr);
    // Rows past the file's last line keep their text.
    for (int row = 0; row < lines.size(); ++row) {
        setRowText(row, lines[row]);
    }
    m_changed = false;
}

void TEdAggform::SaveFileBtnClick()
{
    const QString path = chooseFile(FileDialog::Save);
    if (path.isEmpty()) {
        return;
    }
    try {
        SaveAggTextFile(path, Texts());
    } catch (const UserError& e) {
        m_prompts->error(e.text());
        return;
    }
    // m_changed is cleared only when the file was written.
    m_changed = false;
}

} // namespace lc
