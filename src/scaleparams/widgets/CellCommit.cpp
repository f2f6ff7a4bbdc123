/*
 * Decides what text a table cell keeps when an edit is committed, based on the column's format. It
 * returns the normalized text, or no value when the input cannot be read.
 */
#include "scaleparams/widgets/CellCommit.h"

#include "scaleparams/widgets/DateText.h"
#include "scaleparams/widgets/NumberText.h"

namespace lc {

std::optional<QString> committedCellText(TColumnFormat format, const QString& text, const QLocale& locale, QDate today)
{
    // An empty text is accepted in every format and leaves the cell blank.
    if (text.isEmpty()) {
        return text;
    }
    switch (format) {
    case TColumnFormat::cfString:
        return text;
    case TColumnFormat::cfNumber:
        if (const std::optional<double> value = textToFloat(text, locale)) {
            return floatToText(*value, locale);
        }
        return std::nullopt;
    case TColumnFormat::cfDate: {
        // A text whose first letter, case ignored, is one of these five gives today's date.
        if (QStringLiteral("NTHJD").contains(text[0].toUpper())) {
            return dateToText(today, locale);
        }
        if (const std::optional<QDate> date = textToDate(text, locale, today)) {
            return dateToText(*date, locale);
        }
        return std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace lc
