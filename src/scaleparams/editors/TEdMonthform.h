#pragma once

#include "scaleparams/link/AbbreviationExchange.h"
#include "scaleparams/records/AbbreviationTexts.h"
#include "shared/link/LinkConnection.h"
#include "shared/link/LinkPolicy.h"
#include "shared/link/ScaleLink.h"
#include "shared/widgets/ActivatedDialog.h"


#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;

namespace lc {

class Prompts;
class ScaleLinkPanel;
class TEditListBox;
class TRadioGroup;

// "Съкращения": the 20 abbreviation texts of a scale, shown as numbered lines and edited in place,
// read from and written to the scale and loaded from and saved to a text file. Created once and
// shown modally by the main window; the texts, the list and the file name last used stay between
// openings.
class TEdMonthform : public ActivatedDialog {
    Q_OBJECT

public:
    explicit TEdMonthform(QWidget* parent = nullptr);
    // Tests run the window over their own row of the link table.
    TEdMonthform(const LinkPolicy& policy, QWidget* parent);
    ~TEdMonthform() override;

    // Questions, messages and file dialogs go here; the window's own message boxes until then.
    // Not owned.
    void setPrompts(Prompts* prompts);

    ScaleLink& link() { return m_link; }
    LinkConnection& connection() { return m_connection; }

    const AbbrevTextArray& Texts() const { return AbbrevTexts; }
    bool Changed() const { return m_changed; }
    const QString& FileName() const { return m_fileName; }

    TEditListBox* EditListBox;
    TRadioGroup* RadioCyrBox;
    QLabel* StaticText1;
    QLabel* StaticText3;
    ScaleLinkPanel* LinkPanel;
    QPushButton* LoadBtn;
    QPushButton* SendBtn;
    QPushButton* SaveFileBtn;
    QPushButton* LoadFileBtn;
    QPushButton* CloseBtn;

    void SendBtnClick();
    void LoadBtnClick();
    void SaveFileBtnClick();
    void LoadFileBtnClick();

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void FormCreate();
    void FillList();
    void ProcessReply(const ScaleReply& reply);
    void EditListBoxEditDone(QString& newstr, bool& allow);
    void transferEnded(TransferOutcome outcome);
    // A command while a transfer runs starts nothing.
    bool transferRunning() const;

    AbbrevTextArray AbbrevTexts;
    std::uint8_t AbbrevIndex = 0;

    ScaleLink m_link;
    LinkConnection m_connection;
    AbbrevRead m_read;
    bool m_reading = false;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
    QString m_fileName;
    bool m_changed = false;
};

} // namespace lc
