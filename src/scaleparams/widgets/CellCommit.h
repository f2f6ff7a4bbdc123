#pragma once

#include "scaleparams/widgets/DisplayMask.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace lc {

// The text a cell keeps when the user leaves it, by its column's format: strings as typed, numbers
// rewritten in their shortest form ("1.50" becomes "1.5"), dates in the locale's short format, where
// a first letter of "NTHJD" (Bulgarian and English words for now and today) means today. An empty
// text stays empty. No value when the text does not convert; the cell then goes back to its old text.
std::optional<QString> committedCellText(TColumnFormat format, const QString& text, const QLocale& locale, QDate today);

} // namespace lc
