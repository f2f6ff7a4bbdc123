/*
 * Checks the little-endian writer and reader as a pair. The writer's output is compared with a
 * fixed hex string and then read back value by value, so a change to the byte order or width on
 * either side fails here. Every short read must throw ShortReadError and leave the position
 * unchanged, so a caller can catch it and read what remains. The last test pins the text that
 * fileError carries.
 */
#include "shared/core/ByteStream.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

#include <limits>

using lc::ByteReader;
using lc::ByteWriter;

TEST(ByteStream, WritesLittleEndianAndReadsBack)
{
    ByteWriter w;
    w.u8(0xAB);
    w.i16(-2);
    w.u32(0x01020304);
    w.f32(56.0f);
    w.f64(-0.5);
    w.bytes("xy");
    w.zeros(2);
    const QByteArray bytes = w.take();
    // -2 as 16 bits is 0xFFFE, stored low byte first as fe ff; 0x01020304 likewise appears as
    // 04030201.
    EXPECT_EQ(bytes.toHex(), QByteArray("ab" "feff" "04030201" "00006042" "000000000000e0bf" "7879" "0000"));

    ByteReader r(bytes);
    EXPECT_EQ(r.u8(), 0xAB);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.u32(), 0x01020304u);
    EXPECT_EQ(r.f32(), 56.0f);
    EXPECT_EQ(r.f64(), -0.5);
    EXPECT_EQ(r.bytes(2), QByteArray("xy"));
    r.skip(2);
    EXPECT_TRUE(r.atEnd());
}

TEST(ByteStream, EveryShortReadIsAnErrorAndConsumesNothing)
{
    const QByteArray three("\x01\x02\x03", 3);
    struct Case {
        const char* name;
        std::function<void(ByteReader&)> read;
    };
    const std::vector<Case> cases = {
        {"u32", [](ByteReader& r) { r.u32(); }},
        {"f32", [](ByteReader& r) { r.f32(); }},
        {"f64", [](ByteReader& r) { r.f64(); }},
        {"bytes", [](ByteReader& r) { r.bytes(4); }},
        {"negative length", [](ByteReader& r) { r.bytes(-1); }},
        {"skip", [](ByteReader& r) { r.skip(4); }},
    };
    for (const Case& c : cases) {
        ByteReader r(three);
        EXPECT_THROW(c.read(r), lc::ShortReadError) << c.name;
        // None of the three bytes may be consumed by a failed read, not even by the bytes or skip
        // cases.
        EXPECT_EQ(r.pos(), 0) << c.name;
    }

    ByteReader r(three);
    r.u16();
    try {
        r.u16();
        FAIL() << "read past the end";
    } catch (const lc::ShortReadError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("at byte 2"))) << e.what();
    }
    // The failed second u16 left the position at 2, so the one remaining byte still reads.
    EXPECT_EQ(r.u8(), 3);
}

TEST(UserErrorTest, FileErrorCarriesTheSystemsPrefix)
{
    const lc::UserError e = lc::fileError(QStringLiteral("label.eti"));
    EXPECT_EQ(e.text(), QStringLiteral("File error: label.eti"));
    EXPECT_STREQ(e.what(), "File error: label.eti");
}
