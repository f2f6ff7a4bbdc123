/*
 * Holds the article table and scale state behind the QAX editor window, converting records to edit
 * values and back. ShowPlu fills a QaxEdits from the record at the 0-based CurrentPlu, and
 * StorePlu writes the edits back, clamping numbers and saturating amounts. Which fields are shown
 * or stored depends on ScaleMode and ShowsAllFields. ScaleInfoRequest presets old-firmware values,
 * then ApplyScaleInfo replaces them with the scale's answer and caps its PLU count at the table's
 * size. TableChanged is set by every StorePlu and cleared by activation or a successful export,
 * and AskToSave checks it.
 */
#include "scaleparams/editors/QaxArticleModel.h"

#include "scaleparams/editors/ArticleTextCommands.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/link/QaxReplies.h"
#include "scaleparams/link/ScaleInfo.h"
#include "scaleparams/records/ArticleTextFormat.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/Prompts.h"

#include <algorithm>
#include <utility>

namespace lc {

namespace {

constexpr int kMaxShelfLifeValue = 255;
constexpr int kNumberMask = 63;
constexpr int kFirstLateName = 7; // Name7..Name15 follow the numbers

std::uint32_t amount(double value, int decimals)
{
    // An amount that cannot be scaled saturates: a positive value becomes kMaxBcdAmount, and zero,
    // a negative value or NaN becomes 0.
    if (const std::optional<std::uint32_t> a = ScaledAmount(value, decimals)) {
        return *a;
    }
    return value > 0 ? kMaxBcdAmount : 0;
}

// The edit of NameN.
size_t nameEdit(int n)
{
    // Name1..Name4 map to the four edits from kQaxNameA on; Name5 and later map from
    // kQaxMaskEdit1, so Name7 is kQaxMaskEdit1 + 2.
    return n <= 4 ? size_t(kQaxNameA + n - 1) : size_t(kQaxMaskEdit1 + n - 5);
}

std::uint8_t number(int value)
{
    // Group, department and label numbers are clamped to 0..63, so 70 is stored as 63 and -1 as 0.
    return static_cast<std::uint8_t>(std::clamp(value, 0, kNumberMask));
}

} // namespace

QaxEditLimits QaxFieldSizes()
{
    // Sixteen limits, one per edit index, used for scale mode 2 where every field is available.
    return {31, 31, 31, 31, 8, 31, 31, 31, 31, 31, 31, 31, 63, 63, 63, 63};
}

QaxEditLimits QaxModelLimits(std::uint8_t scaleMode)
{
    // Mode 1 keeps a 24-character first name and an 8-character fifth edit, with the three edits
    // between them at 0; mode 3 gives the empty limits.
    switch (scaleMode) {
    case 1:
        return {24, 0, 0, 0, 8};
    case 2:
        return QaxFieldSizes();
    case 3:
        return {};
    default: // 0 and anything above 3
        return {31, 31, 31, 23, 8};
    }
}

QaxArticleModel::QaxArticleModel() = default;

const QaxPluTable& QaxArticleModel::table() const
{
    // The table is created on first use from either overload; m_table must be mutable for the
    // const overload to assign it.
    if (!m_table) {
        m_table = std::make_unique<QaxPluTable>();
    }
    return *m_table;
}

QaxPluTable& QaxArticleModel::table()
{
    return const_cast<QaxPluTable&>(std::as_const(*this).table());
}

void QaxArticleModel::Activate()
{
    TableChanged = false;
}

QaxEdits QaxArticleModel::ShowPlu(bool workOffLine) const
{
    // Plu takes the 1-based PLU number, so CurrentPlu 0 shows PLU 1.
    const ConstArticleFields f = std::as_const(table()).Plu(CurrentPlu + 1).Fields();
    QaxEdits e;
    e.Texts[kQaxNameA] = f.Name(1);
    // In mode 1 only Name1 is filled; the texts for Name2..Name4 stay empty.
    if (ScaleMode != 1) {
        for (int n = 2; n <= 4; ++n) {
            e.Texts[nameEdit(n)] = f.Name(n);
        }
    }
    e.Texts[kQaxParameter5A] = f.Parameter5();
    if (ShowsAllFields(workOffLine)) {
        e.Texts[nameEdit(5)] = f.Name(5);
        e.Texts[nameEdit(6)] = f.Name(6);
    }
    // The fields from the numbers on always show this record's own values, whatever is stored.
    for (int n = kFirstLateName; n <= kQaxLayout.NameCount; ++n) {
        e.Texts[nameEdit(n)] = f.Name(n);
    }
    e.GroupNo = f.GroupNo();
    e.DeptNo = f.DeptNo();
    e.LabelNo = f.LabelNo();
    // The unit is capped at kMaxShelfLifeUnit so it stays a valid radio index.
    e.WearUnit = std::min<int>(f.ShelfLifeUnit(), kMaxShelfLifeUnit);
    e.WearValue = f.ShelfLifeValue();
    e.Price = f.Price();
    e.Tare = f.Tare();
    return e;
}

QString QaxArticleModel::PluCaption() const
{
    return QStringLiteral("PLU No:%1").arg(CurrentPlu + 1);
}

void QaxArticleModel::StorePlu(const QaxEdits& e, bool workOffLine)
{
    // The flag is set on every store, even when no value differs.
    TableChanged = true;
    const ArticleFields f = table().Plu(CurrentPlu + 1).Fields();
    // Name1..Name6 are always written from their edits, whatever the mode.
    for (int n = 1; n <= 6; ++n) {
        f.SetName(n, e.Texts[nameEdit(n)]);
    }
    f.SetShelfLife(static_cast<std::uint8_t>(std::clamp<int>(e.WearUnit, 0, kMaxShelfLifeUnit)),
                   static_cast<std::uint8_t>(std::clamp(e.WearValue, 0, kMaxShelfLifeValue)));
    f.SetParameter5(e.Texts[kQaxParameter5A]);
    f.SetPriceAmount(amount(e.Price, kPriceDecimals));
    f.SetTareAmount(amount(e.Tare, kTareDecimals));
    // Without all fields shown, group, department, label and the later names keep their stored
    // values.
    if (!ShowsAllFields(workOffLine)) {
        return;
    }
    f.SetGroupNo(number(e.GroupNo));
    f.SetDeptNo(number(e.DeptNo));
    f.SetLabelNo(number(e.LabelNo));
    for (int n = kFirstLateName; n <= kQaxLayout.NameCount; ++n) {
        f.SetName(n, e.Texts[nameEdit(n)]);
    }
}

QString QaxArticleModel::PluListItem(int plu) const
{
    const QByteArray name = std::as_const(table()).Plu(plu).Fields().Name(1);
    // The number is padded to width 2, so PLU 5 named "Milk" lists as " 5.Milk", while PLU 123
    // lists as "123.Milk".
    return QStringLiteral("%1.").arg(plu, 2) + cp1251::decode(name);
}

QStringList QaxArticleModel::PluListItems() const
{
    QStringList items;
    for (int n = 1; n <= table().ListedPluCount(); ++n) {
        items.append(PluListItem(n));
    }
    return items;
}

void QaxArticleModel::FillPluList()
{
    // This keeps CurrentPlu a valid row after the listed count changes; with no PLUs listed it
    // becomes 0.
    CurrentPlu = std::clamp(CurrentPlu, 0, std::max(table().ListedPluCount() - 1, 0));
}

QString QaxArticleModel::MaxPluCaption() const
{
    return MaxPluModeText(table().MaxPluCount, ScaleMode, ScaleSubMode, ScaleMemoryKb);
}

void QaxArticleModel::Prev(const QaxEdits& edits, bool workOffLine)
{
    // At the first PLU nothing is stored and nothing moves.
    if (CurrentPlu <= 0) {
        return;
    }
    StorePlu(edits, workOffLine);
    --CurrentPlu;
}

void QaxArticleModel::Next(const QaxEdits& edits, bool workOffLine)
{
    StorePlu(edits, workOffLine);
    // Next always stores, but stays on the last row: with 10 PLUs listed, CurrentPlu 9 stays 9.
    CurrentPlu = std::min(CurrentPlu + 1, std::max(table().ListedPluCount() - 1, 0));
}

void QaxArticleModel::DeletePlus(QList<int> rows)
{
    // With no selection, the current PLU is the one cleared.
    if (rows.isEmpty()) {
        rows.append(CurrentPlu);
    }
    for (const int row : rows) {
        // Rows outside the listed range are skipped rather than cleared.
        if (row >= 0 && row < table().ListedPluCount()) {
            table().Plu(row + 1).Clear();
        }
    }
}

void QaxArticleModel::DeleteAll()
{
    for (int n = 1; n <= table().ListedPluCount(); ++n) {
        table().Plu(n).Clear();
    }
}

std::optional<QString> QaxArticleModel::ImportText(Prompts& prompts)
{
    // TextFileType serves as both the offered and the kept answer, so the last layout chosen is
    // offered next time.
    return RunTextImport(prompts, QStringLiteral("Format(Standard/Datecs/Simple/MICRO):"), TextFileType, TextFileType,
                         [this](const QByteArray& text, ArticleTextLayout layout) {
                             return ImportQaxTxt(table(), text, layout);
                         });
}

bool QaxArticleModel::ExportText(Prompts& prompts)
{
    const bool written = RunTextExport(prompts, DialogFolder, QStringLiteral("Format(Standard/Datecs/MICRO):"), TextFileType,
                                       [this](const QString& answer, char separator) {
                                           return ExportQaxTxt(table(), ExportAnswerLayout(answer), separator);
                                       });
    // Only a written export clears the change flag; an import leaves it as it was.
    if (written) {
        TableChanged = false;
    }
    return written;
}

void QaxArticleModel::AskToSave(Prompts& prompts)
{
    if (TableChanged && prompts.confirm(QStringLiteral("Do you want to save changes?"))) {
        ExportText(prompts);
    }
}

QByteArray QaxArticleModel::ScaleInfoRequest()
{
    // Until a reply arrives the model assumes old firmware and kOldSoftwareMaxPlu, so a scale that
    // never answers keeps these values.
    ScaleMode = kOldFirmwareMode;
    InfoPending = true;
    ScaleVersion.clear();
    table().MaxPluCount = kOldSoftwareMaxPlu;
    return ScaleInfoMessage();
}

QaxScaleInfoResult QaxArticleModel::ApplyScaleInfo(const ScaleReply& reply)
{
    const ScaleInfo info = ReadScaleInfo(reply);
    QaxScaleInfoResult result;
    InfoPending = false;
    ScaleVersion = info.Version;
    // A count beyond the table's capacity is cut to kPluCount, and a warning reports the original
    // value.
    const std::uint16_t held = std::min<std::uint16_t>(info.MaxPlu, QaxPluTable::kPluCount);
    table().MaxPluCount = held;
    if (held != info.MaxPlu) {
        result.Warnings.append(MaxPluClampedText(info.MaxPlu, QaxPluTable::kPluCount));
    }
    ScaleMode = info.Mode;
    ScaleSubMode = info.SubMode;
    ScaleMemoryKb = info.MemoryKb;
    if (info.Qax) {
        result.Qax = true;
        PluFieldCount = QaxPluFieldCount(info.Version);
    } else {
        result.Warnings.append(ZukModelText());
    }
    return result;
}

QaxExchangeRequest QaxArticleModel::Request(QaxExchangeRequest request) const
{
    // The exchange gets the 1-based PLU number.
    request.CurrentPlu = CurrentPlu + 1;
    request.PluFieldCount = PluFieldCount;
    return request;
}

void QaxArticleModel::StoreReply(const ScaleReply& reply, TCyrCodePage codePage)
{
    StoreQaxReply(table(), reply, codePage);
}

} // namespace lc
