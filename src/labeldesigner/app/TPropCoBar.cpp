/*
 * Edits a barcode element on three tabs: the bar type and its data code, the size, and the
 * position and angle. The data code is built from fixed digits and sections. Every change on the
 * first tab runs CalcDigits, which applies the type's input masks, reads the controls into
 * BarDataCodeParts, shows the filled digits against the type's total and, unless loading, encodes
 * the parts back into the element. Ini works the other way: inside LoadControls it decodes the
 * element's data code into the controls, and afterwards it reports a code it could read only in
 * part.
 */
#include "labeldesigner/app/TPropCoBar.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/data/DataRefs.h"
#include "labeldesigner/model/elements/AngleList.h"
#include "labeldesigner/model/elements/TPLBarCode.h"
#include "shared/core/Rounding.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/FirstBlankCaret.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/Prompts.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace lc {

namespace {

// Module width is (index + 1) × 0.125. The six ComboMode items therefore give 0.125 to 0.75, with
// kTurnedModuleExtra added for turned bars; for example, index 2 at 90° gives 3 × 0.125 + 0.05 =
// 0.425.
constexpr double kModuleStep = 0.125;
// Turned bars print a little wider.
constexpr double kTurnedModuleExtra = 0.05;
// ComboMode lists "1" to this number, so its indexes run 0..5.
constexpr int kModuleChoices = 6;

// Only these two exact values count as turned; 0, 180 and any other value do not.
bool Turned(std::int32_t rotation) { return rotation == 90 || rotation == 270; }

// Takes the text before the first comma, or the whole line if it has none; "Weight,5" gives
// "Weight".
QByteArray NameOf(QByteArrayView line)
{
    const qsizetype comma = line.indexOf(',');
    return (comma < 0 ? line : line.first(comma)).toByteArray();
}

// The digits a mask edit holds: its text up to the first blank.
QByteArray FixedDigits(const QLineEdit* edit)
{
    // Stops at the first character that is not a digit, so the mask's placeholder ends the digits;
    // "123__" gives "123" and an empty edit gives an empty array.
    const QString text = edit->text();
    qsizetype end = 0;
    while (end < text.size() && text[end].isDigit()) {
        ++end;
    }
    return text.first(end).toLatin1();
}

// Keeps only the mask's first ';' field and appends ";_" so Qt shows blanks as '_'; "999;1;_"
// becomes "000;_". A null mask gives an empty string, which leaves the edit unmasked.
QString QtMask(const char* mask)
{
    // Delphi's "9" is an optional digit, Qt's "0".
    return mask == nullptr ? QString() : QString::fromLatin1(mask).section(u';', 0, 0).replace(u'9', u'0') + QStringLiteral(";_");
}

} // namespace

TPropCoBar::TPropCoBar(TPLLab& lab, Prompts& prompts, TPLBarCode& element)
    : ElementDialog(lab, prompts, "PropCoBar", QStringLiteral("Параметри БАРКОД")), m_element(element)
{
    // Three tabs in order: the code, the size, and the position.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    QWidget* barPage = NamedPage(PageControl1, "TabSheet1", QStringLiteral("Баркод"));
    QWidget* sizePage = NamedPage(PageControl1, "TabSheet2", QStringLiteral("Размер"));
    QWidget* positionPage = NamedPage(PageControl1, "TabSheet3", QStringLiteral("Позиция"));

    ComBoxType = new QComboBox(barPage);
    ComBoxType->setObjectName(QStringLiteral("ComBoxType"));
    for (const BarTypeChoice& choice : BarDataCode::TypeChoices()) {
        ComBoxType->addItem(choice.item);
    }
    FixCheckBox = NamedCheckBox(barPage, "FixCheckBox", QStringLiteral("Фиксиран"));
    FixEdit = new QLineEdit(barPage);
    FixEdit->setObjectName(QStringLiteral("FixEdit"));
    FixBr = new QLineEdit(barPage);
    FixBr->setObjectName(QStringLiteral("FixBr"));
    // Starts as twelve digits; ApplyTypeMasks replaces both masks with the chosen type's own mask.
    FixBr->setInputMask(QtMask("999999999999;1;_"));
    FixBr->setMaxLength(12);
    KeepCaretAtFirstBlank(FixEdit);
    KeepCaretAtFirstBlank(FixBr);
    Statustext = NamedLabel(barPage, "Statustext", QString());

    auto* barLayout = new QGridLayout(barPage);
    barLayout->addWidget(NamedLabel(barPage, "Label1", QStringLiteral("Тип:")), 0, 0);
    barLayout->addWidget(ComBoxType, 0, 1, 1, 3);
    barLayout->addWidget(FixCheckBox, 1, 0);
    barLayout->addWidget(FixEdit, 1, 1);
    barLayout->addWidget(NamedLabel(barPage, "Label2", QStringLiteral("Фикс в броеви режим:")), 1, 2);
    barLayout->addWidget(FixBr, 1, 3);
    barLayout->addWidget(NamedLabel(barPage, "Label3", QStringLiteral("Формат")), 2, 2);
    const QStringList items = BarDataCode::ItemNames();
    // Each section gets a grid row from row 3 down, holding its switch, a content list and a
    // format list. Both lists stay disabled until the switch is checked.
    for (int index = 0; index < BarDataCode::kSectionCount; ++index) {
        const QByteArray number = QByteArray::number(index + 1);
        Section[index] = NamedCheckBox(barPage, ("Section" + number).constData(), QStringLiteral("Секция %1").arg(index + 1));
        SectionBox[index] = new QComboBox(barPage);
        SectionBox[index]->setObjectName(QString::fromLatin1("Section" + number + "Box"));
        SectionBox[index]->addItems(items);
        SectionFormat[index] = new QComboBox(barPage);
        SectionFormat[index]->setObjectName(QString::fromLatin1("Section" + number + "Format"));
        SectionBox[index]->setEnabled(false);
        SectionFormat[index]->setEnabled(false);
        barLayout->addWidget(Section[index], 3 + index, 0);
        barLayout->addWidget(SectionBox[index], 3 + index, 1);
        barLayout->addWidget(SectionFormat[index], 3 + index, 2);
        // Only sections 1 and 2 get a shift spin (0..6) in column 3. It stays hidden until
        // SetSectionFormat sees the quantity item chosen.
        if (index < 2) {
            Labelshift[index] = NamedLabel(barPage, ("Labelshift" + number).constData(), QStringLiteral("Shift L"));
            Shift[index] = IntegerSpin(barPage, ("Shift" + number).constData(), 0, 6);
            Labelshift[index]->hide();
            Shift[index]->hide();
            auto* shift = new QHBoxLayout;
            shift->addWidget(Labelshift[index]);
            shift->addWidget(Shift[index]);
            barLayout->addLayout(shift, 3 + index, 3);
        }
    }
    barLayout->addWidget(Statustext, 9, 0, 1, 4);

    // Bar height: two decimals, step 0.5, from 2 to 100 mm.
    SpEdFloatAlt = MillimetreEdit(sizePage, "SpEdFloatAlt", 2, 0.5, 2, 100);
    ComboMode = new QComboBox(sizePage);
    ComboMode->setObjectName(QStringLiteral("ComboMode"));
    for (int m = 1; m <= kModuleChoices; ++m) {
        ComboMode->addItem(QString::number(m));
    }
    CkBoxShowNumber = NamedCheckBox(sizePage, "CkBoxShowNumber", QStringLiteral("Покажи цифри"));
    auto* sizeLayout = new QFormLayout(sizePage);
    sizeLayout->addRow(NamedLabel(sizePage, "Label4", QStringLiteral("Височина:")), SpEdFloatAlt);
    sizeLayout->addRow(NamedLabel(sizePage, "Label5", QStringLiteral("Дебелина:")), ComboMode);
    sizeLayout->addRow(CkBoxShowNumber);

    // Position: one decimal, 0 to 500 mm.
    SpEdFloatX = MillimetreEdit(positionPage, "SpEdFloatX", 1, 0.1, 0, 500);
    SpEdFloatY = MillimetreEdit(positionPage, "SpEdFloatY", 1, 0.1, 0, 500);
    CbAngle = new QComboBox(positionPage);
    CbAngle->setObjectName(QStringLiteral("CbAngle"));
    // The items run clockwise from 0, and RotationOfClockwiseItem turns an item index into the
    // element's rotation.
    CbAngle->addItems({QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
    auto* positionLayout = new QFormLayout(positionPage);
    positionLayout->addRow(NamedLabel(positionPage, "LabX", QStringLiteral("X")), SpEdFloatX);
    positionLayout->addRow(NamedLabel(positionPage, "LabY", QStringLiteral("Y")), SpEdFloatY);
    auto* angleGroup = new QGroupBox(QStringLiteral("Завъртане: "), positionPage);
    angleGroup->setObjectName(QStringLiteral("GroupBox1"));
    (new QVBoxLayout(angleGroup))->addWidget(CbAngle);
    positionLayout->addRow(angleGroup);

    (new QVBoxLayout(this))->addWidget(PageControl1);

    // An empty selection (-1) keeps the stored type. CalcDigits still runs, so the masks and the
    // balance follow the list.
    OnChange(ComBoxType, &QComboBox::currentIndexChanged, [this] {
        if (ComBoxType->currentIndex() >= 0) {
            m_element.BarType = BarDataCode::TypeChoices()[ComBoxType->currentIndex()].barType;
        }
        CalcDigits();
    });
    // Unchecking keeps the typed digits in the edits, but PartsShown then leaves both fixed parts
    // empty, so they drop out of the code.
    OnChange(FixCheckBox, &QCheckBox::toggled, [this] {
        FixEdit->setEnabled(FixCheckBox->isChecked());
        FixBr->setEnabled(FixCheckBox->isChecked());
        CalcDigits();
    });
    OnChange(FixEdit, &QLineEdit::textChanged, [this] { CalcDigits(); });
    OnChange(FixBr, &QLineEdit::textChanged, [this] { CalcDigits(); });
    for (int index = 0; index < BarDataCode::kSectionCount; ++index) {
        // A section switched off keeps its selections on screen, but SectionShown treats it as
        // empty.
        OnChange(Section[index], &QCheckBox::toggled, [this, index] {
            SectionBox[index]->setEnabled(Section[index]->isChecked());
            SectionFormat[index]->setEnabled(Section[index]->isChecked());
            CalcDigits();
        });
        // Choosing new content refills the format list and selects its first entry.
        OnChange(SectionBox[index], &QComboBox::currentIndexChanged, [this, index] { SetSectionFormat(index + 1, 0); });
        OnChange(SectionFormat[index], &QComboBox::currentIndexChanged, [this] { CalcDigits(); });
    }
    for (QSpinBox* shift : Shift) {
        OnChange(shift, &QSpinBox::valueChanged, [this] { CalcDigits(); });
    }
    OnChange(SpEdFloatAlt, &QLineEdit::textChanged, [this] { m_element.Size = static_cast<float>(SpEdFloatAlt->Value()); });
    // Negative positions are clamped to 0 before they are stored.
    OnChange(SpEdFloatX, &QLineEdit::textChanged,
             [this] { m_element.X1 = static_cast<float>(std::max(0.0, SpEdFloatX->Value())); });
    OnChange(SpEdFloatY, &QLineEdit::textChanged,
             [this] { m_element.Y1 = static_cast<float>(std::max(0.0, SpEdFloatY->Value())); });
    OnChange(CkBoxShowNumber, &QCheckBox::toggled, [this] { m_element.ShowText = CkBoxShowNumber->isChecked() ? 1 : 0; });
    // The angle is stored before SetModuleWidth runs, because a turned bar gets a wider module.
    OnChange(CbAngle, &QComboBox::currentIndexChanged, [this] {
        if (CbAngle->currentIndex() >= 0) {
            m_element.Rotation = RotationOfClockwiseItem(CbAngle->currentIndex());
        }
        SetModuleWidth();
    });
    // Index m drives four fields. For example, m = 2 gives Code128Module 0.3, TextHeight 4 and
    // Spacing -25, and SetModuleWidth gives 0.375 unturned.
    OnChange(ComboMode, &QComboBox::currentIndexChanged, [this] {
        const int m = ComboMode->currentIndex();
        if (m < 0) {
            return;
        }
        SetModuleWidth();
        m_element.Code128Module = static_cast<float>((m + 1) / 10.0);
        m_element.TextHeight = static_cast<float>(2 * m);
        m_element.Spacing = (1 - m) * 25;
    });
}

// Leaves the width alone when no module is chosen or the rotation is not one of the four right
// angles.
void TPropCoBar::SetModuleWidth()
{
    const int m = ComboMode->currentIndex();
    const std::int32_t rotation = m_element.Rotation;
    if (m < 0 || (rotation != 0 && rotation != 180 && !Turned(rotation))) {
        return;
    }
    m_element.ModuleWidth = static_cast<float>((m + 1) * kModuleStep + (Turned(rotation) ? kTurnedModuleExtra : 0.0));
}

// Finds the name's definition line among the document's definitions and takes the length of the
// parsed definition. An unknown name or a definition that fails to parse counts as 0 digits.
int TPropCoBar::NameLength(QByteArrayView name) const
{
    const QByteArray line = ResolveDataRef(name, Lab().Document().Defs);
    if (line.isEmpty()) {
        return 0;
    }
    try {
        return ParseDataDef(line).Length;
    } catch (const UserError&) {
        return 0;
    }
}

// Empty when the section is switched off or shows no content.
std::optional<BarSection> TPropCoBar::SectionShown(int index) const
{
    const QComboBox* box = SectionBox[index];
    const int position = box->currentIndex();
    if (!Section[index]->isChecked() || position < 0) {
        return std::nullopt;
    }
    BarSection section;
    // Sections 1 and 2 list fewer fixed items; the names after them are variables and counters.
    const int fixedItems = index < 2 ? BarDataCode::kFirstSectionsItemCount : BarDataCode::kFixedItemCount;
    // Positions past the fixed items are variable or counter names, stored as their cp1251 bytes.
    if (position >= fixedItems) {
        section.item = BarSection::kNamed;
        section.name = cp1251::encode(box->currentText());
    } else {
        section.item = position;
        // With no format selected (-1), the first format is used.
        section.format = std::max(0, SectionFormat[index]->currentIndex());
        if (index < 2 && position == BarDataCode::kQuantityItem) {
            section.shift = Shift[index]->value();
        }
    }
    return section;
}

// The fixed parts are read only while FixCheckBox is checked; each section comes from
// SectionShown.
BarDataCodeParts TPropCoBar::PartsShown() const
{
    BarDataCodeParts parts;
    if (FixCheckBox->isChecked()) {
        parts.fixedPart = FixedDigits(FixEdit);
        parts.fixedCountPart = FixedDigits(FixBr);
    }
    for (int index = 0; index < BarDataCode::kSectionCount; ++index) {
        parts.sections[index] = SectionShown(index);
    }
    return parts;
}

void TPropCoBar::ApplyTypeMasks()
{
    // With no type chosen, the last total and masks stay as they are.
    const int type = ComBoxType->currentIndex();
    if (type < 0) {
        return;
    }
    const BarTypeChoice& choice = BarDataCode::TypeChoices()[type];
    m_totalDigits = choice.totalDigits;
    const QString mask = QtMask(choice.mask);
    // A mask is set only when it differs, so each recalculation leaves a mask already in place
    // untouched.
    if (FixEdit->inputMask() != mask) {
        FixEdit->setInputMask(mask);
    }
    if (FixBr->inputMask() != mask) {
        FixBr->setInputMask(mask);
    }
}

void TPropCoBar::ShowBalance(const BarDataCodeParts& parts)
{
    // Named sections count their digits through NameLength.
    m_filledDigits = BarDataCode::FilledDigits(parts, [this](QByteArrayView name) { return NameLength(name); });
    const int empty = EmptyDigits();
    // Blue when the filled digits match the type's total exactly, red otherwise. Types at list
    // position 4 and later always show blue. For example, a total of 12 with 10 filled leaves 2
    // empty and shows red.
    const bool full = (m_filledDigits == m_totalDigits && empty == 0) || ComBoxType->currentIndex() >= 4;
    Statustext->setText(BarDataCode::Balance(m_filledDigits, empty));
    Statustext->setStyleSheet(full ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
}

// During loading only the masks and the balance are refreshed and the element is left unchanged,
// so a code Ini could read only in part stays the element's until the user edits something.
void TPropCoBar::CalcDigits()
{
    ApplyTypeMasks();
    const BarDataCodeParts parts = PartsShown();
    ShowBalance(parts);
    if (Loading()) {
        return;
    }
    m_element.MarginX = 0;
    m_element.MarginY = 0;
    m_element.DataCode = BarDataCode::Encode(parts);
    m_element.Sample = BarDataCode::SampleFor(m_filledDigits);
    // Only sections 1 and 2 carry data references. A section holding a fixed item leaves its
    // reference as it was.
    for (int index = 0; index < 2; ++index) {
        if (parts.sections[index] && parts.sections[index]->item == BarSection::kNamed) {
            (index == 0 ? m_element.DataRef1 : m_element.DataRef2) =
                ResolveDataRef(parts.sections[index]->name, Lab().Document().Defs);
        }
    }
    Lab().UpdateSelection();
}

// Signals of the format list are blocked while it is refilled, so clearing and adding rows do not
// run CalcDigits; it runs once at the end.
void TPropCoBar::SetSectionFormat(int section, int formatIndex)
{
    const int index = section - 1;
    QComboBox* formats = SectionFormat[index];
    {
        const QSignalBlocker blocker(formats);
        formats->clear();
        const int position = SectionBox[index]->currentIndex();
        const int fixedItems = index < 2 ? BarDataCode::kFirstSectionsItemCount : BarDataCode::kFixedItemCount;
        // A name gets one format entry, built from the named definition's length; a fixed item
        // gets its own format list, and no selection leaves the list empty.
        if (position >= fixedItems) {
            formats->addItem(BarDataCode::NamedFormat(NameLength(cp1251::encode(SectionBox[index]->currentText()))));
        } else if (position >= 0) {
            formats->addItems(BarDataCode::FormatList(position));
        }
        // A formatIndex beyond the list selects nothing. SectionShown then falls back to format 0.
        formats->setCurrentIndex(formatIndex < formats->count() ? formatIndex : -1);
    }
    // For sections 1 and 2 the shift spin shows only for the quantity item. Otherwise it is reset
    // to 0 with its signals blocked, so the reset does not trigger a recalculation.
    if (index < 2) {
        const bool quantity = SectionBox[index]->currentIndex() == BarDataCode::kQuantityItem;
        Labelshift[index]->setVisible(quantity);
        Shift[index]->setVisible(quantity);
        if (!quantity) {
            const QSignalBlocker blocker(Shift[index]);
            Shift[index]->setValue(0);
        }
    }
    CalcDigits();
}

// Shows one decoded section: switches it on, enables its lists, selects its content, then fills
// and selects its format.
void TPropCoBar::ShowSection(int index, const BarSection& section)
{
    Section[index]->setChecked(true);
    SectionBox[index]->setEnabled(true);
    SectionFormat[index]->setEnabled(true);
    if (section.item == BarSection::kNamed) {
        // A name missing from the list gives index -1, and SectionShown then reads the section as
        // empty.
        SectionBox[index]->setCurrentIndex(SectionBox[index]->findText(cp1251::decode(section.name), Qt::MatchExactly));
    } else {
        SectionBox[index]->setCurrentIndex(section.item);
    }
    // The shift is set before SetSectionFormat, which keeps it only when the item is the quantity
    // item.
    if (index < 2) {
        Shift[index]->setValue(section.shift);
    }
    SetSectionFormat(index + 1, section.format);
}

// Declared outside the lambda so the completeness check can run after loading ends.
void TPropCoBar::Ini()
{
    BarDataCodeReading reading;
    LoadControls([&] {
        const DataDefinitions& defs = Lab().Document().Defs;
        for (int index = 0; index < 2; ++index) {
            QComboBox* box = SectionBox[index];
            // The first two content lists are cut back to their fixed items, then refilled with
            // the current variable and counter names. A list built for an earlier set of
            // definitions therefore never shows stale names.
            while (box->count() > BarDataCode::kFirstSectionsItemCount) {
                box->removeItem(box->count() - 1);
            }
            for (const DefinitionList* list : {&defs.VariableDefs, &defs.CounterDefs}) {
                for (const QByteArray& line : list->Lines()) {
                    box->addItem(cp1251::decode(NameOf(line)));
                }
            }
            const QByteArray& dataRef = index == 0 ? m_element.DataRef1 : m_element.DataRef2;
            // An empty reference selects nothing, and so does a name that is no longer defined.
            box->setCurrentIndex(dataRef.isEmpty() ? -1 : box->findText(cp1251::decode(NameOf(dataRef)), Qt::MatchExactly));
        }
        SpEdFloatAlt->SetValue(m_element.Size);
        SpEdFloatX->SetValue(m_element.X1);
        SpEdFloatY->SetValue(m_element.Y1);
        CkBoxShowNumber->setChecked(m_element.ShowText != 0);
        // Every fixed and section control is cleared first, so only what the decoded code holds is
        // switched back on.
        FixCheckBox->setChecked(false);
        FixEdit->setEnabled(false);
        FixBr->setEnabled(false);
        for (int index = 0; index < BarDataCode::kSectionCount; ++index) {
            Section[index]->setChecked(false);
            SectionBox[index]->setEnabled(false);
            SectionFormat[index]->setEnabled(false);
        }
        // The type is set and its masks applied before the fixed digits are written, so the digits
        // go in under the right mask.
        ComBoxType->setCurrentIndex(BarDataCode::TypeIndexOf(m_element.BarType));
        ApplyTypeMasks();
        CbAngle->setCurrentIndex(ClockwiseItemOfRotation(m_element.Rotation));
        // Recovers the module index from the width. For example, 0.425 at 90° gives (0.425 − 0.05)
        // / 0.125 = 3, so index 2; a result outside 0..5 selects nothing.
        const double width = Turned(m_element.Rotation) ? m_element.ModuleWidth - kTurnedModuleExtra : m_element.ModuleWidth;
        const int m = roundHalfEven(width / kModuleStep) - 1;
        ComboMode->setCurrentIndex(m >= 0 && m < kModuleChoices ? m : -1);

        reading = BarDataCode::Decode(m_element.DataCode);
        const BarDataCodeParts& parts = reading.parts;
        if (!parts.fixedPart.isEmpty() || !parts.fixedCountPart.isEmpty()) {
            FixCheckBox->setChecked(true);
            FixEdit->setEnabled(true);
            FixBr->setEnabled(true);
            FixEdit->setText(QString::fromLatin1(parts.fixedPart));
            FixBr->setText(QString::fromLatin1(parts.fixedCountPart));
        }
        for (int index = 0; index < BarDataCode::kSectionCount; ++index) {
            if (parts.sections[index]) {
                ShowSection(index, *parts.sections[index]);
            }
        }
        // Inside loading this only shows the balance; the element's code is not rewritten.
        CalcDigits();
    });
    // The message comes after loading, so it reports the code exactly as it was stored.
    if (!reading.complete) {
        Ask().error(QStringLiteral("Range check error: the barcode's data code \"%1\" is shown only as far as it could be read")
                        .arg(cp1251::decode(m_element.DataCode)));
    }
    Lab().UpdateSelection();
}

} // namespace lc
