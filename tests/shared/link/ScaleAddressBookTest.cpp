/*
 * Tests how a scale name in the [GENERAL] section maps to its address text and then to a local
 * port. A known name gives the port listed under its address text. The name lookup ignores case,
 * and a port that is out of range or not a number falls back to the default. An empty name yields
 * no result.
 */
#include "shared/link/ScaleAddressBook.h"

#include <gtest/gtest.h>

using namespace lc;

TEST(ReadScaleAddressTest, NameToAddressTextToPort)
{
    const IniFile vezni = IniFile::fromBytes("[GENERAL]\r\n"
                                             "Shop1=10.0.0.7\r\n"
                                             "10.0.0.7=1005\r\n"
                                             "Broken=10.0.0.8\r\n"
                                             "10.0.0.8=70000\r\n"
                                             "Words=10.0.0.9\r\n"
                                             "10.0.0.9=abc\r\n"
                                             "192.168.1.100=1010\r\n");
    struct Case {
        const char* name;
        std::optional<std::uint16_t> port;
    };
    // 70000 does not fit a 16-bit port and "abc" is not a number, so both get the default 1001.
    // "Unknown" expects 1010, the value this file gives 192.168.1.100.
    for (const Case& c : {Case{"Shop1", 1005}, Case{"shop1", 1005}, Case{"Broken", 1001}, Case{"Words", 1001},
                          Case{"Unknown", 1010}, Case{"", std::nullopt}}) {
        EXPECT_EQ(ReadScaleAddress(vezni, c.name, 1001), c.port) << c.name;
    }
    // An empty file still answers with the default port.
    EXPECT_EQ(ReadScaleAddress(IniFile(), "Shop1", 1001), 1001);
}

TEST(ReadScaleAddressTest, EntryGivesTheAddressTextOnlyWhenTheNameHasOne)
{
    // The address text here is not an IP address, so the entry passes any text through unchanged.
    const IniFile vezni = IniFile::fromBytes("[GENERAL]\r\nKantar=P03\r\nP03=1003\r\n");
    const std::optional<ScaleAddressEntry> named = ReadScaleAddressEntry(vezni, "kantar", 1001);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->AddressText, QByteArray("P03"));
    EXPECT_EQ(named->LocalPort, 1003);
    // A name that is not listed still yields an entry: no address text and the default port.
    const std::optional<ScaleAddressEntry> unknown = ReadScaleAddressEntry(vezni, "Other", 1001);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->AddressText, std::nullopt);
    EXPECT_EQ(unknown->LocalPort, 1001);
    EXPECT_EQ(ReadScaleAddressEntry(vezni, "", 1001), std::nullopt);
}
