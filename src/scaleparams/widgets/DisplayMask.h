#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace lc {

enum class TColumnFormat : quint8 { cfString, cfNumber, cfDate };

// Number masks as the stored column files write them: up to three sections "positive;negative;zero",
// "0" a digit always shown, "#" a digit shown when significant, "." the decimal separator, "," (once,
// anywhere before it) grouping by thousands, "E+0"/"E-0" an exponent, quoted text and any other
// character written as it stands.
QString formatFloatMask(const QString& mask, double value, const QLocale& locale);

// Date masks: d dd ddd dddd ddddd (short date) dddddd (long date), m mm mmm mmmm (minutes right after
// an hour), yy yyyy, h hh, n nn, s ss, z zzz, t (short time) tt (long time), c (short date and, when
// not midnight, long time), am/pm a/p ampm, "/" and ":" the locale's separators, quoted text.
QString formatDateTimeMask(const QString& mask, const QDateTime& value, const QLocale& locale);

// What a cell shows: the text through the column's display mask, or the text as it stands when the
// column has no mask, is a string column, or the text does not convert.
QString applyDisplayMask(TColumnFormat format, const QString& mask, const QString& text, const QLocale& locale,
                         QDate today);

} // namespace lc
