#pragma once

#include "labeldesigner/app/ElementDialog.h"

class QSpinBox;

namespace lc {

class TPLRect;

// The properties of a rectangle: its four corners and its pen.
class TProRect : public ElementDialog {
    Q_OBJECT
public:
    TProRect(TPLLab& lab, Prompts& prompts, TPLRect& element);

    void Ini();

    TSpinEditFloat* SpEdFloatX1;
    TSpinEditFloat* SpEdFloatY1;
    TSpinEditFloat* SpEdFloatX2;
    TSpinEditFloat* SpEdFloatY2;
    QSpinBox* SpEdFloatPen;

private:
    TPLRect& m_element;
};

} // namespace lc
