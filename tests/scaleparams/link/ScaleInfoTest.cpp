/*
 * Checks how ReadScaleInfo turns a scale-info answer into version, MAX PLU, mode, submode, memory
 * and the QAX and old-firmware flags, under both frame codings. infoAnswer builds the answer bytes
 * and replyOf wraps them as a decoded reply. The nibble case also builds a raw frame with
 * encodeFrame and reads it back with decodeReply, which gives an answer that ends after MAX PLU.
 * The last tests cover refused short answers, the MAX PLU clamp, the version number and the MAX
 * PLU captions.
 */
#include "scaleparams/link/ExchangeFixtures.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/link/ScaleInfo.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

using namespace lc;
using namespace lc::testing;

namespace {

// The scale-info answer from Cmd on: status, eight version bytes, MAX PLU, then up to byte 24.
QByteArray infoAnswer(const QByteArray& version8, int maxPlu, int modeByte, int memLo, int memHi)
{
    // MAX PLU goes low byte first, so 4000 (0x0FA0) is written as 0xA0 and then 0x0F.
    QByteArray a = byteList({'H', 0}) + version8 + byteList({maxPlu & 0xFF, maxPlu >> 8});
    a += QByteArray(5, '\0');  // bytes 13..17
    a += byteList({modeByte});    // 18
    a += QByteArray(4, '\0');  // 19..22
    a += byteList({memLo, memHi}); // 23, 24
    return a;
}

} // namespace

TEST(ScaleInfoAnswer, EscapeCodingGivesVersionMaxPluModeAndMemory)
{
    // The raw version bytes 3 and 1 come out as the characters "31". Mode byte 0x06 (binary 110)
    // yields Mode 2 and SubMode 1.
    const ScaleInfo info = ReadScaleInfo(replyOf(FrameCoding::Escape, infoAnswer("JV\x03\x01" "abcd", 4000, 0x06, 64, 7)));
    EXPECT_EQ(info.Version, "JV31");
    EXPECT_EQ(info.MaxPlu, 4000);
    EXPECT_EQ(info.Mode, 2);
    EXPECT_EQ(info.SubMode, 1);
    EXPECT_EQ(info.MemoryKb, 64); // byte 24 counts only for a QAX scale
    EXPECT_FALSE(info.Qax);
    EXPECT_FALSE(info.OldFirmware);

    // With version "VN12abcd" the answer is read as a QAX scale, and mode byte 0x03 gives Mode 3.
    const ScaleInfo qax = ReadScaleInfo(replyOf(FrameCoding::Escape, infoAnswer("VN12abcd", 2000, 0x03, 16, 2)));
    EXPECT_TRUE(qax.Qax);
    // The high memory byte adds 256 per unit, so 2 adds 512.
    EXPECT_EQ(qax.MemoryKb, 16 + 512);
    EXPECT_EQ(qax.Mode, 3);
}

TEST(ScaleInfoAnswer, NibbleCodingTellsTheOlderFirmwareByItsShortAnswer)
{
    // Under nibble coding the raw version values 0, 1, 3, 0 come out as the text "0130". Mode byte
    // 0x09 gives Mode 1 and SubMode 2.
    QByteArray full = infoAnswer(byteList({0, 1, 3, 0}) + "....", 500, 0x09, 32, 0);
    const ScaleInfo current = ReadScaleInfo(replyOf(FrameCoding::Nibble, full));
    EXPECT_EQ(current.Version, "0130");
    EXPECT_EQ(current.MaxPlu, 500);
    EXPECT_FALSE(current.OldFirmware);
    EXPECT_EQ(current.Mode, 1);
    EXPECT_EQ(current.SubMode, 2);
    EXPECT_EQ(current.MemoryKb, 32);

    // Bytes 0..12 and the sum: the end byte 03 stands at raw byte 29.
    QByteArray message = full.first(12); // Cmd .. byte 12
    message.prepend(static_cast<char>(message.size()));
    const QByteArray raw = encodeFrame(FrameCoding::Nibble, 0, message);
    ASSERT_EQ(raw.size(), 30);
    EXPECT_EQ(raw[29], 0x03);
    // An answer that stops after MAX PLU is taken as older firmware. The mode becomes
    // kOldFirmwareMode, while MAX PLU 500 is still read.
    const ScaleInfo old = ReadScaleInfo(*decodeReply(FrameCoding::Nibble, raw).reply);
    EXPECT_TRUE(old.OldFirmware);
    EXPECT_EQ(old.Mode, kOldFirmwareMode);
    EXPECT_EQ(old.MaxPlu, 500);
}

TEST(ScaleInfoAnswer, ShortAnswersAreRefusedAndMaxPluIsHeldToTheTable)
{
    const QByteArray full = infoAnswer("JV31abcd", 4000, 0, 0, 0);
    // Under escape coding every cut is refused. That includes the 12-byte cut, which nibble coding
    // accepts as older firmware.
    for (const qsizetype cut : {3, 10, 12, 18}) {
        EXPECT_THROW(ReadScaleInfo(replyOf(FrameCoding::Escape, full.first(cut))), ShortReadError) << cut;
    }
    // A MAX PLU above 4000 is held to 4000, while 90 stays as it is.
    EXPECT_EQ(ClampedMaxPlu(65535), 4000);
    EXPECT_EQ(ClampedMaxPlu(90), 90);
    // The number comes from the third and fourth characters, so a two-character version yields an
    // error text.
    EXPECT_EQ(ScaleVersionNumber("xx30").Value, 30);
    EXPECT_FALSE(ScaleVersionNumber("xx").Error.isEmpty());
}

TEST(MaxPluTexts, ListCaptionShowsTheModeExceptForTheOlderFirmware)
{
    EXPECT_EQ(MaxPluText(90), QStringLiteral("MAX PLU = 90"));
    EXPECT_EQ(MaxPluModeText(4000, 2, 1, 64), QStringLiteral("MAX PLU=4000 MODE=2/1 64 kB"));
    // With mode 4 the mode caption falls back to the plain MAX PLU text.
    EXPECT_EQ(MaxPluModeText(90, 4, 0, 0), QStringLiteral("MAX PLU = 90"));
    EXPECT_EQ(AllPluText(500), QStringLiteral("All 500 PLU"));
}
