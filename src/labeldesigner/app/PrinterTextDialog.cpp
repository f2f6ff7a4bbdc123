/*
 * Edits a text element that uses the printer's own fonts, across three pages: style, font and
 * position. Each control's change handler writes straight into the element given to the
 * constructor through OnChange, so the element follows the dialog as it is edited. LoadPrinterText
 * works the other way and sets every control from the element. Spacing is stored in hundredths of
 * a millimetre but edited in dots, and the font is stored as the index of its item.
 */
#include "labeldesigner/app/PrinterTextDialog.h"

#include "labeldesigner/model/elements/AngleList.h"
#include "labeldesigner/model/elements/TPLDataText.h"
#include "shared/core/Rounding.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lc {

namespace {

// Spacing is kept in hundredths of a millimetre and shown in printer dots (8 per millimetre).
constexpr double kSpacingPerDot = 12.5;
// Matches the four sizes in ComboBox1; a stored Size outside 0 to 3 leaves no font selected.
constexpr int kPrinterFonts = 4;

} // namespace

PrinterTextDialog::PrinterTextDialog(TPLLab& lab, Prompts& prompts, TPLDataText& element, const char* objectName,
                                     const QString& caption, const Captions& captions)
    : ElementDialog(lab, prompts, objectName, caption), m_text(element)
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TextPage = NamedPage(PageControl1, "TabSheet1", QStringLiteral("Текст"));
    QWidget* fontPage = NamedPage(PageControl1, "TabSheet2", QStringLiteral("Шрифт"));
    QWidget* positionPage = NamedPage(PageControl1, "TabSheet3", QStringLiteral("Позиция"));

    InverseBox = NamedCheckBox(TextPage, "InverseBox", captions.inverse);
    BoldBox = NamedCheckBox(TextPage, "BoldBox", captions.bold);
    UnderLineBox = NamedCheckBox(TextPage, "UnderLineBox", captions.underline);

    ComboBox1 = new QComboBox(fontPage);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The item's index is the font number written to Size, from 0 for 8x12 to 3 for 14x24.
    ComboBox1->addItems({QStringLiteral("8x12"), QStringLiteral("10x16"), QStringLiteral("12x20"), QStringLiteral("14x24")});
    SpinEdit1 = IntegerSpin(fontPage, "SpinEdit1", 1, 8, true);
    SpinEdit2 = IntegerSpin(fontPage, "SpinEdit2", 1, 8, true);
    // The spacing edit stays hidden but is still loaded and reset, with a range of -63 to 63 dots.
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

    // Position in millimetres, from 0 to 500 in steps of 0.1, shown with the number of digits the
    // captions give.
    SpEdFloatX = MillimetreEdit(positionPage, "SpEdFloatX", captions.positionDigits, 0.1, 0, 500);
    SpEdFloatY = MillimetreEdit(positionPage, "SpEdFloatY", captions.positionDigits, 0.1, 0, 500);
    CbAngle = new QComboBox(positionPage);
    CbAngle->setObjectName(QStringLiteral("CbAngle"));
    CbAngle->addItems({QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
    PositionLayout = new QFormLayout(positionPage);
    PositionLayout->addRow(NamedLabel(positionPage, "LabX", QStringLiteral("X")), SpEdFloatX);
    PositionLayout->addRow(NamedLabel(positionPage, "LabY", QStringLiteral("Y")), SpEdFloatY);
    auto* angleGroup = new QGroupBox(QStringLiteral("Завъртане : "), positionPage);
    angleGroup->setObjectName(QStringLiteral("GroupBox1"));
    (new QVBoxLayout(angleGroup))->addWidget(CbAngle);
    PositionLayout->addRow(angleGroup);

    (new QVBoxLayout(this))->addWidget(PageControl1);

    // Inverse means white on an opaque black background; otherwise the text is black on white with
    // a transparent background. LoadPrinterText checks only the two colours, so Transparent plays
    // no part in whether the box is ticked.
    OnChange(InverseBox, &QCheckBox::toggled, [this] {
        const bool inverse = InverseBox->isChecked();
        m_text.Color = inverse ? clWhite : clBlack;
        m_text.BackColor = inverse ? clBlack : clWhite;
        m_text.Transparent = inverse ? 0 : 1;
    });
    OnChange(BoldBox, &QCheckBox::toggled, [this] { m_text.Bold = BoldBox->isChecked() ? 1 : 0; });
    OnChange(UnderLineBox, &QCheckBox::toggled, [this] { m_text.Underline = UnderLineBox->isChecked() ? 1 : 0; });
    // A new font sets the spacing to zero in both the element and the hidden edit, so spacing
    // chosen for one font is not carried over to another.
    OnChange(ComboBox1, &QComboBox::currentIndexChanged, [this] {
        m_text.Size = static_cast<float>(ComboBox1->currentIndex());
        m_text.Spacing = 0;
        SpEdTextSpace->setValue(0);
    });
    OnChange(SpinEdit1, &QSpinBox::valueChanged, [this] { m_text.HMul = static_cast<std::uint8_t>(SpinEdit1->value()); });
    OnChange(SpinEdit2, &QSpinBox::valueChanged, [this] { m_text.VMul = static_cast<std::uint8_t>(SpinEdit2->value()); });
    // Dots become hundredths of a millimetre: 4 dots give 4 × 12.5 = 50.
    OnChange(SpEdTextSpace, &QSpinBox::valueChanged,
             [this] { m_text.Spacing = truncToInt(SpEdTextSpace->value() * kSpacingPerDot); });
    // Any value below zero is stored as 0.
    OnChange(SpEdFloatX, &QLineEdit::textChanged,
             [this] { m_text.X1 = static_cast<float>(std::max(0.0, SpEdFloatX->Value())); });
    OnChange(SpEdFloatY, &QLineEdit::textChanged,
             [this] { m_text.Y1 = static_cast<float>(std::max(0.0, SpEdFloatY->Value())); });
    // With no item chosen (index -1), the rotation is left as it was. Items run clockwise through
    // 0, 90, 180 and 270 degrees.
    OnChange(CbAngle, &QComboBox::currentIndexChanged, [this] {
        if (CbAngle->currentIndex() >= 0) {
            m_text.Rotation = RotationOfClockwiseItem(CbAngle->currentIndex());
        }
    });
}

void PrinterTextDialog::LoadPrinterText()
{
    // Ticked only for exactly white on black.
    InverseBox->setChecked(m_text.Color == clWhite && m_text.BackColor == clBlack);
    BoldBox->setChecked(m_text.Bold != 0);
    UnderLineBox->setChecked(m_text.Underline != 0);
    // Size is rounded half to even, so 2.5 gives 2 and 1.5 gives 2; a result outside the four
    // fonts clears the selection.
    const int font = roundHalfEven(m_text.Size);
    ComboBox1->setCurrentIndex(font >= 0 && font < kPrinterFonts ? font : -1);
    SpinEdit1->setValue(m_text.HMul);
    SpinEdit2->setValue(m_text.VMul);
    // The reverse of the spacing handler: 50 / 12.5 gives 4 dots, while 60 gives 4.8, which is
    // passed to truncToInt.
    SpEdTextSpace->setValue(truncToInt(m_text.Spacing / kSpacingPerDot));
    SpEdFloatX->SetValue(m_text.X1);
    SpEdFloatY->SetValue(m_text.Y1);
    // Selects the CbAngle item that ClockwiseItemOfRotation finds for the stored rotation.
    CbAngle->setCurrentIndex(ClockwiseItemOfRotation(m_text.Rotation));
}

} // namespace lc
