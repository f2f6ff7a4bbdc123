/*
 * Checks that EscapeQuotes puts a slash before each double quote and leaves every other byte as it
 * was, including slashes, backslashes and bytes above 0x7F.
 */
#include "labeldesigner/model/generator/EscapeQuotes.h"

#include <gtest/gtest.h>

TEST(EscapeQuotes, ASlashGoesBeforeEveryDoubleQuoteAndNothingElseChanges)
{
    const struct {
        QByteArray text;
        QByteArray escaped;
    } cases[] = {
        {"", ""},
        {"Price", "Price"},
        {"12\" pipe", "12/\" pipe"},
        {"\"\"", "/\"/\""},
        {"a/b'c\\d", "a/b'c\\d"},
        {"\xC0\"\xFF", "\xC0/\"\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lc::EscapeQuotes(c.text), c.escaped) << c.text.toStdString();
    }
}
