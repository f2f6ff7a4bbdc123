#pragma once

#include "labeldesigner/app/ElementDialog.h"

class QCheckBox;
class QFormLayout;
class QComboBox;
class QSpinBox;
class QTabWidget;

namespace lc {

class TPLDataText;

// The controls that the printer-font text and the scale parameter field share: inverse, bold and
// underlined printing, the printer font with its multipliers and spacing, the position and the
// angle (clockwise in the list).
class PrinterTextDialog : public ElementDialog {
    Q_OBJECT
public:
    QTabWidget* PageControl1;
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

protected:
    struct Captions {
        QString inverse;
        QString bold;
        QString underline;
        int positionDigits;
    };
    // Builds the three pages ("Текст", "Шрифт", "Позиция") and the shared controls on them; the
    // dialog adds its own controls to TextPage and PositionLayout.
    PrinterTextDialog(TPLLab& lab, Prompts& prompts, TPLDataText& element, const char* objectName,
                      const QString& caption, const Captions& captions);

    // Loads the shared controls; call inside LoadControls.
    void LoadPrinterText();

    QWidget* TextPage;
    QFormLayout* PositionLayout;

private:
    TPLDataText& m_text;
};

} // namespace lc
