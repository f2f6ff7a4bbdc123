/*
 * Model behind the ZUK/JOV PLU editor. It holds a PluTable and a 0-based current row, where row r
 * is PLU r+1, and turns edit fields to and from that PLU's fields in layout A or B. Layout() also
 * picks the old or new form of text import/export and of the scale queues. ScaleInfoRequest and
 * MemoryLayoutRequest mark the info pending and clear the version; ApplyScaleInfo then sets MAX
 * PLU, version and mode from the answer, and later read and write queues carry the current PLU,
 * mode and version. TableChanged marks unsaved edits: set by StorePlu, cleared by Activate,
 * LoadDat and a written export.
 */
#include "scaleparams/editors/ZukJovArticleModel.h"

#include "scaleparams/editors/ArticleTextCommands.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/link/ZukJovMessages.h"
#include "scaleparams/link/ZukJovReplies.h"
#include "scaleparams/records/ArticleDatFile.h"
#include "scaleparams/records/ArticleTextFile.h"
#include "scaleparams/records/ArticleTextFormat.h"
#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/settings/IniFile.h"
#include "shared/settings/PortSettings.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/Prompts.h"

#include <algorithm>
#include <utility>

namespace lc {

namespace {

constexpr int kMaxShelfLifeValue = 255;

// Price or tare as a scaled whole amount; a value ScaledAmount cannot hold becomes kMaxBcdAmount
// when positive and 0 otherwise.
std::uint32_t amount(double value, int decimals)
{
    if (const std::optional<std::uint32_t> a = ScaledAmount(value, decimals)) {
        return *a;
    }
    return value > 0 ? kMaxBcdAmount : 0;
}

} // namespace

// Only the fourth limit depends on the layout: 23 in layout A, 31 in layout B.
PluEditLimits PluFieldSizes(PluLayout layout)
{
    return {31, 31, 31, layout == PluLayout::A ? 23 : 31, 8, 31, 31};
}

// Mode 1 allows only the first field (24) and the fifth (8), mode 2 all seven, and mode 3 none.
PluEditLimits ModelLimits(std::uint8_t scaleMode)
{
    switch (scaleMode) {
    case 1:
        return {24, 0, 0, 0, 8, 0, 0};
    case 2:
        return {31, 31, 31, 31, 8, 31, 31};
    case 3:
        return {0, 0, 0, 0, 0, 0, 0};
    default: // 0 and the older firmware's 4
        return {31, 31, 31, 23, 8, 0, 0};
    }
}

ZukJovArticleModel::ZukJovArticleModel() : m_table(std::make_unique<PluTable>()) {}

void ZukJovArticleModel::Activate()
{
    TableChanged = false;
    FileName.clear();
}

PluEdits ZukJovArticleModel::ShowPlu(bool workOffLine) const
{
    const PluLayout layout = Layout();
    // std::as_const picks the read-only Plu(); row 0 reads PLU 1.
    const ConstArticleFields f = std::as_const(*m_table).Plu(CurrentPlu + 1).Fields(layout);
    PluEdits e;
    e.Texts[kNameA] = f.Name(1);
    // Names 2 to 4 are always shown in layout A; in layout B they are shown unless the scale is in
    // mode 1.
    if (layout == PluLayout::A || ScaleMode != 1) {
        e.Texts[kName2A] = f.Name(2);
        e.Texts[kName3A] = f.Name(3);
        e.Texts[kNomenklNoA] = f.Name(4);
    }
    e.Texts[kParameter5A] = f.Parameter5();
    // Names 5 and 6 exist only in layout B and are shown for mode 2 or when working off line.
    if (layout == PluLayout::B && (ScaleMode == 2 || workOffLine)) {
        e.Texts[kMaskEdit1] = f.Name(5);
        e.Texts[kMaskEdit2] = f.Name(6);
    }
    // A stored unit above kMaxShelfLifeUnit is shown as kMaxShelfLifeUnit.
    e.WearUnit = std::min<int>(f.ShelfLifeUnit(), kMaxShelfLifeUnit);
    e.WearValue = f.ShelfLifeValue();
    e.Price = f.Price();
    e.Tare = f.Tare();
    return e;
}

QString ZukJovArticleModel::PluCaption() const
{
    return QStringLiteral("PLU No:%1").arg(CurrentPlu + 1);
}

void ZukJovArticleModel::StorePlu(const PluEdits& e)
{
    TableChanged = true;
    const PluLayout layout = Layout();
    const ArticleFields f = m_table->Plu(CurrentPlu + 1).Fields(layout);
    // Names 1 to 4 are written in every mode and layout; names 5 and 6 only in layout B.
    for (int n = 1; n <= 4; ++n) {
        f.SetName(n, e.Texts[size_t(kNameA + n - 1)]);
    }
    // Clamped before the narrowing cast: e.g. a value of 300 is stored as 255, and -1 as 0.
    f.SetShelfLife(static_cast<std::uint8_t>(std::clamp<int>(e.WearUnit, 0, kMaxShelfLifeUnit)),
                   static_cast<std::uint8_t>(std::clamp(e.WearValue, 0, kMaxShelfLifeValue)));
    f.SetParameter5(e.Texts[kParameter5A]);
    if (layout == PluLayout::B) {
        f.SetName(5, e.Texts[kMaskEdit1]);
        f.SetName(6, e.Texts[kMaskEdit2]);
    }
    f.SetPriceAmount(amount(e.Price, kPriceDecimals));
    f.SetTareAmount(amount(e.Tare, kTareDecimals));
}

QString ZukJovArticleModel::PluListItem(int plu) const
{
    const QByteArray name = m_table->Plu(plu).Fields(PluLayout::B).Name(1);
    // Names are read in layout B whatever the current layout. The number is padded to two places:
    // PLU 7 gives " 7." and PLU 123 gives "123.".
    return QStringLiteral("%1.").arg(plu, 2) + cp1251::decode(name);
}

QStringList ZukJovArticleModel::PluListItems() const
{
    QStringList items;
    for (int n = 1; n <= m_table->ListedPluCount(); ++n) {
        items.append(PluListItem(n));
    }
    return items;
}

int ZukJovArticleModel::FillPluList(bool sendAll)
{
    // A table shrunk by the scale's answer must not leave the editor on a PLU it no longer lists.
    CurrentPlu = std::clamp(CurrentPlu, 0, std::max(m_table->ListedPluCount() - 1, 0));
    // The row to select: 0 when sending all, else the clamped current row. E.g. row 50 with 40
    // PLUs listed becomes 39, and an empty table gives 0.
    return sendAll ? 0 : CurrentPlu;
}

QString ZukJovArticleModel::MaxPluCaption() const
{
    return MaxPluModeText(m_table->MaxPluCount, ScaleMode, ScaleSubMode, ScaleMemoryKb);
}

void ZukJovArticleModel::Prev(const PluEdits& edits)
{
    // At the first row nothing is stored and the row stays.
    if (CurrentPlu <= 0) {
        return;
    }
    StorePlu(edits);
    --CurrentPlu;
}

void ZukJovArticleModel::Next(const PluEdits& edits)
{
    // The edits are stored even at the last row, where the row stays: at row 39 of 40 it remains
    // 39.
    StorePlu(edits);
    CurrentPlu = std::min(CurrentPlu + 1, std::max(m_table->ListedPluCount() - 1, 0));
}

void ZukJovArticleModel::DeletePlus(QList<int> rows)
{
    if (rows.isEmpty()) {
        rows.append(CurrentPlu);
    }
    for (const int row : rows) {
        // Rows outside the listed range are skipped; row r clears PLU r+1.
        if (row >= 0 && row < m_table->ListedPluCount()) {
            m_table->Plu(row + 1).Clear();
        }
    }
}

void ZukJovArticleModel::DeleteAll()
{
    for (int n = 1; n <= m_table->ListedPluCount(); ++n) {
        m_table->Plu(n).Clear();
    }
}

std::optional<QString> ZukJovArticleModel::LoadDat(Prompts& prompts)
{
    const QString path = prompts.openFileName(QString(), DialogFolder, QStringLiteral("Parameters (*.dat)"));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // Set before the load, so it names the chosen file even when the load fails.
    FileName = path;
    try {
        LoadArticle(*m_table, path);
    } catch (const UserError& e) {
        prompts.error(e.text());
        return std::nullopt;
    }
    TableChanged = false;
    return QStringLiteral("PLU ") + path;
}

std::optional<QString> ZukJovArticleModel::ImportText(Prompts& prompts)
{
    const bool layoutB = Layout() == PluLayout::B;
    // Layout B offers its fixed default answer; layout A offers ArticleTextFormat.
    const QString offered = layoutB ? QStringLiteral("Stnadard") : ArticleTextFormat;
    return RunTextImport(prompts, QStringLiteral("Format(Standard/Datecs/Simple/MICRO):"), ArticleTextFormat, offered,
                         [&](const QByteArray& text, ArticleTextLayout layout) {
                             return layoutB ? ImportTxt(*m_table, text, layout) : ImportTxtOld(*m_table, text, layout);
                         });
}

bool ZukJovArticleModel::ExportText(Prompts& prompts)
{
    const bool layoutB = Layout() == PluLayout::B;
    const QString prompt = layoutB ? QStringLiteral("Format(Standard/Datecs/MICRO):") : QStringLiteral("Format(Standard/MICRO):");
    const bool written = RunTextExport(prompts, DialogFolder, prompt, ArticleTextFormat, [&](const QString& answer, char separator) {
        return layoutB ? ExportTxt(*m_table, ExportAnswerLayout(answer), separator)
                       : ExportTxtOld(*m_table, ExportAnswerLayoutOld(answer), separator);
    });
    // Only a written file clears TableChanged; a cancelled export keeps the changes marked.
    if (written) {
        TableChanged = false;
    }
    return written;
}

void ZukJovArticleModel::AskToSave(Prompts& prompts)
{
    if (!TableChanged) {
        return;
    }
    // Saving goes only through a text export; declining leaves TableChanged set.
    if (prompts.confirm(QStringLiteral("Do you want to save changes?"))) {
        ExportText(prompts);
    }
}

QByteArray ZukJovArticleModel::ScaleInfoRequest()
{
    InfoPending = true;
    ScaleVersion.clear();
    // MAX PLU falls back to the old-software count until an answer replaces it in ApplyScaleInfo.
    m_table->MaxPluCount = kOldSoftwareMaxPlu;
    return ScaleInfoMessage();
}

QByteArray ZukJovArticleModel::MemoryLayoutRequest(std::uint8_t code)
{
    InfoPending = true;
    ScaleVersion.clear();
    // The info request follows the layout message in one queue; unlike ScaleInfoRequest, MAX PLU
    // is left as it is until the answer.
    return MemoryLayoutMessage(code) + ScaleInfoMessage();
}

ExchangeRequest ZukJovArticleModel::Request(ExchangeRequest request) const
{
    // Requests carry the 1-based PLU number, so row 0 is sent as PLU 1.
    request.CurrentPlu = CurrentPlu + 1;
    request.ScaleMode = ScaleMode;
    request.ScaleVersion = ScaleVersion;
    return request;
}

ExchangeQueue ZukJovArticleModel::WriteQueue(const ExchangeRequest& request) const
{
    const ExchangeRequest r = Request(request);
    return Layout() == PluLayout::B ? SendPlus(*m_table, r) : SendPlusOld(*m_table, r);
}

ExchangeQueue ZukJovArticleModel::ReadQueue(const ExchangeRequest& request) const
{
    const ExchangeRequest r = Request(request);
    return Layout() == PluLayout::B ? LoadPlus(*m_table, r) : LoadPlusOld(*m_table, r);
}

ScaleInfoResult ZukJovArticleModel::ApplyScaleInfo(const ScaleReply& reply)
{
    const ScaleInfo info = ReadScaleInfo(reply);
    InfoPending = false;
    ScaleInfoResult result;
    m_table->MaxPluCount = ClampedMaxPlu(info.MaxPlu);
    // A reported count the clamp changes is kept clamped and told as a warning.
    if (m_table->MaxPluCount != info.MaxPlu) {
        result.Warnings.append(MaxPluClampedText(info.MaxPlu));
    }
    ScaleVersion = info.Version;
    ScaleMode = info.Mode;
    // With old firmware, the sub-mode and memory size keep their previous values.
    if (!info.OldFirmware) {
        ScaleSubMode = info.SubMode;
        ScaleMemoryKb = info.MemoryKb;
    }
    if (info.Qax) {
        result.Qax = true;
        result.Warnings.append(QaxModelText());
    }
    return result;
}

void ZukJovArticleModel::StoreReply(const ScaleReply& reply, TCyrCodePage codePage)
{
    StorePluReply(*m_table, Layout(), reply, codePage);
}

} // namespace lc
