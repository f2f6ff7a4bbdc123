/*
 * Converts between doubles or 32-bit integers and cell text. floatToText names non-finite values,
 * writes fifteen significant digits with an unpadded exponent and the locale's decimal point.
 * textToFloat scans sign, digits, the locale separator and an exponent by hand into a plain byte
 * string, then converts it, rejecting leftovers and non-finite results. textToInt32 takes decimal
 * or hexadecimal text within the int32 range.
 */
#include "scaleparams/widgets/NumberText.h"

#include <cmath>
#include <cstdio>

namespace lc {

QString floatToText(double value, const QLocale& locale)
{
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    }
    if (value == 0.0) {
        return QStringLiteral("0"); // also for -0
    }
    // %g switches to the exponent form exactly where the general format does: below 1E-5 and from
    // 1E15 (the fifteen-digit precision) on.
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.15g", value);
    QString text = QString::fromLatin1(digits);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        const int exponent = text.mid(e + 1).toInt();
        // Example: "1.5e+20" becomes "1.5E20" and "1e-07" becomes "1E-7".
        text = text.left(e) + QLatin1Char('E') + QString::number(exponent);
    }
    // Replaced after the exponent rewrite, so the exponent form uses the locale's point too.
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Copies a run of ASCII digits from text at pos into out; returns how many.
int takeDigits(const QString& text, qsizetype& pos, QByteArray& out)
{
    int count = 0;
    while (pos < text.size() && isAsciiDigit(text[pos])) {
        out.append(char(text[pos].unicode()));
        ++pos;
        ++count;
    }
    return count;
}

void takeSign(const QString& text, qsizetype& pos, QByteArray& out)
{
    if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
        out.append(char(text[pos].unicode()));
        ++pos;
    }
}

} // namespace

std::optional<double> textToFloat(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    const QString separator = locale.decimalPoint();
    QByteArray plain;
    qsizetype pos = 0;
    takeSign(trimmed, pos, plain);
    int mantissaDigits = takeDigits(trimmed, pos, plain);
    // The separator may span several characters. Both "5." and ".5" pass because integer and
    // fraction digits are counted together.
    if (trimmed.mid(pos).startsWith(separator)) {
        pos += separator.size();
        plain.append('.');
        mantissaDigits += takeDigits(trimmed, pos, plain);
    }
    // A lone sign or separator holds no digits and fails.
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (pos < trimmed.size() && (trimmed[pos] == QLatin1Char('e') || trimmed[pos] == QLatin1Char('E'))) {
        plain.append('e');
        ++pos;
        takeSign(trimmed, pos, plain);
        // An exponent marker without digits, as in "1e", fails.
        if (takeDigits(trimmed, pos, plain) == 0) {
            return std::nullopt;
        }
    }
    // Anything left over fails, group separators included, so "1,234" is rejected in a locale
    // whose decimal point is '.'.
    if (pos != trimmed.size()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // Out-of-range results such as "1e999" fail here.
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> textToInt32(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < trimmed.size() && (trimmed[pos] == QLatin1Char('+') || trimmed[pos] == QLatin1Char('-'))) {
        negative = trimmed[pos] == QLatin1Char('-');
        ++pos;
    }
    int base = 10;
    // The sign comes before the prefix: "-$10" is -16.
    if (trimmed.mid(pos).startsWith(QLatin1Char('$'))) {
        base = 16;
        pos += 1;
    } else if (trimmed.mid(pos).startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        pos += 2;
    }
    const QString digits = trimmed.mid(pos);
    // More than 20 digits fail before any accumulation.
    if (digits.isEmpty() || digits.size() > 20) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (QChar c : digits) {
        // Only ASCII digits count; hex letters are taken in either case.
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                          : (base == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
                              ? c.toLower().unicode() - 'a' + 10
                              : -1;
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        magnitude = magnitude * base + digit;
        // Stopping once the magnitude exceeds 2^32 keeps the accumulation far inside int64.
        if (magnitude > (std::int64_t(1) << 32)) {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Example: "$FFFFFFFF" is 4294967295 and fails, while "-$80000000" gives INT32_MIN.
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return std::int32_t(value);
}

} // namespace lc
