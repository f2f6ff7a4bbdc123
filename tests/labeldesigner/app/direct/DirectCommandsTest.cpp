/*
 * Checks the byte strings produced by the direct printer command builders against fixed expected
 * bytes, and the UserError cases: names that would break out of a command, printer types that take
 * no forms, and a missing form file. Each builder is called on its own and its result compared as
 * raw bytes, so any change in spacing, line endings or field order shows up.
 */
#include "labeldesigner/app/direct/DirectCommands.h"
#include "shared/core/UserError.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace lc::direct {
namespace {

using lc::testing::byteList;

TEST(DirectCommands, CommandBytes)
{
    const QDateTime fifthOfMarch(QDate(2026, 3, 5), QTime(9, 7, 4));
    const struct {
        QByteArray actual;
        QByteArray expected;
    } cases[] = {
        {SetClockCommand(fifthOfMarch), "\r\nTS3,5,26,9,7,4\r\n"},
        {SetClockCommand(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 0))), "\r\nTS12,31,1999,23,59,0\r\n"},
        {PrintCommand(2, 3, ptKW), "P2,3\r\n"},
        {PrintCommand(2, 3, ptSamsungSRP770), "\r\n?\r\nP2,3\r\n"},
        {PaperCommand(1), "\r\nY2\r\n"},
        {PaperCommand(0), "\r\nY0\r\n"},
        {SpeedCommand(7), "\r\nSC7\r\n"},
        {CodeTableTestCommand(5), "\r\nCP1,1,1,2,2,5\r\n"},
        {NamedCommand("\r\nFK", "FORMA1"), "\r\nFK\"FORMA1\"\r\n"},
        {GraphicUpload("LOGO0", "ab"), "GK\"LOGO0\"\r\nGM\"LOGO0\",2\r\nab"},
        {FirmwareHeader(byteList({1, 2, 0xFF})), "GF0,3,258,0\r\n"},
        // Start bytes, the address and "X", 0, "TTRANZIT", CR, LF with the offset of 20, then the
        // offset-off mark, the sum 0xEF and the end byte.
        {TransitStartFrame(), byteList({0x04, 0x0D, 0x14, 0x6C, 0x14, 0x68, 0x68, 0x66, 0x55, 0x62, 0x6E, 0x5D, 0x68,
                                        0x21, 0x1E, 0x0C, 0xEF, 0x03})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(DirectCommands, NamesThatCouldAddCommandsAreRefused)
{
    // The empty name, a nine-character name and names with a quote or a line break are each
    // refused.
    for (const QByteArray& name : {QByteArray(), QByteArray("NINECHARS"), QByteArray("A\"B"),
                                   QByteArray("A\r\nM"), QByteArray("A\nB")}) {
        EXPECT_THROW(NamedCommand("\r\nGK", name), UserError) << name.toStdString();
        EXPECT_THROW(GraphicUpload(name, "x"), UserError);
    }
    // Eight characters with a space are allowed, so eight is the longest name accepted.
    EXPECT_NO_THROW(NamedCommand("\r\nFI", "EIGHT 08"));
}

TEST(DirectCommands, OnlyEplAndSamsungFormsAreSent)
{
    EXPECT_TRUE(SendsFormsOf(ptKW));
    EXPECT_TRUE(SendsFormsOf(ptSamsungSRP770));
    EXPECT_FALSE(SendsFormsOf(ptEpsonTML90));
    EXPECT_FALSE(SendsFormsOf(ptLpq58Tspl));
    EXPECT_THROW(FormUpload(QStringLiteral("/nonexistent/label"), ptEpsonTML90, "1"), UserError);
}

TEST(DirectCommands, MissingCommandFileIsAFileErrorNamingIt)
{
    try {
        FormUpload(QStringLiteral("/nonexistent/label"), ptKW, "1");
        FAIL();
    } catch (const UserError& error) {
        EXPECT_TRUE(error.text().startsWith(QStringLiteral("File error: "))) << error.text().toStdString();
        // The error names label.elf, although the path was passed without an extension.
        EXPECT_TRUE(error.text().contains(QStringLiteral("label.elf"))) << error.text().toStdString();
    }
}

} // namespace
} // namespace lc::direct
