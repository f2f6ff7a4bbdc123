/*
 * Decodes the scale's replies for the counters window into the counting store, display texts or
 * the label list's lines. The PLU is taken from bytes 3..4, low byte first, and BCD amounts are
 * read low byte first, matching how CounterMessages encodes them. Each reader checks its values
 * before it writes, and throws a UserError on a value it cannot take.
 */
#include "scaleparams/counters/CounterReplies.h"

#include "scaleparams/counters/CounterMessages.h"
#include "scaleparams/counters/PluLabelTable.h"
#include "scaleparams/records/ArticleCodings.h"
#include "shared/core/UserError.h"

namespace lc {

namespace {

int ReplyPlu(const ScaleReply& reply)
{
    // Example: byte 3 = 0x28 and byte 4 = 0x23 give 0x2328 = 9000.
    return reply.byte(3) | (reply.byte(4) << 8);
}

int StorePlu(const ScaleReply& reply)
{
    const int plu = ReplyPlu(reply);
    if (!CountingStore::ValidPlu(plu)) {
        throw UserError(QStringLiteral("The scale answered for PLU %1, outside 1..%2").arg(plu).arg(kLastCounterPlu));
    }
    return plu;
}

// `count` BCD bytes from byte `first` on, low byte first, as one decimal number.
std::uint32_t BcdNumber(const ScaleReply& reply, qsizetype first, int count)
{
    std::uint32_t value = 0;
    // Walks from the highest byte down, each byte adding two decimal digits: bytes 0x25, 0x01,
    // 0x00 give 0, then 1, then 1 * 100 + 25 = 125.
    for (qsizetype k = first + count - 1; k >= first; --k) {
        value = value * 100 + BcdToByte(reply.byte(k));
    }
    return value;
}

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

QString BcdDigitText(std::uint8_t b)
{
    // Each nibble is printed as a hex digit, so a nibble above 9 shows as A..F rather than being
    // rejected.
    return QString::number(b >> 4, 16).toUpper() + QString::number(b & 0x0F, 16).toUpper();
}

} // namespace

int ReadCountingPriceReply(const ScaleReply& reply, CountingStore& store)
{
    const int plu = StorePlu(reply);
    const std::uint32_t count = BcdNumber(reply, 5, 3);
    // A tare of 125 thousandths becomes 0.125 kg.
    const double tare = BcdNumber(reply, 8, 3) / 1000.0;
    // Six BCD digits can reach 999999 but Count is 16-bit; the check comes before the record is
    // touched, so a refused reply changes nothing.
    if (count > 0xFFFF) {
        throw UserError(QStringLiteral("PLU %1: the scale's count %2 is above 65535").arg(plu).arg(count));
    }
    CountingRecord& record = store.Record(plu);
    record.Count = static_cast<std::uint16_t>(count);
    record.Tare = tare;
    return plu;
}

int ReadCountingUnitWeightReply(const ScaleReply& reply, CountingStore& store)
{
    const int plu = StorePlu(reply);
    // Example: 12345678 becomes 123.45678 kg.
    store.Record(plu).BaseWeight = BcdNumber(reply, 5, 4) / 100000.0;
    return plu;
}

bool IsScaleDataReply(const ScaleReply& reply, char item)
{
    // lastIndex() > 3 makes sure byte 3 exists before it is compared.
    return reply.cmd() == cmdScaleData && reply.status() == 1 && reply.lastIndex() > 3 &&
           reply.byte(3) == static_cast<std::uint8_t>(item);
}

QString WeightText(std::uint8_t low, std::uint8_t middle, std::uint8_t high)
{
    const QString digits = BcdDigitText(high) + BcdDigitText(middle) + BcdDigitText(low);
    // Example: high 0x00, middle 0x12, low 0x34 give "001234"; the whole part is the single digit
    // "1", giving "1.234 kg". With high 0x01 it is "011.234 kg".
    const QString whole = high == 0 ? digits.mid(2, 1) : digits.left(3);
    return whole + u'.' + digits.right(3) + QStringLiteral(" kg");
}

WeightReading ReadWeightReply(const ScaleReply& reply)
{
    return {WeightText(reply.byte(5), reply.byte(6), reply.byte(7)),
            WeightText(reply.byte(8), reply.byte(9), reply.byte(10))};
}

ClockReading ReadClockReply(const ScaleReply& reply)
{
    const int hour = BcdToByte(reply.byte(4));
    const int minute = BcdToByte(reply.byte(5));
    const int day = BcdToByte(reply.byte(7));
    const int month = BcdToByte(reply.byte(8));
    const int year = BcdToByte(reply.byte(9));
    // An impossible date only gives an invalid QDate here; the check below turns it into the
    // error.
    const QDate date(2000 + year, month, day);
    if (!QTime::isValid(hour, minute, 0) || year > 99 || !date.isValid()) {
        throw UserError(QStringLiteral("The scale's clock reads %1:%2 %3-%4-%5, which is no time and date")
                            .arg(TwoDigits(hour), TwoDigits(minute), TwoDigits(day), TwoDigits(month), TwoDigits(year)));
    }
    // Every field is padded to two digits, so 9:5 reads "09:05".
    return {TwoDigits(hour) + u':' + TwoDigits(minute), TwoDigits(day) + u'-' + TwoDigits(month) + u'-' + TwoDigits(year),
            date};
}

qsizetype ReadPluLabelReply(const ScaleReply& reply, QStringList& lines)
{
    const int plu = ReplyPlu(reply);
    const int label = reply.byte(5);
    // A negative row means that no line of the list holds this PLU.
    const qsizetype row = LineOfPlu(lines, plu);
    if (row < 0) {
        throw UserError(QStringLiteral("The scale answered for PLU %1, which the list does not hold").arg(plu));
    }
    // Only that one line is rewritten, whole, as the PLU and label text.
    lines[row] = PluLabelLine(plu, label);
    return row;
}

} // namespace lc
