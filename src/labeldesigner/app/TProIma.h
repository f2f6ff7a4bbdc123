#pragma once

#include "labeldesigner/app/ElementDialog.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace lc {

class TPLImage;

// The properties of an image: its picture file (a one-bit BMP or PCX, sized by its pixels at 8 per
// millimetre), its place on the label and the printer's logo number.
class TProIma : public ElementDialog {
    Q_OBJECT
public:
    TProIma(TPLLab& lab, Prompts& prompts, TPLImage& element);

    // openAtShow: the image was just drawn, so the file choice opens as soon as the dialog shows.
    void Ini(bool openAtShow);
    // The file choice: a refused or unreadable file is told and changes nothing.
    void BitBtnImageClick();

    QLabel* LabFile;
    TSpinEditFloat* SpEdFloatX1;
    TSpinEditFloat* SpEdFloatY1;
    QSpinBox* SpEdnumber;
    QPushButton* BitBtnImage;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TPLImage& m_element;
    bool m_openAtShow = false;
};

} // namespace lc
