/*
 * Exercises the command sink, which collects the form, execute and logo-list bytes of one save and
 * hands out its elements' running numbers. Line calls append CR LF, while byte calls append their
 * bytes unchanged. Texts, fields and barcodes draw from one counter, and lines and rectangles from
 * another that advances by a given step. The variable name built from the text counter is refused
 * past 99, even after the stored number wraps to its low byte.
 */
#include "labeldesigner/model/generator/CommandSink.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

namespace {

lc::CommandSink sinkFor(lc::TPrinterType code)
{
    // Default settings are enough here; only the printer code varies between tests.
    return lc::CommandSink(lc::CommandFrameFor({}, code));
}

} // namespace

TEST(CommandSink, LinesEndInCrLfAndRawBytesStayAsTheyAre)
{
    lc::CommandSink sink = sinkFor(lc::ptKW);
    sink.FormLine("A10,20");
    sink.FormBytes(QByteArray("^B1", 3));
    sink.ExecuteLine("");
    sink.ExecuteBytes(QByteArray("\x1B\x54\x00", 3));
    sink.LogoLine("1");
    sink.LogoLine("125");
    EXPECT_EQ(sink.Form(), QByteArray("A10,20\r\n^B1"));
    // The length 5 keeps the trailing zero byte, where a plain C string would end.
    EXPECT_EQ(sink.Execute(), QByteArray("\r\n\x1B\x54\x00", 5));
    EXPECT_EQ(sink.LogoList(), QByteArray("1\r\n125\r\n"));
}

TEST(CommandSink, TextsFieldsAndBarcodesShareOneRunningNumber)
{
    lc::CommandSink sink = sinkFor(lc::ptLpq58EscPos);
    EXPECT_EQ(sink.TakeTextObjectNo(), 0);
    EXPECT_EQ(sink.TakeTextObjectNo(), 1);
    // VariableDigits formats the number taken last, here 1, without taking one itself, so the next
    // text still gets 2. TextObjectNo shows the next number without taking it.
    EXPECT_EQ(sink.VariableDigits(QStringLiteral("The field")), QByteArray("01"));
    EXPECT_EQ(sink.TakeTextObjectNo(), 2);
    EXPECT_EQ(sink.TextObjectNo(), 3);

    // Each call returns the current graphic number and then advances it by its argument: 0 becomes
    // 1, and 1 becomes 5.
    EXPECT_EQ(sink.TakeGraphicObjectNo(1), 0);
    EXPECT_EQ(sink.TakeGraphicObjectNo(4), 1);
    EXPECT_EQ(sink.TakeGraphicObjectNo(1), 5);
}

// Every element takes its number; only a variable named after a number past 99 stops the save.
TEST(CommandSink, AVariableNamedPastV99StopsTheSave)
{
    lc::CommandSink sink = sinkFor(lc::ptDatecsLP50M);
    for (int n = 0; n < 100; ++n) {
        sink.TakeTextObjectNo();
    }
    EXPECT_EQ(sink.VariableDigits(QStringLiteral("The field")), QByteArray("99"));
    EXPECT_EQ(sink.TakeTextObjectNo(), 100);
    EXPECT_THROW(sink.VariableDigits(QStringLiteral("The field")), lc::UserError);
    EXPECT_THROW(sink.DefineNumberedVariable(QStringLiteral("The field")), lc::UserError);
    // The stored number keeps its low byte.
    for (int n = 101; n < 256; ++n) {
        EXPECT_EQ(sink.TakeTextObjectNo(), n);
    }
    // After 255 the number wraps to 0 and then 1.
    EXPECT_EQ(sink.TakeTextObjectNo(), 0);
    EXPECT_EQ(sink.TakeTextObjectNo(), 1);
    // The refusal still holds here, so it goes by the full count and not by the stored low byte.
    EXPECT_THROW(sink.VariableDigits(QStringLiteral("The field")), lc::UserError)
        << "the low byte must not let a field slip through as V01";
}

TEST(CommandSink, AFileAddedTwiceKeepsItsLastBytes)
{
    lc::CommandSink sink = sinkFor(lc::ptEpsonTML90);
    sink.AddFile(QStringLiteral("Logo1.eps"), "old");
    sink.AddFile(QStringLiteral("Logo2.eps"), "two");
    sink.AddFile(QStringLiteral("Logo1.eps"), "new");
    // The second Logo1.eps replaces the first one's bytes in its place instead of adding a third
    // entry.
    ASSERT_EQ(sink.ExtraFiles().size(), 2u);
    EXPECT_EQ(sink.ExtraFiles()[0].Bytes, QByteArray("new"));
}
