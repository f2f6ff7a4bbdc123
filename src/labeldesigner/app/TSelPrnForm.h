#pragma once

#include "shared/printer/PrinterType.h"

#include <QDialog>

#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace lc {

// "Създаване файл": the printer model whose command files a save writes beside the label. Created
// once; the choice stays checked from one save to the next.
class TSelPrnForm : public QDialog {
    Q_OBJECT

public:
    explicit TSelPrnForm(QWidget* parent = nullptr);

    // Shows the dialog modally. OK stores the checked model's code in printerType and gives true;
    // Cancel gives false and leaves printerType as it was.
    bool Execute(TPrinterType& printerType);

    // The code of the checked radio button.
    TPrinterType CheckedType() const;

    QGroupBox* GroupBox1;
    QPushButton* BitBtn1; // "ОК"
    QPushButton* BitBtn2; // "Отказ"

private:
    struct Choice {
        QRadioButton* Button;
        TPrinterType Code;
    };
    std::vector<Choice> m_choices;
};

} // namespace lc
