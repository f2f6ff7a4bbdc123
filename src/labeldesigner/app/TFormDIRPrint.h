#pragma once

#include "labeldesigner/app/direct/DirectPrintSession.h"
#include "shared/printer/PrinterSerialPort.h"
#include "shared/widgets/ActivatedDialog.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace lc {

class Prompts;
class TRadioGroup;

// "Директен печат": direct printing on an EPL label printer over a serial port. The widgets show
// the session's view and hand the user's actions to it. Restoring the minimised window is no new
// opening: the session and the port, and an upload going out, carry on.
class TFormDIRPrint : public ActivatedDialog {
    Q_OBJECT
public:
    // Without prompts the window asks through message boxes; without a port it opens a serial
    // port of its own.
    explicit TFormDIRPrint(QWidget* parent = nullptr, Prompts* prompts = nullptr, DirectTimings timings = {},
                           std::unique_ptr<PrinterSerialPort> port = nullptr);
    ~TFormDIRPrint() override;

    // The label whose command files are sent: its path without ".eti", empty for none.
    QString DirectBaseName;

    DirectPrintSession& Session() { return *m_session; }
    PrinterSerialPort& Port() { return *m_port; }
    // The printer's active form as shown: the name of a label read back.
    QString ActiveFormName() const;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    // Closes the port; what of an upload it still held is lost, and the session says so.
    void ClosePort();
    void OpenPort(int comNumber, qint32 baudRate);
    void ShowView();
    void SetportBtnClick();
    void PortNoChange();
    void EditBitBtnClick();
    int SelectedRow() const;

    std::unique_ptr<Prompts> m_ownPrompts;
    std::unique_ptr<PrinterSerialPort> m_port;
    std::unique_ptr<DirectPrintSession> m_session;
    qint32 m_baudRate = 9600;
    bool m_filling = false;

    QSpinBox* SetsBR;
    QSpinBox* CopyBR;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QTableWidget* StringDisplay;
    QMenu* PopupMenu1;
    QAction* N1;
    QAction* N2;
    QAction* N3;
    TRadioGroup* SpeedGroup;
    TRadioGroup* Papergroup;
    QSpinBox* SpinEdit2;
    TRadioGroup* QAXtranzit;
    QLabel* StatusText;
    QSpinBox* PortNo;
    QList<QPushButton*> m_commandButtons; // disabled while firmware goes out
    QPushButton* BitBtn6;
};

} // namespace lc
