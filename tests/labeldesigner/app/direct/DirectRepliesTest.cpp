#include "labeldesigner/app/direct/DirectCommands.h"
#include "labeldesigner/app/direct/DirectPrintSession.h"
#include "labeldesigner/app/direct/DirectReplies.h"
#include "shared/link/FrameCodec.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace lc {
namespace {

using namespace direct;

// Keeps what the session writes, in place of the serial port.
struct RecordingIo : PrinterIo {
    QByteArrayList written;
    int flowOff = 0;
    bool write(const QByteArray& bytes) override
    {
        written.append(bytes);
        return true;
    }
    void flushInput() override {}
    void setInputFlowControl(bool on) override { flowOff += on ? -1 : 1; }
};

TEST(DirectReplies, ListsSkipTheCountLine)
{
    EXPECT_EQ(ListNames("3\r\nFORMA1\r\nLABEL2\r\n"), (QList<QByteArray>{"FORMA1", "LABEL2"}));
    EXPECT_EQ(ListNames("2\r\n\"LOGO1\"\r\n\x01LOGO2\r\n"), (QList<QByteArray>{"LOGO1", "LOGO2"}));
    EXPECT_TRUE(ListNames("").isEmpty());
}

TEST(DirectReplies, ActiveForm)
{
    EXPECT_EQ(ActiveFormName("\r\n"), QByteArray("_*0*_"));
    EXPECT_EQ(ActiveFormName("FORMA1\r\n"), QByteArray("FORMA1"));
    EXPECT_FALSE(ActiveFormName("FORMA1").has_value());
}

TEST(DirectReplies, VariablesShowTheirValueWithoutQuotes)
{
    const QList<PrinterVariable> rows = VariableRows("V00,15,N,\"Name\",\"Milk 1l\"\r\nC01,6,L,+1,\"Count\",12\r\n");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Definition, QByteArray("V00,15,N,\"Name\""));
    EXPECT_EQ(rows[0].Value, QByteArray("Milk 1l"));
    EXPECT_EQ(rows[1].Definition, QByteArray("C01,6,L,+1,\"Count\""));
    EXPECT_EQ(rows[1].Value, QByteArray("12"));
}

TEST(DirectReplies, GraphicOfAForm)
{
    EXPECT_EQ(GraphicNamedInForm("A10,10\r\nGG20,30,\"logo1\"\r\n"), QByteArray("LOGO1"));
    EXPECT_FALSE(GraphicNamedInForm("GG20,30,\"logo1\"\r\n").has_value()); // no LF before it
    EXPECT_FALSE(GraphicNamedInForm("\nGG20,30,\"TOO LONG NAME\"").has_value());
}

// The clock's answer is five pairs of digits with a separator between each; a status line the
// printer sends of its own is no clock, though it may come before the answer.
TEST(DirectReplies, TheClockHasItsLayout)
{
    const struct {
        QByteArray reply;
        QByteArray clock;
    } cases[] = {
        {"03/05/26 09:07\r\n", "03/05/26 09:07"},
        {"03/05/26 09:07:44", "03/05/26 09:07"},
        {"26-03-05 09.07", "26-03-05 09.07"},
        {"\r\nSTATUS 00\r\n03/05/26 09:07\r\n", "03/05/26 09:07"},
        {"\r\nSTATUS 00\r\n", ""},
        {"STATUS 0000000", ""},
        {"03/05/26 09:0", ""},            // short
        {"03/05/26 0907", ""},            // a pair without its separator
        {"03/05/26\r09:07\r\n", ""},     // a line end is no separator
        {"x03/05/26 09:07", ""},          // not at the start of a line
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockText(c.reply), c.clock) << c.reply.toStdString();
    }
}

TEST(DirectReplies, TransitNeedsAGoodFrameWithStatusZero)
{
    const QByteArray accepted = EscapeCoding(0, QByteArray("\x03X\x00", 3));
    QByteArray badSum = accepted;
    badSum[badSum.size() - 2] = char(badSum[badSum.size() - 2] + 1);
    EXPECT_TRUE(TransitAccepted("\r\n" + accepted + "junk"));
    EXPECT_FALSE(TransitAccepted(EscapeCoding(0, QByteArray("\x03X\x01", 3))));
    EXPECT_FALSE(TransitAccepted(badSum));
    EXPECT_FALSE(TransitAccepted("OK\r\n"));
}

// The printer keeps its forms in a DOS code page: the read-back file is converted once, in the code
// page that the form's code-page line names (here cp866, where 0x80 is "А" and 0xE0 is "р"), not in
// the window's (MIK).
TEST(DirectReplies, AFormReadBackIsConvertedOnceInTheCodePageItNames)
{
    RecordingIo io;
    lc::testing::ScriptedPrompts prompts;
    DirectPrintSession session(io, prompts, {.ReplyQuietMs = 5, .LateReplyMs = 15, .FormReadPauseMs = 1});
    session.CodePage = kCyrMik;
    session.AskFormsList();
    session.Collect("1\r\nFORMA1\r\n");
    session.DisplayResults();
    session.EditSelected(0);
    session.Collect("V00,5,N,\"\x80\",\"x\"\r\n");
    session.DisplayResults();
    session.Collect("I2\r\nA1,\"\xE0\xF8\"\r\n");
    session.DisplayResults();
    EXPECT_TRUE(session.EditLoadedForm);
    EXPECT_EQ(lc::testing::readFileBytes(session.ReadTextPath()),
              QByteArray("V00,5,N,\"\xC0\",\"x\"\rI2\r\nA1,\"\xF0\xB0\"\r\n"));
}

// A form whose information names a graphic asks for it in capitals and stays open until it is saved.
TEST(DirectReplies, FormReadBackAsksForItsGraphic)
{
    RecordingIo io;
    lc::testing::ScriptedPrompts prompts;
    DirectPrintSession session(io, prompts, {.ReplyQuietMs = 5, .LateReplyMs = 15, .FormReadPauseMs = 1});
    session.ImageFileName = QStringLiteral("/old/picture.pcx");

    session.AskFormsList();
    session.Collect("2\r\nFORMA1\r\n");
    session.DisplayResults();
    ASSERT_EQ(session.view().Names, QStringList{QStringLiteral("FORMA1")});
    EXPECT_EQ(io.written.last(), QByteArray("\r\nFA\r\n"));

    session.EditSelected(0);
    EXPECT_TRUE(session.ImageFileName.isEmpty());
    EXPECT_EQ(io.written.last(), QByteArray("\r\nVI\r\n"));
    session.Collect("V00,5,N,\"P\",\"x\"\r\n");
    session.DisplayResults();
    EXPECT_EQ(io.written.last(), QByteArray("\r\nFI\"FORMA1\"\r\n"));

    session.Collect("A1\r\nGG1,2,\"logo3\"\r\n");
    session.DisplayResults();
    EXPECT_EQ(io.written.last(), QByteArray("\r\nGI\"LOGO3\"\r\n"));
    EXPECT_EQ(io.flowOff, 1);
    EXPECT_TRUE(session.EditLoadedForm);
    EXPECT_FALSE(session.view().CloseRequested);
    EXPECT_EQ(lc::testing::readFileBytes(session.ReadTextPath()), QByteArray("V00,5,N,\"P\",\"x\"\rA1\r\nGG1,2,\"logo3\"\r\n"));

    prompts.files = {};
    session.Collect("\r\nPCX");
    session.DisplayResults();
    EXPECT_EQ(io.flowOff, 0);
    EXPECT_TRUE(session.view().CloseRequested);
    EXPECT_TRUE(session.ImageFileName.isEmpty()); // cancelled: no older picture attached
}

// A graphic comes with flow control off; whatever the user starts before its reply ends turns it
// on again, so the printer's XOFF holds the new output.
TEST(DirectReplies, ACommandStartedDuringAGraphicReadRestoresFlowControl)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString firmware = folder.filePath(QStringLiteral("firmware.bin"));
    lc::testing::writeFileBytes(firmware, QByteArray(1024, 'F'));
    const std::vector<std::pair<const char*, std::function<void(DirectPrintSession&)>>> nextCommands = {
        {"a command", [](DirectPrintSession& s) { s.ReadClock(); }},
        {"a firmware download", [](DirectPrintSession& s) { s.SendFirmware(); }},
    };
    for (const auto& [what, next] : nextCommands) {
        RecordingIo io;
        lc::testing::ScriptedPrompts prompts;
        prompts.files = {firmware};
        prompts.answers = {true};
        DirectPrintSession session(io, prompts);
        session.SendCommand(NamedCommand(kGraphicRead, "LOGO1"), true);
        ASSERT_EQ(io.flowOff, 1) << what;
        next(session);
        EXPECT_EQ(io.flowOff, 0) << what;
        EXPECT_EQ(io.written.size(), 2) << what;
    }
}

TEST(DirectReplies, OverlongReplyIsCutOffAndNothingWritten)
{
    RecordingIo io;
    lc::testing::ScriptedPrompts prompts;
    DirectPrintSession session(io, prompts);
    session.AskVariables();
    session.Collect(QByteArray(kReplyBufferSize, 'A'));
    session.Collect("B\r\n");
    EXPECT_TRUE(prompts.log.last().startsWith(QStringLiteral("error: The printer's reply is longer")));
    EXPECT_TRUE(session.LastCommand().isEmpty());
    EXPECT_TRUE(session.view().Variables.isEmpty());
}

// Closing the window during a download and opening it again ends the download: the next command's
// drained output neither takes the rest of the firmware nor shows the old upload as ready.
TEST(DirectReplies, ReopeningEndsADownloadCutShort)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("KW7Firm.bin"));
    lc::testing::writeFileBytes(file, QByteArray(3 * 1024, 'F'));
    RecordingIo io;
    lc::testing::ScriptedPrompts prompts;
    prompts.files = {file};
    prompts.answers = {true};
    DirectPrintSession session(io, prompts);
    session.SendFirmware();
    session.OutputDrained(); // the first block goes out, then the window closes
    ASSERT_EQ(io.written.size(), 2);

    session.Reset();
    session.Print(1, 1);
    session.OutputDrained();
    session.OutputSent();
    EXPECT_EQ(io.written.size(), 3);
    EXPECT_EQ(io.written.last(), QByteArray("P1,1\r\n"));
    EXPECT_EQ(session.view().Status, DirectView{}.Status);
}

} // namespace
} // namespace lc
