#pragma once

#include "labeldesigner/app/PrinterDefinitionsReader.h"
#include "labeldesigner/model/data/VariableListEditor.h"
#include "shared/printer/PrinterSerialPort.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QWidget;

namespace lc {

class Prompts;
class TRadioGroup;

// "Дефиниране на променливи и броячи": the open label's printer variables and counters, edited
// field by field or read from a label printer on the COM port of Label.INI. The main window hands
// it the label's lists and shows it modally; the lists keep every change, OK or not.
class TFormVarables : public QDialog {
    Q_OBJECT
public:
    explicit TFormVarables(QWidget* parent = nullptr, Prompts* prompts = nullptr, VariablesTimings timings = {});
    ~TFormVarables() override;

    // The lists edited; none while no label is handed in. Not owned.
    void SetDefs(DataDefinitions* defs);
    // Questions and messages go here; the window's own message boxes for none. Not owned.
    void setPrompts(Prompts* prompts);
    PrinterSerialPort& Port() { return m_port; }
    // Why the port could not be opened at activation; empty when it is open.
    QString PortError() const { return m_portError; }

    void ShowVars();
    void UpdateOut(); // a click on ListVar: the selected line into the fields
    void UpdateIn(); // a field changed: the selected line rebuilt from the fields
    void UpdateDisplay();
    void NewClick(); // BitBtn1
    void DeleteClick(); // BitBtn2
    void FromPrinterClick(); // BitBtn3

    TRadioGroup* RadioGroup1;
    QListWidget* ListVar;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QWidget* Panel1;
    QLabel* VarNameText;
    QSpinBox* SpinEdit1;
    QLineEdit* Edit1;
    QComboBox* ComboBox1;
    QLabel* StepLabel;
    QSpinBox* SpinEdit2;
    QLineEdit* EditSt_t;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormActivate();
    DefinitionKind Kind() const;
    // Shows a number of the line in its spin box, or leaves the box blank and says why.
    void ShowNumber(QSpinBox* box, int low, int high, std::optional<int> number, const QString& what);
    // The user set a number in a length or step box whose range starts at `low`.
    void NumberEntered(QSpinBox* box, int low);
    DefinitionFields FieldsShown() const;

    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
    PrinterSerialPort m_port;
    PrinterDefinitionsReader m_reader;
    QString m_portError;
    DataDefinitions* m_defs = nullptr;
    std::optional<VariableListEditor> m_editor;
};

} // namespace lc
