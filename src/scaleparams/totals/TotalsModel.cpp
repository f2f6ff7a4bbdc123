/*
 * Keeps the state both totals windows share: the PLU count N, a store of N + 1 + extra record
 * texts, and the scale identity from its 'H' answer. StartCheck asks for that answer. StoreReply
 * either takes the answer, resizing the store to the reported MAX PLU, or hands any other reply to
 * the subclass. The subclass then places it through Store by record number.
 */
#include "scaleparams/totals/TotalsModel.h"

#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/link/ZukJovMessages.h"
#include "shared/core/UserError.h"
#include "shared/text/Cp1251.h"

#include <algorithm>

namespace lc {

TotalsModel::TotalsModel(int extraRecords) : m_extra(extraRecords)
{
    // The store starts sized for 9000 PLUs: 9001 records plus the subclass's extra ones.
    SetPluCount(kTotalsStartPlu);
}

void TotalsModel::SetPluCount(std::uint16_t plu)
{
    m_plu = plu;
    // Resizing keeps the texts at indexes that still exist and adds empty records at the end.
    m_store.resize(static_cast<std::size_t>(plu) + 1 + static_cast<std::size_t>(m_extra));
}

const TotalsRecord& TotalsModel::Record(int record) const
{
    if (record < 0 || record >= RecordCount()) {
        throw RangeError(QStringLiteral("Totals record %1 is outside 0..%2").arg(record).arg(RecordCount() - 1));
    }
    return m_store[static_cast<std::size_t>(record)];
}

void TotalsModel::Clear()
{
    std::fill(m_store.begin(), m_store.end(), TotalsRecord{});
}

QByteArray TotalsModel::StartCheck()
{
    SetPluCount(kOldSoftwareMaxPlu);
    m_identity.Version.clear();
    m_caption = MaxPluText(kOldSoftwareMaxPlu);
    m_checking = true;
    return ScaleInfoMessage();
}

bool TotalsModel::TakeRefusedCheck()
{
    // The mark is read and cleared in one call, so a second refusal returns false.
    const bool was = m_checking;
    m_checking = false;
    return was;
}

void TotalsModel::StoreReply(const ScaleReply& reply)
{
    if (reply.cmd() != cmdScaleInfo) {
        StoreTotals(reply);
        return;
    }
    const ScaleInfo info = ReadScaleInfo(reply);
    m_identity = info;
    m_checking = false;
    // A MAX PLU above 9000 is capped and remembered: 12000 gives N = 9000 and HeldMaxPlu 12000,
    // while 5000 gives N = 5000 and 0.
    m_heldMaxPlu = info.MaxPlu > kTotalsMaxPlu ? info.MaxPlu : 0;
    SetPluCount(std::min(info.MaxPlu, kTotalsMaxPlu));
    m_caption = MaxPluModeText(info.MaxPlu, info.Mode, info.SubMode, info.MemoryKb);
}

void TotalsModel::Store(int record, TotalsRecord totals)
{
    if (record < 0 || record >= RecordCount()) {
        throw UserError(QStringLiteral("The scale answered with totals record %1; this window holds records 0..%2")
                            .arg(record)
                            .arg(RecordCount() - 1));
    }
    m_store[static_cast<std::size_t>(record)] = std::move(totals);
}

QString TotalsModel::WeightAndAmount(int record) const
{
    const TotalsRecord& r = Record(record);
    return r.Weight + QStringLiteral(" kg| ") + r.Amount + QStringLiteral(" EUR");
}

QByteArray TotalsFileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        // Each line, the last included, is encoded to cp1251 and ends with CR LF.
        bytes += cp1251::encode(line) + "\r\n";
    }
    return bytes;
}

} // namespace lc
