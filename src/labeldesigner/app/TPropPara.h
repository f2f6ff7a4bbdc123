/*
 * Declares the dialog that edits one paragraph element: its text or the data field it is taken
 * from, font, style, colours, character spacing, border and box corners. Its widgets are public
 * fields laid out on three tab pages. The dialog keeps a reference to the element it edits, and
 * Ini fills the controls from that element.
 */
#pragma once

#include "labeldesigner/app/ElementDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;

namespace lc {

class TPLParagraph;

// The properties of a paragraph: its text or the field it comes from, its font, style, colours
// and character distance, its border and its box.
class TPropPara : public ElementDialog {
    Q_OBJECT
public:
    TPropPara(TPLLab& lab, Prompts& prompts, TPLParagraph& element);

    void Ini(bool dataActive);
    void FillLanguage();

    QTabWidget* PageControl1;
    QWidget* Text;
    QWidget* Font;
    QWidget* Position;
    QPlainTextEdit* MemText;
    QLabel* LabFontName;
    QLabel* LabHeight;
    QLabel* LabCoFont;
    QLabel* LabTextSpace;
    QLabel* LabField;
    QLabel* LabWidth;
    QLabel* LabCoBorder;
    QLabel* LabFillCo;
    QGroupBox* GpBoxStyle;
    QGroupBox* GpBoxBorder;
    QGroupBox* GpBoxP1;
    QGroupBox* GpBoxP2;
    QGroupBox* GpBoxCol;
    QComboBox* ComBoxFontName;
    TSpinEditFloat* SpEdFloatAlt;
    QSpinBox* SpEdTextSpace;
    QCheckBox* CkBoxItalic;
    QCheckBox* CkBoxBold;
    QCheckBox* CkBoxUnderline;
    TSpinEditFloat* SpEdFloatWidth;
    QCheckBox* CkBoxShow;
    TSpinEditFloat* SpEdFloatX1;
    TSpinEditFloat* SpEdFloatY1;
    TSpinEditFloat* SpEdFloatX2;
    TSpinEditFloat* SpEdFloatY2;
    ColorSwatch* ShCoFont;
    ColorSwatch* ShCoBorder;
    ColorSwatch* ShFillCo;
    QCheckBox* CkBoxDatabase;
    QComboBox* cbFields;

private:
    void cbFieldsChange();

    // The element is held by reference and edited in place, so it must outlive the dialog.
    TPLParagraph& m_element;
};

} // namespace lc
