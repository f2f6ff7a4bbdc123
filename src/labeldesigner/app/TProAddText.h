#pragma once

#include "labeldesigner/app/PrinterTextDialog.h"

class QLabel;
class QLineEdit;

namespace lc {

class TPLAddText;

// The properties of a scale parameter field: the parameter (or printer variable or counter) and its
// format, the texts before and after it, its length, fill and justification for the printer, the
// printer font and the position.
class TProAddText : public PrinterTextDialog {
    Q_OBJECT
public:
    TProAddText(TPLLab& lab, Prompts& prompts, TPLAddText& element);

    void Ini();
    // Fills FormatP with the formats of the parameter chosen in EdText.
    void SetText();

    QComboBox* EdText;
    QComboBox* FormatP;
    QLineEdit* EdBefore;
    QLineEdit* EdAfter;
    QLineEdit* modif;
    QLabel* Label6;
    QSpinBox* MaxLength;
    QLineEdit* Fillwith;
    QComboBox* AlignType;

private:
    void EdTextChange();
    void FormatPChange();
    void MaxLengthChange();
    void PageControl1Change();
    int ChosenKind() const;
    // The chosen format's sample; the KZ parameter shows its modifier after it.
    QByteArray ChosenSample() const;

    TPLAddText& m_element;
};

} // namespace lc
