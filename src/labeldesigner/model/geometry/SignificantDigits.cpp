/*
 * Rounds a float to a number of significant decimal digits by working on its exact decimal text.
 * std::to_chars prints the value, widened to double, with 120 digits after the point. The digit
 * string is then cut and rounded half away from zero by hand, and std::from_chars reads the
 * rounded decimal back.
 */
#include "labeldesigner/model/geometry/SignificantDigits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace lc {

namespace {

// A float's exact decimal expansion has at most 112 significant digits (its smallest subnormal).
constexpr int kExactDigits = 120;

} // namespace

float RoundToSignificantDigits(float value, int digits)
{
    // The printed mantissa holds 121 digits, so bounding digits below 120 keeps the read of
    // mantissa[digits] inside it.
    if (!std::isfinite(value) || value == 0.0f || digits < 1 || digits >= kExactDigits) {
        return value;
    }
    std::array<char, kExactDigits + 16> text{};
    const auto printed = std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(value),
                                       std::chars_format::scientific, kExactDigits);
    const std::string exact(text.data(), printed.ptr);

    // exact is "[-]d.ddd...e[+-]xx"
    const bool negative = exact.front() == '-';
    const std::size_t mark = exact.find('e');
    std::string mantissa = exact.substr(negative ? 1 : 0, mark - (negative ? 1 : 0));
    mantissa.erase(1, 1); // the decimal point
    int exponent = std::stoi(exact.substr(mark + 1));

    std::string kept = mantissa.substr(0, static_cast<std::size_t>(digits));
    // Example: 12.125 at 4 digits gives mantissa "12125…" with exponent 1. kept is "1212", and the
    // next digit '5' raises it to "1213", which is read as 1213e-2 = 12.13.
    if (mantissa[static_cast<std::size_t>(digits)] >= '5') {
        int i = digits - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            // All nines carry out of the front. For 9.996 at 3 digits, kept goes from "999" to
            // "000", then to "1000", and is cut back to "100" with the exponent raised to 1. That
            // gives 100e-1 = 10.
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        }
    }

    // The exponent moves the point back: kept has digits digits, and its first digit stands for
    // 10^exponent.
    const std::string rounded = (negative ? "-" : "") + kept + "e" + std::to_string(exponent - digits + 1);
    double parsed = 0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), parsed);
    if (std::fabs(parsed) > std::numeric_limits<float>::max()) {
        // Rounding the largest floats up leaves the float range.
        return std::copysign(std::numeric_limits<float>::infinity(), value);
    }
    return static_cast<float>(parsed);
}

} // namespace lc
