/*
 * Blank is false; a value that parses as a number is true unless it is zero (so "0.0" is false);
 * other text is true only for t, y, true or yes.
 */
#include "labeldesigner/model/data/DataRecord.h"

namespace lc {

bool ReadsAsTrue(QByteArrayView value)
{
    const QByteArrayView text = value.trimmed();
    if (text.isEmpty()) {
        return false;
    }
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok) {
        return number != 0;
    }
    const QByteArray lower = text.toByteArray().toLower();
    return lower == "t" || lower == "y" || lower == "true" || lower == "yes";
}

} // namespace lc
