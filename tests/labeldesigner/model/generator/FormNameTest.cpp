#include "labeldesigner/model/generator/FormName.h"

#include <gtest/gtest.h>

TEST(FormName, KeepsTheAsciiLettersAndDigitsOfTheFirstEightBytes)
{
    const struct {
        QByteArray labelName;
        const char* formName;
    } cases[] = {
        {"My_Label", "MyLabel"},
        {"ABCDEFGHIJ", "ABCDEFGH"},      // ten letters keep their first eight
        {"_-_-_-__", "FORMA1"},          // nothing usable
        {"", "FORMA1"},
        {"12345678XYZ", "12345678"},
        {"a b.c-d_e9", "abcd"},          // "e" is the ninth byte and is not looked at
        {"\xCF\xE8\xEB\xE5 42", "42"},   // Cyrillic letters are not ASCII letters
        {"\xCF\xE8\xEB\xE5\xF8\xEA\xE0\xF2" "A", "FORMA1"},
        {QByteArray("ab\0cd", 5), "abcd"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lc::FormName(c.labelName), QByteArray(c.formName)) << c.labelName.toHex().constData();
    }
}
