/*
 * Checks that DefinitionList keeps its lines sorted without regard to case, refuses a line equal
 * to a held one but for case (Cyrillic cp1251 letters included), and that Add, Remove and Count
 * report what was done; removing an absent line returns false.
 */
#include "labeldesigner/model/data/DefinitionList.h"

#include "shared/text/Cp1251.h"

#include <gtest/gtest.h>

using lc::DefinitionList;

TEST(DefinitionList, KeepsLinesSortedWithoutRegardToCaseAndRefusesEqualLines)
{
    DefinitionList list;
    EXPECT_TRUE(list.Add("V10,5,N,\"b\",1"));
    EXPECT_TRUE(list.Add("v02,5,N,\"a\",1"));
    EXPECT_TRUE(list.Add("V05,5,N,\"c\",1"));
    EXPECT_FALSE(list.Add("V05,5,n,\"C\",1")) << "equal but for case";
    EXPECT_EQ(list.Lines(), (QList<QByteArray>{"v02,5,N,\"a\",1", "V05,5,N,\"c\",1", "V10,5,N,\"b\",1"}));

    // Cyrillic letters fold too: the prompts are typed in Bulgarian.
    DefinitionList cyrillic;
    EXPECT_TRUE(cyrillic.Add(lc::cp1251::encode(u"V01,5,N,\"Цена\",1")));
    EXPECT_FALSE(cyrillic.Add(lc::cp1251::encode(u"V01,5,N,\"цЕНА\",1")));

    EXPECT_TRUE(list.Remove("V05,5,N,\"c\",1"));
    EXPECT_FALSE(list.Remove("V05,5,N,\"c\",1"));
    EXPECT_EQ(list.Count(), 2);
}
