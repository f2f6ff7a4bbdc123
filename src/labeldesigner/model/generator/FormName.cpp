/*
 * Derives the form name from the label name by filtering its first eight bytes down to ASCII
 * letters and digits.
 */
#include "labeldesigner/model/generator/FormName.h"

namespace lc {

namespace {

bool isAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

QByteArray FormName(QByteArrayView labelName)
{
    QByteArray name;
    // The cut comes before the filtering: "Ab-c_12345" is cut to "Ab-c_123" and then gives
    // "Abc123".
    for (const char c : labelName.first(std::min<qsizetype>(labelName.size(), 8))) {
        if (isAsciiLetterOrDigit(c)) {
            name += c;
        }
    }
    return name.isEmpty() ? QByteArray("FORMA1") : name;
}

} // namespace lc
