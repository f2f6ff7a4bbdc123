#pragma once

#include "labeldesigner/app/ElementDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace lc {

class TPLText;

// The properties of a printer-font text: its text, inverse, bold and underlined printing, the
// printer font and its multipliers, the position and the angle (clockwise in the list).
class TPropText : public ElementDialog {
    Q_OBJECT
public:
    TPropText(TPLLab& lab, Prompts& prompts, TPLText& element);

    // dataActive: the label's table is open; the text is then edited only when it does not come
    // from the table.
    void Ini(bool dataActive);
    // A text left empty becomes "******": a text element never keeps an empty text.
    void FormClose();
    void done(int result) override;

    QTabWidget* PageControl1;
    QLineEdit* EdText;
    QCheckBox* InverseBox;
    QCheckBox* BoldBox;
    QCheckBox* UnderLineBox;
    QComboBox* ComboBox1;
    QSpinBox* SpinEdit1;
    QSpinBox* SpinEdit2;
    QSpinBox* SpEdTextSpace;
    TSpinEditFloat* SpEdFloatX;
    TSpinEditFloat* SpEdFloatY;
    QComboBox* CbAngle;

private:
    TPLText& m_element;
};

} // namespace lc
