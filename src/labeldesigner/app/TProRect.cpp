/*
 * Edits a rectangle element through four millimetre edits for its two corners and a spin for its
 * pen, each wired to write into the element as soon as it changes. Ini fills the controls from the
 * element inside LoadControls. The pen spin holds the width in tenths: a spin value of 3 writes
 * 0.3, and a width of 0.3 shows as 3.
 */
#include "labeldesigner/app/TProRect.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "shared/core/Rounding.h"
#include "shared/widgets/NamedWidgets.h"
#include "shared/widgets/TSpinEditFloat.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lc {

TProRect::TProRect(TPLLab& lab, Prompts& prompts, TPLRect& element)
    : ElementDialog(lab, prompts, "ProRect", QStringLiteral("ПРАВОЪГЪЛНИК")), m_element(element)
{
    // Each corner coordinate takes one decimal, steps by 0.1 and stays within 0 to 200.
    SpEdFloatX1 = MillimetreEdit(this, "SpEdFloatX1", 1, 0.1, 0, 200);
    SpEdFloatY1 = MillimetreEdit(this, "SpEdFloatY1", 1, 0.1, 0, 200);
    SpEdFloatX2 = MillimetreEdit(this, "SpEdFloatX2", 1, 0.1, 0, 200);
    SpEdFloatY2 = MillimetreEdit(this, "SpEdFloatY2", 1, 0.1, 0, 200);
    // The spin counts tenths, so through this dialog the pen width ranges over 0.1 to 0.9.
    SpEdFloatPen = IntegerSpin(this, "SpEdFloatPen", 1, 9);

    auto* pen = new QGroupBox(QStringLiteral("Дебелина : "), this);
    pen->setObjectName(QStringLiteral("GroupBox3"));
    SpEdFloatPen->setParent(pen);
    (new QVBoxLayout(pen))->addWidget(SpEdFloatPen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PointGroup(this, "GroupBox1", QStringLiteral("Начална точка : "), SpEdFloatX1, SpEdFloatY1));
    layout->addWidget(PointGroup(this, "GroupBox2", QStringLiteral("Крайна точка : "), SpEdFloatX2, SpEdFloatY2));
    layout->addWidget(pen);

    // Each edit is paired with the element field it writes, and OnCoordinate binds the pair.
    for (auto [edit, field] : {std::pair{SpEdFloatX1, &m_element.X1}, std::pair{SpEdFloatY1, &m_element.Y1},
                               std::pair{SpEdFloatX2, &m_element.X2}, std::pair{SpEdFloatY2, &m_element.Y2}}) {
        OnCoordinate(edit, *field);
    }
    OnChange(SpEdFloatPen, &QSpinBox::valueChanged,
             [this] { m_element.PenWidth = static_cast<float>(SpEdFloatPen->value() / 10.0); });
}

void TProRect::Ini()
{
    LoadControls([&] {
        SpEdFloatX1->SetValue(m_element.X1);
        SpEdFloatY1->SetValue(m_element.Y1);
        SpEdFloatX2->SetValue(m_element.X2);
        SpEdFloatY2->SetValue(m_element.Y2);
        // Rounding half to even: a stored width of 0.25 gives 2.5, which shows as 2, not 3.
        SpEdFloatPen->setValue(roundHalfEven(m_element.PenWidth * 10.0));
    });
}

} // namespace lc
