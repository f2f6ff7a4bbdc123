#pragma once

#include "scaleparams/link/ScaleInfo.h"
#include "scaleparams/link/ZukJovQueues.h"
#include "scaleparams/records/PluRecord.h"
#include "shared/link/ScaleReply.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

namespace lc {

class Prompts;

// The seven text edits of the ZUK/JOV article editor, in field order.
enum PluEdit { kNameA, kName2A, kName3A, kNomenklNoA, kParameter5A, kMaskEdit1, kMaskEdit2, kPluEditCount };

// What the editor's fields show of one record; texts are cp1251 bytes.
struct PluEdits {
    std::array<QByteArray, kPluEditCount> Texts;
    int WearUnit = 0;
    int WearValue = 0;
    double Price = 0;
    double Tare = 0;
};

// The longest text of each edit; 0 disables the edit.
using PluEditLimits = std::array<int, kPluEditCount>;
// The field sizes of the layout: what the edits take before a scale has answered.
PluEditLimits PluFieldSizes(PluLayout layout);
// SetModelLimits: what the scale mode keeps.
PluEditLimits ModelLimits(std::uint8_t scaleMode);

// What the editor does with a scale-info answer.
struct ScaleInfoResult {
    QStringList Warnings;
    bool Qax = false; // RazprBtn hidden, the raw table read disabled, the model limits not applied
};

// The ZUK/JOV article editor without its widgets: the table, the record shown, the scale's data
// and every command that does not need a display. The window hands in what its widgets hold.
class ZukJovArticleModel {
public:
    ZukJovArticleModel();

    PluTable& Table() { return *m_table; }
    const PluTable& Table() const { return *m_table; }

    // Record n - 1 is shown.
    int CurrentPlu = 0;
    bool TableChanged = false;
    std::uint8_t ScaleMode = 0;
    std::uint8_t ScaleSubMode = 0;
    std::uint16_t ScaleMemoryKb = 0;
    QByteArray ScaleVersion = "xx00";
    // A scale-info request awaits its reply.
    bool InfoPending = false;
    // Where the ".dat" dialog starts; the main window sets it.
    QString DialogFolder;
    // The ".dat" file loaded, emptied at every activation.
    QString FileName;

    // ScaleMode decides the layout at the moment of each command.
    PluLayout Layout() const { return PluLayoutFor(ScaleMode); }

    // FormActivate's share.
    void Activate();

    // ShowPlu / ShowPluOld.
    PluEdits ShowPlu(bool workOffLine) const;
    QString PluCaption() const; // "PLU No:" + number
    // StorePlu / StorePluOld: every text cut to its field, the amounts to six digits.
    void StorePlu(const PluEdits& edits);

    // FillPluList: the items of PLUs 1..MaxPluCount and the row to make current. A CurrentPlu past
    // the list is brought back to its last PLU.
    QStringList PluListItems() const;
    QString PluListItem(int plu) const;
    int FillPluList(bool sendAll);
    QString MaxPluCaption() const;

    // BitBtn12 / BitBtn11: store, then move. PREV on the first PLU neither stores nor moves.
    void Prev(const PluEdits& edits);
    void Next(const PluEdits& edits);
    // BitBtn2 (rows of the list; none = the current one) and BitBtn6.
    void DeletePlus(QList<int> rows);
    void DeleteAll();

    // The file commands; messages go to the prompts. Each returns the window caption to show, or
    // nothing when the command was cancelled or failed.
    std::optional<QString> LoadDat(Prompts& prompts);
    std::optional<QString> ImportText(Prompts& prompts);
    bool ExportText(Prompts& prompts);
    // FormClose's question, "Do you want to save changes?"; Yes exports.
    void AskToSave(Prompts& prompts);

    // The scale commands.
    QByteArray ScaleInfoRequest();               // BitBtn8
    QByteArray MemoryLayoutRequest(std::uint8_t code); // RazprBtn after the dialog
    ExchangeQueue WriteQueue(const ExchangeRequest& request) const; // SendPlus / SendPlusOld
    ExchangeQueue ReadQueue(const ExchangeRequest& request) const;  // LoadPlus / LoadPlusOld
    // Fills the request's scale data and current PLU.
    ExchangeRequest Request(ExchangeRequest request) const;

    // The 'H' answer. Throws ShortReadError for an answer too short, changing nothing.
    ScaleInfoResult ApplyScaleInfo(const ScaleReply& reply);
    // A read reply into the table ('J', 'I', 'L', '@').
    void StoreReply(const ScaleReply& reply, TCyrCodePage codePage);

private:
    std::unique_ptr<PluTable> m_table;
};

} // namespace lc
