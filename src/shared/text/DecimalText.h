#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace lc {

// Decimal numbers as the float spin edit shows and reads them, with the locale's separators.

// The number in a text as a user or a formatted value leaves it: the locale's currency string,
// blanks and group separators are ignored, and a "(" anywhere makes the number negative ("(12,5)"
// is -12.5). None when the rest is not a number in the locale's decimal notation.
std::optional<double> ParseDecimalText(QStringView text, const QLocale& locale);

// The value with at most `precision` significant digits, exactly `digits` decimals and the
// locale's separators, every group of three integer digits separated ("1 234,50"); a value with
// more integer digits than `precision` is written in exponent form ("1,5E12").
QString FormatDecimalText(double value, int precision, int digits, const QLocale& locale);

} // namespace lc
