#pragma once

#include "labeldesigner/app/ElementDialog.h"
#include "labeldesigner/model/geometry/WinColor.h"
#include "labeldesigner/model/printing/SheetPicture.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace lc {

class Prompts;
class TPLLab;
class TSpinEditFloat;

// "Label Properties": the sheet layout, the print range, the background, grid, frame and align
// lines of the control's label. Every change is written into the control's settings at once and
// the label redrawn; there is no OK and no Cancel, the close box ends it. It is never translated
// from a language file: its captions are the built-in English ones.
class TPropLab : public ElementDialog {
    Q_OBJECT

public:
    TPropLab(TPLLab& lab, Prompts& prompts);
    ~TPropLab() override;

    // Loads the controls from the label and shows a page: 0 sizes, 1 printing, 2 background; the
    // dialog has no data page, so 3 shows the sizes, and so does anything above 3.
    void Ini(std::int32_t page);
    void FillLanguage();
    void FillPapers();
    // The paper's width and height are typed only for the paper "User".
    void CheckPapers();
    // The sheet picture's size for the paper as it lies.
    void CheckDraw();
    std::int32_t MapW2Sx(double mm) const;
    std::int32_t MapW2Sy(double mm) const;

    // Whether anything the label keeps differs from what Ini loaded.
    bool Changed() const;
    // The sheet picture as last painted.
    const QImage& SheetImage() const { return m_sheet; }
    SheetPicture Layout() const;

    void CBoxPaperNameChange();
    void PaintBox1Paint();
    void PaintBox1MouseDown(QPoint point);
    void CheckBackImageClick();
    void BitBtnOpenImageClick();
    void FormClose();

    QTabWidget* PageControl1;
    QWidget* TabSize;
    QWidget* TabPrint;
    QWidget* TabBack;

    QWidget* PaintBox1;
    QGroupBox* GpBoxSizes;
    TSpinEditFloat* SpEdFloatWidth;
    TSpinEditFloat* SpEdFloatHeight;
    QGroupBox* GpBoxNumber;
    QSpinBox* SpinEdNuHor;
    QSpinBox* SpinEdNuVer;
    QGroupBox* GpBoxMargins;
    TSpinEditFloat* SpEdFloatLeftMar;
    TSpinEditFloat* SpEdFloatTopMar;
    QGroupBox* GpBoxDist;
    TSpinEditFloat* SpEdFloatDiHor;
    TSpinEditFloat* SpEdFloatDiVer;
    QLabel* LabShared; // the four fields above also hold the label printer's settings
    QGroupBox* GpBoxPaper;
    QComboBox* CBoxPaperName;
    TSpinEditFloat* SpEdFloatPaWidth;
    TSpinEditFloat* SpEdFloatPaHeight;
    QGroupBox* GpBoxLabName;
    QLineEdit* EdLabName;
    QGroupBox* GpBoxOrien;
    QRadioButton* RaBuVer;
    QRadioButton* RaBuHor;

    QSpinBox* SpEdNuLabs;
    QSpinBox* SpEdRepe;
    QSpinBox* SpEdFirstCol;
    QSpinBox* SpEdFirstRow;
    QSpinBox* SpinEdFrom;
    QSpinBox* SpinEdTo;
    QCheckBox* CheckShow;

    ColorSwatch* ShCoSelect;
    ColorSwatch* ShCoBack;
    QGroupBox* GpBoxGrid;
    TSpinEditFloat* SpEdFloatGX;
    TSpinEditFloat* SpEdFloatGY;
    ColorSwatch* ShCoGrid;
    QCheckBox* CheckGrid;
    QCheckBox* CheckSnap;
    QGroupBox* GpBoxFrame;
    QComboBox* ComBoxStyle;
    TSpinEditFloat* SpEdFloatD1;
    TSpinEditFloat* SpEdFloatD2;
    TSpinEditFloat* SpEdFloatPenWidth;
    ColorSwatch* ShCoFrame;
    QGroupBox* GpBoxImage;
    QCheckBox* CheckBackImage;
    QPushButton* BitBtnOpenImage;
    QLabel* LabImageFile;
    QGroupBox* GpBoxAligns;
    TSpinEditFloat* SpEdFloatAlLeft;
    TSpinEditFloat* SpEdFloatAlTop;
    ColorSwatch* ShCoAlign;
    QCheckBox* CheckShowAlign;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildSizePage();
    void buildPrintPage();
    void buildBackPage();
    // Wires a control's change to a write that runs only when the user changed it (not while
    // Ini loads the controls).
    void onFloat(TSpinEditFloat* edit, std::function<void(double)> write);
    void onInt(QSpinBox* edit, std::function<void(int)> write);
    void onCheck(QCheckBox* box, std::function<void(bool)> write);
    void watchFocus(QWidget* entry);
    void repaintSheet();
    void orientationChanged(std::uint8_t orientation);
    void loadControls();

    QImage m_sheet;
    QSize m_pictureSize;
    int m_paperIndex = -1;
    bool m_closed = false;
    struct Snapshot;
    std::unique_ptr<Snapshot> m_loaded;
};

// Plugs the dialog into the control as its label opener: created, loaded at the page, shown
// modally and freed; the label is marked modified when the user changed anything.
// The prompts are asked for at each opening, so the window may replace its own meanwhile.
void InstallLabelPropsDialog(TPLLab& lab, std::function<Prompts&()> prompts);

} // namespace lc
