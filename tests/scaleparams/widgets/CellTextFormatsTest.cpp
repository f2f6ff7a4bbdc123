// The grid's conversions between cell text and values: number text, dates, display masks, edit
// masks, the commit of a typed cell and the drop-down list's search text.
#include "scaleparams/widgets/CellCommit.h"
#include "scaleparams/widgets/DateText.h"
#include "scaleparams/widgets/DisplayMask.h"
#include "scaleparams/widgets/EditMask.h"
#include "scaleparams/widgets/ListSearchText.h"
#include "scaleparams/widgets/NumberText.h"

#include <gtest/gtest.h>

using namespace lc;

namespace {

// Bulgarian uses a comma as its decimal separator and US a point, so each conversion is checked
// under both.
const QLocale bg(QLocale::Bulgarian, QLocale::Bulgaria);
const QLocale us(QLocale::English, QLocale::UnitedStates);
// A fixed today, so date text without a year or month, and the words for today, resolve to known
// dates.
const QDate today(2026, 12, 14);

// Reads the literal as UTF-8, which the Cyrillic texts need.
QString s(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(NumberText, GeneralFormWithFifteenDigits)
{
    struct Case {
        double value;
        const char* usText;
        const char* bgText;
    };
    // 1e14 still prints all 15 digits, while 1e15 switches to exponent form. 0.1 + 0.2 rounds to
    // 0.3 at fifteen significant digits, and -0.0 prints without a sign.
    const Case cases[] = {
        {1.5, "1.5", "1,5"},
        {1e14, "100000000000000", "100000000000000"},
        {123456789012345678.0, "1.23456789012346E17", "1,23456789012346E17"},
        {1e15, "1E15", "1E15"},
        {-0.25, "-0.25", "-0,25"},
        {0.0001, "0.0001", "0,0001"},
        {0.000001, "1E-6", "1E-6"},
        {0.1 + 0.2, "0.3", "0,3"},
        {-0.0, "0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(floatToText(c.value, us), s(c.usText)) << c.value;
        EXPECT_EQ(floatToText(c.value, bg), s(c.bgText)) << c.value;
    }
}

TEST(NumberText, ReadsOnlyNumbersOfTheLocale)
{
    EXPECT_EQ(textToFloat(s("1.50"), us), 1.5);
    EXPECT_EQ(textToFloat(s("1,50"), bg), 1.5);
    EXPECT_EQ(textToFloat(s(" -2.5E3 "), us), -2500.0);
    EXPECT_EQ(textToFloat(s(".5"), us), 0.5);
    // Text must use the locale's decimal separator. Infinity, NaN, a value that overflows a double
    // ("1e400"), grouped digits and a lone point are all refused.
    for (const char* bad : {"1,50", "abc", "", "1.2.3", "1e", "inf", "nan", "1e400", "1 000", "."}) {
        EXPECT_FALSE(textToFloat(s(bad), us)) << bad;
    }
    EXPECT_FALSE(textToFloat(s("1.50"), bg));

    EXPECT_EQ(textToInt32(s("42")), 42);
    EXPECT_EQ(textToInt32(s(" -7 ")), -7);
    // '$' marks hexadecimal. The range is exactly that of a 32-bit int, and one past either end is
    // refused.
    EXPECT_EQ(textToInt32(s("$FF")), 255);
    EXPECT_EQ(textToInt32(s("2147483647")), 2147483647);
    EXPECT_EQ(textToInt32(s("-2147483648")), INT32_MIN);
    for (const char* bad : {"1.5", "2147483648", "-2147483649", "", "12a", "123456789012345678901234"}) {
        EXPECT_FALSE(textToInt32(s(bad))) << bad;
    }
}

TEST(DateText, LocaleOrderAndShortFormat)
{
    EXPECT_EQ(dateToText(QDate(2024, 3, 5), us), s("3/5/2024"));
    EXPECT_EQ(dateToText(QDate(2024, 3, 5), bg), s("5.03.2024 г."));
    EXPECT_EQ(textToDate(s("3/5/2024"), us, today), QDate(2024, 3, 5));
    EXPECT_EQ(textToDate(s("5.3.2024"), bg, today), QDate(2024, 3, 5));
    EXPECT_EQ(textToDate(s("5.03.2024 г."), bg, today), QDate(2024, 3, 5));
    // Two-digit years are placed by today, so 24 gives 2024 and 90 gives 1990. A missing year
    // takes today's, and a lone day takes today's month and year: "7" gives 7 December 2026.
    EXPECT_EQ(textToDate(s("5.3.24"), bg, today), QDate(2024, 3, 5));
    EXPECT_EQ(textToDate(s("5.3.90"), bg, today), QDate(1990, 3, 5));
    EXPECT_EQ(textToDate(s("5.3"), bg, today), QDate(2026, 3, 5));
    EXPECT_EQ(textToDate(s("3/5"), us, today), QDate(2026, 3, 5));
    EXPECT_EQ(textToDate(s("7"), us, today), QDate(2026, 12, 7));
    // 31.2.2024 is refused because no such date exists, and text trailing after a date is refused
    // too.
    for (const char* bad : {"31.2.2024", "abc", "1.2.3.4", "", "5.3.2024x"}) {
        EXPECT_FALSE(textToDate(s(bad), bg, today)) << bad;
    }
    EXPECT_EQ(textToDateTime(s("5.3.2024 14:30"), bg, today), QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
}

TEST(CellCommit, FormatByInputByLocale)
{
    struct Case {
        TColumnFormat format;
        const QLocale* locale;
        const char* typed;
        const char* committed; // nullptr: refused, the old text comes back
    };
    const QString bgToday = s("14.12.2026 г.");
    // Empty text commits as empty for both numbers and dates. A typed number or date comes back in
    // the locale's own form, so "1.50" becomes "1.5". Under us, "t", "Today" and "d" give today,
    // as does "H" under bg; "днес" is refused.
    const Case cases[] = {
        {TColumnFormat::cfNumber, &us, "1.50", "1.5"},
        {TColumnFormat::cfNumber, &bg, "1,50", "1,5"},
        {TColumnFormat::cfNumber, &bg, "1.50", nullptr},
        {TColumnFormat::cfNumber, &us, "abc", nullptr},
        {TColumnFormat::cfNumber, &bg, "12x", nullptr},
        {TColumnFormat::cfNumber, &us, "", ""},
        {TColumnFormat::cfDate, &us, "", ""},
        {TColumnFormat::cfString, &us, "1.50 abc", "1.50 abc"},
        {TColumnFormat::cfDate, &us, "t", "12/14/2026"},
        {TColumnFormat::cfDate, &us, "Today", "12/14/2026"},
        {TColumnFormat::cfDate, &us, "d", "12/14/2026"},
        {TColumnFormat::cfDate, &bg, "H", "14.12.2026 г."},
        {TColumnFormat::cfDate, &bg, "днес", nullptr},
        {TColumnFormat::cfDate, &us, "3/5/24", "3/5/2024"},
        {TColumnFormat::cfDate, &bg, "5.3.2024", "5.03.2024 г."},
        {TColumnFormat::cfDate, &bg, "31.2.2024", nullptr},
        {TColumnFormat::cfDate, &us, "xyz", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<QString> got = committedCellText(c.format, s(c.typed), *c.locale, today);
        if (c.committed == nullptr) {
            EXPECT_FALSE(got) << c.typed << " -> " << got.value_or(QString()).toStdString();
        } else {
            EXPECT_EQ(got, s(c.committed)) << c.typed;
        }
    }
}

TEST(DisplayMask, NumberMasks)
{
    struct Case {
        const char* mask;
        double value;
        const char* shown;
    };
    // 1.005 rounds up to 1.01, and -0.4 under "0" shows no minus sign. ';' separates the masks for
    // positive, negative and zero values. 99.96 carries to 100.0, and "#" shows nothing for zero.
    const Case cases[] = {
        {"0.00", 1.5, "1.50"},
        {"0.00", 1.005, "1.01"},
        {"#.##", 0.5, ".5"},
        {"0.##", 2, "2"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"000", 7, "007"},
        {"0", -0.4, "0"},
        {"0.0;(0.0)", -2.25, "(2.3)"},
        {"0.0;(0.0);zero", 0, "zero"},
        {"0.00 'kg'", 3.2, "3.20 kg"},
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.0", 99.96, "100.0"},
        {"#", 0, ""},
        {"0.000", -1.5, "-1.500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatFloatMask(s(c.mask), c.value, us), s(c.shown)) << c.mask << " " << c.value;
    }
    // Under bg, digit grouping uses a no-break space and the decimal separator is a comma.
    EXPECT_EQ(formatFloatMask(s("#,##0.00"), 1234.5, bg), s("1\u00a0234,50"));
}

TEST(DisplayMask, DateMasksAndFallback)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(9, 7, 3));
    // '/' in the mask becomes the locale's date separator. "mm" after an hour gives minutes and
    // elsewhere the month, "nn" gives minutes, and "ddddd" is the locale's short date.
    EXPECT_EQ(formatDateTimeMask(s("dd/mm/yyyy"), when, bg), s("05.03.2024"));
    EXPECT_EQ(formatDateTimeMask(s("d mmm yy"), when, us), s("5 Mar 24"));
    EXPECT_EQ(formatDateTimeMask(s("hh:mm:ss"), when, us), s("09:07:03"));
    EXPECT_EQ(formatDateTimeMask(s("h:nn am/pm"), when, us), s("9:07 am"));
    EXPECT_EQ(formatDateTimeMask(s("dddd 'the' d"), when, us), s("Tuesday the 5"));
    EXPECT_EQ(formatDateTimeMask(s("ddddd"), when, bg), s("5.03.2024 г."));

    // Text is parsed under the column's format and locale, then shown through the mask. Text that
    // does not parse, and string columns, keep the text as it was.
    EXPECT_EQ(applyDisplayMask(TColumnFormat::cfNumber, s("0.00"), s("2,5"), bg, today), s("2,50"));
    EXPECT_EQ(applyDisplayMask(TColumnFormat::cfNumber, s("0.00"), s("n/a"), bg, today), s("n/a"));
    EXPECT_EQ(applyDisplayMask(TColumnFormat::cfDate, s("yyyy"), s("5.3.2024"), bg, today), s("2024"));
    EXPECT_EQ(applyDisplayMask(TColumnFormat::cfDate, s("yyyy"), s("someday"), bg, today), s("someday"));
    EXPECT_EQ(applyDisplayMask(TColumnFormat::cfString, s("0.00"), s("2,5"), bg, today), s("2,5"));
}

TEST(EditMask, StoredSyntaxBecomesQtInputMask)
{
    struct Case {
        const char* stored;
        const char* qt;
        bool saveLiterals;
    };
    // A stored mask has the form mask;save;blank. The middle 1 or 0 becomes saveLiterals, the
    // blank character follows the ';' of the Qt mask, and '/' turns into the locale's date
    // separator.
    const Case cases[] = {
        {"!99/99/0000;1;_", "00.00.9999;_", true},
        {"000;0;_", "999;_", false},
        {"LlAaCc", "AaNnXx;_", true},
        {">L<l<>L", ">A<a!A;_", true},
        {"\\A0:00", "\\A9:99;_", true},
        {"#9_0;1; ", "#0 9; ", true},
    };
    for (const Case& c : cases) {
        const CellInputMask mask = translateEditMask(s(c.stored), bg);
        EXPECT_EQ(mask.qtMask, s(c.qt)) << c.stored;
        EXPECT_EQ(mask.saveLiterals, c.saveLiterals) << c.stored;
    }
    EXPECT_TRUE(translateEditMask(QString(), bg).qtMask.isEmpty());

    const CellInputMask dropped = translateEditMask(s("99/99;0;_"), bg);
    // When literals are not saved, the separator and blank characters are dropped from the edited
    // text, so "12.3_" gives "123".
    EXPECT_EQ(cellTextFromMasked(s("12.3_"), dropped), s("123"));
    const CellInputMask kept = translateEditMask(s("99/99;1;_"), bg);
    EXPECT_EQ(cellTextFromMasked(s("12.34"), kept), s("12.34"));
}

TEST(ListSearchText, GrowsUpToThirtyTwoAndRestartsAfterAPause)
{
    // The search takes its clock as a function, so the test steps time by hand.
    std::int64_t now = 10000;
    ListSearchText search([&] { return now; });
    EXPECT_EQ(search.type(QLatin1Char('a')), s("a"));
    // A 2000 ms gap still extends the text, while 2001 ms starts it afresh.
    now += 2000;
    EXPECT_EQ(search.type(QLatin1Char('r')), s("ar"));
    now += 2001;
    EXPECT_EQ(search.type(QLatin1Char('p')), s("p"));
    // Forty more characters stop growing the text at kMaxLength.
    for (int i = 0; i < 40; ++i) {
        search.type(QLatin1Char('x'));
    }
    EXPECT_EQ(search.text().size(), ListSearchText::kMaxLength);
    search.clear();
    EXPECT_EQ(search.type(QLatin1Char('q')), s("q"));
}

} // namespace
