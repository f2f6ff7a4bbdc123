#pragma once

#include "scaleparams/editors/ArticleEditorWindow.h"
#include "scaleparams/editors/ZukJovArticleModel.h"

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSaveFile;

namespace lc {

extern template class ArticleEditorWindow<ZukJovArticleModel>;

// "Артикулни параметри": the article table of a ZUK or JOV scale, one PLU at a time, with its files
// and its exchange with the scale. The logic lives in ZukJovArticleModel and the link; the window
// only carries values between them and its controls.
class TEdForm : public ArticleEditorWindow<ZukJovArticleModel> {
    Q_OBJECT
public:
    // Tests hand in their own link row and prompts; by default the window asks through message
    // boxes and dialogs.
    explicit TEdForm(QWidget* parent = nullptr, LinkPolicy policy = linkPolicy(LinkWindow::ArticlesZukJov),
                     Prompts* prompts = nullptr);
    ~TEdForm() override;

    // RazprBtn's dialog: preset with the scale mode and sub-mode, the code when the user wrote.
    // Defaults to the memory-distribution dialog; tests answer it themselves.
    std::function<std::optional<std::uint8_t>(int articleItem, int labelItem)> ChooseMemoryLayout;

    QLineEdit* MaskEdit1;
    QLineEdit* MaskEdit2;
    QPushButton* BitBtn5;
    QGroupBox* GroupBox3;
    QRadioButton* RBPrice;
    QRadioButton* RBPriceOnly;
    QRadioButton* RBArticle;
    QRadioButton* AllSend;
    QCheckBox* SendAll;
    QPushButton* RazprBtn;
    QPushButton* ReportbitBtn;

    // The handlers of this window's own controls, by their names; the others are shared.
    void BitBtn5Click();
    void BitBtn12Click();
    void BitBtn11Click();
    void BitBtn8Click();
    void RazprBtnClick();
    void SendBtnClick();
    void LoadBtnClick();
    void ReportbitBtnClick();
    void BitBtn10Click();

    void ShowPlu() override;
    void FillPluList() override;
    void SetModelLimits(std::uint8_t scaleMode);

protected:
    void FormClose() override;
    void storeFields() override;

private:
    void buildControls();
    void setEditLimits(const PluEditLimits& limits);
    PluEdits collectEdits() const;
    ExchangeRequest request() const;
    void ProcessReply(const ScaleReply& reply) override;
    void processScaleInfo(const ScaleReply& reply);
    void processReportMode(const ScaleReply& reply);
    bool onRefusal(char cmd) override;
    void onTransferEnd(TransferOutcome outcome) override;
    void closeTableFile(bool keep);

    std::unique_ptr<QSaveFile> m_tableFile;
};

} // namespace lc
