/*
 * Edits a QAX scale's service parameters: the service block of link settings, print settings,
 * switches, code page and currencies; the keyboard password; the direct-key table; and the
 * preset-tare table. Every scale command goes through Transfer. Transfer builds the queue first,
 * then resets m_data to say which file a read fills, then starts the link. Replies pass through
 * m_data.ProcessReply, which says whether the block or the password was filled, and the matching
 * controls are refreshed. TransferEnded writes a finished key or tare read to its file and refills
 * that grid. The block and password write buttons stay off until that part was read, or defaults
 * were taken, in the current opening. The key and tare tables can also be loaded from, saved to
 * and cleared into binary files of their exact size.
 */
#include "scaleparams/editors/TFormQAXActivate.h"

#include "scaleparams/records/QaxDirectKeys.h"
#include "scaleparams/records/QaxPresetTares.h"
#include "scaleparams/records/QaxServiceBlock.h"
#include "scaleparams/widgets/TDataGrid.h"
#include "scaleparams/widgets/TRxCheckListBox.h"
#include "shared/core/DefaultExtension.h"
#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/BadReplyBox.h"
#include "shared/widgets/EditableCombo.h"
#include "shared/widgets/MessageBoxPrompts.h"
#include "shared/widgets/NamedWidget.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "shared/widgets/ScrollingBody.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace lc {

namespace {

// Shared by every open and save of the key and tare tables; a name without an extension gets
// ".bin".
const QString kBinFilter = QStringLiteral("BIN key file (*.bin)");
// The switch at this list index is shown with the scale's state but gets no user-checkable flag,
// so it cannot be ticked by hand.
constexpr int kSwitchNotChangeable = 4;

// These column numbers must match the order of the titles given to SetUpColumns in BuildGrids.
enum KeyColumn { kKeyButtonCol = 0, kKeyNoCol = 1, kKeyTypeCol = 2 };
enum TareColumn { kTareNoCol = 0, kTareCol = 1 };

// Caption i belongs to bit i of the block's switch word: ShowServiceBlock and BlockFromControls
// both map list item i to bit i.
const char16_t* const kSwitchCaptions[kServiceSwitchCount] = {
    u"Печат в/у хартия",        u"Диспенсер ИЗКЛ",          u"Автоматичен печат",       u"Режим Самообслужване",
    u"Служебен",                u"Валута 1 десет.точка",    u"Валута 2 десет.точка",    u"Инвертиране LCD1",
    u"Инвертиране LCD2",        u"Разтоварване след печат", u"Изчистване PLU след печат",
};

// The list position is the code page number stored in the block.
const char16_t* const kCodePageItems[kServiceCodePageCount] = {
    u"EN (cp437)", u"BG (cp856, MIK)", u"RU(cp866)", u"CP855", u"CP852", u"CP857", u"CP1251(CYR,BG,MK)",
};

// A maxLength of 0 or less leaves the line edit's default limit in place.
QLineEdit* NamedEdit(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* edit = named<QLineEdit>(parent, name);
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
    }
    return edit;
}

// The grid's columns, one per title, each drawing its title in the fixed row.
void SetUpColumns(TDataGrid* grid, std::initializer_list<std::pair<const char*, TColumnFormat>> columns)
{
    // The column count is taken from the list, and the columns are numbered in list order.
    grid->SetColCount(int(columns.size()));
    int col = 0;
    for (const auto& [title, format] : columns) {
        TColumn& column = grid->Columns()[col++];
        column.Title().SetCaption(QString::fromLatin1(title));
        column.SetFormat(format);
    }
}

// The grids have few columns and many rows: wide enough to show every column side by side, with
// the vertical scroll bar beside them.
void ShowAllColumns(TDataGrid* grid)
{
    // For example, with a frame width of 1, a scroll bar of 16 and three columns of 64 each, the
    // minimum width is 2 + 16 + 3 × 65 = 213.
    int width = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    for (int col = 0; col < grid->ColCount(); ++col) {
        width += grid->ColWidths(col) + 1; // and its grid line
    }
    grid->setMinimumWidth(width);
}

QString WithBinExtension(const QString& path)
{
    return WithDefaultExtension(path, QStringLiteral(".bin"));
}

} // namespace

// The ordinary window runs over the QAX service row of the link table.
TFormQAXActivate::TFormQAXActivate(QWidget* parent) : TFormQAXActivate(linkPolicy(LinkWindow::QaxService), parent) {}

TFormQAXActivate::TFormQAXActivate(const LinkPolicy& policy, QWidget* parent)
    : ActivatedDialog(parent),
      IpEnter(NamedEdit(this, "IpEnter")),
      BaudrateBox(NewEditableCombo(this)),
      NetEdit(NamedEdit(this, "NetEdit", 2)),
      checkFlags1(new TRxCheckListBox(this)),
      Density(NamedEdit(this, "Density", 2)),
      AddLines(NamedEdit(this, "AddLines", 2)),
      CombocodePage(new QComboBox(this)),
      Money1text(NamedEdit(this, "Money1text", kCurrencyLength)),
      Money2text(NamedEdit(this, "Money2text", kCurrencyLength)),
      ReadFlagsButton(NamedButton(this, "ReadFlagsButton", QStringLiteral("Четене от QAX"))),
      WriteFlagsButton(NamedButton(this, "WriteFlagsButton", QStringLiteral("Запис в QAX"))),
      DefaultQAXfunc(NamedButton(this, "DefaultQAXfunc", QStringLiteral("По подразбиране"))),
      ReadPasswordButton(NamedButton(this, "ReadPasswordButton", QStringLiteral("Четене от QAX"))),
      WritePasswordButton(NamedButton(this, "WritePasswordButton", QStringLiteral("Запис в QAX"))),
      Passedit(NamedEdit(this, "Passedit")),
      GridFastKeys(new TDataGrid(this)),
      Button1(NamedButton(this, "Button1", QStringLiteral("Четене от QAX"))),
      Button2(NamedButton(this, "Button2", QStringLiteral("Запис в QAX"))),
      buttonOpenFastKeys(NamedButton(this, "buttonOpenFastKeys", QStringLiteral("Отвори файл"))),
      Buttonsavefastkeys(NamedButton(this, "Buttonsavefastkeys", QStringLiteral("Запиши файл"))),
      BitBtn1(NamedButton(this, "BitBtn1", QStringLiteral("Изтрий"))),
      GridTara(new TDataGrid(this)),
      Button3(NamedButton(this, "Button3", QStringLiteral("Четене от QAX"))),
      Button4(NamedButton(this, "Button4", QStringLiteral("Запис в QAX"))),
      BitBtn2(NamedButton(this, "BitBtn2", QStringLiteral("Отвори файл"))),
      BitBtn3(NamedButton(this, "BitBtn3", QStringLiteral("Запиши файл"))),
      BitBtn4(NamedButton(this, "BitBtn4", QStringLiteral("Изтрий"))),
      CloseBtn(NamedButton(this, "CloseBtn", QStringLiteral("Край"))),
      LinkPanel(nullptr),
      m_link(policy),
      m_connection(m_link),
      m_ownPrompts(std::make_unique<MessageBoxPrompts>(this)),
      m_prompts(m_ownPrompts.get())
{
    setObjectName(QStringLiteral("FormQAXActivate"));
    setWindowTitle(QStringLiteral("Служебни параметри QAX"));
    LinkPanel = new ScaleLinkPanel(m_link, m_connection, this);
    // This window shows no gauge.
    disconnect(&m_link, &ScaleLink::gaugeVisibleChanged, LinkPanel->Gauge1, nullptr);
    LinkPanel->Gauge1->hide();

    // The controls are set up before the layout places them, and the grids get their columns
    // before their widths are measured.
    BuildBlockControls();
    BuildGrids();
    BuildLayout();

    connect(ReadFlagsButton, &QPushButton::clicked, this, &TFormQAXActivate::ReadFlagsButtonClick);
    connect(WriteFlagsButton, &QPushButton::clicked, this, &TFormQAXActivate::WriteFlagsButtonClick);
    connect(DefaultQAXfunc, &QPushButton::clicked, this, &TFormQAXActivate::DefaultQAXfuncClick);
    connect(ReadPasswordButton, &QPushButton::clicked, this, &TFormQAXActivate::ReadPasswordButtonClick);
    connect(WritePasswordButton, &QPushButton::clicked, this, &TFormQAXActivate::WritePasswordButtonClick);
    connect(Button1, &QPushButton::clicked, this, &TFormQAXActivate::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormQAXActivate::Button2Click);
    connect(buttonOpenFastKeys, &QPushButton::clicked, this, &TFormQAXActivate::buttonOpenFastKeysClick);
    connect(Buttonsavefastkeys, &QPushButton::clicked, this, &TFormQAXActivate::ButtonsavefastkeysClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormQAXActivate::BitBtn1Click);
    connect(Button3, &QPushButton::clicked, this, &TFormQAXActivate::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFormQAXActivate::Button4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormQAXActivate::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormQAXActivate::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormQAXActivate::BitBtn4Click);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);

    m_link.ProcessReply = [this](const ScaleReply& reply) { ProcessReply(reply); };
    connect(&m_link, &ScaleLink::transferEnded, this, &TFormQAXActivate::TransferEnded);
    connect(&m_link, &ScaleLink::buttonsEnabledChanged, this, &TFormQAXActivate::SetButtonsEnabled);
    FormCreate();
}

TFormQAXActivate::~TFormQAXActivate()
{
    m_link.halt();
}

void TFormQAXActivate::BuildBlockControls()
{
    // The mask keeps every group at three digits; the address shown here stays until a block is
    // read or defaults are taken.
    IpEnter->setInputMask(QStringLiteral("000.000.000.000"));
    IpEnter->setText(QStringLiteral("192.168.001.100"));
    BaudrateBox->setObjectName(QStringLiteral("BaudrateBox"));
    BaudrateBox->addItems(ServiceSpeedItems());
    checkFlags1->setObjectName(QStringLiteral("checkFlags1"));
    for (int i = 0; i < kServiceSwitchCount; ++i) {
        auto* item = new QListWidgetItem(QString::fromUtf16(kSwitchCaptions[i]), checkFlags1);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (i != kSwitchNotChangeable) {
            flags |= Qt::ItemIsUserCheckable;
        }
        item->setFlags(flags);
        item->setCheckState(Qt::Unchecked);
    }
    CombocodePage->setObjectName(QStringLiteral("CombocodePage"));
    for (const char16_t* item : kCodePageItems) {
        CombocodePage->addItem(QString::fromUtf16(item));
    }
    Passedit->setPlaceholderText(QStringLiteral("000000"));
}

void TFormQAXActivate::BuildGrids()
{
    GridFastKeys->setObjectName(QStringLiteral("GridFastKeys"));
    SetUpColumns(GridFastKeys, {{"Button", TColumnFormat::cfString},
                                {"No", TColumnFormat::cfNumber},
                                {"Type", TColumnFormat::cfString}});
    GridFastKeys->Columns()[kKeyButtonCol].SetReadOnly(true);
    GridFastKeys->Columns()[kKeyTypeCol].SetPickList({QStringLiteral("PLU"), QStringLiteral("ART")});
    GridFastKeys->Columns()[kKeyTypeCol].SetLimitToList(true);
    GridFastKeys->SetFixedCols(0);
    // Row 0 is the fixed title row, so the data rows run from 1 to kKeyRowCount.
    GridFastKeys->SetRowCount(kKeyRowCount + 1);
    GridFastKeys->SetFixedRows(1);
    // Without goTabs: the arrows move from cell to cell and Tab on to the next control, so that Tab
    // and Shift+Tab walk the window past the grids.
    GridFastKeys->SetOptions(GridFastKeys->Options() | goEditing);
    // The button captions are written once here; the fill functions later touch only the number
    // and type columns.
    for (int row = 1; row <= kKeyRowCount; ++row) {
        GridFastKeys->SetCells(kKeyButtonCol, row, KeyButtonCaption(row));
    }

    GridTara->setObjectName(QStringLiteral("GridTara"));
    SetUpColumns(GridTara, {{"No", TColumnFormat::cfNumber}, {"Tare", TColumnFormat::cfNumber}});
    GridTara->SetFixedCols(0);
    GridTara->SetRowCount(kTareCount + 1);
    GridTara->SetFixedRows(1);
    GridTara->SetOptions(GridTara->Options() | goEditing);
    // Run after the columns are set up, since the width adds up their widths.
    ShowAllColumns(GridFastKeys);
    ShowAllColumns(GridTara);
    FillKeyGrid();
    FillTareGrid();
}

void TFormQAXActivate::BuildLayout()
{
    // The address's long caption stands above its field and the switches below the fields, so that
    // the block, the key grid and the tare grid stand side by side on a laptop's screen at 125 %.
    auto* block = new QGroupBox(this);
    auto* blockGrid = new QGridLayout(block);
    blockGrid->addWidget(NamedLabel(this, "IpLabel", QStringLiteral("IP 000.000.000.000-без промяна в актуалния адрес")),
                         0, 0, 1, 2);
    blockGrid->addWidget(IpEnter, 1, 1);
    int line = 2;
    auto addRow = [&](const char* name, const QString& caption, QWidget* control) {
        blockGrid->addWidget(NamedLabel(this, name, caption), line, 0);
        blockGrid->addWidget(control, line, 1);
        ++line;
    };
    addRow("BaudLabel", QStringLiteral("Скорост RS232 "), BaudrateBox);
    addRow("NetLabel", QStringLiteral("Net адрес"), NetEdit);
    addRow("DensityLabel", QStringLiteral("Плътност на печат ( % ):"), Density);
    addRow("AddLinesLabel", QStringLiteral("Доп.линии в края на етикета (0..99)"), AddLines);
    addRow("CodePageLabel", QStringLiteral("CodePage"), CombocodePage);
    addRow("Money1Label", QStringLiteral("Валута 1"), Money1text);
    addRow("Money2Label", QStringLiteral("Валута 2"), Money2text);
    blockGrid->addWidget(checkFlags1, line++, 0, 1, 2);
    auto* blockButtons = new QHBoxLayout;
    for (QPushButton* b : {ReadFlagsButton, WriteFlagsButton, DefaultQAXfunc}) {
        blockButtons->addWidget(b);
    }
    blockGrid->addLayout(blockButtons, line, 0, 1, 2);

    auto* password = new QGroupBox(QStringLiteral("Парола за прогр. от клавиатурата"), this);
    auto* passwordLayout = new QHBoxLayout(password);
    passwordLayout->addWidget(NamedLabel(this, "PassLabel", QStringLiteral("Парола:")));
    passwordLayout->addWidget(Passedit);
    passwordLayout->addWidget(NamedLabel(this, "PassMaxLabel", QStringLiteral("MAX: 8 символа")));
    passwordLayout->addWidget(ReadPasswordButton);
    passwordLayout->addWidget(WritePasswordButton);

    auto gridGroup = [this](const QString& caption, TDataGrid* grid, std::initializer_list<QPushButton*> buttons) {
        auto* group = new QGroupBox(caption, this);
        auto* layout = new QVBoxLayout(group);
        layout->addWidget(grid, 1);
        auto* row = new QGridLayout;
        int i = 0;
        for (QPushButton* b : buttons) {
            row->addWidget(b, i / 2, i % 2);
            ++i;
        }
        layout->addLayout(row);
        return group;
    };
    QGroupBox* keys = gridGroup(QStringLiteral("Бутони за директно избиране"), GridFastKeys,
                                {Button1, Button2, buttonOpenFastKeys, Buttonsavefastkeys, BitBtn1});
    QGroupBox* tares = gridGroup(QStringLiteral("Предефинирани ТАРИ"), GridTara, {Button3, Button4, BitBtn2, BitBtn3, BitBtn4});

    // The block and the password scroll where the screen is short; the grids scroll their own rows
    // and keep their buttons below them; the link and "Край" stay in reach under all three.
    auto* fields = new QVBoxLayout;
    fields->addWidget(block);
    fields->addWidget(password);
    fields->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(new ScrollingBody(fields, this));
    body->addWidget(keys, 1);
    body->addWidget(tares, 1);
    auto* inReach = new QHBoxLayout;
    inReach->addWidget(LinkPanel);
    inReach->addStretch();
    inReach->addWidget(CloseBtn, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(inReach);
    OpenWithinScreen(this);
}

void TFormQAXActivate::FormCreate()
{
    TranslateFromLangIni(this);
}

void TFormQAXActivate::setPrompts(Prompts* prompts)
{
    m_prompts = prompts ? prompts : m_ownPrompts.get();
}

void TFormQAXActivate::FormActivate()
{
    // Both write flags are cleared on each opening, so a block or password held from before cannot
    // be written back without a fresh read or defaults.
    m_blockWritable = false;
    m_passwordWritable = false;
    // Enables the read buttons, while the write buttons also follow the flags just cleared.
    SetButtonsEnabled(true);
    // The key grid shows the keys held, so that a write after reopening keeps the scale's keys.
    FillKeyGrid();
    LinkPanel->activate(ComNumber, BaudRate, IPMask);
}

void TFormQAXActivate::FormClose()
{
    m_connection.close();
}

void TFormQAXActivate::SetButtonsEnabled(bool enabled)
{
    // Connected to the link's buttonsEnabledChanged signal, so the buttons are off while a
    // transfer runs.
    for (QPushButton* b : {ReadFlagsButton, DefaultQAXfunc, ReadPasswordButton, Button1, Button2, buttonOpenFastKeys,
                           Buttonsavefastkeys, BitBtn1, Button3, Button4, BitBtn2, BitBtn3, BitBtn4}) {
        b->setEnabled(enabled);
    }
    // A write button needs both a free link and its part read or defaulted in this opening.
    WriteFlagsButton->setEnabled(enabled && m_blockWritable);
    WritePasswordButton->setEnabled(enabled && m_passwordWritable);
}

void TFormQAXActivate::ShowServiceBlock()
{
    const QaxServiceFields f = ReadServiceBlock(m_data.ServiceBlock);
    IpEnter->setText(ServiceIpText(f.ip));
    BaudrateBox->setEditText(QString::number(f.baud));
    NetEdit->setText(QString::number(f.netAddress));
    for (int i = 0; i < kServiceSwitchCount; ++i) {
        // Bit i of the switch word sets the tick on list item i.
        checkFlags1->item(i)->setCheckState(((f.switches >> i) & 1U) != 0 ? Qt::Checked : Qt::Unchecked);
    }
    Density->setText(QString::number(f.density));
    AddLines->setText(QString::number(f.addLines));
    // A code page past the end of the list leaves the combo with no selection, while CyrCodePage
    // still takes the raw value.
    CombocodePage->setCurrentIndex(f.codePage < kServiceCodePageCount ? f.codePage : -1);
    CyrCodePage = f.codePage;
    Money1text->setText(cp1251::decode(f.currency1));
    Money2text->setText(cp1251::decode(f.currency2));
}

QByteArray TFormQAXActivate::BlockFromControls() const
{
    QaxServiceFields f;
    // Any of these parsers may throw a UserError; Transfer catches it, and since this function is
    // const, the held block is left untouched.
    f.ip = ParseServiceIp(IpEnter->text());
    f.baud = ParseServiceSpeed(BaudrateBox->currentText());
    f.netAddress = ParseServicePercent(NetEdit->text(), QStringLiteral("Net адрес"));
    for (int i = 0; i < kServiceSwitchCount; ++i) {
        if (checkFlags1->item(i)->checkState() == Qt::Checked) {
            f.switches = static_cast<std::uint16_t>(f.switches | (1U << i));
        }
    }
    f.density = ParseServicePercent(Density->text(), QStringLiteral("Плътност на печат"));
    f.addLines = ParseServicePercent(AddLines->text(), QStringLiteral("Доп.линии"));
    // With no combo selection (-1), code page 0 is written.
    f.codePage = static_cast<std::uint8_t>(std::max(CombocodePage->currentIndex(), 0));
    f.currency1 = cp1251::encode(Money1text->text());
    f.currency2 = cp1251::encode(Money2text->text());
    return WriteServiceBlock(m_data.ServiceBlock, f);
}

void TFormQAXActivate::FillKeyGrid()
{
    const std::vector<KeyRow> rows = KeyRowsFromTable(m_data.DirectKeys);
    for (int row = 1; row <= kKeyRowCount; ++row) {
        // Data row r takes element r - 1 of the decoded table.
        const KeyRow& key = rows[std::size_t(row - 1)];
        GridFastKeys->SetCells(kKeyNoCol, row, QString::number(key.number));
        GridFastKeys->SetCells(kKeyTypeCol, row, KeyTypeText(key.type));
    }
}

void TFormQAXActivate::FillTareGrid()
{
    for (int n = 1; n <= kTareCount; ++n) {
        GridTara->SetCells(kTareNoCol, n, QString::number(n));
        GridTara->SetCells(kTareCol, n, TareText(TareGrams(m_data.PresetTares, n)));
    }
}

QByteArray TFormQAXActivate::KeysFromGrid() const
{
    std::vector<KeyRow> rows;
    rows.reserve(kKeyRowCount);
    for (int row = 1; row <= kKeyRowCount; ++row) {
        const std::int32_t number = GridFastKeys->IntCells(kKeyNoCol, row);
        // For example, -1 or any value above kMaxKeyNumber stops the whole table with a RangeError
        // naming the row, so nothing is built or sent.
        if (number < 0 || std::uint32_t(number) > kMaxKeyNumber) {
            throw RangeError(QStringLiteral("Key %1: %2 is not within 0..%3").arg(row).arg(number).arg(kMaxKeyNumber));
        }
        // Only a cell that reads exactly the ART text after trimming counts as ART; anything else,
        // including an empty cell, is taken as PLU.
        const bool art = GridFastKeys->Cells(kKeyTypeCol, row).trimmed() == KeyTypeText(KeyType::Art);
        rows.push_back({std::uint32_t(number), art ? KeyType::Art : KeyType::Plu});
    }
    return KeyTableFromRows(m_data.DirectKeys, rows);
}

QByteArray TFormQAXActivate::TaresFromGrid() const
{
    std::vector<std::uint32_t> grams;
    grams.reserve(kTareCount);
    for (int n = 1; n <= kTareCount; ++n) {
        // Each tare cell goes through ParseTareText; an error in any row stops the whole table.
        grams.push_back(ParseTareText(GridTara->Cells(kTareCol, n)));
    }
    return TareTableFromGrams(m_data.PresetTares, grams);
}

void TFormQAXActivate::Transfer(const std::function<QByteArray()>& build, bool readRequested, FileTransfer file)
{
    // A command given while the link is busy does nothing and shows no message.
    if (m_link.busy()) {
        return;
    }
    try {
        // The queue is built before m_data is reset; a build that throws leaves m_data and the
        // link as they were and only shows the error.
        const QByteArray queue = build();
        // Records which file, if any, this transfer's read should fill; TransferEnded reads this
        // back.
        m_data.Start(file);
        LinkPanel->prepareTransfer();
        m_link.startTransfer(queue, readRequested);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

void TFormQAXActivate::ReadFlagsButtonClick()
{
    Transfer([] { return ServiceBlockReadMessage(); }, true, FileTransfer::None);
}

void TFormQAXActivate::WriteFlagsButtonClick()
{
    Transfer(
        [this] {
            const QByteArray block = BlockFromControls();
            // The held block is replaced only after BlockFromControls has parsed every field
            // without throwing.
            m_data.ServiceBlock = block;
            // CyrCodePage follows the block that is about to be written, taken from offset 21 of
            // the newly built block.
            CyrCodePage = static_cast<TCyrCodePage>(std::uint8_t(block[21]));
            return ServiceBlockWriteMessage(block);
        },
        true, FileTransfer::None);
}

void TFormQAXActivate::DefaultQAXfuncClick()
{
    // Defaults are only shown and held; nothing reaches the scale until the block is written.
    m_data.ServiceBlock = DefaultServiceBlock();
    ShowServiceBlock();
    m_blockWritable = true;
    // The write button follows the read button, so it stays off while a transfer is running.
    WriteFlagsButton->setEnabled(ReadFlagsButton->isEnabled());
}

void TFormQAXActivate::ReadPasswordButtonClick()
{
    // The busy check comes first so that a click during a transfer does not clear the shown
    // password.
    if (m_link.busy()) {
        return;
    }
    Passedit->setText(QStringLiteral("0"));
    Transfer([] { return PasswordReadMessage(); }, true, FileTransfer::None);
}

void TFormQAXActivate::WritePasswordButtonClick()
{
    Transfer([this] { return PasswordWriteMessage(ParsePassword(Passedit->text())); }, true, FileTransfer::None);
}

void TFormQAXActivate::Button1Click()
{
    Transfer([] { return DirectKeysReadQueue(); }, true, FileTransfer::Keys);
}

void TFormQAXActivate::Button2Click()
{
    Transfer(
        [this] {
            // The grid is parsed into m_data before the queue is built; a bad cell throws before
            // m_data changes.
            m_data.DirectKeys = KeysFromGrid();
            return DirectKeysWriteQueue(m_data.DirectKeys);
        },
        false, FileTransfer::None);
}

void TFormQAXActivate::Button3Click()
{
    Transfer([] { return PresetTaresReadQueue(); }, true, FileTransfer::Tares);
}

void TFormQAXActivate::Button4Click()
{
    Transfer(
        [this] {
            m_data.PresetTares = TaresFromGrid();
            return PresetTaresWriteQueue(m_data.PresetTares);
        },
        false, FileTransfer::None);
}

void TFormQAXActivate::ProcessReply(const ScaleReply& reply)
{
    // m_data reports which part a reply completed; other replies need no change to the controls.
    switch (m_data.ProcessReply(reply)) {
    case QaxServiceData::Filled::Block:
        ShowServiceBlock();
        m_blockWritable = true;
        break;
    case QaxServiceData::Filled::Password:
        Passedit->setText(m_data.PasswordText());
        m_passwordWritable = true;
        break;
    default:
        break;
    }
}

void TFormQAXActivate::TransferEnded(TransferOutcome outcome)
{
    // The file kind and bytes are copied out before m_data is reset, so the next transfer begins
    // with no file pending.
    const FileTransfer file = m_data.Transfer();
    const QByteArray fileBytes = m_data.FileBytes();
    m_data.Start(FileTransfer::None);
    // A file is written only after a read that ended Ready and was started by the key or tare read
    // buttons.
    if (outcome == TransferOutcome::Ready && file != FileTransfer::None) {
        try {
            // The read's bytes go to the file whole, so a failed read leaves the old file.
            WriteWholeFile(QaxServiceData::FileName(file), fileBytes);
        } catch (const UserError& e) {
            m_prompts->error(e.text());
        }
        // The grid is refilled even if writing the file failed.
        if (file == FileTransfer::Keys) {
            FillKeyGrid();
        } else {
            FillTareGrid();
        }
    }
    SetButtonsEnabled(true);
    // A reply the window could not use is told in a box as well, once the link has stopped.
    TellBadReply(m_link, outcome, *m_prompts);
}

void TFormQAXActivate::LoadBinFile(qsizetype size, const std::function<void(const QByteArray&)>& take)
{
    const QString chosen = m_prompts->openFileName(QString(), QString(), kBinFilter);
    if (chosen.isEmpty()) {
        return;
    }
    try {
        const QString path = WithBinExtension(chosen);
        const QByteArray bytes = ReadWholeFile(path, size);
        // A file of any other size is refused, and take is not called, so the held table and its
        // grid stay as they were.
        if (bytes.size() != size) {
            throw fileError(path, QStringLiteral("%1 bytes, not %2").arg(bytes.size()).arg(size));
        }
        take(bytes);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

void TFormQAXActivate::SaveBinFile(const std::function<QByteArray()>& build)
{
    try {
        // The table is built before the dialog opens, so a bad grid cell is reported without
        // asking for a file name; the callers' lambdas have already stored it in m_data even if
        // the dialog is then cancelled.
        const QByteArray bytes = build();
        const QString chosen = m_prompts->saveFileName(QString(), QString(), kBinFilter);
        if (chosen.isEmpty()) {
            return;
        }
        WriteWholeFile(WithBinExtension(chosen), bytes);
    } catch (const UserError& e) {
        m_prompts->error(e.text());
    }
}

void TFormQAXActivate::buttonOpenFastKeysClick()
{
    LoadBinFile(kDirectKeysSize, [this](const QByteArray& bytes) {
        m_data.DirectKeys = bytes;
        FillKeyGrid();
    });
}

void TFormQAXActivate::ButtonsavefastkeysClick()
{
    SaveBinFile([this] {
        m_data.DirectKeys = KeysFromGrid();
        return m_data.DirectKeys;
    });
}

void TFormQAXActivate::BitBtn1Click()
{
    // Only the held table and the grid are cleared; the scale and any file keep their keys until a
    // write or save.
    m_data.DirectKeys.fill('\0');
    FillKeyGrid();
}

void TFormQAXActivate::BitBtn2Click()
{
    LoadBinFile(kPresetTaresSize, [this](const QByteArray& bytes) {
        m_data.PresetTares = bytes;
        FillTareGrid();
    });
}

void TFormQAXActivate::BitBtn3Click()
{
    SaveBinFile([this] {
        m_data.PresetTares = TaresFromGrid();
        return m_data.PresetTares;
    });
}

void TFormQAXActivate::BitBtn4Click()
{
    // As with the keys, the zeroed tares reach the scale or a file only through a later write or
    // save.
    m_data.PresetTares.fill('\0');
    FillTareGrid();
}

} // namespace lc
