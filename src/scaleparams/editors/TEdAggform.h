#pragma once

#include "scaleparams/link/AggTextMessages.h"
#include "scaleparams/link/ScaleInfo.h"
#include "shared/link/LinkConnection.h"
#include "shared/link/LinkPolicy.h"
#include "shared/link/ScaleLink.h"
#include "shared/widgets/ActivatedDialog.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace lc {

class Prompts;
class ScaleLinkPanel;
class TRadioGroup;

// "Общо предназначение", "Департаменти" and "Групи": one window for three lists of numbered texts a
// scale keeps (the common parameters, and a QAX scale's departments and groups), shown in a
// two-column grid, read from and written to the scale and loaded from and saved to a text file.
// The main window picks the list through EditMode and SetItemCount before it shows the window;
// the list, the scale's identity and EditMode stay between openings.
class TEdAggform : public ActivatedDialog {
    Q_OBJECT

public:
    explicit TEdAggform(QWidget* parent = nullptr);
    // Tests run the window over their own row of the link table.
    TEdAggform(const LinkPolicy& policy, QWidget* parent);
    ~TEdAggform() override;

    // Questions, messages and file dialogs go here; the window's own message boxes until then.
    // Not owned.
    void setPrompts(Prompts* prompts);

    // RazprBtn's dialog, preset with the last scale mode and label memory: the code when the user
    // wrote, nothing when he closed it. The main window hands its memory-distribution dialog.
    std::function<std::optional<std::uint8_t>(int articleItem, int labelItem)> ChooseMemoryLayout;

    ScaleLink& link() { return m_link; }
    LinkConnection& connection() { return m_connection; }

    // 0 common parameters, 1 departments, 2 groups.
    std::uint8_t EditMode = 0;
    AggList List() const;
    // The rows in use; column 0 numbers them, column 1 is emptied. Every call empties the list.
    void SetItemCount(std::uint8_t count);
    std::uint8_t ItemCount() const { return m_itemCount; }

    // Column 1 of the rows in use, in cp1251.
    QList<QByteArray> Texts() const;
    const ScaleInfo& LastScaleInfo() const { return m_info; }
    bool Changed() const { return m_changed; }

    QTableWidget* EditGrid;
    TRadioGroup* RadioCyrBox;
    QLabel* MaxPlu;
    ScaleLinkPanel* LinkPanel;
    QPushButton* LoadFileBtn;
    QPushButton* SaveFileBtn;
    QPushButton* SendBtn;
    QPushButton* LoadBtn;
    QPushButton* CheckPLUBtn;
    QPushButton* RazprBtn;
    QPushButton* CloseBtn;

    void SendBtnClick();
    void LoadBtnClick();
    void CheckPLUBtnClick();
    void RazprBtnClick();
    void LoadFileBtnClick();
    void SaveFileBtnClick();

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void FormCreate();
    void ProcessReply(const ScaleReply& reply);
    void processScaleInfo(const ScaleReply& reply);
    void transferEnded(TransferOutcome outcome);
    void start(const QByteArray& queue, bool readRequested, bool showGauge);
    void setRowText(int row, const QByteArray& text);
    // The file chosen in the open or save dialog, ".txt" added when it has no extension; empty
    // when the dialog was cancelled.
    enum class FileDialog { Open, Save };
    QString chooseFile(FileDialog dialog);
    void emptyTexts();
    // A command while a transfer runs starts nothing.
    bool transferRunning() const;

    std::uint8_t m_itemCount = 0;
    ScaleInfo m_info;

    ScaleLink m_link;
    LinkConnection m_connection;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
    QString m_fileName;
    bool m_changed = false;
    bool m_filling = false; // the grid is filled by the program, not edited
};

} // namespace lc
