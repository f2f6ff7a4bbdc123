#pragma once

#include "shared/link/ScaleReply.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdint>

namespace lc {

// The texts of one totals record, as the windows show and save them; empty until read.
struct TotalsRecord {
    QString Weight; // kg, three decimals
    QString Amount; // two decimals
    QString Count;  // JOV/QAX only

    bool operator==(const TotalsRecord&) const = default;
};

// One record's totals as a reply gives them, with the record it names.
struct TotalsReading {
    int Record = 0;
    TotalsRecord Totals;
};

// The digits of a BCD field of `size` bytes starting at reply byte `first`, low byte first, so
// the last byte gives the two most significant digits. A nibble above 9 throws a UserError that
// names the byte: such a reply is damaged, never read as a three-character digit pair.
QString BcdDigits(const ScaleReply& reply, qsizetype first, qsizetype size);

// ZUK (nibble coding). 'K': record in bytes 3..4, amount in 5..9 (10 digits), weight in 10..13 (8
// digits). '9': amount in 2..6, weight in 7..11 (10 digits each); it names no record.
TotalsReading ReadZukTotals(const ScaleReply& reply);
TotalsRecord ReadZukOldTotals(const ScaleReply& reply);

// JOV/QAX (escape coding) 'K': record in bytes 4..5, weight in grams in 7..10, amount in 11..14
// (8 digits), count in 15..16. The weight is written with the given decimal separator.
TotalsReading ReadJvTotals(const ScaleReply& reply, QChar decimalSeparator);

// Grams as kilograms with three decimals, at most 8 significant digits, padded on the left with
// "0" to 8 characters: 1500 gives "0001.500".
QString JvWeightText(std::uint32_t grams, QChar decimalSeparator);

} // namespace lc
