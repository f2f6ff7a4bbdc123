/*
 * Decodes the fields of the scales' totals replies into display texts. Record numbers, JOV/QAX
 * weights and counts are little-endian binary. Amounts and ZUK weights are BCD digit strings with
 * a decimal point set at a fixed position. JvWeightText turns grams into kilograms, rounded to
 * eight significant digits.
 */
#include "scaleparams/totals/TotalsReplies.h"

#include "shared/core/UserError.h"

namespace lc {

namespace {

constexpr int kWeightDigits = 8; // significant digits of a JOV/QAX weight

std::uint32_t littleEndian(const ScaleReply& reply, qsizetype first, qsizetype size)
{
    std::uint32_t value = 0;
    // Bytes are taken from the last down to the first, so the first byte ends lowest: 0x2C, 0x01
    // gives 300. At most four bytes fit the result.
    for (qsizetype k = first + size - 1; k >= first; --k) {
        value = (value << 8) | reply.byte(k);
    }
    return value;
}

// digits[0..whole) + "." + the rest.
QString withPoint(const QString& digits, qsizetype whole)
{
    // "0000123456" with whole 8 gives "00001234.56".
    return digits.left(whole) + QLatin1Char('.') + digits.mid(whole);
}

} // namespace

QString BcdDigits(const ScaleReply& reply, qsizetype first, qsizetype size)
{
    reply.byte(first + size - 1); // the whole field is there before any digit is taken
    QString digits;
    for (qsizetype k = first + size - 1; k >= first; --k) {
        const std::uint8_t b = reply.byte(k);
        // The high nibble comes first within each byte, so bytes 0x56, 0x34, 0x12 give "123456".
        for (const int nibble : {b >> 4, b & 0x0F}) {
            if (nibble > 9) {
                throw UserError(QStringLiteral("The scale's totals reply '%1' holds no BCD digits in byte %2 (%3)")
                                    .arg(QChar::fromLatin1(reply.cmd()))
                                    .arg(k)
                                    .arg(b, 2, 16, QLatin1Char('0'))
                                    .toUpper());
            }
            digits.append(QChar(u'0' + nibble));
        }
    }
    return digits;
}

TotalsReading ReadZukTotals(const ScaleReply& reply)
{
    TotalsReading reading;
    reading.Record = static_cast<int>(littleEndian(reply, 3, 2));
    // Ten amount digits with the point after eight leave two decimals; eight weight digits with
    // the point after five leave three.
    reading.Totals.Amount = withPoint(BcdDigits(reply, 5, 5), 8);
    reading.Totals.Weight = withPoint(BcdDigits(reply, 10, 4), 5);
    return reading;
}

TotalsRecord ReadZukOldTotals(const ScaleReply& reply)
{
    TotalsRecord totals;
    totals.Amount = withPoint(BcdDigits(reply, 2, 5), 8);
    totals.Weight = withPoint(BcdDigits(reply, 7, 5), 7);
    return totals;
}

TotalsReading ReadJvTotals(const ScaleReply& reply, QChar decimalSeparator)
{
    reply.byte(16); // the whole record is there before anything is taken
    TotalsReading reading;
    reading.Record = static_cast<int>(littleEndian(reply, 4, 2));
    // The weight is binary grams, while the amount is eight BCD digits with the point after six.
    reading.Totals.Weight = JvWeightText(littleEndian(reply, 7, 4), decimalSeparator);
    reading.Totals.Amount = withPoint(BcdDigits(reply, 11, 4), 6);
    reading.Totals.Count = QString::number(littleEndian(reply, 15, 2));
    return reading;
}

QString JvWeightText(std::uint32_t grams, QChar decimalSeparator)
{
    // The weight keeps 8 significant digits, the last one rounded half up.
    std::uint64_t value = grams;
    // The digit count decides whether rounding is needed. Working in 64 bits keeps the added half
    // unit from overflowing for the largest 32-bit weights.
    const qsizetype digits = QString::number(value).size();
    if (digits > kWeightDigits) {
        std::uint64_t unit = 1;
        for (qsizetype k = kWeightDigits; k < digits; ++k) {
            unit *= 10;
        }
        // For 123456789 g: nine digits give unit 10, so the value becomes 123456790 and the text
        // "123456.790".
        value = (value + unit / 2) / unit * unit;
    }
    const QString text = QStringLiteral("%1%2%3")
                             .arg(value / 1000)
                             .arg(decimalSeparator)
                             .arg(value % 1000, 3, 10, QLatin1Char('0'));
    // Padding never cuts: a text already longer than eight characters stays whole.
    return text.rightJustified(8, QLatin1Char('0'));
}

} // namespace lc
