#pragma once

#include "labeldesigner/app/ElementDialog.h"
#include "labeldesigner/model/barcode/BarDataCode.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace lc {

class TPLBarCode;

// The properties of a barcode: its type, the data code built from fixed digits and up to six
// sections (scale parameters, printer variables and counters) with the balance of digits against
// the type's capacity, the bar height, module width, the digits shown, the position and the angle.
class TPropCoBar : public ElementDialog {
    Q_OBJECT
public:
    TPropCoBar(TPLLab& lab, Prompts& prompts, TPLBarCode& element);

    // Shows the element; a data code the dialog cannot write back as it stands is shown as far as
    // it was read, with a message, and stays the element's until a control is changed.
    void Ini();
    // Rebuilds the data code and the sample from the controls and shows the balance.
    void CalcDigits();
    // section 1..6: fills its format list for the chosen content, selects formatIndex, recalculates.
    void SetSectionFormat(int section, int formatIndex);

    int TotalDigits() const { return m_totalDigits; }
    int FilledDigits() const { return m_filledDigits; }
    int EmptyDigits() const { return m_totalDigits - m_filledDigits; }

    QTabWidget* PageControl1;
    QComboBox* ComBoxType;
    QCheckBox* FixCheckBox;
    QLineEdit* FixEdit;
    QLineEdit* FixBr;
    std::array<QCheckBox*, 6> Section{};
    std::array<QComboBox*, 6> SectionBox{};
    std::array<QComboBox*, 6> SectionFormat{};
    std::array<QLabel*, 2> Labelshift{};
    std::array<QSpinBox*, 2> Shift{};
    QLabel* Statustext;
    TSpinEditFloat* SpEdFloatAlt;
    QComboBox* ComboMode;
    QCheckBox* CkBoxShowNumber;
    TSpinEditFloat* SpEdFloatX;
    TSpinEditFloat* SpEdFloatY;
    QComboBox* CbAngle;

private:
    // The parts the controls show; a section switched off or without content is empty.
    BarDataCodeParts PartsShown() const;
    std::optional<BarSection> SectionShown(int index) const;
    int NameLength(QByteArrayView name) const;
    void ShowBalance(const BarDataCodeParts& parts);
    void ApplyTypeMasks();
    void ShowSection(int index, const BarSection& section);
    void SetModuleWidth();

    TPLBarCode& m_element;
    int m_totalDigits = 0;
    int m_filledDigits = 0;
};

} // namespace lc
