/*
 * Tests the number codings that article records and their text files rely on. It covers packed BCD
 * bytes, six-digit amounts kept in three BCD bytes with the lowest digit pair first, and the
 * scaling of decimals to whole amounts with its range limits. It also covers parity-marked small
 * numbers, and the parsing and shortest formatting of decimal text. Prices scale by two decimals
 * and tares by three, as the limits below show (9999.99 and 999.999 both give 999999).
 */
#include "scaleparams/records/ArticleCodings.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <array>

using namespace lc;

namespace {

// Writes into a zero-filled three-byte array and copies it out, so the tests can compare plain
// byte strings; for example 125 gives 25 01 00.
QByteArray amountBytes(std::uint32_t amount)
{
    std::array<char, 3> bytes{};
    WriteBcdAmount(bytes, amount);
    return QByteArray(bytes.data(), 3);
}

// The span has a fixed length of three, so literals with embedded zero bytes are read in full
// rather than up to their first NUL.
std::uint32_t amountOf(const char* three)
{
    return ReadBcdAmount(std::span<const char, 3>(three, 3));
}

} // namespace

TEST(ArticleCodings, BcdBytes)
{
    EXPECT_EQ(ByteToBcd(0), 0x00);
    EXPECT_EQ(ByteToBcd(25), 0x25);
    EXPECT_EQ(ByteToBcd(99), 0x99);
    EXPECT_EQ(BcdToByte(0x45), 45);
    EXPECT_EQ(BcdToByte(0x99), 99);
    EXPECT_EQ(BcdToByte(0xFF), 165); // a damaged byte still reads as high * 10 + low
}

TEST(ArticleCodings, PriceAndTareInThreeBytesLowFirst)
{
    const auto price = ScaledAmount(1.25, kPriceDecimals);
    ASSERT_TRUE(price);
    // 125 is the digit pairs 00 01 25, stored lowest pair first as 0x25, 0x01, 0x00.
    EXPECT_EQ(amountBytes(*price), QByteArray("\x25\x01\x00", 3));
    EXPECT_EQ(amountOf("\x25\x01\x00"), 125u);

    const auto tare = ScaledAmount(12.345, kTareDecimals);
    ASSERT_TRUE(tare);
    // 12345 is the pairs 01 23 45, stored reversed as 0x45, 0x23, 0x01.
    EXPECT_EQ(amountBytes(*tare), QByteArray("\x45\x23\x01", 3));
    EXPECT_EQ(amountOf("\x45\x23\x01"), 12345u);
    EXPECT_EQ(FormatAmount(12345, kTareDecimals, '.'), "12.345");

    // 999999 is the largest amount three BCD bytes can hold, so every byte is 0x99.
    EXPECT_EQ(amountBytes(999999), QByteArray("\x99\x99\x99", 3));
}

TEST(ArticleCodings, ScaledAmountsStayInSixDigits)
{
    EXPECT_EQ(ScaledAmount(9999.99, kPriceDecimals), 999999u);
    EXPECT_EQ(ScaledAmount(10000, kPriceDecimals), std::nullopt);
    EXPECT_EQ(ScaledAmount(9999.996, kPriceDecimals), std::nullopt); // rounds to 10000.00
    EXPECT_EQ(ScaledAmount(999.999, kTareDecimals), 999999u);
    EXPECT_EQ(ScaledAmount(1000, kTareDecimals), std::nullopt);
    EXPECT_EQ(ScaledAmount(-0.01, kPriceDecimals), std::nullopt);
    EXPECT_EQ(ScaledAmount(1e300, kPriceDecimals), std::nullopt);
    // 0.125 scaled by 100 is 12.5, which goes to the even 12 rather than 13.
    EXPECT_EQ(ScaledAmount(0.125, kPriceDecimals), 12u); // half to even
}

TEST(ArticleCodings, ParityMarkedNumbers)
{
    // In each case listed, a value with an even number of set bits is stored with 0x40 added (3 is
    // 0x43), and a value with an odd number with 0x80 added (19 is 0x93). Masking with
    // kParityValueMask gives back the plain value.
    const struct {
        std::uint8_t value;
        std::uint8_t stored;
    } cases[] = {{0, 0x40}, {1, 0x81}, {3, 0x43}, {19, 0x93}, {63, 0x7F}, {62, 0xBE}};
    for (const auto& c : cases) {
        EXPECT_EQ(AddParityBit(c.value), c.stored) << int(c.value);
        EXPECT_EQ(c.stored & kParityValueMask, c.value);
    }
}

TEST(ArticleCodings, ParseDecimalTakesPointOrComma)
{
    // A comma and a point both act as the decimal separator; leading spaces and trailing letters
    // are ignored, so " 3 kg" reads as 3.
    EXPECT_EQ(ParseDecimal("1,25"), 1.25);
    EXPECT_EQ(ParseDecimal("1.25"), 1.25);
    EXPECT_EQ(ParseDecimal(" 3 kg"), 3.0);
    EXPECT_EQ(ParseDecimal("-2"), -2.0);
    EXPECT_EQ(ParseDecimal("abc"), std::nullopt);
    // A second separator makes the text unreadable rather than being cut off.
    EXPECT_EQ(ParseDecimal("1.2.3"), std::nullopt);
    EXPECT_EQ(ParseDecimal("1,5e3"), 1.53); // letters are dropped, not read as an exponent
}

TEST(ArticleCodings, PlainAmountsReadAsParseDecimalWould)
{
    const struct {
        const char* text;
        int decimals;
    } cases[] = {{"12,345", 3}, {"1.25", 2}, {"3", 2}, {".5", 2}, {"5.", 3}, {"0.125", 2}, {"9999.99", 2},
                 {"10000", 2},  {"1.2.3", 2}, {"", 2}, {"1 kg", 3}, {"-1", 2}, {"0000000000001", 2}};
    // Whenever PlainAmount gives a value, it must equal the route through ParseDecimal and
    // ScaledAmount. A nullopt from PlainAmount is not checked here, because such cases are left to
    // that route.
    for (const auto& c : cases) {
        const std::optional<double> parsed = ParseDecimal(c.text);
        const auto viaDouble = parsed ? ScaledAmount(*parsed, c.decimals) : std::nullopt;
        const auto plain = PlainAmount(c.text, c.decimals);
        if (plain) {
            EXPECT_EQ(plain, viaDouble) << c.text;
        }
    }
    EXPECT_EQ(PlainAmount("12,345", 3), 12345u);
    // ".5" with two decimals is 0.50, so the amount is 50.
    EXPECT_EQ(PlainAmount(".5", 2), 50u);
    EXPECT_EQ(PlainAmount("0.125", 2), std::nullopt); // more decimals than the amount keeps: rounded elsewhere
    EXPECT_EQ(PlainAmount("10000", 2), std::nullopt);
}

TEST(ArticleCodings, ShortestDecimalForm)
{
    // Trailing zeros are dropped: 1250 with two decimals is 12.50 and prints as "12.5". 300 is
    // 3.00 and prints as "3", with no separator at all.
    EXPECT_EQ(FormatAmount(1250, kPriceDecimals, '.'), "12.5");
    EXPECT_EQ(FormatAmount(1250, kPriceDecimals, ','), "12,5");
    EXPECT_EQ(FormatAmount(300, kPriceDecimals, ','), "3");
    // The leading zero is kept, so 5 prints as "0.05".
    EXPECT_EQ(FormatAmount(5, kPriceDecimals, '.'), "0.05");
    EXPECT_EQ(FormatAmount(0, kTareDecimals, '.'), "0");
    // 1050 with three decimals is 1.050, which prints as "1.05".
    EXPECT_EQ(FormatAmount(1050, kTareDecimals, '.'), "1.05");
}
