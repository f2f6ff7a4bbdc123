// The filter of a data-bound label: every operator, the prefix match, precedence, and the
// positions of its errors.
#include "labeldesigner/model/data/DataFilter.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

using namespace lc;

namespace {

// Stands in for one record: the name is upper-cased before matching, so lookups ignore case, the
// flag marks a numeric value, and any other name gives nullopt.
std::optional<FilterFieldValue> record(QByteArrayView name)
{
    const QByteArray upper = name.toByteArray().toUpper();
    if (upper == "NAME") {
        return FilterFieldValue{"Apple", false};
    }
    if (upper == "PRICE") {
        return FilterFieldValue{"12", true};
    }
    if (upper == "CODE") {
        return FilterFieldValue{"012", false}; // text that holds digits
    }
    if (upper == "MY GROUP") {
        return FilterFieldValue{"Fruit's", false};
    }
    return std::nullopt;
}

// A null parse result counts as passing, so a filter that parses to nothing lets every record
// through.
bool passes(const char* text)
{
    const auto filter = ParseFilter(text);
    return filter == nullptr || FilterAccepts(*filter, record);
}

} // namespace

// The cases pin the rules: a numeric field compares by value (12 > 9), a number literal against
// the text 012 compares by value too while the string '12' does not match it, a trailing * matches
// a prefix only with = and <>, a missing field compares as empty text, NOT binds tighter than AND,
// and AND binds tighter than OR.
TEST(DataFilter, EvaluatesEachOperatorPrefixAndPrecedence)
{
    const struct {
        const char* Filter;
        bool Passes;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"Name = 'Apple'", true},
        {"name = \"Apple\"", true},
        {"Name = 'apple'", false},
        {"Name <> 'Apple'", false},
        {"Name < 'B'", true},
        {"Name > 'B'", false},
        {"Name <= 'Apple'", true},
        {"Name >= 'Apples'", false},
        {"Price = 12", true},
        {"Price > 9", true}, // by value: as text "12" < "9"
        {"Price < 12.5", true},
        {"Price >= -1", true},
        {"Price <= 11", false},
        {"Price = '12'", true},
        {"Code = 12", true},
        {"Code = '12'", false},
        {"12 = Price", true},
        {"Name = 'Ap*'", true},
        {"Name = 'Ba*'", false},
        {"Name <> 'Ap*'", false},
        {"'Ap*' = Name", true},
        {"Name = '*'", true},
        {"Name > 'Ap*'", true}, // only = and <> match a prefix
        {"[My Group] = 'Fruit''s'", true},
        {"NOT Name = 'Apple'", false},
        {"not not Name = 'Apple'", true},
        {"Name = 'x' OR Price = 12 AND Name = 'Apple'", true},
        {"Name = 'x' OR Price = 12 AND Name = 'y'", false},
        {"(Name = 'x' OR Price = 12) AND Name = 'y'", false},
        {"NOT Name = 'x' AND Price = 1", false},
        {"NOT (Name = 'x' AND Price = 1)", true},
        {"Missing = ''", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(passes(c.Filter), c.Passes) << c.Filter;
    }
}

// Positions count characters from 1, and the end of the text is one past its length, so the filter
// Name fails at position 5; only the start of each message is compared.
TEST(DataFilter, MalformedFiltersNameTheirPosition)
{
    const struct {
        const char* Filter;
        const char* Error;
    } cases[] = {
        {"Name", "Filter error at position 5: a comparison"},
        {"Name = ", "Filter error at position 8: a field name, a string or a number expected"},
        {"Name = 'Apple", "Filter error at position 8: the string has no closing quote"},
        {"(Name = 'a'", "Filter error at position 12: ')' expected"},
        {"Name = 'a')", "Filter error at position 11: ')' without '('"},
        {"Name = 'a' Price = 1", "Filter error at position 12: AND or OR expected"},
        {"Name = 'a' AND", "Filter error at position 15: a field name"},
        {"Name == 'a'", "Filter error at position 7: a field name"},
        {"Name = 'a'; DROP TABLE x", "Filter error at position 11: unexpected character ';'"},
        {"[Name = 1", "Filter error at position 1: the field name has no closing ]"},
        {"Price = 1.2.3", "Filter error at position 12: AND or OR expected"},
        {"AND = 1", "Filter error at position 1: a field name"},
    };
    for (const auto& c : cases) {
        try {
            ParseFilter(c.Filter);
            ADD_FAILURE() << "accepted: " << c.Filter;
        } catch (const UserError& e) {
            EXPECT_TRUE(e.text().startsWith(QString::fromLatin1(c.Error))) << c.Filter << " -> " << e.text().toStdString();
        }
    }
    // Two hundred levels of parentheses are refused with a UserError instead of being evaluated.
    const QByteArray deep = QByteArray(200, '(') + "Price = 12" + QByteArray(200, ')');
    EXPECT_THROW(ParseFilter(deep), UserError);
}
