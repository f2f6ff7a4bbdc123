/*
 * Edits the label's measurements and print settings, such as name, sizes, margins, density,
 * direction, print type, code page and extra lines. Each time the program shows the dialog,
 * FormActivate reads the label's TPLMeasure into the snapshot m_shown and fills the controls from
 * it. The change button lays the controls' values over that snapshot and applies them to the
 * measure. When anything differs it publishes the print variables, updates the selection and marks
 * the label modified. Errors go through Prompts: message boxes of the dialog's own unless
 * setPrompts supplies others.
 */
#include "labeldesigner/app/TFormLabs.h"

#include "labeldesigner/app/TPLLab.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/widgets/MessageBoxPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lc {

namespace {

QSpinBox* NewSpin(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    return spin;
}

// Returns the widget it names, so construction and naming fit in one member initializer.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TFormLabs::TFormLabs(TPLLab* lab, QWidget* parent)
    : QDialog(parent),
      Edit1(Named(new QLineEdit(this), "Edit1")),
      Edit2(Named(new QLineEdit(this), "Edit2")),
      Edit3(Named(new QLineEdit(this), "Edit3")),
      Edit4(Named(new QLineEdit(this), "Edit4")),
      Edit5(Named(new QLineEdit(this), "Edit5")),
      SpinEdit1(NewSpin(this, "SpinEdit1", 1, 15)),
      StaticText1(Named(new QLabel(this), "StaticText1")),
      SpinEdit2(NewSpin(this, "SpinEdit2", 0, 1)),
      ComboBox1(Named(new QComboBox(this), "ComboBox1")),
      CheckBoxP1(Named(new QCheckBox(QStringLiteral("Везна ZUK/JV: P1 се използва като  брой отпечатвани етикети"), this),
                       "CheckBoxP1")),
      ComboBox2(Named(new QComboBox(this), "ComboBox2")),
      Label10(Named(new QLabel(QStringLiteral("Общи параметри, използвани в комплект"), this), "Label10")),
      Label11(Named(new QLabel(QStringLiteral("Бр.елементи в 1 комплект:"), this), "Label11")),
      SpinEdit3(NewSpin(this, "SpinEdit3", 0, 6)),
      Label12(Named(new QLabel(QStringLiteral("Смяна комплект чрез :"), this), "Label12")),
      ComboBox3(Named(new QComboBox(this), "ComboBox3")),
      AddLine(NewSpin(this, "AddLine", 0, 255)),
      CheckBoxP2(Named(new QCheckBox(QStringLiteral("Печат на хартиена ролка"), this), "CheckBoxP2")),
      SpeedButton1(Named(new QPushButton(QStringLiteral("ПРОМЯНА "), this), "SpeedButton1")),
      m_lab(lab),
      m_ownPrompts(std::make_unique<MessageBoxPrompts>(this)),
      m_prompts(m_ownPrompts.get())
{
    setObjectName(QStringLiteral("FormLabs"));
    setWindowTitle(QStringLiteral("Изберете размери в mm"));
    SpinEdit1->setValue(10);
    SpinEdit1->findChild<QLineEdit*>()->setReadOnly(true); // chosen with the arrows only
    ComboBox1->addItems({QStringLiteral("Нормален"), QStringLiteral("Кондензиран")});
    ComboBox2->addItems({QStringLiteral("EN (cp437)"), QStringLiteral("BG (cp856, MIK)"), QStringLiteral("RU(cp866)"),
                         QStringLiteral("CP912"), QStringLiteral("CP775(old RO)"), QStringLiteral("CP1250(RO,CE)"),
                         QStringLiteral("CP1251(CYR,BG,MK)"), QStringLiteral("CP1252(Latin I)"), QStringLiteral("CP1257"),
                         QStringLiteral("CP1253(GR)"), QStringLiteral("CP1254(TR)"), QStringLiteral("CP1255")});
    ComboBox3->addItems({QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")});

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("ИМЕ"), Edit1);
    form->addRow(QStringLiteral("ШИРИНА:"), Edit2);
    form->addRow(QStringLiteral("ВИСОЧИНА :"), Edit3);
    form->addRow(QStringLiteral("Отместване отляво:"), Edit4);
    form->addRow(QStringLiteral("Отместване отгоре:"), Edit5);
    form->addRow(QStringLiteral("Плътност на печат:"), SpinEdit1);
    form->addRow(QString(), StaticText1);
    form->addRow(QStringLiteral("Посока на печат:"), SpinEdit2);
    form->addRow(QStringLiteral("Тип на печат:"), ComboBox1);
    form->addRow(CheckBoxP1);
    form->addRow(QStringLiteral("Code Page"), ComboBox2);
    form->addRow(Label10);
    form->addRow(Label11, SpinEdit3);
    form->addRow(Label12, ComboBox3);
    form->addRow(QStringLiteral("Доп.линии в края на етикета"), AddLine);
    form->addRow(CheckBoxP2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(SpeedButton1);

    connect(SpeedButton1, &QPushButton::clicked, this, &TFormLabs::SpeedButton1Click);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TFormLabs::SpinEdit1Change);
    // A change of AddLine also reruns SpinEdit1Change, which only looks at the density, so it just
    // refreshes the speed text.
    connect(AddLine, &QSpinBox::valueChanged, this, &TFormLabs::SpinEdit1Change);

    TranslateFromLangIni(this);
}

TFormLabs::~TFormLabs() = default;

void TFormLabs::setPrompts(Prompts* prompts)
{
    // Passing null brings back the dialog's own message boxes.
    m_prompts = prompts != nullptr ? prompts : m_ownPrompts.get();
}

void TFormLabs::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; reloading then would throw away unsaved edits, so only shows made by the program
    // reload.
    if (!event->spontaneous()) {
        FormActivate();
    }
}

void TFormLabs::FormActivate()
{
    TranslateFromLangIni(this);
    m_shown = ReadLabelSettingsForm(m_lab->Measure());
    Edit1->setText(m_shown.Name);
    Edit2->setText(m_shown.Width);
    Edit3->setText(m_shown.Height);
    Edit4->setText(m_shown.MarLeft);
    Edit5->setText(m_shown.MarTop);
    SpinEdit1->setValue(m_shown.Density);
    SpinEdit2->setValue(m_shown.PrintDirection);
    AddLine->setValue(m_shown.ExtraLines);
    ComboBox1->setCurrentIndex(m_shown.PrintType);
    SpinEdit3->setValue(m_shown.SetElementCount);
    // A stored index past the list clears the selection instead of being rejected. Example: a code
    // table of 12 against 12 entries (0..11) shows none.
    ComboBox3->setCurrentIndex(m_shown.SetChangeIndex < ComboBox3->count() ? m_shown.SetChangeIndex : -1);
    CheckBoxP1->setChecked(m_shown.P1LabelCount);
    CheckBoxP2->setChecked(m_shown.PaperRoll);
    ComboBox2->setCurrentIndex(m_shown.CodeTable < ComboBox2->count() ? m_shown.CodeTable : -1);
    // Called directly because setValue emits valueChanged only when the value differs, so the
    // speed text could otherwise stay stale.
    SpinEdit1Change();
    // The sets of common parameters are the scale's business; their settings pass through as read.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Label10, Label11, SpinEdit3, Label12, ComboBox3}) {
        hidden->hide();
    }
}

void TFormLabs::SpinEdit1Change()
{
    // When PrintSpeedText has no text for the density, the previous text stays.
    if (const std::optional<QString> speed = PrintSpeedText(SpinEdit1->value())) {
        StaticText1->setText(*speed);
    }
}

void TFormLabs::SpeedButton1Click()
{
    // Starting from the snapshot keeps every field that has no control here as it was read.
    LabelSettingsFormValues values = m_shown;
    values.Name = Edit1->text();
    values.Width = Edit2->text();
    values.Height = Edit3->text();
    values.MarLeft = Edit4->text();
    values.MarTop = Edit5->text();
    values.Density = SpinEdit1->value();
    values.PrintDirection = SpinEdit2->value();
    values.PrintType = ComboBox1->currentIndex();
    values.SetElementCount = SpinEdit3->value();
    values.SetChangeIndex = ComboBox3->currentIndex();
    values.P1LabelCount = CheckBoxP1->isChecked();
    values.PaperRoll = CheckBoxP2->isChecked();
    // A stored code table that names none of the list is kept rather than written as -1.
    if (ComboBox2->currentIndex() >= 0) {
        values.CodeTable = ComboBox2->currentIndex();
    }
    values.ExtraLines = AddLine->value();

    TPLMeasure& measure = m_lab->Measure();
    // Taken before applying, so only a real change marks the label modified; pressing again with
    // the same values does not.
    const TPLMeasure::Fields before = measure.fields();
    if (const std::optional<QString> badField = ApplyLabelSettingsForm(values, measure)) {
        m_prompts->error(QStringLiteral("%1 is not a valid number; nothing was changed.").arg(*badField));
        return;
    }
    m_lab->PublishPrintVariables();
    m_lab->UpdateSelection();
    if (measure.fields() != before) {
        m_lab->MarkModified();
    }
    // Read back from the measure, so the next press starts from what was actually applied.
    m_shown = ReadLabelSettingsForm(measure);
}

} // namespace lc
