#pragma once

#include "scaleparams/editors/QaxArticleModel.h"
#include "shared/link/LinkConnection.h"
#include "shared/link/LinkPolicy.h"
#include "shared/link/ScaleLink.h"
#include "shared/widgets/ActivatedDialog.h"

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace lc {

class ScaleLinkPanel;
class TRadioGroup;
class TSpinEditFloat;
class Prompts;

// "Артикулни параметри" of a QAX scale: the article table one PLU at a time, its text files, and
// its exchange with the scale field by field. The logic lives in QaxArticleModel, the message
// builders and the link; the window carries values between them and its controls.
class TEdFormQAX : public ActivatedDialog {
    Q_OBJECT
public:
    explicit TEdFormQAX(QWidget* parent = nullptr, LinkPolicy policy = linkPolicy(LinkWindow::ArticlesQax),
                        Prompts* prompts = nullptr);
    ~TEdFormQAX() override;

    QaxArticleModel& Model() { return m_model; }
    ScaleLink& Link() { return m_link; }
    LinkConnection& Connection() { return m_connection; }

    QListWidget* DisplayBox;
    QGroupBox* GroupBox1;
    TSpinEditFloat* Price;
    TSpinEditFloat* deadload;
    QLineEdit* NameA;
    QLineEdit* Name2A;
    QLineEdit* Name3A;
    QLineEdit* NomenklNoA;
    QLineEdit* Parameter5A;
    std::array<QLineEdit*, 11> MaskEdit; // MaskEdit1..MaskEdit11
    TRadioGroup* WearRGroup;
    QSpinBox* WearValue;
    QSpinBox* GroupNo;
    QSpinBox* DeptNo;
    QSpinBox* EtiketNo;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn6;
    QPushButton* BitBtn9;
    QPushButton* BitBtn7;
    QPushButton* BitBtn12;
    QPushButton* BitBtn11;
    QPushButton* BitBtn3;
    QLabel* MaxPlu;
    QLabel* Label12;
    QCheckBox* WithNameCB;
    QPushButton* BitBtn4;
    QPushButton* SendAll;
    QPushButton* BitBtn8;
    QPushButton* SendBtn;
    QPushButton* LoadBtn;
    QPushButton* StopcomBtn;
    QCheckBox* WorkOffLine;
    TRadioGroup* RadioCyrBox;
    QWidget* Panel3;
    std::array<QCheckBox*, 20> CheckBox; // CheckBox1..CheckBox20
    QCheckBox* CBPrice;
    QCheckBox* CBTare;
    QCheckBox* CBReceipt;
    QCheckBox* CheckFastQAX;
    QPushButton* BitBtn10;
    ScaleLinkPanel* LinkPanel;

    void DisplayBoxClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn6Click();
    void BitBtn9Click();
    void BitBtn7Click();
    void BitBtn12Click();
    void BitBtn11Click();
    void BitBtn4Click();
    void SendAllClick();
    void WorkOffLineClick();
    void BitBtn8Click();
    void SendBtnClick();
    void LoadBtnClick();
    void StopcomBtnClick();
    void BitBtn10Click();

    void ShowPlu();
    void StorePlu();
    void FillPluList();
    void SetModelLimits(std::uint8_t scaleMode);

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void buildControls();
    std::array<QLineEdit*, kQaxEditCount> textEdits() const;
    void setEditLimits(const QaxEditLimits& limits);
    QaxEdits collectEdits() const;
    QaxExchangeRequest request() const;
    TCyrCodePage codePage() const;
    void start(const QByteArray& messages, bool readRequested, bool showGauge);
    void ProcessReply(const ScaleReply& reply);
    void processScaleInfo(const ScaleReply& reply);
    bool onRefusal(char cmd);
    void onTransferEnd(TransferOutcome outcome);

    QaxArticleModel m_model;
    ScaleLink m_link;
    LinkConnection m_connection;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
};

} // namespace lc
