/*
 * Edits a scale parameter field (a TPLAddText) and writes each change into the element at once,
 * then calls Lab().UpdateSelection. EdText lists the scale parameters first, then the variable and
 * counter names from the document's definitions. FormatP lists the formats of the entry chosen in
 * EdText. The element's FieldIndex holds kind*256 plus the format index, Text holds a sample
 * value, and DataRef holds either a scale definition built from the length, fill and justification
 * controls or a variable or counter line plus the modifier. Ini fills the controls inside
 * LoadControls, and EdTextChange and MaxLengthChange return early while Loading() is set.
 */
#include "labeldesigner/app/TProAddText.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/data/DataRefs.h"
#include "labeldesigner/model/elements/FieldParameters.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/NamedWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lc {

namespace {

QByteArray NameOf(QByteArrayView line)
{
    // The text before the first comma, or the whole line if it has no comma.
    const qsizetype comma = line.indexOf(',');
    return (comma < 0 ? line : line.first(comma)).toByteArray();
}

// The value part of a definition line: between the data comma and the prompt comma, unquoted.
QByteArray DataPart(const QByteArray& line)
{
    const int data = DefDataPos(line);
    // A line without a data part gives an empty value.
    if (data == 0) {
        return {};
    }
    const int prompt = DefPromptPos(line);
    // When there is no prompt (position 0), everything from the data position to the end of the
    // line is taken.
    QByteArray part = prompt == 0 ? line.mid(data) : line.mid(data, prompt - data - 1);
    // Every double quote is removed, not only the outer ones.
    part.replace('"', QByteArray());
    return part;
}

// The modifier a variable or counter field adds to its definition line: the text after the prompt
// (after the fifth comma, the sixth for a counter). Not limited to the first 255 characters, so a
// long prompt still shows the modifier that the field holds.
QByteArray ModifierOf(const QByteArray& dataRef)
{
    const qsizetype at = DefinitionCommaPosition(dataRef, DefinitionComma::Prompt);
    // With no prompt comma found, the modifier is empty.
    return at > 0 ? dataRef.sliced(at) : QByteArray();
}

} // namespace

TProAddText::TProAddText(TPLLab& lab, Prompts& prompts, TPLAddText& element)
    : PrinterTextDialog(lab, prompts, element, "ProAddText", QStringLiteral("Текстов параметър"),
                        {QStringLiteral("Инверсен (KW5, Datecs LP,Eltron,EPSON )"),
                         QStringLiteral("Почернен (KW5, Datecs, Eltron, EPSON)"), QStringLiteral("Подчертан (EPSON)"), 2}),
      m_element(element)
{
    EdText = new QComboBox(TextPage);
    EdText->setObjectName(QStringLiteral("EdText"));
    FormatP = new QComboBox(TextPage);
    FormatP->setObjectName(QStringLiteral("FormatP"));
    EdBefore = new QLineEdit(TextPage);
    EdBefore->setObjectName(QStringLiteral("EdBefore"));
    EdAfter = new QLineEdit(TextPage);
    EdAfter->setObjectName(QStringLiteral("EdAfter"));
    // The text after the value is written in the same character set as the text before it.
    EdAfter->setFont(EdBefore->font());
    modif = new QLineEdit(TextPage);
    modif->setObjectName(QStringLiteral("modif"));
    Label6 = NamedLabel(TextPage, "Label6", QStringLiteral("## - за алтернативен текст в бр.режим Напр: кг##бр "));
    auto* textLayout = new QFormLayout(TextPage);
    textLayout->addRow(NamedLabel(TextPage, "Label1", QStringLiteral("Параметър")), EdText);
    textLayout->addRow(NamedLabel(TextPage, "Label2", QStringLiteral("Формат")), FormatP);
    textLayout->addRow(NamedLabel(TextPage, "Label3", QStringLiteral("Преди:")), EdBefore);
    textLayout->addRow(NamedLabel(TextPage, "Label4", QStringLiteral("След:")), EdAfter);
    textLayout->addRow(NamedLabel(TextPage, "Label5", QStringLiteral("Mod:")), modif);
    textLayout->addRow(Label6);
    textLayout->addRow(InverseBox);
    textLayout->addRow(BoldBox);
    textLayout->addRow(UnderLineBox);

    QWidget* positionPage = PageControl1->widget(2);
    MaxLength = IntegerSpin(positionPage, "MaxLength", 1, 63);
    MaxLength->setValue(FieldParameters::kDefaultLength);
    Fillwith = new QLineEdit(QStringLiteral(" "), positionPage);
    Fillwith->setObjectName(QStringLiteral("Fillwith"));
    Fillwith->setMaxLength(1);
    AlignType = new QComboBox(positionPage);
    AlignType->setObjectName(QStringLiteral("AlignType"));
    AlignType->addItems({QStringLiteral("Няма"), QStringLiteral("Ляво"), QStringLiteral("Центрирано"), QStringLiteral("Дясно")});
    AlignType->setCurrentIndex(-1);
    PositionLayout->addRow(NamedLabel(positionPage, "Label7", QStringLiteral("Дължина:")), MaxLength);
    PositionLayout->addRow(NamedLabel(positionPage, "Label8", QStringLiteral("Запълване:")), Fillwith);
    PositionLayout->addRow(NamedLabel(positionPage, "Label9", QStringLiteral("Подравняване:")), AlignType);

    // Besides choosing an entry, editing the modifier also reruns EdTextChange. That rewrites Text
    // and DataRef and resets the format to the first one.
    connect(EdText, &QComboBox::currentIndexChanged, this, [this] { EdTextChange(); });
    connect(modif, &QLineEdit::textChanged, this, [this] { EdTextChange(); });
    connect(FormatP, &QComboBox::currentIndexChanged, this, [this] { FormatPChange(); });
    // The length, fill and alignment controls all rebuild the scale definition through
    // MaxLengthChange.
    connect(MaxLength, &QSpinBox::valueChanged, this, [this] { MaxLengthChange(); });
    connect(Fillwith, &QLineEdit::textChanged, this, [this] { MaxLengthChange(); });
    connect(AlignType, &QComboBox::currentIndexChanged, this, [this] { MaxLengthChange(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    // Both texts are stored in the element encoded as CP1251.
    OnChange(EdBefore, &QLineEdit::textChanged, [this] { m_element.Prefix = cp1251::encode(EdBefore->text()); });
    OnChange(EdAfter, &QLineEdit::textChanged, [this] { m_element.Suffix = cp1251::encode(EdAfter->text()); });
}

int TProAddText::ChosenKind() const
{
    // Any EdText index at or past kVariableKind counts as kVariableKind, so a variable and a
    // counter share one kind. An index of -1 stays -1.
    return std::min(EdText->currentIndex(), FieldParameters::kVariableKind);
}

void TProAddText::SetText()
{
    // Blocking the signals keeps the clear and the refill from firing FormatPChange in the middle.
    const QSignalBlocker blocker(FormatP);
    FormatP->clear();
    const int position = EdText->currentIndex();
    // Entries below kParameterCount are scale parameters with their own format lists. Any other
    // entry gets a single format named from its text.
    if (position >= 0 && position < FieldParameters::kParameterCount) {
        FormatP->addItems(FieldParameters::Formats(position));
    } else {
        FormatP->addItem(FieldParameters::NamedFormat(EdText->currentText()));
    }
}

QByteArray TProAddText::ChosenSample() const
{
    QByteArray sample = cp1251::encode(FieldParameters::SampleOf(FormatP->currentText()));
    if (ChosenKind() == kKzField) {
        sample += cp1251::encode(modif->text());
    }
    return sample;
}

void TProAddText::EdTextChange()
{
    if (Loading() || EdText->currentIndex() < 0) {
        return;
    }
    SetText();
    {
        // The format goes back to the first one without firing FormatPChange, because this method
        // writes FieldIndex with format 0 itself.
        const QSignalBlocker blocker(FormatP);
        FormatP->setCurrentIndex(0);
    }
    const int kind = ChosenKind();
    m_element.Text = ChosenSample();
    if (kind < FieldParameters::kVariableKind) {
        // The packet number field drops its suffix from both the edit box and the element.
        if (kind == FieldParameters::kPacketNoKind) {
            EdAfter->clear();
            m_element.Suffix.clear();
        }
        // FieldIndex is set before MaxLengthChange runs, because that method checks
        // m_element.FieldKind().
        m_element.FieldIndex = static_cast<std::uint16_t>(kind * 256);
        MaxLengthChange();
    } else {
        // A variable or counter is looked up by name in the document's definitions. DataRef
        // becomes that whole line, a comma and the modifier. Text becomes the line's value part
        // instead of the format sample.
        const QByteArray line = ResolveDataRef(cp1251::encode(EdText->currentText()), Lab().Document().Defs);
        m_element.DataRef = line + ',' + cp1251::encode(modif->text());
        m_element.Text = DataPart(line);
        m_element.FieldIndex = static_cast<std::uint16_t>(kind * 256);
    }
    Lab().UpdateSelection();
}

void TProAddText::FormatPChange()
{
    if (EdText->currentIndex() < 0 || FormatP->currentIndex() < 0) {
        return;
    }
    m_element.Text = ChosenSample();
    // Kind and format packed together; kind 1 with format 2 gives 258.
    m_element.FieldIndex = static_cast<std::uint16_t>(ChosenKind() * 256 + FormatP->currentIndex());
    Lab().UpdateSelection();
}

void TProAddText::MaxLengthChange()
{
    // A variable's or counter's definition comes from its line; these controls only describe a
    // scale parameter.
    if (Loading() || m_element.FieldKind() >= FieldParameters::kVariableKind) {
        return;
    }
    const QString fill = Fillwith->text();
    // An empty fill becomes a space, and only the first byte of the encoded fill is used. The
    // alignment index is -1 when none is chosen.
    m_element.DataRef = FieldParameters::ScaleDataRef(cp1251::encode(modif->text()), MaxLength->value(),
                                                      AlignType->currentIndex(),
                                                      fill.isEmpty() ? ' ' : cp1251::encode(fill).at(0));
    Lab().UpdateSelection();
}

void TProAddText::PageControl1Change()
{
    // Whenever the tab changes, these three controls are disabled for variables and counters.
    const bool scaleParameter = m_element.FieldKind() < FieldParameters::kVariableKind;
    MaxLength->setEnabled(scaleParameter);
    Fillwith->setEnabled(scaleParameter);
    AlignType->setEnabled(scaleParameter);
}

void TProAddText::Ini()
{
    LoadControls([&] {
        EdText->clear();
        // The parameter names come first, then variables, then counters. This order is what lets
        // ChosenKind and SetText tell them apart by index.
        EdText->addItems(FieldParameters::Names());
        const DataDefinitions& defs = Lab().Document().Defs;
        for (const DefinitionList* list : {&defs.VariableDefs, &defs.CounterDefs}) {
            for (const QByteArray& line : list->Lines()) {
                EdText->addItem(cp1251::decode(NameOf(line)));
            }
        }
        const QByteArray& dataRef = m_element.DataRef;
        // The length, justification and fill are read only from a non-empty definition.
        if (!dataRef.isEmpty()) {
            try {
                const DataDef def = ParseDataDef(dataRef);
                MaxLength->setValue(def.Length);
                // Justification values below djUnknown match the AlignType items one to one.
                // Anything else selects no item.
                AlignType->setCurrentIndex(def.Justification < djUnknown ? def.Justification : -1);
                Fillwith->setText(cp1251::decode(QByteArray(1, def.Fill)));
            } catch (const std::exception&) {
                // A definition whose length cannot be read keeps the controls' defaults; the
                // element keeps its definition until the user changes one of them.
            }
        }
        const int kind = m_element.FieldKind();
        if (kind < FieldParameters::kParameterCount) {
            EdText->setCurrentIndex(kind);
            const qsizetype comma = dataRef.indexOf(',');
            // For a scale parameter, the modifier is read from position 3 up to the first comma. A
            // comma at 7 gives the four characters 3 to 6.
            if (comma > 3) {
                modif->setText(cp1251::decode(dataRef.mid(3, comma - 3)));
            }
        } else {
            const QString name = cp1251::decode(NameOf(dataRef));
            // A name that is not in the list gives -1 from findText, so no entry is selected.
            EdText->setCurrentIndex(name.isEmpty() ? -1 : EdText->findText(name, Qt::MatchExactly));
            // The field's own modifier, which choosing a variable or counter puts after its line
            // again (not the name: that would replace the modifier with it).
            modif->setText(cp1251::decode(ModifierOf(dataRef)));
        }
        // Runs after EdText is set, so FormatP holds that entry's formats before its index is
        // restored.
        SetText();
        // A field with no parameter shows no format.
        FormatP->setCurrentIndex(m_element.FieldIndex == TPLAddText::kNoField ? -1 : m_element.FieldFormat());
        EdBefore->setText(cp1251::decode(m_element.Prefix));
        EdAfter->setText(cp1251::decode(m_element.Suffix));
        LoadPrinterText();
    });
    // Runs after LoadControls, so the label shows the element as loaded.
    Lab().UpdateSelection();
}

} // namespace lc
