/*
 * Edits the label's printer variables or counters through a VariableListEditor built over the
 * DataDefinitions handed in, and reads them from a printer over the serial port. The radio group
 * chooses which list the editor works on. UpdateDisplay refills ListVar, UpdateOut copies the
 * selected line into the fields panel, and every field change runs UpdateIn, which rebuilds the
 * line from FieldsShown. Signal blockers keep those two directions from triggering each other. The
 * port opens when the program shows the dialog and closes in done; its bytes go to
 * PrinterDefinitionsReader, whose definitionsRead signal refreshes the display.
 */
#include "labeldesigner/app/TFormVarables.h"

#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/MessageBoxPrompts.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/widgets/RadioGroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lc {

namespace {

// These are the ranges of the length and step boxes. One below each minimum is the blank value set
// by showBlank, e.g. 0 for length and -10 for step.
constexpr int kMinLength = 1;
constexpr int kMaxLength = 63;
constexpr int kMinStep = -9;
constexpr int kMaxStep = 9;

// A number that cannot be shown leaves its box blank: the value one below the box's range, shown as
// a blank special text. Whatever number the user then enters is a change of value, so it is an edit
// even when it equals what the box held before.
void showBlank(QSpinBox* box, int low)
{
    // A single space is used because an empty special text would show the number itself.
    box->setSpecialValueText(QStringLiteral(" "));
    box->setMinimum(low - 1);
    box->setValue(low - 1);
}

void endBlank(QSpinBox* box, int low)
{
    // This runs only when the box already holds a number of at least low, or just before
    // ShowNumber sets one. Raising the minimum therefore never clamps a value the user sees.
    box->setSpecialValueText(QString());
    box->setMinimum(low);
}

std::optional<int> numberShown(const QSpinBox* box, int low)
{
    // A value below low means the box is blank. For example, a length box at 0 with low 1 yields
    // nullopt.
    return box->value() >= low ? std::optional<int>(box->value()) : std::nullopt;
}

} // namespace

TFormVarables::TFormVarables(QWidget* parent, Prompts* prompts, VariablesTimings timings)
    : QDialog(parent),
      m_ownPrompts(std::make_unique<MessageBoxPrompts>(this)),
      m_prompts(prompts != nullptr ? prompts : m_ownPrompts.get()),
      m_reader(m_port, *m_prompts, timings)
{
    setObjectName(QStringLiteral("FormVarables"));
    setWindowTitle(QStringLiteral("Дефиниране на променливи и броячи"));
    m_port.setObjectName(QStringLiteral("ApdComPort1"));
    m_reader.Collector().Timer().setObjectName(QStringLiteral("Comport1Timer"));
    // Every chunk read from the port goes to the reader's collector. The reader is the context
    // object, so the connection ends with it.
    connect(&m_port, &PrinterSerialPort::bytesArrived, &m_reader, [this] { m_reader.Collect(m_port.readAll()); });
    connect(&m_reader, &PrinterDefinitionsReader::definitionsRead, this, &TFormVarables::UpdateDisplay);

    RadioGroup1 = new TRadioGroup(QStringLiteral("Тип"), {QStringLiteral("Променливи"), QStringLiteral("Броячи")}, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // The dialog starts on "Променливи", which Kind maps to DefinitionKind::Variable.
    RadioGroup1->SetItemIndex(0);
    ListVar = new QListWidget(this);
    ListVar->setObjectName(QStringLiteral("ListVar"));
    BitBtn1 = NamedButton(this, "BitBtn1", QStringLiteral("Нов"));
    BitBtn2 = NamedButton(this, "BitBtn2", QStringLiteral("Изтрий"));
    BitBtn3 = NamedButton(this, "BitBtn3", QStringLiteral("От принтер"));
    BitBtn4 = NamedButton(this, "BitBtn4", QStringLiteral("OK"));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    VarNameText = NamedLabel(Panel1, "VarNameText", QString());
    SpinEdit1 = NamedSpin(Panel1, "SpinEdit1", kMinLength, kMaxLength, kMinLength);
    Edit1 = new QLineEdit(QStringLiteral(" "), Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(1);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The item index is the justification code that FieldsShown stores, so the order of these
    // items matters.
    ComboBox1->addItems({QStringLiteral("Няма"), QStringLiteral("Ляво"), QStringLiteral("Центрирано"), QStringLiteral("Дясно")});
    StepLabel = NamedLabel(Panel1, "Label5", QStringLiteral("Стъпка:"));
    SpinEdit2 = NamedSpin(Panel1, "SpinEdit2", kMinStep, kMaxStep, 1);
    EditSt_t = new QLineEdit(Panel1);
    EditSt_t->setObjectName(QStringLiteral("EditSt_t"));

    auto* fields = new QGridLayout(Panel1);
    int row = 0;
    const auto addField = [&](QLabel* label, QWidget* field) {
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row++, 1);
    };
    addField(NamedLabel(Panel1, "Label1", QStringLiteral("Име:")), VarNameText);
    addField(NamedLabel(Panel1, "Label2", QStringLiteral("Дължина:")), SpinEdit1);
    addField(NamedLabel(Panel1, "Label3", QStringLiteral("Запълване:")), Edit1);
    addField(NamedLabel(Panel1, "Label4", QStringLiteral("Подравняване:")), ComboBox1);
    addField(StepLabel, SpinEdit2);
    addField(NamedLabel(Panel1, "Label6", QStringLiteral("Стойност")), EditSt_t);
    // The panel stays hidden until a line is selected and UpdateOut fills it.
    Panel1->hide();

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(BitBtn4);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(ListVar);
    listRow->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addLayout(listRow);
    layout->addWidget(Panel1);

    connect(RadioGroup1, &TRadioGroup::ItemIndexChanged, this, &TFormVarables::UpdateDisplay);
    connect(ListVar, &QListWidget::currentRowChanged, this, &TFormVarables::UpdateOut);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormVarables::NewClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormVarables::DeleteClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormVarables::FromPrinterClick);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::accept);
    // The lambdas pass each box with its own minimum, so NumberEntered can tell a blank box from a
    // typed number.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { NumberEntered(SpinEdit1, kMinLength); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { NumberEntered(SpinEdit2, kMinStep); });
    connect(Edit1, &QLineEdit::textChanged, this, &TFormVarables::UpdateIn);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormVarables::UpdateIn);
    connect(EditSt_t, &QLineEdit::textChanged, this, &TFormVarables::UpdateIn);

    TranslateFromLangIni(this);
}

TFormVarables::~TFormVarables() = default;

void TFormVarables::SetDefs(DataDefinitions* defs)
{
    // Any read in progress was given the old lists, so it is cancelled before they are replaced.
    m_reader.Cancel();
    m_defs = defs;
    m_editor.reset();
    if (defs != nullptr) {
        m_editor.emplace(*defs);
        // The new editor starts on the list the radio group currently shows.
        m_editor->SetKind(Kind());
    }
}

void TFormVarables::setPrompts(Prompts* prompts)
{
    m_prompts = prompts != nullptr ? prompts : m_ownPrompts.get();
    // The reader reports through the same prompts as the dialog.
    m_reader.SetPrompts(*m_prompts);
}

DefinitionKind TFormVarables::Kind() const
{
    // Index 1 is "Броячи"; any other index means variables.
    return RadioGroup1->ItemIndex() == 1 ? DefinitionKind::Counter : DefinitionKind::Variable;
}

void TFormVarables::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormActivate();
    }
}

void TFormVarables::FormActivate()
{
    // The port of Label.INI, read for this window only: the program's own settings stay.
    std::int32_t comNumber = ComNumber;
    std::int32_t baudRate = BaudRate;
    QByteArray fileType;
    TFormComport::GETCOMPROPERTIES(comNumber, baudRate, fileType, IPMask);
    // A COM number below 1 is opened as port 1. The error text is kept rather than shown here, and
    // FromPrinterClick reports it when the user asks the printer.
    m_portError = m_port.openCom(std::max(1, comNumber), baudRate);
    UpdateDisplay();
}

void TFormVarables::done(int result)
{
    // This runs for OK, the close box and any other way the dialog ends. Cancelling the read
    // before closing the port stops further bytes from reaching the lists.
    m_reader.Cancel();
    m_port.close();
    QDialog::done(result);
}

void TFormVarables::ShowVars()
{
    // Without the blocker, clear and setCurrentRow would emit currentRowChanged and make UpdateOut
    // change the editor's selection while the list is rebuilt.
    const QSignalBlocker blocker(ListVar);
    ListVar->clear();
    if (!m_editor) {
        return;
    }
    for (const QByteArray& item : m_editor->Items()) {
        ListVar->addItem(cp1251::decode(item));
    }
    const std::optional<qsizetype> selected = m_editor->CurIndex();
    // When the editor has no selection, -1 leaves no row current.
    ListVar->setCurrentRow(selected ? static_cast<int>(*selected) : -1);
}

void TFormVarables::UpdateDisplay()
{
    if (m_editor) {
        // The editor switches to the radio group's list before listing, so a kind change shows the
        // other list.
        m_editor->SetKind(Kind());
    }
    ShowVars();
    // The panel is hidden on every refresh; ShowVars selects with signals blocked, so the fields
    // are not refilled.
    Panel1->hide();
    const bool counters = Kind() == DefinitionKind::Counter;
    // Only counters have a step.
    StepLabel->setVisible(counters);
    SpinEdit2->setVisible(counters);
}

void TFormVarables::ShowNumber(QSpinBox* box, int low, int high, std::optional<int> number, const QString& what)
{
    // For an in-range number, blank mode ends before setValue, because the box's minimum may still
    // be one below low.
    if (number && *number >= low && *number <= high) {
        endBlank(box, low);
        box->setValue(*number);
        return;
    }
    // Example: a length of 70 against 1..63 leaves the box blank at 0 and names the line with
    // "length 70 is outside 1..63".
    showBlank(box, low);
    const QString name = VarNameText->text();
    m_prompts->error(number ? QStringLiteral("%1: the %2 %3 is outside %4..%5; it is kept until you set another")
                                  .arg(name, what)
                                  .arg(*number)
                                  .arg(low)
                                  .arg(high)
                            : QStringLiteral("%1: the %2 is not a number; it is kept until you set one").arg(name, what));
}

void TFormVarables::UpdateOut()
{
    if (!m_editor) {
        return;
    }
    // currentRow is -1 when nothing is selected. After Select, the editor's CurIndex decides
    // whether there is a line to show.
    m_editor->Select(ListVar->currentRow());
    if (!m_editor->CurIndex()) {
        Panel1->hide();
        return;
    }
    const DefinitionFields fields = m_editor->SelectedFields();
    const bool counter = Kind() == DefinitionKind::Counter;
    {
        // Filling the fields changes nothing in the line.
        const QSignalBlocker length(SpinEdit1);
        const QSignalBlocker fill(Edit1);
        const QSignalBlocker justification(ComboBox1);
        const QSignalBlocker step(SpinEdit2);
        const QSignalBlocker value(EditSt_t);
        VarNameText->setText(cp1251::decode(fields.Name));
        // A code at or above kNoJustification shows as no choice. FieldsShown maps no choice back
        // to kNoJustification.
        ComboBox1->setCurrentIndex(fields.Justification < kNoJustification ? fields.Justification : -1);
        // The fill byte is decoded as a one-character string.
        Edit1->setText(cp1251::decode(QByteArray(1, fields.Fill)));
        EditSt_t->setText(cp1251::decode(fields.Value));
        Panel1->show();
        // The blockers are still in scope, so ShowNumber's setMinimum and setValue do not reach
        // NumberEntered or UpdateIn.
        ShowNumber(SpinEdit1, kMinLength, kMaxLength, fields.Length, QStringLiteral("length"));
        // A variable's step box is hidden and is not refilled.
        if (counter) {
            ShowNumber(SpinEdit2, kMinStep, kMaxStep, fields.Step, QStringLiteral("step"));
        }
    }
}

DefinitionFields TFormVarables::FieldsShown() const
{
    // Starting from the line's current fields keeps what the panel does not edit, such as the
    // name.
    DefinitionFields fields = m_editor->SelectedFields();
    // A blank box keeps the line's own text.
    if (const std::optional<int> length = numberShown(SpinEdit1, kMinLength)) {
        fields.Length = length;
    }
    // For variables, a step left in the hidden box is ignored.
    if (const std::optional<int> step = numberShown(SpinEdit2, kMinStep); step && Kind() == DefinitionKind::Counter) {
        fields.Step = step;
    }
    const int justification = ComboBox1->currentIndex();
    fields.Justification = justification >= 0 ? justification : kNoJustification;
    const QByteArray fill = cp1251::encode(Edit1->text());
    // An empty fill box stores a space. Only the first encoded byte is kept when more are typed.
    fields.Fill = fill.isEmpty() ? ' ' : fill.front();
    fields.Value = cp1251::encode(EditSt_t->text());
    return fields;
}

void TFormVarables::NumberEntered(QSpinBox* box, int low)
{
    // Example: the length box is blank at 0 and the user steps to 1. numberShown yields 1, blank
    // mode ends, and the minimum returns to 1.
    if (numberShown(box, low)) {
        endBlank(box, low);
    }
    UpdateIn();
}

void TFormVarables::UpdateIn()
{
    if (!m_editor || !m_editor->CurIndex()) {
        return;
    }
    const std::optional<qsizetype> before = m_editor->CurIndex();
    m_editor->Edit(FieldsShown());
    // The edit can move the selected line to another position. Only then is the list rebuilt, so
    // typing does not reset it at every key.
    if (m_editor->CurIndex() != before) {
        ShowVars();
    }
}

void TFormVarables::NewClick()
{
    if (!m_editor) {
        return;
    }
    // New fails when all hundred names of the current kind are taken.
    if (!m_editor->New()) {
        m_prompts->error(Kind() == DefinitionKind::Variable
                             ? QStringLiteral("All hundred variables, V00 to V99, are in use")
                             : QStringLiteral("All hundred counters, C00 to C99, are in use"));
        return;
    }
    ShowVars();
    // ShowVars selects the new line with signals blocked, so its fields are not filled until the
    // selection changes.
    Panel1->hide();
}

void TFormVarables::DeleteClick()
{
    if (!m_editor || !m_editor->CurIndex()) {
        return;
    }
    m_editor->Delete();
    // The name is cleared so no deleted line's name remains shown.
    VarNameText->clear();
    ShowVars();
    Panel1->hide();
}

void TFormVarables::FromPrinterClick()
{
    if (m_defs == nullptr) {
        return;
    }
    // The port's state comes from FormActivate's open attempt. Its error text is shown when there
    // is one.
    if (!m_port.isOpen()) {
        m_prompts->error(m_portError.isEmpty() ? QStringLiteral("The printer's port is not open") : m_portError);
        return;
    }
    // The answer arrives later through bytesArrived. The reader fills the lists and emits
    // definitionsRead, which runs UpdateDisplay.
    m_reader.Ask(*m_defs, CyrCodePage);
}

} // namespace lc
