/*
 * Builds the byte messages that the counters window sends to the scale, and queues of them. Each
 * builder checks its input first (PLU range, digits that fit, a real clock time) and throws before
 * any bytes are made, then wraps direction, PLU and data with scaleMessage. The queue builders
 * concatenate single messages in a local buffer, so an error on any item drops the whole queue.
 */
#include "scaleparams/counters/CounterMessages.h"

#include "scaleparams/counters/PluLabelTable.h"
#include "scaleparams/link/ZukJovMessages.h"
#include "scaleparams/records/ArticleCodings.h"
#include "shared/core/Rounding.h"
#include "shared/core/UserError.h"
#include "shared/link/ScaleMessage.h"

#include <algorithm>
#include <cmath>

namespace lc {

namespace {

void RequireStorePlu(int plu)
{
    if (!CountingStore::ValidPlu(plu)) {
        throw RangeError(QStringLiteral("PLU %1 is outside 1..%2").arg(plu).arg(kLastCounterPlu));
    }
}

// The value times 10^decimals, rounded, as `bytes` packed BCD bytes, low byte first.
QByteArray BcdDigits(double value, int decimals, int bytes, int plu, const char* what)
{
    // Example for a tare of 0.5 kg with 3 decimals and 3 bytes: scaled is 500 and the limit is
    // 100^3 = 1000000, so it fits.
    const double scaled = value * std::pow(10.0, decimals);
    const double limit = std::pow(100.0, bytes);
    // The rounded value is compared, so 999999.6 with 3 bytes is rejected because it would round
    // to 1000000, which needs seven digits. Negative, NaN and infinite values are rejected before
    // the cast to unsigned below.
    if (!std::isfinite(scaled) || scaled < 0 || std::nearbyint(scaled) >= limit) {
        throw RangeError(QStringLiteral("PLU %1: the %2 %3 does not fit the scale's %4 digits")
                             .arg(plu)
                             .arg(QString::fromLatin1(what))
                             .arg(value)
                             .arg(2 * bytes));
    }
    auto amount = static_cast<std::uint32_t>(roundHalfEven(scaled));
    QByteArray out;
    for (int i = 0; i < bytes; ++i) {
        // amount % 100 takes the lowest two decimal digits, so the bytes come out low first: 500
        // gives 0x00, 0x05, 0x00.
        out.append(static_cast<char>(ByteToBcd(static_cast<std::uint8_t>(amount % 100))));
        amount /= 100;
    }
    return out;
}

QByteArray ScaleDataMessage(std::uint8_t dir, char item, const QByteArray& data = {})
{
    // The data is the direction byte, then the item letter, then any payload.
    return scaleMessage(cmdScaleData, QByteArray(1, static_cast<char>(dir)) + item + data);
}

QString RowText(const QStringList& lines, int row)
{
    // The row is shown 1-based; lines.value gives an empty text for a row the list does not hold.
    return QStringLiteral("Line %1 (\"%2\")").arg(row + 1).arg(lines.value(row));
}

// The selected rows that exist, in list order, without repeats.
QList<int> ListRows(const QStringList& lines, QList<int> rows)
{
    // Example: {5, 2, 2, -1} over four lines sorts and loses the repeat to {-1, 2, 5}, then drops
    // -1 and 5 to leave {2}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([&](int row) { return row < 0 || row >= lines.size(); });
    return rows;
}

} // namespace

QByteArray CountingPriceWrite(int plu, const CountingRecord& record)
{
    RequireStorePlu(plu);
    // Count goes as whole units in 3 bytes; because Count is 16-bit, at most 65535, it always fits
    // six digits. Tare goes in thousandths of a kg.
    return scaleMessage(cmdPluPrice, DirAndPlu(kWriteDir, plu) + BcdDigits(record.Count, 0, 3, plu, "count") +
                                         BcdDigits(record.Tare, 3, 3, plu, "tare"));
}

QByteArray CountingUnitWeightWrite(int plu, const CountingRecord& record)
{
    RequireStorePlu(plu);
    // Base weight in hundred-thousandths of a kg over 8 digits, so the largest that fits is
    // 999.99999 kg.
    return scaleMessage(cmdPluUnitWeight, DirAndPlu(kWriteDir, plu) + BcdDigits(record.BaseWeight, 5, 4, plu, "base weight"));
}

QByteArray CountingPriceRead(int plu)
{
    RequireStorePlu(plu);
    // The same message as the article editor's price read; only the counting store's PLU range is
    // checked here.
    return PluPriceRead(plu);
}

QByteArray CountingUnitWeightRead(int plu)
{
    RequireStorePlu(plu);
    return scaleMessage(cmdPluUnitWeight, DirAndPlu(kReadDir, plu));
}

QByteArray ClockWrite(const ClockSetting& clock)
{
    // The year must be 2000..2099 because only its last two digits are sent; QDate rejects days
    // that do not exist, such as 31 April.
    if (!QTime::isValid(clock.Hour, clock.Minute, 0) || clock.Year < 2000 || clock.Year > 2099 ||
        !QDate::isValid(clock.Year, clock.Month, clock.Day)) {
        throw RangeError(QStringLiteral("%1:%2 on %3-%4-%5 cannot be set on the scale's clock")
                             .arg(clock.Hour)
                             .arg(clock.Minute)
                             .arg(clock.Day)
                             .arg(clock.Month)
                             .arg(clock.Year));
    }
    QByteArray data;
    // Seconds always go as 0, between the minute and the day; the year goes as year - 2000, so
    // 2024 goes as 24.
    for (const int value : {clock.Hour, clock.Minute, 0, clock.Day, clock.Month, clock.Year - 2000}) {
        data.append(static_cast<char>(ByteToBcd(static_cast<std::uint8_t>(value))));
    }
    return ScaleDataMessage(kWriteDir, kScaleDataClock, data);
}

QByteArray ClockRead()
{
    return ScaleDataMessage(kReadDir, kScaleDataClock);
}

QByteArray WeightRead()
{
    return ScaleDataMessage(kReadDir, kScaleDataWeight);
}

QByteArray PluLabelWrite(int plu, int label)
{
    RequireStorePlu(plu);
    // The label number goes as one plain byte, not as BCD.
    if (label < 0 || label > kLastLabelNumber) {
        throw RangeError(QStringLiteral("PLU %1: the label number %2 is outside 0..%3").arg(plu).arg(label).arg(kLastLabelNumber));
    }
    return scaleMessage(cmdPluLabel, DirAndPlu(kWriteDir, plu) + static_cast<char>(label));
}

QByteArray PluLabelRead(int plu)
{
    RequireStorePlu(plu);
    // The zero byte sits where a write puts the label, so a read is as long as a write.
    return scaleMessage(cmdPluLabel, DirAndPlu(kReadDir, plu) + '\0');
}

ClockSetting ClockFromTexts(const QString& timeText, const QDate& date)
{
    const QStringList parts = timeText.split(u':');
    bool hourOk = false;
    bool minuteOk = false;
    // Only text with exactly one ':' is read: "12:30:00" splits into three parts, leaves both
    // flags false and is refused. The parts are trimmed, so " 9 : 05" is read as 9 and 5.
    const int hour = parts.size() == 2 ? parts[0].trimmed().toInt(&hourOk) : -1;
    const int minute = parts.size() == 2 ? parts[1].trimmed().toInt(&minuteOk) : -1;
    if (!hourOk || !minuteOk || !QTime::isValid(hour, minute, 0)) {
        throw UserError(QStringLiteral("\"%1\" is not a time of day (00:00 to 23:59)").arg(timeText));
    }
    // The same year range as ClockWrite, so a setting returned here passes its checks.
    if (!date.isValid() || date.year() < 2000 || date.year() > 2099) {
        throw UserError(QStringLiteral("The scale's clock takes dates from 2000 to 2099"));
    }
    return {hour, minute, date.day(), date.month(), date.year()};
}

QByteArray CountingWriteQueue(const CountingStore& store, int first, int last)
{
    QByteArray queue;
    // When last is below first the loop never runs and the queue is empty. store.Record is
    // evaluated first and throws a RangeError for a PLU outside the store.
    for (int plu = first; plu <= last; ++plu) {
        queue += CountingPriceWrite(plu, store.Record(plu)) + CountingUnitWeightWrite(plu, store.Record(plu));
    }
    return queue;
}

QByteArray CountingReadQueue(int first, int last)
{
    QByteArray queue;
    for (int plu = first; plu <= last; ++plu) {
        queue += CountingPriceRead(plu) + CountingUnitWeightRead(plu);
    }
    return queue;
}

QByteArray PluLabelReadQueue(const QStringList& lines, QList<int> selectedRows)
{
    QList<int> rows = ListRows(lines, std::move(selectedRows));
    // This also covers a selection whose rows all fell outside the list: then every line is read.
    if (rows.isEmpty()) {
        for (int row = 0; row < lines.size(); ++row) {
            rows.append(row);
        }
    }
    QByteArray queue;
    for (const int row : rows) {
        // One line without a readable PLU stops the whole queue with a UserError.
        const std::optional<int> plu = LinePlu(lines[row]);
        if (!plu) {
            throw UserError(RowText(lines, row) + QStringLiteral(" names no PLU 1..%1").arg(kLastCounterPlu));
        }
        queue += PluLabelRead(*plu);
    }
    return queue;
}

QByteArray PluLabelWriteQueue(const QStringList& lines, QList<int> selectedRows)
{
    QByteArray queue;
    for (const int row : ListRows(lines, std::move(selectedRows))) {
        // Lines without a '.' are skipped without error. An empty selection queues nothing here;
        // it does not fall back to every line as the read queue does.
        if (!lines[row].contains(u'.')) {
            continue;
        }
        const std::optional<int> plu = LinePlu(lines[row]);
        const std::optional<int> label = LineLabel(lines[row]);
        if (!plu || !label) {
            throw UserError(RowText(lines, row) + QStringLiteral(" is no PLU 1..%1 with a label number 0..%2")
                                                      .arg(kLastCounterPlu)
                                                      .arg(kLastLabelNumber));
        }
        queue += PluLabelWrite(*plu, *label);
    }
    return queue;
}

} // namespace lc
