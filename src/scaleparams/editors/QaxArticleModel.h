#pragma once

#include "scaleparams/link/QaxQueues.h"
#include "scaleparams/records/QaxPluRecord.h"
#include "shared/link/ScaleReply.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace lc {

class Prompts;

// The text edits of the QAX article editor: NameA, Name2A, Name3A, NomenklNoA (Name1..Name4),
// Parameter5A, then MaskEdit1..MaskEdit11 (Name5..Name15).
enum QaxEdit { kQaxNameA, kQaxName2A, kQaxName3A, kQaxNomenklNoA, kQaxParameter5A, kQaxMaskEdit1, kQaxEditCount = 16 };

// What the editor's fields show of one record; texts are cp1251 bytes.
struct QaxEdits {
    std::array<QByteArray, kQaxEditCount> Texts;
    int WearUnit = 0;
    int WearValue = 0;
    int GroupNo = 0;
    int DeptNo = 0;
    int LabelNo = 0;
    double Price = 0;
    double Tare = 0;
};

// The longest text of each edit; 0 disables the edit.
using QaxEditLimits = std::array<int, kQaxEditCount>;
// The record's field sizes: what the edits take before a scale has answered.
QaxEditLimits QaxFieldSizes();
// SetModelLimits: what the scale's MODE keeps.
QaxEditLimits QaxModelLimits(std::uint8_t scaleMode);

// What the editor does with a scale-info answer.
struct QaxScaleInfoResult {
    QStringList Warnings;
    bool Qax = false; // a "VN" scale: the model limits are applied
};

// The QAX article editor without its widgets: the table, the record shown, the scale's data and
// every command that does not need a display.
class QaxArticleModel {
public:
    QaxArticleModel();

    QaxPluTable& Table() { return table(); }
    const QaxPluTable& Table() const { return table(); }

    int CurrentPlu = 0; // record n - 1 is shown
    bool TableChanged = false;
    int PluFieldCount = kQaxLastField;
    std::uint8_t ScaleMode = 0;
    std::uint8_t ScaleSubMode = 2;
    std::uint16_t ScaleMemoryKb = 0;
    QByteArray ScaleVersion = "xx00";
    bool InfoPending = false;
    // Where the save dialog starts; the main window sets it.
    QString DialogFolder;

    void Activate();

    // The names from Name5 on and the three numbers are shown and stored in MODE 2 and off-line.
    bool ShowsAllFields(bool workOffLine) const { return ScaleMode == 2 || workOffLine; }
    // ShowPlu: every text cut to its field; Name2..Name4 empty in MODE 1, Name5 and Name6 empty
    // where not every field is shown.
    QaxEdits ShowPlu(bool workOffLine) const;
    QString PluCaption() const;
    // StorePlu: every text cut to its field. Where not every field is shown, the numbers and
    // Name7..Name15 keep the record's own bytes.
    void StorePlu(const QaxEdits& edits, bool workOffLine);

    QStringList PluListItems() const;
    QString PluListItem(int plu) const;
    // FillPluList: CurrentPlu brought back into the list.
    void FillPluList();
    QString MaxPluCaption() const;

    void Prev(const QaxEdits& edits, bool workOffLine);
    void Next(const QaxEdits& edits, bool workOffLine);
    void DeletePlus(QList<int> rows);
    void DeleteAll();

    std::optional<QString> ImportText(Prompts& prompts);
    bool ExportText(Prompts& prompts);
    void AskToSave(Prompts& prompts);

    // BitBtn8: ScaleMode 4, MAX PLU 90 and [1,'H'].
    QByteArray ScaleInfoRequest();
    // Throws ShortReadError for an answer too short, changing nothing.
    QaxScaleInfoResult ApplyScaleInfo(const ScaleReply& reply);
    // The request with the scale's field count and the current PLU.
    QaxExchangeRequest Request(QaxExchangeRequest request) const;
    void StoreReply(const ScaleReply& reply, TCyrCodePage codePage);

private:
    // The table is nearly 6 MB of zeroes at first: it is made when the editor first uses it, not
    // when the program starts and creates the editor's window.
    QaxPluTable& table();
    const QaxPluTable& table() const;

    mutable std::unique_ptr<QaxPluTable> m_table;
};

} // namespace lc
