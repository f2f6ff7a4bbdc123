#include "labeldesigner/app/TFormDIRPrint.h"
#include "labeldesigner/app/direct/DirectCommands.h"
#include "labeldesigner/app/direct/DirectPrintSession.h"
#include "peers/EventLoopWait.h"
#include "peers/SimLabelPrinter.h"
#include "peers/SimulatedScale.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include "shared/settings/SettingsLocation.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lc {
namespace {

using lc::sim::waitUntil;
using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

// The session on a serial port whose other end is the simulated printer.
class DirectPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString device = printer.open();
        if (device.isEmpty()) {
            GTEST_SKIP() << sim::kNoPseudoTerminal;
        }
        ASSERT_EQ(port.open(device, 9600), QString());
        ConnectPort(port, session);
        ASSERT_TRUE(folder.isValid());
    }

    QString file(const QString& name) const { return folder.filePath(name); }
    bool statusIs(const QString& status) { return waitUntil([&] { return session.view().Status == status; }); }

    // A label with two logos; the command files hold the letter "я" (cp1251 0xFF).
    QByteArray writeLabel(const QString& formExtension, const QString& executeExtension,
                          const QByteArray& logo2 = QByteArray("\x13\x0A\x0Dzz", 5))
    {
        QByteArray logo1(5, 'a');
        logo1[0] = 0x11;
        writeFileBytes(file(QStringLiteral("logo1.pcx")), logo1);
        writeFileBytes(file(QStringLiteral("logo2.pcx")), logo2);
        writeFileBytes(file(QStringLiteral("label.img")), "1\r\n10\r\n20\r\nlogo1.pcx\r\n2\r\n30\r\n40\r\nlogo2.pcx\r\n");
        writeFileBytes(file(QStringLiteral("label") + formExtension), "FK\"L\"\r\nFS\"L\"\r\nA1,\"\xff\"\r\nFE\r\n");
        writeFileBytes(file(QStringLiteral("label") + executeExtension), "FR\"L\"\r\nP1\r\n");
        session.DirectBaseName = file(QStringLiteral("label"));
        return "GK\"Logo1\"\r\nGM\"Logo1\",5\r\n" + logo1 + "GK\"Logo2\"\r\nGM\"Logo2\"," +
               QByteArray::number(logo2.size()) + "\r\n" + logo2;
    }

    QTemporaryDir folder;
    sim::SimLabelPrinter printer;
    PrinterSerialPort port;
    lc::testing::ScriptedPrompts prompts;
    const DirectTimings timings{.ReplyQuietMs = 150, .FormReadPauseMs = 20};
    DirectPrintSession session{port, prompts, timings};
};

TEST_F(DirectPrinter, FormUploadArrivesByteForByteInTheLabelsCodePage)
{
    const QByteArray logos = writeLabel(QStringLiteral(".elf"), QStringLiteral(".ele"));
    session.PrinterType = ptKW;
    session.CodeTableText = "1"; // MIK: "я" is 0xBF
    session.UploadForm();
    const QByteArray expected = logos + "FK\"L\"\r\nFS\"L\"\r\nA1,\"\xbf\"\r\nFE\r\nFR\"L\"\r\nP1\r\n";
    ASSERT_TRUE(statusIs(QString::fromUtf16(direct::kReady)));
    ASSERT_TRUE(waitUntil([&] { return printer.received().size() >= expected.size(); }));
    EXPECT_EQ(printer.received(), expected);
    EXPECT_TRUE(printer.Forms.contains("L"));

    printer.clearReceived();
    const QByteArray samsungLogos = writeLabel(QStringLiteral(".smf"), QStringLiteral(".sme"));
    session.PrinterType = ptSamsungSRP770; // cp866: "я" is 0xEF
    session.UploadForm();
    const QByteArray samsung = samsungLogos + "FK\"L\"\r\nFS\"L\"\r\nA1,\"\xef\"\r\nFE\r\nFR\"L\"\r\nP1\r\n";
    ASSERT_TRUE(waitUntil([&] { return printer.received().size() >= samsung.size(); }));
    EXPECT_EQ(printer.received(), samsung);
}

// Bytes 0..255 over and over, so the flow-control characters are data too.
QByteArray everyByte(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = char(i);
    }
    return bytes;
}

TEST_F(DirectPrinter, XoffPausesTheUploadAndXonResumesItWithNothingLost)
{
    const QByteArray logos = writeLabel(QStringLiteral(".elf"), QStringLiteral(".ele"), everyByte(256 * 1024));
    const QByteArray expected = logos + "FK\"L\"\r\nFS\"L\"\r\nA1,\"\xbf\"\r\nFE\r\nFR\"L\"\r\nP1\r\n";
    session.PrinterType = ptKW;
    printer.XoffAfter = 4096;
    session.UploadForm();
    ASSERT_TRUE(waitUntil([&] { return printer.holding(); }));

    // What was already on its way still comes; after that nothing, and the upload is not ready.
    waitUntil([] { return false; }, timings.ReplyQuietMs);
    const qsizetype held = printer.received().size();
    EXPECT_FALSE(waitUntil([&] { return printer.received().size() > held; }, timings.ReplyQuietMs));
    EXPECT_LT(held, expected.size());
    EXPECT_NE(session.view().Status, QString::fromUtf16(direct::kReady));

    printer.sendXon();
    ASSERT_TRUE(statusIs(QString::fromUtf16(direct::kReady)));
    ASSERT_TRUE(waitUntil([&] { return printer.received().size() >= expected.size(); }));
    EXPECT_EQ(printer.received(), expected);
    EXPECT_TRUE(printer.Forms.contains("L"));
}

// A printer resumes us with XON only: any other byte it sends meanwhile leaves the output held.
TEST_F(DirectPrinter, OnlyXonResumesTheHeldOutput)
{
    const QByteArray bytes = "GM\"BIG\",262144\r\n" + everyByte(256 * 1024);
    printer.XoffAfter = 4096;
    ASSERT_TRUE(port.write(bytes));
    ASSERT_TRUE(waitUntil([&] { return printer.holding(); }));

    waitUntil([] { return false; }, timings.ReplyQuietMs);
    const qsizetype held = printer.received().size();
    printer.sendUnasked("\r\n");
    EXPECT_FALSE(waitUntil([&] { return printer.received().size() > held; }, timings.ReplyQuietMs));
    EXPECT_LT(held, bytes.size());

    printer.sendXon();
    ASSERT_TRUE(waitUntil([&] { return printer.received().size() >= bytes.size(); }));
    EXPECT_EQ(printer.received(), bytes);
}

TEST_F(DirectPrinter, FullReadBackGivesIdenticalFiles)
{
    const QByteArray variables = "V00,5,N,\"Name\",\"x\"\r\n";
    const QByteArray form = "N\r\nGG10,10,\"logo1\"\r\nA1,\"T\"\r\n";
    const QByteArray graphic("\x0A\x11PCX\x13\x0D\x0A\x00\xff", 10);
    printer.Forms.insert("FORMA1", form);
    printer.Forms.insert("LABEL2", "N\r\n");
    printer.Graphics.insert("LOGO1", graphic);
    printer.VariablesReply = variables;
    printer.ActiveForm = "LABEL2";

    session.AskFormsList();
    ASSERT_TRUE(waitUntil([&] { return session.view().ActiveForm == QStringLiteral("LABEL2"); }));
    EXPECT_EQ(session.view().Names, (QStringList{QStringLiteral("FORMA1"), QStringLiteral("LABEL2")}));

    prompts.files = {file(QStringLiteral("read.pcx"))};
    session.EditSelected(0);
    ASSERT_TRUE(waitUntil([&] { return session.view().CloseRequested; }));
    EXPECT_TRUE(session.EditLoadedForm);
    EXPECT_EQ(session.ReadFileName, session.ReadTextPath());
    EXPECT_EQ(readFileBytes(session.ReadTextPath()), variables.chopped(1) + form);
    EXPECT_EQ(readFileBytes(file(QStringLiteral("read.pcx"))), graphic);
    EXPECT_EQ(session.ImageFileName, file(QStringLiteral("read.pcx")));
}

TEST_F(DirectPrinter, SilenceIsNoConnection)
{
    printer.Silent = true;
    session.ReadClock();
    ASSERT_TRUE(statusIs(QString::fromUtf16(direct::kNoConnection)));
    EXPECT_EQ(prompts.log, QStringList{QStringLiteral("error: No connection ...")});

    printer.Silent = false;
    session.ReadClock();
    ASSERT_TRUE(waitUntil([&] { return !session.view().Clock.isEmpty(); }));
    EXPECT_EQ(session.view().Clock, QStringLiteral("03/05/26 09:07"));
}

TEST_F(DirectPrinter, TransitIsActiveOnlyWhenThePrinterAccepts)
{
    printer.RefuseTransit = true;
    session.SendTransit(true);
    ASSERT_TRUE(statusIs(QStringLiteral("TRANZIT inactive!")));
    EXPECT_FALSE(session.view().TransitActive);

    printer.RefuseTransit = false;
    session.SendTransit(true);
    ASSERT_TRUE(statusIs(QStringLiteral("TRANZIT active!")));
    EXPECT_TRUE(session.view().TransitActive);
}

TEST_F(DirectPrinter, FirmwareNeedsConfirmationAndGoesInBlocks)
{
    QByteArray firmware(2500, '\0');
    for (qsizetype i = 0; i < firmware.size(); ++i) {
        firmware[i] = char(i * 7);
    }
    writeFileBytes(file(QStringLiteral("KW7Firm.bin")), firmware);

    prompts.files = {file(QStringLiteral("KW7Firm.bin"))};
    prompts.answers = {false};
    session.SendFirmware();
    EXPECT_FALSE(waitUntil([&] { return !printer.received().isEmpty(); }, 300));
    ASSERT_EQ(prompts.log.size(), 2);
    EXPECT_TRUE(prompts.log[1].contains(QStringLiteral("2500 bytes")));

    prompts.files = {file(QStringLiteral("KW7Firm.bin"))};
    prompts.answers = {true};
    session.SendFirmware();
    EXPECT_TRUE(session.view().Busy);
    ASSERT_TRUE(statusIs(QStringLiteral("Firmware sent")));
    EXPECT_FALSE(session.view().Busy);
    ASSERT_TRUE(waitUntil([&] { return printer.Firmware.size() == firmware.size(); }));
    EXPECT_EQ(printer.received(), direct::FirmwareHeader(firmware) + firmware);
}

// The window opens the COM port that Label.INI names and shows what the printer answers.
TEST(DirectPrintWindow, ReadsTheClockThroughTheComPortOfLabelIni)
{
    sim::SimLabelPrinter printer;
    const QString device = printer.open();
    if (device.isEmpty()) {
        GTEST_SKIP() << sim::kNoPseudoTerminal;
    }
    QTemporaryDir config;
    const QByteArray saved = qgetenv(kConfigDirVariable);
    qputenv(kConfigDirVariable, QFile::encodeName(config.path()));
    writeFileBytes(config.filePath(QStringLiteral("Label.INI")),
                   "[Serial port]\r\nCom number=3\r\nBaudRate=9600\r\nDevice3=" + QFile::encodeName(device) + "\r\n");
    {
        lc::testing::ScriptedPrompts prompts;
        TFormDIRPrint window(nullptr, &prompts, {.ReplyQuietMs = 150, .FormReadPauseMs = 20});
        window.show();
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("___"));
        ASSERT_TRUE(window.Port().isOpen());
        window.findChild<QPushButton*>(QStringLiteral("BitBtn10"))->click();
        auto* clock = window.findChild<QLabel*>(QStringLiteral("Label7"));
        EXPECT_TRUE(waitUntil([&] { return clock->text() == QStringLiteral("03/05/26 09:07"); }));
        EXPECT_TRUE(prompts.log.isEmpty());
    }
    qputenv(kConfigDirVariable, saved);
}

} // namespace
} // namespace lc
