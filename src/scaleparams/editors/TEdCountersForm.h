#pragma once

#include "scaleparams/counters/CountingStore.h"
#include "scaleparams/link/ScaleInfo.h"
#include "shared/link/LinkConnection.h"
#include "shared/link/LinkPolicy.h"
#include "shared/link/ScaleLink.h"
#include "shared/widgets/ActivatedDialog.h"

#include <QStringList>

#include <memory>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimer;

namespace lc {

class Prompts;
class ScaleLinkPanel;
class TSpinEditFloat;

// "Параметри": the counting parameters of each PLU, the scale's date and time, its live weight and
// the PLU-to-label table, four panels over one link panel. Created once; the store, the label list
// and the scale's identity stay between openings. The messages and replies are built and read by
// the functions in scaleparams/counters; the window wires them to its link.
class TEdCountersForm : public ActivatedDialog {
    Q_OBJECT

public:
    explicit TEdCountersForm(QWidget* parent = nullptr);
    // Tests run the window over their own row of the link table.
    TEdCountersForm(const LinkPolicy& policy, QWidget* parent);
    ~TEdCountersForm() override;

    // 0 counting parameters, 1 date and time, 2 live weight, 3 PLU-to-label table; the others hidden.
    void SelectPanel(int panel);
    // SelectPanel, then the window shown modally.
    int ShowPanel(int panel);

    // Questions and messages go here; the window's own message boxes until then. Not owned.
    void setPrompts(Prompts* prompts);

    ScaleLink& link() { return m_link; }
    LinkConnection& connection() { return m_connection; }
    const CountingStore& store() const { return m_store; }
    CountingStore& store() { return m_store; }
    QStringList PluLabelLines() const;

    QFrame* Panel1;
    QSpinBox* PLUNoEdit;
    QSpinBox* LastPLU;
    QSpinBox* CountEdit;
    TSpinEditFloat* BaseEdit;
    TSpinEditFloat* TareEdit;
    QPushButton* LoadFileBtn;
    QPushButton* SaveFileBtn;
    QPushButton* SendBtn;
    QPushButton* LoadBtn;

    QFrame* Panel3;
    QDateEdit* DateEdit;
    QLineEdit* TimeEdit;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn10;

    QFrame* Panel4;
    QLabel* LabelKG;
    QLabel* LabelTara;
    QPushButton* BitBtn4;
    QPushButton* BitBtn3;
    QTimer* TimerTeglo;

    QFrame* Panel5;
    QListWidget* ListBoxPLU;
    QLabel* PLULabel;
    QSpinBox* LabelEdit;
    QPushButton* BitBtn9;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;

    QFrame* Panel2;
    ScaleLinkPanel* LinkPanel;
    QLabel* MaxPlu;
    QPushButton* CheckPLUBtn;
    QPushButton* CloseBtn;

    void SendBtnClick();
    void LoadBtnClick();
    void SaveFileBtnClick();
    void LoadFileBtnClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn10Click();
    void BitBtn4Click();
    void TimerTegloTimer();
    void ListBoxPLUClick();
    void BitBtn9Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void CheckPLUBtnClick();

protected:
    void FormActivate() override;
    // Changes since the last save or load are offered for saving.
    void beforeFormClose() override;
    void FormClose() override;

private:
    void FormCreate();
    void BuildCountingPanel();
    void BuildClockPanel();
    void BuildWeightPanel();
    void BuildLabelPanel();
    void BuildLinkPanel();

    void PLUNoEditChange();
    void CountEditChange();
    void BaseEditChange();
    void TareEditChange();
    void ShowCurrentRecord();
    void SetPluMaximum(int maximum);
    void SetPluLabelLines(const QStringList& lines);
    QList<int> SelectedRows() const;

    // Starts a transfer; a queue that cannot be sent is told and nothing goes out.
    bool Start(const QByteArray& messages, bool readRequested);
    void ProcessReply(const ScaleReply& reply);
    void ShowScaleInfo(const ScaleReply& reply);
    void setButtonsEnabled(bool enabled);
    QString AskFile(bool save);
    void FileProblem(const QString& name, const QString& detail = {});

    ScaleLink m_link;
    LinkConnection m_connection;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
    CountingStore m_store;
    ScaleInfo m_info;
    bool m_changed = false;
    bool m_loadingRecord = false;
};

} // namespace lc
