#pragma once

#include "labeldesigner/app/ElementDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lc {

class SymbolGrid;
class TPLSymbol;

// The properties of a symbol: its font, colour, height, position, boldness, angle (typed as the
// counter-clockwise angle itself), the Boolean field that decides where it prints, and its
// character, picked from a grid of the font's characters.
class TPropSym : public ElementDialog {
    Q_OBJECT
public:
    TPropSym(TPLLab& lab, Prompts& prompts, TPLSymbol& element);

    void Ini(bool dataActive);
    void FillLanguage();

    QGroupBox* GpBoxFont;
    QGroupBox* GpBoxInsert;
    QGroupBox* GpBoxAngle;
    QGroupBox* GpBoxBold;
    QGroupBox* GpBoxDat;
    QGroupBox* GpBoxColor;
    QLabel* LabName;
    QLabel* LabHeight;
    QLabel* LabField;
    QComboBox* ComBoxFontName;
    ColorSwatch* ShCoFont;
    TSpinEditFloat* SpEdFloatAlt;
    TSpinEditFloat* SpEdFloatX;
    TSpinEditFloat* SpEdFloatY;
    QCheckBox* CkBoxBold;
    QComboBox* CbAngle;
    QCheckBox* CkBoxDatabase;
    QComboBox* cbFields;
    SymbolGrid* PaintBox1;
    QPushButton* BitBtn1;

private:
    void CbAngleChange();

    TPLSymbol& m_element;
};

} // namespace lc
