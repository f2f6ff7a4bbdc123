/*
 * Turns cell values into display text through column masks. For numbers, formatFloatMask picks one
 * of up to three ';'-separated sections. formatSection then reads that section twice: layoutOf
 * counts its placeholders into a NumberLayout, the value is rounded as a Decimal digit string, and
 * a second walk writes digits, group separators, decimal point, exponent and literal text in the
 * section's order. For dates, formatDateTimeMask walks runs of mask letters and carries whether
 * the last field was an hour, so that "m" after it means minutes. applyDisplayMask parses the cell
 * text first and leaves it unchanged when parsing fails.
 */
#include "scaleparams/widgets/DisplayMask.h"

#include "scaleparams/widgets/DateText.h"
#include "scaleparams/widgets/NumberText.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace lc {

namespace {

bool isQuote(QChar c) { return c == QLatin1Char('\'') || c == QLatin1Char('"'); }

// Splits at ';' outside quotes.
QStringList maskSections(const QString& mask)
{
    // Starts with one empty section, so a mask without ';' yields one section and "0;;" yields
    // three, the last two empty.
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            // Quote characters stay in the section text so formatSection can still tell quoted
            // literals apart; a ';' inside quotes stays in its section.
            quote = c == quote ? QChar() : quote;
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections.append(QString());
            continue;
        }
        sections.last() += c;
    }
    return sections;
}

// The value's decimal digits, 15 significant, without trailing zeros, and how many of them stand
// before the decimal point (negative for 0.00x).
struct Decimal {
    QString digits;
    int pointPos = 0;

    bool isZero() const { return digits.isEmpty(); }

    // Example: 1234.5 prints as "1.23450000000000e+03", giving digits "12345" and pointPos 3 + 1 =
    // 4; 0.005 gives digits "5" and pointPos -2. Zero leaves digits empty and pointPos 0.
    static Decimal of(double magnitude)
    {
        Decimal d;
        if (magnitude == 0.0) {
            return d;
        }
        char text[40];
        std::snprintf(text, sizeof text, "%.14e", magnitude);
        const QString s = QString::fromLatin1(text);
        const qsizetype e = s.indexOf(QLatin1Char('e'));
        d.digits = s.left(e).remove(QLatin1Char('.'));
        d.pointPos = s.mid(e + 1).toInt() + 1;
        d.trim();
        return d;
    }

    void trim()
    {
        while (digits.endsWith(QLatin1Char('0'))) {
            digits.chop(1);
        }
    }

    // Keeps `keep` digits, rounding the rest half away from zero.
    void roundTo(int keep)
    {
        if (keep >= digits.size()) {
            return;
        }
        // A negative keep means the value lies wholly below the last kept place, so it becomes
        // zero without rounding up: 0.0009 to two decimals has keep -1.
        if (keep < 0) {
            digits.clear();
            return;
        }
        // Only the first dropped digit decides. Example: 0.006 to two decimals has pointPos -2, so
        // keep is 0; '6' rounds up, the digits become "1" and pointPos -1, which reads as 0.01.
        const bool up = digits[keep] >= QLatin1Char('5');
        digits.truncate(keep);
        if (up) {
            qsizetype i = digits.size() - 1;
            while (i >= 0 && digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
                --i;
            }
            // Carry past all nines: 9.95 to one decimal keeps "99", which becomes "00", then "100"
            // with pointPos 2, trimmed to "1", which reads as 10.
            if (i < 0) {
                digits.prepend(QLatin1Char('1'));
                ++pointPos;
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
            }
        }
        trim();
    }

    // Digits at positions [from, to) counted from the first significant digit, zeros outside.
    QString slice(int from, int to) const
    {
        QString out;
        for (int i = from; i < to; ++i) {
            out += i >= 0 && i < digits.size() ? digits[i] : QLatin1Char('0');
        }
        return out;
    }
};

// What one mask section asks for: integer and decimal placeholder counts, how many integer digits
// are always shown, how many decimals at least, and whether grouping and an exponent appear.
struct NumberLayout {
    int intPlaceholders = 0;
    int minInt = 0;
    int decPlaceholders = 0;
    int minDec = 0;
    bool thousands = false;
    bool scientific = false;
};

NumberLayout layoutOf(const QString& section)
{
    NumberLayout layout;
    bool afterPoint = false;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            quote = c == quote ? QChar() : quote;
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (afterPoint) {
                ++layout.decPlaceholders;
                if (c == QLatin1Char('0')) {
                    layout.minDec = layout.decPlaceholders;
                }
            } else {
                ++layout.intPlaceholders;
                if (c == QLatin1Char('0') && layout.minInt == 0) {
                    layout.minInt = -layout.intPlaceholders; // counted back once the total is known
                }
            }
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
        } else if (c == QLatin1Char(',') && !afterPoint) {
            // Only a ',' before the decimal point turns on grouping, wherever it stands there.
            layout.thousands = true;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < section.size()
                   && (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-'))) {
            layout.scientific = true;
            // Stopping here leaves the exponent's own zeros out of the placeholder counts.
            break;
        }
    }
    if (layout.minInt < 0) {
        // Example: "#,#00" has four integer placeholders and its first '0' is the third, so minInt
        // becomes 4 - 3 + 1 = 2.
        layout.minInt = layout.intPlaceholders + layout.minInt + 1;
    }
    return layout;
}

QString formatSection(const QString& section, double magnitude, bool negative, const QLocale& locale)
{
    const NumberLayout layout = layoutOf(section);
    Decimal value = Decimal::of(magnitude);
    QString intDigits;
    QString fracDigits;
    int exponent = 0;
    if (layout.scientific) {
        // A scientific mask shows at least one integer digit. Rounding keeps that many significant
        // digits plus the decimals, and the exponent shifts the point. Example: 1234.5 with
        // "0.00E+00" keeps "123" with pointPos 4, so the exponent is 3 and the text "1.23E+03".
        const int intCount = std::max(1, layout.intPlaceholders);
        value.roundTo(intCount + layout.decPlaceholders);
        exponent = value.isZero() ? 0 : value.pointPos - intCount;
        intDigits = value.slice(0, intCount);
        fracDigits = value.slice(intCount, intCount + layout.decPlaceholders);
    } else {
        // Fixed notation rounds at the last decimal placeholder. Example: 1234.5 with "#,##0.00"
        // keeps "12345", giving integer digits "1234" and fraction "50". A value below 1 has
        // pointPos 0 or less and so no integer digits.
        value.roundTo(value.pointPos + layout.decPlaceholders);
        intDigits = value.slice(0, value.pointPos);
        fracDigits = value.slice(value.pointPos, value.pointPos + layout.decPlaceholders);
    }
    // Leading zeros, such as the one zero gives in scientific form, are dropped and padded back
    // only up to minInt, so "#.##" shows 0.5 as ".5".
    while (intDigits.startsWith(QLatin1Char('0'))) {
        intDigits.remove(0, 1);
    }
    while (intDigits.size() < layout.minInt) {
        intDigits.prepend(QLatin1Char('0'));
    }
    // Fraction zeros past the last '0' placeholder are optional: "0.0#" shows 2.5 as "2.5" and 2
    // as "2.0".
    while (fracDigits.size() > layout.minDec && fracDigits.endsWith(QLatin1Char('0'))) {
        fracDigits.chop(1);
    }

    QString out;
    // The sign depends on the rounded digits, so -0.001 through "0.00" shows "0.00" without a
    // minus.
    const bool shownNonZero = (intDigits + fracDigits).contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (negative && shownNonZero) {
        out += locale.negativeSign();
    }
    const qsizetype length = intDigits.size();
    // fromRight counts integer positions from the units digit. A separator follows each position
    // that is a positive multiple of three, so "1234" becomes "1", separator, "234".
    auto emitDigit = [&](qsizetype fromRight) {
        out += intDigits[length - 1 - fromRight];
        if (layout.thousands && fromRight > 0 && fromRight % 3 == 0) {
            out += locale.groupSeparator();
        }
    };
    int intSeen = 0;
    int decSeen = 0;
    bool afterPoint = false;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            } else {
                // Quoted text is written without its quotes.
                out += c;
            }
        } else if (isQuote(c)) {
            quote = c;
        } else if ((c == QLatin1Char('0') || c == QLatin1Char('#')) && !afterPoint) {
            // The first integer placeholder also writes every digit beyond the placeholder count,
            // so none is lost: 12345 through "#0" writes "123" and "4" at the first placeholder
            // and "5" at the second. Placeholders left of the padded digits write nothing.
            const qsizetype fromRight = layout.intPlaceholders - 1 - intSeen;
            if (intSeen == 0) {
                for (qsizetype r = length - 1; r > fromRight; --r) {
                    emitDigit(r);
                }
            }
            if (fromRight < length) {
                emitDigit(fromRight);
            }
            ++intSeen;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            // Decimal placeholders past the trimmed fraction write nothing.
            if (decSeen < fracDigits.size()) {
                out += fracDigits[decSeen];
            }
            ++decSeen;
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
            // Without fraction digits the point is left out too, so "0.##" shows 5 as "5".
            if (!fracDigits.isEmpty()) {
                out += locale.decimalPoint();
            }
        } else if (c == QLatin1Char(',')) {
            // grouping only
        } else if (layout.scientific && (c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < section.size()
                   && (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-'))) {
            // "E+" always writes the exponent's sign, "E-" only a minus. The zeros that follow set
            // its minimum width, and the mask's own case of E is kept.
            const bool alwaysSign = section[i + 1] == QLatin1Char('+');
            i += 2;
            int expDigits = 0;
            while (i < section.size() && section[i] == QLatin1Char('0')) {
                ++expDigits;
                ++i;
            }
            // Steps back one because the for loop advances i again.
            --i;
            out += c;
            if (exponent < 0) {
                out += QLatin1Char('-');
            } else if (alwaysSign) {
                out += QLatin1Char('+');
            }
            out += QString::number(std::abs(exponent)).rightJustified(expDigits, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString formatFloatMask(const QString& mask, double value, const QLocale& locale)
{
    const QStringList sections = maskSections(mask);
    // The negative section gets the magnitude and no added sign, so any sign must come from the
    // section itself. With an empty second section the first one is used with the locale's minus.
    // -0.0 is not below zero and never takes this path.
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
        return formatSection(sections[1], -value, false, locale);
    }
    // Only an exact zero picks the third section; a value that merely rounds to zero uses the
    // first or second.
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty()) {
        return formatSection(sections[2], 0, false, locale);
    }
    return formatSection(sections[0], std::abs(value), value < 0, locale);
}

namespace {

// The length of the run of `c` (any case) at i.
int runOf(const QString& mask, qsizetype i, QChar c)
{
    int n = 0;
    while (i + n < mask.size() && mask[i + n].toLower() == c) {
        ++n;
    }
    return n;
}

bool startsWithAt(const QString& mask, qsizetype i, QLatin1String word)
{
    return mask.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

QString twoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

} // namespace

QString formatDateTimeMask(const QString& mask, const QDateTime& value, const QLocale& locale)
{
    const QDate date = value.date();
    const QTime time = value.time();
    // One marker anywhere in the mask switches every hour field to the twelve-hour form.
    const bool twelveHour = [&] {
        for (qsizetype i = 0; i < mask.size(); ++i) {
            if (startsWithAt(mask, i, QLatin1String("am/pm")) || startsWithAt(mask, i, QLatin1String("a/p"))
                || startsWithAt(mask, i, QLatin1String("ampm"))) {
                return true;
            }
        }
        return false;
    }();
    // Midnight and noon both show as 12, and 13 as 1.
    const int hour = twelveHour ? (time.hour() % 12 == 0 ? 12 : time.hour() % 12) : time.hour();
    QString out;
    bool lastWasHour = false;
    for (qsizetype i = 0; i < mask.size();) {
        const QChar c = mask[i];
        const QChar lower = c.toLower();
        if (isQuote(c)) {
            // An unclosed quote takes the rest of the mask as literal text.
            const qsizetype end = mask.indexOf(c, i + 1);
            out += mask.mid(i + 1, (end < 0 ? mask.size() : end) - i - 1);
            i = end < 0 ? mask.size() : end + 1;
            continue;
        }
        if (startsWithAt(mask, i, QLatin1String("am/pm"))) {
            out += time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        if (startsWithAt(mask, i, QLatin1String("a/p"))) {
            out += time.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p");
            i += 3;
            continue;
        }
        if (startsWithAt(mask, i, QLatin1String("ampm"))) {
            out += time.hour() < 12 ? locale.amText() : locale.pmText();
            i += 4;
            continue;
        }
        // Runs are counted case-insensitively, so "Dd" is one two-letter day field.
        const int run = runOf(mask, i, lower);
        bool isHour = false;
        bool isLiteral = false;
        switch (lower.unicode()) {
        case 'd': {
            // Runs longer than six use six letters and leave the rest for a new field: "ddddddd"
            // gives the long date followed by a day number.
            const int n = std::min(run, 6);
            static const char* const dayForms[] = {"d", "dd", "ddd", "dddd"};
            if (n <= 4) {
                out += locale.toString(date, QString::fromLatin1(dayForms[n - 1]));
            } else if (n == 5) {
                out += dateToText(date, locale);
            } else {
                out += locale.toString(date, QLocale::LongFormat);
            }
            i += n;
            break;
        }
        case 'm': {
            const int n = std::min(run, 4);
            // Only one or two letters after an hour field mean minutes; "mmm" and "mmmm" are
            // always month names.
            if (lastWasHour && n <= 2) {
                out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            } else {
                static const char* const monthForms[] = {"M", "MM", "MMM", "MMMM"};
                out += locale.toString(date, QString::fromLatin1(monthForms[n - 1]));
            }
            i += n;
            break;
        }
        case 'y': {
            // The whole run is consumed: "y" and "yy" give two digits, any longer run gives the
            // full year.
            out += run <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year());
            i += run;
            break;
        }
        case 'h': {
            const int n = std::min(run, 2);
            out += n == 1 ? QString::number(hour) : twoDigits(hour);
            i += n;
            isHour = true;
            break;
        }
        case 'n': {
            const int n = std::min(run, 2);
            out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            i += n;
            break;
        }
        case 's': {
            const int n = std::min(run, 2);
            out += n == 1 ? QString::number(time.second()) : twoDigits(time.second());
            i += n;
            break;
        }
        case 'z': {
            // Three or more letters use three and pad the milliseconds to three digits; shorter
            // runs take one letter at a time, unpadded.
            const int n = run >= 3 ? 3 : 1;
            out += n == 1 ? QString::number(time.msec()) : QString::number(time.msec()).rightJustified(3, QLatin1Char('0'));
            i += n;
            break;
        }
        case 't': {
            const int n = std::min(run, 2);
            out += locale.toString(time, n == 1 ? QLocale::ShortFormat : QLocale::LongFormat);
            i += n;
            break;
        }
        case 'c': {
            out += dateToText(date, locale);
            if (time != QTime(0, 0)) {
                out += QLatin1Char(' ') + locale.toString(time, QLocale::LongFormat);
            }
            i += 1;
            break;
        }
        // The date separator is not marked literal, so it ends an hour context: in "h/m" the "m"
        // is a month.
        case '/':
            out += dateSeparator(locale);
            i += 1;
            break;
        case ':':
            out += timeSeparator(locale);
            i += 1;
            isLiteral = true;
            break;
        default:
            out += c;
            i += 1;
            isLiteral = true;
            break;
        }
        // Literal text between an hour and "mm" still makes them minutes ("hh:mm").
        if (!isLiteral) {
            lastWasHour = isHour;
        }
    }
    return out;
}

QString applyDisplayMask(TColumnFormat format, const QString& mask, const QString& text, const QLocale& locale,
                         QDate today)
{
    // An empty mask shows the text as it stands, whatever the format.
    if (mask.isEmpty()) {
        return text;
    }
    switch (format) {
    case TColumnFormat::cfNumber:
        if (const std::optional<double> value = textToFloat(text, locale)) {
            return formatFloatMask(mask, *value, locale);
        }
        // Text that does not parse as a number is shown unchanged.
        return text;
    case TColumnFormat::cfDate:
        if (const std::optional<QDateTime> value = textToDateTime(text, locale, today)) {
            return formatDateTimeMask(mask, *value, locale);
        }
        return text;
    case TColumnFormat::cfString:
        break;
    }
    return text;
}

} // namespace lc
