#pragma once

#include "shared/link/LinkConnection.h"
#include "shared/link/LinkPolicy.h"
#include "shared/link/ScaleLink.h"
#include "shared/text/CyrCodePage.h"
#include "shared/widgets/ActivatedDialog.h"

#include <QStringList>

#include <memory>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace lc {

class Prompts;
class ScaleLinkPanel;
class TRadioGroup;
class TSpinEditFloat;

// What the ZUK/JOV and the QAX article editors share: the article model of their scale, its link,
// the controls both show under the same names and the commands that do the same on both. Where
// the scales differ (their records, fields and exchanges), each window says so itself.
template <typename ArticleModel>
class ArticleEditorWindow : public ActivatedDialog {
public:
    ~ArticleEditorWindow() override;

    ArticleModel& Model() { return m_model; }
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
    TRadioGroup* WearRGroup;
    QSpinBox* WearValue;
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
    QCheckBox* WorkOffLine;
    TRadioGroup* RadioCyrBox;
    QWidget* Panel3;
    QCheckBox* WithNameCB;
    QPushButton* BitBtn8;
    QPushButton* SendBtn;
    QPushButton* LoadBtn;
    QPushButton* StopcomBtn;
    QPushButton* BitBtn10;
    ScaleLinkPanel* LinkPanel;

    void DisplayBoxClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn6Click();
    void BitBtn9Click();
    void BitBtn7Click();
    void WorkOffLineClick();
    void StopcomBtnClick();

    virtual void ShowPlu() = 0;
    // The record shown takes the fields' values, and its row in the list its new text.
    void StorePlu();
    virtual void FillPluList() = 0;

protected:
    ArticleEditorWindow(QWidget* parent, LinkPolicy policy, Prompts* prompts, const char* objectName);

    void FormActivate() override;
    void FormClose() override;

    // The parts of buildControls that both windows build alike, each called where its controls
    // come in the window's own order.
    void buildPluFields();         // DisplayBox, GroupBox1, Price, deadload, NameA..Parameter5A
    void buildNavigationButtons(); // BitBtn1, BitBtn12, BitBtn11, BitBtn3
    void buildLinkPanel();
    // The window's layout: the PLU list on the left; beside it `body`, scrolling where the screen
    // is short, over the row that stays in reach: PREV, Установи, NEXT, the link's controls with
    // the status line, and "Стоп комуникация" over Затвори.
    void layOut(QLayout* body);
    void connectSharedHandlers();

    // The model's StorePlu with the fields' values.
    virtual void storeFields() = 0;
    virtual void ProcessReply(const ScaleReply& reply) = 0;
    virtual bool onRefusal(char cmd) = 0;
    virtual void onTransferEnd(TransferOutcome outcome) = 0;

    TCyrCodePage codePage() const;
    void start(const QByteArray& messages, bool readRequested, bool showGauge);
    // SetModelLimits' share: the exchange commands enabled and the command panel shown.
    void enableScaleCommands();
    // The PLU list refilled from the table.
    void listPlus();
    // The table's PLU count on MaxPlu (as the caption given) and on the all-PLU control.
    void showMaxPlu(const QString& caption, QAbstractButton& allPlu);
    // The end of a scale-info answer: the count the scale holds, then its warnings.
    void showScaleInfo(const QStringList& warnings, QAbstractButton& allPlu);
    // A scale that refused the scale-info request: its PLUs listed, then the old-software warning.
    void acceptOldSoftware();
    // A scale-info request that got no answer leaves the count unknown.
    void noteInfoUnanswered(TransferOutcome outcome);

    ArticleModel m_model;
    ScaleLink m_link;
    LinkConnection m_connection;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
};

} // namespace lc
