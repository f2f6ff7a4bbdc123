#pragma once

#include "labeldesigner/app/ElementDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace lc {

class TPLLine;

// The properties of a line: its ends, pen and colour. A vertical line's X1 moves X2 with it and a
// horizontal line's Y1 moves Y2, so the line keeps its direction; only the other coordinate of the
// second end is offered.
class TProLin : public ElementDialog {
    Q_OBJECT
public:
    TProLin(TPLLab& lab, Prompts& prompts, TPLLine& element);

    void Ini();
    // The English captions, over any translation.
    void FillLanguage();

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    QGroupBox* GroupBox4;
    QLabel* LabX1;
    QLabel* LabY1;
    QLabel* LabX2;
    QLabel* LabY2;
    TSpinEditFloat* SpEdFloatX1;
    TSpinEditFloat* SpEdFloatY1;
    TSpinEditFloat* SpEdFloatX2;
    TSpinEditFloat* SpEdFloatY2;
    QSpinBox* SpEdPen;
    QComboBox* Combocolor;

private:
    TPLLine& m_element;
};

} // namespace lc
