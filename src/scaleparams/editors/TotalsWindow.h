#pragma once

#include "shared/link/LinkConnection.h"
#include "shared/link/LinkPolicy.h"
#include "shared/link/ScaleLink.h"
#include "shared/widgets/ActivatedDialog.h"

#include <QStringList>

#include <memory>

class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace lc {

class Prompts;
class ScaleLinkPanel;
class TotalsModel;

// What the two totals windows share: their link and its panel, Check PLU and the scale's answer,
// the list rebuilt when a read ends, saving the list's records to a file, and the port opened at
// every activation and closed with the window. Each window adds its commands and its model's
// list and file.
class TotalsWindow : public ActivatedDialog {
    Q_OBJECT

public:
    ~TotalsWindow() override;

    // Questions and messages go here; the window's own message boxes until then. Not owned.
    void setPrompts(Prompts* prompts);

    ScaleLink& link() { return m_link; }
    LinkConnection& connection() { return m_connection; }

    QPushButton* BitBtn8; // Check PLU
    QPushButton* LoadBtn;
    QPushButton* Save;
    QPushButton* ClearAll;
    QPushButton* CloseBtn;
    QLabel* MaxPlu;
    QListWidget* ListBox;
    ScaleLinkPanel* LinkPanel;

    void BitBtn8Click();
    void SaveClick();

protected:
    struct FileKind {
        QString Filter;    // "Totals (*.txt)"
        QString Extension; // what a name typed without one gets
    };

    TotalsWindow(const LinkPolicy& policy, TotalsModel& model, const char* objectName, const QString& caption,
                 QWidget* parent);
    QPushButton* NewButton(const char* name, const QString& caption);
    // The end of a window's creation: the buttons in their order, the list, MaxPlu and the link
    // panel laid out, then the texts translated from the language file.
    void Arrange(const QList<QPushButton*>& buttons);

    // Starts a transfer of the queue; a queue the link refuses is told, nothing is sent.
    void Transfer(const QByteArray& messages, bool readRequested);
    void RebuildList();
    Prompts& prompts() { return *m_prompts; }

    virtual QStringList ListLines() const = 0;
    virtual QStringList FileLines() const = 0;
    virtual FileKind SaveFileKind() const = 0;
    // After the port is opened at activation.
    virtual void Activated() {}
    // The scale answered 'H'.
    virtual void ScaleAnswered() {}
    // After a transfer ended, and after the list was rebuilt where a read ended.
    virtual void TransferEnded(TransferOutcome) {}
    // The link's buttons; Check PLU and Close stay as they are.
    virtual void SetCommandsEnabled(bool enabled);

private:
    void FormActivate() override;
    void FormClose() override;
    void ProcessReply(const ScaleReply& reply);
    bool Refused(char cmd);
    void LinkTransferEnded(TransferOutcome outcome);
    void SetButtonsEnabled(bool enabled);

    ScaleLink m_link;
    LinkConnection m_connection;
    TotalsModel& m_model;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
};

} // namespace lc
