/*
 * Edits a line element: its start point, one coordinate of its end, its pen width and its colour.
 * Lab().LineVertical decides the orientation. A vertical line shows only Y2 and keeps X2 equal to
 * X1; a horizontal line shows only X2 and keeps Y2 equal to Y1. Ini sets the orientation from the
 * element's coordinates, then fills the controls inside LoadControls. The pen width is edited in
 * tenths.
 */
#include "labeldesigner/app/TProLin.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/elements/TPLLine.h"
#include "labeldesigner/model/geometry/PLStrings.h"
#include "shared/core/Rounding.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lc {

namespace {

// Shown blue on the screen; the import of printer text gives an inverse line the same colour.
constexpr TColor kInverseLineColor = 0xFF0000;

} // namespace

TProLin::TProLin(TPLLab& lab, Prompts& prompts, TPLLine& element)
    : ElementDialog(lab, prompts, "ProLin", QStringLiteral("Line properties")), m_element(element)
{
    LabX1 = NamedLabel(this, "LabX1", QStringLiteral("X"));
    LabY1 = NamedLabel(this, "LabY1", QStringLiteral("Y"));
    SpEdFloatX1 = MillimetreEdit(this, "SpEdFloatX1", 1, 0.1, 0, 200);
    SpEdFloatY1 = MillimetreEdit(this, "SpEdFloatY1", 1, 0.1, 0, 200);
    GroupBox1 = PointGroup(this, "GroupBox1", QStringLiteral("Начална точка : "), SpEdFloatX1, SpEdFloatY1, LabX1, LabY1);
    LabX2 = NamedLabel(this, "LabX2", QStringLiteral("X"));
    LabY2 = NamedLabel(this, "LabY2", QStringLiteral("Y"));
    SpEdFloatX2 = MillimetreEdit(this, "SpEdFloatX2", 1, 0.1, 0, 200);
    SpEdFloatY2 = MillimetreEdit(this, "SpEdFloatY2", 1, 0.1, 0, 200);
    GroupBox2 = PointGroup(this, "GroupBox2", QStringLiteral("Крайна точка : "), SpEdFloatX2, SpEdFloatY2, LabX2, LabY2);
    GroupBox3 = NamedGroup(this, "GroupBox3", QStringLiteral("Дебелина: "));
    GroupBox4 = NamedGroup(this, "GroupBox4", QStringLiteral("Цвят:"));

    SpEdPen = IntegerSpin(GroupBox3, "SpEdPen", 1, 80);
    (new QVBoxLayout(GroupBox3))->addWidget(SpEdPen);

    Combocolor = new QComboBox(GroupBox4);
    Combocolor->setObjectName(QStringLiteral("Combocolor"));
    // The item index is the colour choice: 0 black, 1 white, 2 the inverse colour.
    Combocolor->addItems({QStringLiteral("Черен"), QStringLiteral("Бял"), QStringLiteral("Инверсен")});
    (new QVBoxLayout(GroupBox4))->addWidget(Combocolor);

    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* box : {GroupBox1, GroupBox2, GroupBox3, GroupBox4}) {
        layout->addWidget(box);
    }

    OnChange(SpEdFloatX1, &QLineEdit::textChanged, [this] {
        m_element.X1 = static_cast<float>(SpEdFloatX1->Value());
        // A vertical line moves its whole length with X1, so X2 follows X1.
        if (Lab().LineVertical()) {
            m_element.X2 = m_element.X1;
        }
    });
    OnChange(SpEdFloatY1, &QLineEdit::textChanged, [this] {
        m_element.Y1 = static_cast<float>(SpEdFloatY1->Value());
        // A horizontal line keeps its end at the start's height, so Y2 follows Y1.
        if (!Lab().LineVertical()) {
            m_element.Y2 = m_element.Y1;
        }
    });
    OnCoordinate(SpEdFloatX2, m_element.X2);
    OnCoordinate(SpEdFloatY2, m_element.Y2);
    // The spin box counts tenths of the pen width: 15 gives 1.5.
    OnChange(SpEdPen, &QSpinBox::valueChanged, [this] { m_element.PenWidth = static_cast<float>(SpEdPen->value() / 10.0); });
    OnChange(Combocolor, &QComboBox::currentIndexChanged, [this] {
        switch (Combocolor->currentIndex()) {
        case 1: m_element.Color = clWhite; break;
        case 2: m_element.Color = kInverseLineColor; break;
        // Any index other than 1 or 2, including -1, writes black.
        default: m_element.Color = clBlack; break;
        }
    });
}

// Sets the translated titles; the colour group keeps the title from the constructor.
void TProLin::FillLanguage()
{
    setWindowTitle(PLStr(PLString::LineProperties));
    GroupBox1->setTitle(PLStr(PLString::FirstPoint));
    GroupBox2->setTitle(PLStr(PLString::SecondPoint));
    GroupBox3->setTitle(PLStr(PLString::PenWidth));
}

void TProLin::Ini()
{
    LoadControls([&] {
        FillLanguage();
        // A line of zero length ends as horizontal; a slanted one leaves the orientation as it was.
        if (m_element.X1 == m_element.X2) {
            Lab().SetLineVertical(true);
        }
        if (m_element.Y1 == m_element.Y2) {
            Lab().SetLineVertical(false);
        }
        // Only the end coordinate that can differ from the start is shown: Y2 for a vertical line,
        // X2 for a horizontal one.
        const bool vertical = Lab().LineVertical();
        LabX2->setVisible(!vertical);
        SpEdFloatX2->setVisible(!vertical);
        LabY2->setVisible(vertical);
        SpEdFloatY2->setVisible(vertical);

        SpEdFloatX1->SetValue(m_element.X1);
        SpEdFloatY1->SetValue(m_element.Y1);
        SpEdFloatX2->SetValue(m_element.X2);
        SpEdFloatY2->SetValue(m_element.Y2);
        // Width back to tenths, rounded half to even: 0.25 gives 2.5, which becomes 2.
        SpEdPen->setValue(roundHalfEven(m_element.PenWidth * 10.0));
        if (m_element.Color == clWhite) {
            Combocolor->setCurrentIndex(1);
        } else if (m_element.Color == kInverseLineColor) {
            Combocolor->setCurrentIndex(2);
        } else {
            Combocolor->setCurrentIndex(0);
        }
    });
}

} // namespace lc
