#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace lc {

// Dates in cells are written in the locale's short date format, with the year in four digits as the
// desktop's short formats have it (Qt's own short formats cut it to two, which a cell would then
// read back in the wrong century).
QString shortDateFormat(const QLocale& locale);
QString dateToText(QDate date, const QLocale& locale);

// A date typed in the locale's order of day, month and year: one to three numbers between any
// separators, the locale's trailing text (such as "г.") allowed. Day alone takes today's month and
// year, day and month take today's year; a two-digit year lies within 50 years of today's.
std::optional<QDate> textToDate(const QString& text, const QLocale& locale, QDate today);

// A date as above, optionally followed by a time "h:mm" or "h:mm:ss"; or a time alone (on day 0 of
// the date-time calendar, 30.12.1899, as the desktop counts it).
std::optional<QDateTime> textToDateTime(const QString& text, const QLocale& locale, QDate today);

// The locale's separators, used where masks write "/" and ":".
QString dateSeparator(const QLocale& locale);
QString timeSeparator(const QLocale& locale);

} // namespace lc
