#pragma once

#include "scaleparams/editors/ZukJovArticleModel.h"
#include "shared/link/LinkConnection.h"
#include "shared/link/LinkPolicy.h"
#include "shared/link/ScaleLink.h"
#include "shared/widgets/ActivatedDialog.h"

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSaveFile;
class QSpinBox;

namespace lc {

class ScaleLinkPanel;
class TRadioGroup;
class TSpinEditFloat;
class Prompts;

// "Артикулни параметри": the article table of a ZUK or JOV scale, one PLU at a time, with its files
// and its exchange with the scale. The logic lives in ZukJovArticleModel and the link; the window
// only carries values between them and its controls.
class TEdForm : public ActivatedDialog {
    Q_OBJECT
public:
    // Tests hand in their own link row and prompts; by default the window asks through message
    // boxes and dialogs.
    explicit TEdForm(QWidget* parent = nullptr, LinkPolicy policy = linkPolicy(LinkWindow::ArticlesZukJov),
                     Prompts* prompts = nullptr);
    ~TEdForm() override;

    ZukJovArticleModel& Model() { return m_model; }
    ScaleLink& Link() { return m_link; }
    LinkConnection& Connection() { return m_connection; }

    // RazprBtn's dialog: preset with the scale mode and sub-mode, the code when the user wrote.
    // Defaults to the memory-distribution dialog; tests answer it themselves.
    std::function<std::optional<std::uint8_t>(int articleItem, int labelItem)> ChooseMemoryLayout;

    QListWidget* DisplayBox;
    QGroupBox* GroupBox1;
    TSpinEditFloat* Price;
    TSpinEditFloat* deadload;
    QLineEdit* NameA;
    QLineEdit* Name2A;
    QLineEdit* Name3A;
    QLineEdit* NomenklNoA;
    QLineEdit* Parameter5A;
    QLineEdit* MaskEdit1;
    QLineEdit* MaskEdit2;
    TRadioGroup* WearRGroup;
    QSpinBox* WearValue;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn6;
    QPushButton* BitBtn5;
    QPushButton* BitBtn9;
    QPushButton* BitBtn7;
    QPushButton* BitBtn12;
    QPushButton* BitBtn11;
    QPushButton* BitBtn3;
    QLabel* MaxPlu;
    QLabel* Label12;
    QCheckBox* WorkOffLine;
    TRadioGroup* RadioCyrBox;
    QWidget* Panel3;
    QGroupBox* GroupBox3;
    QRadioButton* RBPrice;
    QRadioButton* RBPriceOnly;
    QRadioButton* RBArticle;
    QRadioButton* AllSend;
    QCheckBox* SendAll;
    QCheckBox* WithNameCB;
    QPushButton* BitBtn8;
    QPushButton* RazprBtn;
    QPushButton* SendBtn;
    QPushButton* LoadBtn;
    QPushButton* StopcomBtn;
    QPushButton* ReportbitBtn;
    QPushButton* BitBtn10;
    ScaleLinkPanel* LinkPanel;

    // The handlers, by their names.
    void DisplayBoxClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn6Click();
    void BitBtn5Click();
    void BitBtn9Click();
    void BitBtn7Click();
    void BitBtn12Click();
    void BitBtn11Click();
    void WorkOffLineClick();
    void BitBtn8Click();
    void RazprBtnClick();
    void SendBtnClick();
    void LoadBtnClick();
    void StopcomBtnClick();
    void ReportbitBtnClick();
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
    void setEditLimits(const PluEditLimits& limits);
    PluEdits collectEdits() const;
    ExchangeRequest request() const;
    TCyrCodePage codePage() const;
    void start(const QByteArray& messages, bool readRequested, bool showGauge);
    void ProcessReply(const ScaleReply& reply);
    void processScaleInfo(const ScaleReply& reply);
    void processReportMode(const ScaleReply& reply);
    bool onRefusal(char cmd);
    void onTransferEnd(TransferOutcome outcome);
    void closeTableFile(bool keep);

    ZukJovArticleModel m_model;
    ScaleLink m_link;
    LinkConnection m_connection;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
    std::unique_ptr<QSaveFile> m_tableFile;
};

} // namespace lc
