/*
 * Prints a float in the rulers' general number format. Zero and the special values are caught
 * first, then the value is rounded to the requested significant digits. std::to_chars gives the
 * shortest scientific text that reads back as that float, and its mantissa digits and decimal
 * exponent are laid out again in fixed or E notation.
 */
#include "labeldesigner/model/geometry/GeneralFormat.h"

#include "labeldesigner/model/geometry/SignificantDigits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace lc {

QString FormatGeneral(float value, int digits)
{
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    }
    if (value == 0.0f) {
        return QStringLiteral("0");
    }
    const float rounded = RoundToSignificantDigits(value, digits);
    // Rounding can carry a value near the float maximum past it, so infinity is checked a second
    // time.
    if (std::isinf(rounded)) {
        return rounded > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    }

    // The shortest text that reads back as the rounded float has no more digits than were kept.
    std::array<char, 64> text{};
    const auto printed = std::to_chars(text.data(), text.data() + text.size(), rounded, std::chars_format::scientific);
    const std::string scientific(text.data(), printed.ptr); // "[-]d[.ddd]e[+-]xx"

    const bool negative = scientific.front() == '-';
    const std::size_t mark = scientific.find('e');
    // Keeps only the mantissa digits: "-1.25e+03" gives "1.25", then "125" once the point is
    // dropped.
    std::string mantissa = scientific.substr(negative ? 1 : 0, mark - (negative ? 1 : 0));
    if (mantissa.size() > 1) {
        mantissa.erase(1, 1); // the decimal point
    }
    // std::stoi accepts the sign, so "+03" gives 3 and "-06" gives -6.
    const int exponent = std::stoi(scientific.substr(mark + 1));

    std::string result = negative ? "-" : "";
    if (exponent < digits && std::fabs(rounded) >= 0.00001f) {
        if (exponent < 0) {
            // Example: 0.0125 is 1.25e-02, so one zero follows "0." and then "125", giving
            // "0.0125".
            result += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
        } else {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (mantissa.size() <= whole) {
                // Example: 1200 with 4 digits is 1.2e+03, so whole is 4 and "12" is padded to
                // "1200".
                result += mantissa + std::string(whole - mantissa.size(), '0');
            } else {
                result += mantissa.substr(0, whole) + "." + mantissa.substr(whole);
            }
        }
    } else {
        result += mantissa.substr(0, 1);
        if (mantissa.size() > 1) {
            result += "." + mantissa.substr(1);
        }
        // Example: 12345 with 4 digits rounds to 12350, which is 1.235e+04; the exponent 4 is not
        // below 4, so the result is "1.235E4".
        result += "E" + std::to_string(exponent);
    }
    return QString::fromLatin1(result.data(), static_cast<qsizetype>(result.size()));
}

} // namespace lc
