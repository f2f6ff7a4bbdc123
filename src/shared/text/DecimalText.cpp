/*
 * Parses and formats decimal numbers for the float spin edit with a locale's separators.
 * ParseDecimalText strips decoration, turns the locale's decimal point into '.', checks the shape
 * with a regular expression and converts in the C locale. FormatDecimalText rounds either at the
 * last decimal or at the last significant digit, whichever comes first, and switches to exponent
 * form once the integer digits exceed the precision. significand supplies the rounded digits and
 * the exponent for both decisions.
 */
#include "shared/text/DecimalText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace lc {

namespace {

// Limits of the edit's formatting: what a double can say and what the decimals field may ask for.
constexpr int kMaxPrecision = 17;
constexpr int kMaxDigits = 18;

QString groupedInteger(const QString& digits, const QString& separator)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit whose remaining count is a multiple of three, so with
        // a space separator "1234567" becomes "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += separator;
        }
        out += digits.at(i);
    }
    return out;
}

// The significant digits of |value| rounded to `count`, and the power of ten of the first one.
struct Significand {
    QString Digits;
    int Exponent = 0;
};

Significand significand(double magnitude, int count)
{
    // QString::number rounds to count digits, so a carry shows in the exponent: 9.99996 with count
    // 5 gives "1.0000e+01", exponent 1.
    const QString e = QString::number(magnitude, 'e', count - 1); // "1.2345e+03"
    const qsizetype mark = e.indexOf(u'e');
    Significand s;
    s.Digits = e.left(mark).remove(u'.');
    s.Exponent = e.mid(mark + 1).toInt();
    return s;
}

QString exponentForm(double magnitude, int precision, const QString& point)
{
    Significand s = significand(magnitude, precision);
    // Trailing zeros are dropped, so 1.5e12 at precision 6 shows as "1,5E12" rather than
    // "1,50000E12".
    while (s.Digits.size() > 1 && s.Digits.endsWith(u'0')) {
        s.Digits.chop(1);
    }
    QString out = s.Digits.left(1);
    if (s.Digits.size() > 1) {
        out += point + s.Digits.mid(1);
    }
    return out + u'E' + QString::number(s.Exponent);
}

} // namespace

std::optional<double> ParseDecimalText(QStringView text, const QLocale& locale)
{
    QString s = text.toString();
    const QString currency = locale.currencySymbol(QLocale::CurrencySymbol);
    if (!currency.isEmpty()) {
        s.remove(currency);
    }
    s.removeIf([](QChar c) { return c.isSpace(); });
    const QString group = locale.groupSeparator();
    if (!group.isEmpty()) {
        s.remove(group);
    }
    bool negative = false;
    if (const qsizetype open = s.indexOf(u'('); open >= 0) {
        negative = true;
        s.remove(open, 1);
        // Only one "(" and one ")" are removed; a second bracket then fails the pattern below.
        if (const qsizetype close = s.indexOf(u')'); close >= 0) {
            s.remove(close, 1);
        }
    }
    const QString point = locale.decimalPoint();
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    // The locale's separator is the only one: a "." is data only where the locale uses it.
    if (point != QStringLiteral(".") && s.contains(u'.')) {
        return std::nullopt;
    }
    s.replace(point, QStringLiteral("."));
    if (!number.match(s).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(s, &ok);
    // A value too large for a double, such as "1e999", is refused here.
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

QString FormatDecimalText(double value, int precision, int digits, const QLocale& locale)
{
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    precision = std::clamp(precision, 1, kMaxPrecision);
    digits = std::clamp(digits, 0, kMaxDigits);
    const QString point = locale.decimalPoint();
    const double magnitude = std::fabs(value);

    QString integerPart = QStringLiteral("0");
    QString fraction;
    if (magnitude != 0) {
        const int exponent = significand(magnitude, precision).Exponent;
        if (exponent >= precision) {
            return (value < 0 ? QStringLiteral("-") : QString()) + exponentForm(magnitude, precision, point);
        }
        // For example, 1234.5 at precision 6 with 2 decimals has exponent 3, and 3+1+2 = 6 fits,
        // giving "1234.50".
        if (exponent + 1 + digits <= precision) {
            // The decimals limit the digits: one rounding at the last decimal.
            const QString fixed = QString::number(magnitude, 'f', digits);
            const qsizetype dot = fixed.indexOf(u'.');
            integerPart = dot < 0 ? fixed : fixed.left(dot);
            fraction = dot < 0 ? QString() : fixed.mid(dot + 1);
        } else {
            // The significant digits limit them: round there, the decimals after it are zeros.
            const Significand s = significand(magnitude, precision);
            const int integerDigits = s.Exponent + 1;
            if (integerDigits <= 0) {
                // For example, 0.000123456 at precision 3 with 8 decimals gives digits "123" and
                // exponent -4, so three leading zeros make the fraction "000123", which is padded
                // below to "00012300".
                fraction = QString(-integerDigits, u'0') + s.Digits;
            } else if (integerDigits >= s.Digits.size()) {
                // For example, 12345.678 at precision 5 with 2 decimals gives "12346" and no
                // fraction, which is padded to "00".
                integerPart = s.Digits + QString(integerDigits - s.Digits.size(), u'0');
            } else {
                integerPart = s.Digits.left(integerDigits);
                fraction = s.Digits.mid(integerDigits);
            }
        }
    }
    fraction = fraction.left(digits).leftJustified(digits, u'0');

    const QString shown = integerPart + fraction;
    // A negative value that rounds to all zeros, such as -0.001 with 2 decimals, is shown without
    // a minus sign.
    const bool zero = std::all_of(shown.begin(), shown.end(), [](QChar c) { return c == u'0'; });
    QString out = value < 0 && !zero ? QStringLiteral("-") : QString();
    out += groupedInteger(integerPart, locale.groupSeparator());
    if (digits > 0) {
        out += point + fraction;
    }
    return out;
}

} // namespace lc
