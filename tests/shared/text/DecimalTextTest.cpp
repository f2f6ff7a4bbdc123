/*
 * Checks that ParseDecimalText and FormatDecimalText read and write decimals as the Bulgarian and
 * the US English locales expect. The first test feeds texts that users type or that formatting
 * leaves behind, and expects either a value or a refusal. The second formats values with a count
 * of significant digits and a count of decimals. The third ties the two functions together by
 * formatting values and reading them back.
 */
#include "shared/text/DecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace lc;

namespace {

// The Bulgarian locale takes a comma as the decimal separator and, as the cases show, a no-break
// space between thousands; the English one takes a point and a comma.
const QLocale kBg(QLocale::Bulgarian, QLocale::Bulgaria);
const QLocale kEn(QLocale::English, QLocale::UnitedStates);
// Built from its code point, since a literal no-break space cannot be told from a plain space in
// the source.
const QString kNbsp(QChar(0x00A0));

// One parse row: rows point to the two shared locales rather than copying them, and an empty value
// means the text must be refused.
struct ParseCase {
    const char* name;
    const QLocale* locale;
    QString text;
    std::optional<double> value;
};

} // namespace

TEST(DecimalText, ReadsWhatUsersAndFormattedValuesLeave)
{
    // Worked rows: "(12,5)" reads as -12.5 because parentheses make it negative, "12,5" in English
    // reads as 125 because the comma only groups there, and "1E999" is refused because it is out
    // of the range of a double.
    const ParseCase cases[] = {
        {"blank grouping", &kBg, QStringLiteral("1 234,50"), 1234.5},
        {"locale grouping", &kBg, QStringLiteral("1") + kNbsp + QStringLiteral("234,5"), 1234.5},
        {"parentheses", &kBg, QStringLiteral("(12,5)"), -12.5},
        {"currency", &kBg, QStringLiteral("12,5 лв."), 12.5},
        {"exponent", &kBg, QStringLiteral("1,5E3"), 1500},
        {"signs", &kBg, QStringLiteral("-0,25"), -0.25},
        {"separator alone before digits", &kBg, QStringLiteral(",5"), 0.5},
        {"point is no separator in bg", &kBg, QStringLiteral("1.5"), std::nullopt},
        {"letters", &kBg, QStringLiteral("abc"), std::nullopt},
        {"empty", &kBg, QString(), std::nullopt},
        {"separator alone", &kBg, QStringLiteral(","), std::nullopt},
        {"two separators", &kBg, QStringLiteral("1,2,3"), std::nullopt},
        {"too large", &kBg, QStringLiteral("1E999"), std::nullopt},
        {"en grouping", &kEn, QStringLiteral("1,234.50"), 1234.5},
        {"en currency and parentheses", &kEn, QStringLiteral("$(3.25)"), -3.25},
        {"comma is grouping in en", &kEn, QStringLiteral("12,5"), 125},
    };
    for (const ParseCase& c : cases) {
        // The row's name labels any failure, so one loop can report which of the sixteen rows
        // broke.
        EXPECT_EQ(ParseDecimalText(c.text, *c.locale), c.value) << c.name;
    }
}

TEST(DecimalText, FormatsWithDigitsPrecisionAndGrouping)
{
    // Here precision counts significant digits and digits counts decimals; the value is cut to the
    // precision first and then shown with that many decimals.
    struct FormatCase {
        double value;
        int precision;
        int digits;
        QString bg;
        QString en;
    };
    // Traced: 999.96 at precision 4 rounds to 1000.0 and so gains a group separator; -0.001 rounds
    // to zero and shows no minus; 2.5 with no decimals shows 3; 1234.5 at precision 3 has more
    // integer digits than fit and turns to 1,23E3.
    const FormatCase cases[] = {
        {1234.5, 9, 2, QStringLiteral("1") + kNbsp + QStringLiteral("234,50"), QStringLiteral("1,234.50")},
        {1234567.891, 9, 2, QStringLiteral("1 234 567,89").replace(u' ', kNbsp), QStringLiteral("1,234,567.89")},
        {100, 9, 2, QStringLiteral("100,00"), QStringLiteral("100.00")},
        {0, 9, 2, QStringLiteral("0,00"), QStringLiteral("0.00")},
        {-0.001, 9, 2, QStringLiteral("0,00"), QStringLiteral("0.00")},
        {-12.345, 9, 1, QStringLiteral("-12,3"), QStringLiteral("-12.3")},
        {2.5, 9, 0, QStringLiteral("3"), QStringLiteral("3")},
        {0.125, 9, 2, QStringLiteral("0,13"), QStringLiteral("0.13")},
        // The significant digits cut first; the decimals after them are zeros.
        {123.456, 3, 2, QStringLiteral("123,00"), QStringLiteral("123.00")},
        {0.0012345, 3, 6, QStringLiteral("0,001230"), QStringLiteral("0.001230")},
        {999.96, 4, 2, QStringLiteral("1") + kNbsp + QStringLiteral("000,00"), QStringLiteral("1,000.00")},
        // More integer digits than the precision holds: exponent form.
        {1234.5, 3, 2, QStringLiteral("1,23E3"), QStringLiteral("1.23E3")},
        {1.5e12, 9, 2, QStringLiteral("1,5E12"), QStringLiteral("1.5E12")},
    };
    for (const FormatCase& c : cases) {
        // Each row is checked in both locales, so only the separators differ between the two
        // expected texts.
        EXPECT_EQ(FormatDecimalText(c.value, c.precision, c.digits, kBg), c.bg) << c.value;
        EXPECT_EQ(FormatDecimalText(c.value, c.precision, c.digits, kEn), c.en) << c.value;
    }
}

TEST(DecimalText, FormattedValuesReadBack)
{
    // The values cover zero, grouping, a negative, the exponent form and a small fraction.
    for (const double value : {0.0, 1234.5, -98765.43, 1.5e12, 0.001}) {
        for (const QLocale* locale : {&kBg, &kEn}) {
            const QString text = FormatDecimalText(value, 9, 3, *locale);
            ASSERT_TRUE(ParseDecimalText(text, *locale).has_value()) << text.toStdString();
            // The tolerance scales with the value: 1e-9 for values below one, and 1500 for 1.5e12,
            // which is within what nine significant digits keep.
            EXPECT_NEAR(*ParseDecimalText(text, *locale), value, 1e-9 * std::max(1.0, std::fabs(value))) << text.toStdString();
        }
    }
}
