#include "labeldesigner/app/TPropText.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/elements/AngleList.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "shared/core/Rounding.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lc {

namespace {

// Spacing is kept in hundredths of a millimetre and shown in printer dots (8 per millimetre).
constexpr double kSpacingPerDot = 12.5;
constexpr int kPrinterFonts = 4;



} // namespace

TPropText::TPropText(TPLLab& lab, Prompts& prompts, TPLText& element)
    : ElementDialog(lab, prompts, "PropText", QStringLiteral("ТЕКСТ статичен")), m_element(element)
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    QWidget* textPage = NamedPage(PageControl1, "TabSheet1", QStringLiteral("Текст"));
    QWidget* fontPage = NamedPage(PageControl1, "TabSheet2", QStringLiteral("Шрифт"));
    QWidget* positionPage = NamedPage(PageControl1, "TabSheet3", QStringLiteral("Позиция"));

    EdText = new QLineEdit(textPage);
    EdText->setObjectName(QStringLiteral("EdText"));
    InverseBox = NamedCheckBox(textPage, "InverseBox", QStringLiteral("Инверсен ( KW5,Datecs LP,Eltron,EPSON )"));
    BoldBox = NamedCheckBox(textPage, "BoldBox", QStringLiteral("Почернен ( KW5,Datecs LP,EPSON )"));
    UnderLineBox = NamedCheckBox(textPage, "UnderLineBox", QStringLiteral("Подчертан ( EPSON )"));
    auto* textLayout = new QVBoxLayout(textPage);
    textLayout->addWidget(EdText);
    textLayout->addWidget(InverseBox);
    textLayout->addWidget(BoldBox);
    textLayout->addWidget(UnderLineBox);
    textLayout->addStretch();

    ComboBox1 = new QComboBox(fontPage);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("8x12"), QStringLiteral("10x16"), QStringLiteral("12x20"), QStringLiteral("14x24")});
    SpinEdit1 = IntegerSpin(fontPage, "SpinEdit1", 1, 8, true);
    SpinEdit2 = IntegerSpin(fontPage, "SpinEdit2", 1, 8, true);
    SpEdTextSpace = IntegerSpin(fontPage, "SpEdTextSpace", -63, 63);
    SpEdTextSpace->hide();
    auto* fontLayout = new QFormLayout(fontPage);
    fontLayout->addRow(NamedLabel(fontPage, "Label1", QStringLiteral("Шрифт:")), ComboBox1);
    auto* multipliers = new QHBoxLayout;
    multipliers->addWidget(NamedLabel(fontPage, "LabelX", QStringLiteral("X")));
    multipliers->addWidget(SpinEdit1);
    multipliers->addWidget(NamedLabel(fontPage, "LabelY", QStringLiteral("Y")));
    multipliers->addWidget(SpinEdit2);
    fontLayout->addRow(NamedLabel(fontPage, "Label2", QStringLiteral("Увеличение по:")), multipliers);

    SpEdFloatX = MillimetreEdit(positionPage, "SpEdFloatX", 1, 0.1, 0, 500);
    SpEdFloatY = MillimetreEdit(positionPage, "SpEdFloatY", 1, 0.1, 0, 500);
    CbAngle = new QComboBox(positionPage);
    CbAngle->setObjectName(QStringLiteral("CbAngle"));
    CbAngle->addItems({QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
    auto* positionLayout = new QFormLayout(positionPage);
    positionLayout->addRow(NamedLabel(positionPage, "LabX", QStringLiteral("X")), SpEdFloatX);
    positionLayout->addRow(NamedLabel(positionPage, "LabY", QStringLiteral("Y")), SpEdFloatY);
    auto* angleGroup = new QGroupBox(QStringLiteral("Завъртане : "), positionPage);
    angleGroup->setObjectName(QStringLiteral("GroupBox1"));
    (new QVBoxLayout(angleGroup))->addWidget(CbAngle);
    positionLayout->addRow(angleGroup);

    (new QVBoxLayout(this))->addWidget(PageControl1);

    OnChange(EdText, &QLineEdit::textChanged, [this] {
        if (!EdText->text().isEmpty()) {
            m_element.Text = cp1251::encode(EdText->text());
        }
    });
    OnChange(InverseBox, &QCheckBox::toggled, [this] {
        const bool inverse = InverseBox->isChecked();
        m_element.Color = inverse ? clWhite : clBlack;
        m_element.BackColor = inverse ? clBlack : clWhite;
        m_element.Transparent = inverse ? 0 : 1;
    });
    OnChange(BoldBox, &QCheckBox::toggled, [this] { m_element.Bold = BoldBox->isChecked() ? 1 : 0; });
    OnChange(UnderLineBox, &QCheckBox::toggled, [this] { m_element.Underline = UnderLineBox->isChecked() ? 1 : 0; });
    OnChange(ComboBox1, &QComboBox::currentIndexChanged, [this] {
        m_element.Size = static_cast<float>(ComboBox1->currentIndex());
        m_element.Spacing = 0;
        SpEdTextSpace->setValue(0);
    });
    OnChange(SpinEdit1, &QSpinBox::valueChanged, [this] { m_element.HMul = static_cast<std::uint8_t>(SpinEdit1->value()); });
    OnChange(SpinEdit2, &QSpinBox::valueChanged, [this] { m_element.VMul = static_cast<std::uint8_t>(SpinEdit2->value()); });
    OnChange(SpEdTextSpace, &QSpinBox::valueChanged,
             [this] { m_element.Spacing = truncToInt(SpEdTextSpace->value() * kSpacingPerDot); });
    OnChange(SpEdFloatX, &QLineEdit::textChanged,
             [this] { m_element.X1 = static_cast<float>(std::max(0.0, SpEdFloatX->Value())); });
    OnChange(SpEdFloatY, &QLineEdit::textChanged,
             [this] { m_element.Y1 = static_cast<float>(std::max(0.0, SpEdFloatY->Value())); });
    OnChange(CbAngle, &QComboBox::currentIndexChanged, [this] {
        if (CbAngle->currentIndex() >= 0) {
            m_element.Rotation = RotationOfClockwiseItem(CbAngle->currentIndex());
        }
    });
}

void TPropText::Ini(bool dataActive)
{
    LoadControls([&] {
        EdText->setText(cp1251::decode(m_element.Text));
        InverseBox->setChecked(m_element.Color == clWhite && m_element.BackColor == clBlack);
        BoldBox->setChecked(m_element.Bold != 0);
        UnderLineBox->setChecked(m_element.Underline != 0);
        const int font = roundHalfEven(m_element.Size);
        ComboBox1->setCurrentIndex(font >= 0 && font < kPrinterFonts ? font : -1);
        SpinEdit1->setValue(m_element.HMul);
        SpinEdit2->setValue(m_element.VMul);
        SpEdTextSpace->setValue(truncToInt(m_element.Spacing / kSpacingPerDot));
        SpEdFloatX->SetValue(m_element.X1);
        SpEdFloatY->SetValue(m_element.Y1);
        CbAngle->setCurrentIndex(ClockwiseItemOfRotation(m_element.Rotation));
        if (dataActive) {
            EdText->setEnabled(m_element.FromDatabase == 0);
        }
    });
    Lab().UpdateSelection();
}

void TPropText::FormClose()
{
    if (EdText->text().isEmpty()) {
        EdText->setText(QStringLiteral("******"));
    }
}

void TPropText::done(int result)
{
    FormClose();
    ElementDialog::done(result);
}

} // namespace lc
