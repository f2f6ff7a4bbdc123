#pragma once

#include "scaleparams/link/ZukJovMessages.h"
#include "scaleparams/records/PluRecord.h"
#include "shared/link/ScaleReply.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

namespace lc {

// Stores a read reply of the article editor ('J', 'I', 'L', '@') into its PLU's record of the
// given layout; other replies are left alone. Texts come back through DosToWin, shelf-life bytes
// and single-byte fields as they are; no copy goes past its field. A reply naming a PLU outside
// the table, an unknown field, or a length past its data throws a UserError before anything is
// stored. Returns whether the reply was one of these.
bool StorePluReply(PluTable& table, PluLayout layout, const ScaleReply& reply, TCyrCodePage codePage);

// What both article editors store from a read reply, checked against the reply's length before
// anything is written: a counted field whose length byte stands at reply byte `at` (the length cut
// to the place's size, texts through DosToWin), and `count` amount bytes from reply byte 5 on.
void StoreReplyText(std::span<char> record, const PluFieldPlace& place, const ScaleReply& reply, qsizetype at,
                    int length, TCyrCodePage codePage);
void StoreReplyAmounts(std::span<char> record, qsizetype offset, const ScaleReply& reply, int count);

// The data of a raw table read reply 'O' (count at byte 5, data from byte 6).
QByteArray ReadTableData(const ScaleReply& reply);

// A report-mode reply 'P': its state letter, Z counter and the question to put to the user.
struct ReportModeState {
    char State = 0;            // 'D' disabled, 'E' enabled
    std::uint16_t Counter = 0; // bytes 10..11
    QString Question;
};
ReportModeState ReadReportMode(const ScaleReply& reply);

} // namespace lc
