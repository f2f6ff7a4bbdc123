#pragma once

#include "labeldesigner/model/settings/LabelSettingsForm.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace lc {

class Prompts;
class TPLLab;

// "Изберете размери в mm": the label's name, size and offsets and the label printer's settings.
// The main window creates it for the control, shows it modally and frees it. "ПРОМЯНА " applies
// what it shows; the dialog stays open until its close box.
class TFormLabs : public QDialog {
    Q_OBJECT

public:
    explicit TFormLabs(TPLLab* lab, QWidget* parent = nullptr);
    ~TFormLabs() override;

    // Messages go here; the window's own message boxes until then. Not owned.
    void setPrompts(Prompts* prompts);

    void FormActivate();
    void SpeedButton1Click();
    void SpinEdit1Change();

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QSpinBox* SpinEdit1;
    QLabel* StaticText1;
    QSpinBox* SpinEdit2;
    QComboBox* ComboBox1;
    QCheckBox* CheckBoxP1;
    QComboBox* ComboBox2;
    QLabel* Label10; // "Общи параметри, използвани в комплект"
    QLabel* Label11;
    QSpinBox* SpinEdit3;
    QLabel* Label12;
    QComboBox* ComboBox3;
    QSpinBox* AddLine;
    QCheckBox* CheckBoxP2;
    QPushButton* SpeedButton1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TPLLab* m_lab;
    LabelSettingsFormValues m_shown;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
};

} // namespace lc
