#pragma once

#include "scaleparams/link/QaxServiceExchange.h"
#include "shared/link/LinkConnection.h"
#include "shared/link/LinkPolicy.h"
#include "shared/link/ScaleLink.h"
#include "shared/widgets/ActivatedDialog.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lc {

class Prompts;
class ScaleLinkPanel;
class TDataGrid;

// "Служебни параметри QAX": the service block, the keyboard password, the direct-selection keys and
// the preset tares of a QAX scale, read from and written to the scale; keys and tares also kept in
// ".bin" files, and a read of either also kept in "keys.dat" / "tare.dat" in the current folder.
// Created once and shown modally; the block, keys and tares stay in memory between openings.
class TFormQAXActivate : public ActivatedDialog {
    Q_OBJECT

public:
    explicit TFormQAXActivate(QWidget* parent = nullptr);
    // Tests run the window over their own row of the link table.
    TFormQAXActivate(const LinkPolicy& policy, QWidget* parent);
    ~TFormQAXActivate() override;

    // Messages and file dialogs go here; the window's own message boxes until then. Not owned.
    void setPrompts(Prompts* prompts);

    ScaleLink& link() { return m_link; }
    LinkConnection& connection() { return m_connection; }
    const QaxServiceData& Data() const { return m_data; }

    // The block.
    QLineEdit* IpEnter;
    QComboBox* BaudrateBox;
    QLineEdit* NetEdit;
    QListWidget* checkFlags1;
    QLineEdit* Density;
    QLineEdit* AddLines;
    QComboBox* CombocodePage;
    QLineEdit* Money1text;
    QLineEdit* Money2text;
    QPushButton* ReadFlagsButton;
    QPushButton* WriteFlagsButton;
    QPushButton* DefaultQAXfunc;
    // The password.
    QPushButton* ReadPasswordButton;
    QPushButton* WritePasswordButton;
    QLineEdit* Passedit;
    // The keys.
    TDataGrid* GridFastKeys;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* buttonOpenFastKeys;
    QPushButton* Buttonsavefastkeys;
    QPushButton* BitBtn1;
    // The tares.
    TDataGrid* GridTara;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

    QPushButton* CloseBtn;
    ScaleLinkPanel* LinkPanel;

    void ReadFlagsButtonClick();
    void WriteFlagsButtonClick();
    void DefaultQAXfuncClick();
    void ReadPasswordButtonClick();
    void WritePasswordButtonClick();
    void Button1Click();
    void Button2Click();
    void buttonOpenFastKeysClick();
    void ButtonsavefastkeysClick();
    void BitBtn1Click();
    void Button3Click();
    void Button4Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void BuildBlockControls();
    void BuildGrids();
    void BuildLayout();
    void FormCreate();

    void ShowServiceBlock();
    QByteArray BlockFromControls() const;
    void FillKeyGrid();
    void FillTareGrid();
    QByteArray KeysFromGrid() const;
    QByteArray TaresFromGrid() const;

    // Starts a command's transfer; a command while another runs starts nothing. Anything the
    // builder throws is told and nothing is queued.
    void Transfer(const std::function<QByteArray()>& build, bool readRequested, FileTransfer file);
    void ProcessReply(const ScaleReply& reply);
    void TransferEnded(TransferOutcome outcome);
    void SetButtonsEnabled(bool enabled);
    void LoadBinFile(qsizetype size, const std::function<void(const QByteArray&)>& take);
    void SaveBinFile(const std::function<QByteArray()>& build);

    QaxServiceData m_data;
    ScaleLink m_link;
    LinkConnection m_connection;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
    bool m_blockWritable = false;
    bool m_passwordWritable = false;
};

} // namespace lc
