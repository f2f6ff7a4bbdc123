#pragma once

#include "shared/link/LinkConnection.h"
#include "shared/link/LinkPolicy.h"
#include "shared/link/ScaleLink.h"
#include "shared/printer/PrinterType.h"
#include "shared/send/FormReadBack.h"
#include "shared/widgets/ActivatedDialog.h"

#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lc {

class Prompts;
class ScaleLinkPanel;
class TRadioGroup;

// "Връзка с везна ZUK": puts label forms, logos, report forms and receipt forms into a scale's
// memory, and reads a label or a logo back. One per program; callers set BaseName (and may set
// NumEdit and E_RG) and enter through Execute. The uploads are built by SendZukUpload and the
// reads by FormReadBack; the window wires them to its link.
class TSendZUKForm : public ActivatedDialog {
    Q_OBJECT

public:
    explicit TSendZUKForm(QWidget* parent = nullptr);
    // Tests run the window over their own row of the link table.
    TSendZUKForm(const LinkPolicy& policy, QWidget* parent);
    ~TSendZUKForm() override;

    // Kind and CodeTable become PrinterType and CodeTableText when the label controls are hidden
    // (Scalecraft's report and receipt forms); the dialog is then shown modally.
    int Execute(TPrinterType Kind, char CodeTable, bool ShowLabelControls);
    // All of Execute but showing the dialog.
    void PrepareExecute(TPrinterType Kind, char CodeTable, bool ShowLabelControls);

    // Questions and messages go here; the window's own message boxes until then. Not owned.
    void setPrompts(Prompts* prompts);

    ScaleLink& link() { return m_link; }
    LinkConnection& connection() { return m_connection; }

    QPushButton* SendBtn;
    QPushButton* LoadBtn;
    QPushButton* EditBitBtn;
    QPushButton* SetportBtn;
    QPushButton* CloseBtn;
    TRadioGroup* E_RG;
    QSpinBox* NumEdit;
    QSpinBox* ChannelEdit;
    ScaleLinkPanel* LinkPanel;
    QCheckBox* EnableCutter;
    QSpinBox* CutPos;
    QLabel* StaticText6;
    QLabel* StaticText4;
    QFrame* Bevel2;

    void SendBtnClick();
    void LoadBtnClick();
    void EditBitBtnClick();
    void SetportBtnClick();
    void E_RGClick();
    void EnableCutterClick();

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void FormCreate();
    void ProcessReply(const ScaleReply& reply);
    void TransferCloseReply();
    void transferEnded(TransferOutcome outcome);
    void setButtonsEnabled(bool enabled);
    QString readFilePath() const;

    ScaleLink m_link;
    LinkConnection m_connection;
    FormReadBack m_read;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
    QString m_readPath;
    bool m_readRefused = false;
};

} // namespace lc
