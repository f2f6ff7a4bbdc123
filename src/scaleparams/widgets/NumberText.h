#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace lc {

// The grid's one way between numbers and cell text, the same for committing a cell, for FloatCells
// and IntCells and for display masks.

// The shortest general text of a value: 15 significant digits, fixed notation from 1E-5 up to below
// 1E15, otherwise "1.5E20" / "1E-6" (no plus sign, no leading zeros in the exponent); the locale's
// decimal separator, no group separators.
QString floatToText(double value, const QLocale& locale);

// A decimal number with the locale's decimal separator and an optional exponent, blanks around it
// allowed. Nothing else (no group separators, no "inf" or "nan"); a value beyond double is refused.
std::optional<double> textToFloat(const QString& text, const QLocale& locale);

// A decimal integer with optional sign, or hexadecimal after "$" or "0x", blanks around it allowed,
// within 32 bits.
std::optional<std::int32_t> textToInt32(const QString& text);

} // namespace lc
