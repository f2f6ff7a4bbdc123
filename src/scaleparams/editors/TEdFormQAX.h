#pragma once

#include "scaleparams/editors/ArticleEditorWindow.h"
#include "scaleparams/editors/QaxArticleModel.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace lc {

extern template class ArticleEditorWindow<QaxArticleModel>;

// "Артикулни параметри" of a QAX scale: the article table one PLU at a time, its text files, and
// its exchange with the scale field by field. The logic lives in QaxArticleModel, the message
// builders and the link; the window carries values between them and its controls.
class TEdFormQAX : public ArticleEditorWindow<QaxArticleModel> {
    Q_OBJECT
public:
    explicit TEdFormQAX(QWidget* parent = nullptr, LinkPolicy policy = linkPolicy(LinkWindow::ArticlesQax),
                        Prompts* prompts = nullptr);
    ~TEdFormQAX() override;

    std::array<QLineEdit*, 11> MaskEdit; // MaskEdit1..MaskEdit11
    QSpinBox* GroupNo;
    QSpinBox* DeptNo;
    QSpinBox* EtiketNo;
    QPushButton* BitBtn4;
    QPushButton* SendAll;
    std::array<QCheckBox*, 20> CheckBox; // CheckBox1..CheckBox20
    QCheckBox* CBPrice;
    QCheckBox* CBTare;
    QCheckBox* CBReceipt;
    QCheckBox* CheckFastQAX;

    // The handlers of this window's own controls; the others are shared.
    void BitBtn12Click();
    void BitBtn11Click();
    void BitBtn4Click();
    void SendAllClick();
    void BitBtn8Click();
    void SendBtnClick();
    void LoadBtnClick();
    void BitBtn10Click();

    void ShowPlu() override;
    void FillPluList() override;
    void SetModelLimits(std::uint8_t scaleMode);

protected:
    void storeFields() override;

private:
    void buildControls();
    std::array<QLineEdit*, kQaxEditCount> textEdits() const;
    void setEditLimits(const QaxEditLimits& limits);
    QaxEdits collectEdits() const;
    QaxExchangeRequest request() const;
    void ProcessReply(const ScaleReply& reply) override;
    void processScaleInfo(const ScaleReply& reply);
    bool onRefusal(char cmd) override;
    void onTransferEnd(TransferOutcome outcome) override;
};

} // namespace lc
