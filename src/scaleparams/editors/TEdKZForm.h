#pragma once

#include "scaleparams/link/KzExchange.h"
#include "shared/link/LinkConnection.h"
#include "shared/link/LinkPolicy.h"
#include "shared/link/ScaleLink.h"
#include "shared/widgets/ActivatedDialog.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace lc {

class Prompts;
class ScaleLinkPanel;
class TCurrencyEdit;
class TRadioGroup;

// "Параметри": the KZ parameters of a QAX scale. The 16 label slots of a document and their texts
// and the document counters are edited here; the five allowed-value tables only move between text
// files and the scale. Created once and shown modally by the main window; everything stays in
// memory for the next opening.
class TEdKZForm : public ActivatedDialog {
    Q_OBJECT

public:
    explicit TEdKZForm(QWidget* parent = nullptr);
    // Tests run the window over their own row of the link table.
    TEdKZForm(const LinkPolicy& policy, QWidget* parent);
    ~TEdKZForm() override;

    // Questions, messages and file dialogs go here; the window's own message boxes until then.
    // Not owned.
    void setPrompts(Prompts* prompts);

    ScaleLink& link() { return m_link; }
    LinkConnection& connection() { return m_connection; }

    const AllowedValueTables& Tables() const { return m_parameters.Tables; }
    const QByteArray& ScaleId() const { return m_scaleId; }
    int MaxPluCount() const { return m_maxPluCount; }

    std::array<QCheckBox*, kKzSlotCount> CheckBoxes{};
    std::array<QLineEdit*, kKzSlotCount> Edits{};
    std::array<TCurrencyEdit*, kKzCounterCount> CEdits{};
    QLabel* StaticTextID = nullptr;
    QLabel* MaxPlu = nullptr;
    TRadioGroup* RadioCyrBox = nullptr;
    ScaleLinkPanel* LinkPanel = nullptr;
    QPushButton* LoadBtn = nullptr;
    QPushButton* SendBtn = nullptr;
    QPushButton* LoadFileBtn = nullptr;
    QPushButton* SaveFileBtn = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Load2Btn = nullptr;
    QPushButton* Save2Btn = nullptr;
    QPushButton* BitBtn11 = nullptr;
    QPushButton* BitBtn12 = nullptr;
    QPushButton* CheckPLUBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

    void SendBtnClick();
    void LoadBtnClick();
    void SaveFileBtnClick();
    void LoadFileBtnClick();
    void BitBtn1Click();
    void BitBtn6Click();
    void Save2BtnClick();
    void Load2BtnClick();
    void BitBtn11Click();
    void BitBtn12Click();
    void CheckPLUBtnClick();

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    // The parts of the window, each made with its controls in the order Tab walks them.
    QWidget* buildSlots(); // the slots and the buttons that read, write, load and save them
    QWidget* buildValues();
    QWidget* buildCounters();
    QLayout* buildSide();
    bool transferRunning() const;
    // The transfer starts with this queue; a queue that cannot be built is told and sends nothing.
    void startTransfer(const QByteArray& queue, bool reading);
    void ProcessReply(const ScaleReply& reply);
    void transferEnded(TransferOutcome outcome);
    void addressLookedUp(const std::optional<QByteArray>& addressText);
    // The table number typed into the input box, or none after the error (or a cancel).
    std::optional<int> askTable(const QString& caption);
    void takeCodePage();
    DocumentLabels labelsShown() const;
    void showLabels();
    void showCounters();
    void loadTablesFromVezniIni();
    void loadTablesFromOwnFile();

    KzParameterSet m_parameters;
    QByteArray m_scaleId;
    int m_maxPluCount = 9000;
    QByteArray m_version = "xx00";

    ScaleLink m_link;
    LinkConnection m_connection;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
    bool m_activatedBefore = false;
};

} // namespace lc
