/*
 * Converts between dates and cell text through the locale's short date format, and reads typed
 * text leniently. It strips the locale's trailing text and accepts one to three numbers with any
 * separators. Numbers are placed by the locale's field order, missing parts come from today, and a
 * two-digit year is widened. Separator helpers give the characters masks should use.
 */
#include "scaleparams/widgets/DateText.h"

#include <QList>
#include <QRegularExpression>

namespace lc {

QString shortDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A format such as "dd.MM.yy" becomes "dd.MM.yyyy"; one already holding "yyyy" is left alone.
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return format;
}

QString dateToText(QDate date, const QLocale& locale)
{
    return locale.toString(date, shortDateFormat(locale));
}

namespace {

// The separator between the first two fields of a format ("." in "d.MM.yyyy").
QString separatorIn(const QString& format, const QString& fieldLetters)
{
    qsizetype i = 0;
    // Skips to the first field letter, passes that field's run of letters, then collects until the
    // next field letter or a quote. A separator of only spaces is returned untrimmed, so " "
    // survives.
    while (i < format.size() && !fieldLetters.contains(format[i])) {
        ++i;
    }
    while (i < format.size() && fieldLetters.contains(format[i])) {
        ++i;
    }
    QString separator;
    while (i < format.size() && !fieldLetters.contains(format[i]) && format[i] != QLatin1Char('\'')) {
        separator += format[i];
        ++i;
    }
    return separator.trimmed().isEmpty() ? separator : separator.trimmed();
}

// The order of day (d), month (M) and year (y) in the locale's short date format.
QString fieldOrder(const QLocale& locale)
{
    QString order;
    for (QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        // "M/d/yy" yields "Mdy". A format lacking one of the three letters falls back to day,
        // month, year.
        if ((c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) && !order.contains(c)) {
            order += c;
        }
    }
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

// What the short format writes after its last field, without quotes ("г." for Bulgarian).
QString trailingLiteral(const QLocale& locale)
{
    const QString format = shortDateFormat(locale);
    qsizetype last = -1;
    bool quoted = false;
    // Finds the last field letter outside quotes. Whatever follows, quotes removed and trimmed, is
    // the trailing text; a format ending in a field gives an empty string.
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && QStringLiteral("dMy").contains(format[i])) {
            last = i;
        }
    }
    QString tail = format.mid(last + 1);
    tail.remove(QLatin1Char('\''));
    return tail.trimmed();
}

int fullYear(int year, int digits, QDate today)
{
    if (digits > 2) {
        return year;
    }
    // The year ending in these two digits that lies closest to today, looking at most 50 years back.
    int candidate = today.year() - today.year() % 100 + year;
    if (candidate < today.year() - 50) {
        candidate += 100;
    } else if (candidate > today.year() + 49) {
        candidate -= 100;
    }
    return candidate;
}

} // namespace

std::optional<QDate> textToDate(const QString& text, const QLocale& locale, QDate today)
{
    QString plain = text.trimmed();
    const QString tail = trailingLiteral(locale);
    // Stripped case-insensitively first, because the pattern below rejects letters.
    if (!tail.isEmpty() && plain.endsWith(tail, Qt::CaseInsensitive)) {
        plain.chop(tail.size());
    }
    // One to three runs of up to four digits, separated by anything but digits and word
    // characters, with trailing separators allowed. Empty text or any letter fails the match.
    static const QRegularExpression numbers(QStringLiteral("^\\s*(\\d{1,4})(?:[^\\d\\w]+(\\d{1,4})(?:[^\\d\\w]+(\\d{1,4}))?)?[^\\d\\w]*$"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = numbers.match(plain);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    QList<QString> fields;
    for (int i = 1; i <= 3; ++i) {
        if (!match.captured(i).isEmpty()) {
            fields.append(match.captured(i));
        }
    }
    int day = today.day();
    int month = today.month();
    int year = today.year();
    int yearDigits = 4;
    const QString order = fieldOrder(locale);
    if (fields.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            const int value = fields[i].toInt();
            switch (order[i].unicode()) {
            case 'd': day = value; break;
            case 'M': month = value; break;
            // The digit count decides widening: "24" is read as two digits, "2024" or "0024" as
            // four and kept as written.
            default: year = value; yearDigits = int(fields[i].size()); break;
            }
        }
    } else {
        // Without a year the day and month keep their order; the year is today's.
        QString dayMonth = order;
        dayMonth.remove(QLatin1Char('y'));
        for (int i = 0; i < fields.size(); ++i) {
            (dayMonth[i] == QLatin1Char('d') ? day : month) = fields[i].toInt();
        }
        // A lone number is always the day, even where the locale puts the month first. "7" with
        // order "Mdy" first sets month 7 above, then here day 7 and today's month.
        if (fields.size() == 1) {
            day = fields[0].toInt();
            month = today.month();
        }
    }
    // An impossible date such as 31.2 is invalid and yields no value.
    const QDate date(fullYear(year, yearDigits, today), month, day);
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}

std::optional<QDateTime> textToDateTime(const QString& text, const QLocale& locale, QDate today)
{
    // The lazy prefix is the date part; the time needs at least hours and minutes separated by
    // ":".
    static const QRegularExpression timePart(QStringLiteral("^(.*?)\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = timePart.match(text.trimmed());
    QString datePart = text;
    QTime time(0, 0);
    if (match.hasMatch()) {
        datePart = match.captured(1);
        // Missing seconds read as 0. An hour like 25 makes the time invalid and the whole text
        // fail.
        time = QTime(match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
        if (!time.isValid()) {
            return std::nullopt;
        }
        if (datePart.trimmed().isEmpty()) {
            return QDateTime(QDate(1899, 12, 30), time);
        }
    }
    const std::optional<QDate> date = textToDate(datePart, locale, today);
    if (!date) {
        return std::nullopt;
    }
    return QDateTime(*date, time);
}

QString dateSeparator(const QLocale& locale)
{
    const QString separator = separatorIn(locale.dateFormat(QLocale::ShortFormat), QStringLiteral("dMy"));
    // Falls back to "/" when the format has no characters between its first two fields.
    return separator.isEmpty() ? QStringLiteral("/") : separator;
}

QString timeSeparator(const QLocale& locale)
{
    // Same rule for the short time format, with ":" as the fallback.
    const QString separator = separatorIn(locale.timeFormat(QLocale::ShortFormat), QStringLiteral("hHms"));
    return separator.isEmpty() ? QStringLiteral(":") : separator;
}

} // namespace lc
