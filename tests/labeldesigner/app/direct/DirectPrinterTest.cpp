#include "labeldesigner/app/TFormDIRPrint.h"
#include "labeldesigner/app/direct/DirectCommands.h"
#include "labeldesigner/app/direct/DirectPrintSession.h"
#include "peers/EventLoopWait.h"
#include "peers/SimLabelPrinter.h"
#include "peers/SimulatedScale.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include "shared/globals/ProgramGlobals.h"
#include "shared/settings/SettingsLocation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace lc {
namespace {

using lc::sim::waitUntil;
using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

// Bytes 0..255 over and over, so the flow-control characters are data too.
QByteArray everyByte(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = char(i);
    }
    return bytes;
}

// An upload started, what the printer must receive, and the status that ends it.
struct UploadCase {
    const char* name;
    std::function<QByteArray()> start; // returns what the printer must receive
    QString done;
};

// A pseudo-terminal keeps no output in the kernel. While a test sets `kernelHolds`, this port says
// that the kernel still holds that many bytes for the line, as a UART's queue does while the printer
// says XOFF; unset, the kernel itself answers.
class KernelQueuePort : public PrinterSerialPort {
public:
    std::optional<qint64> kernelHolds;

protected:
    std::optional<qint64> kernelQueued() const override
    {
        return kernelHolds ? kernelHolds : PrinterSerialPort::kernelQueued();
    }
};

// The session on a serial port whose other end is the simulated printer, which answers at once:
// every reply is waited for as long as a loaded machine may take to pass it on.
template <typename Port>
class DirectPrinterOn : public ::testing::Test {
protected:
    explicit DirectPrinterOn(DirectTimings sessionTimings = {.ReplyQuietMs = sim::kAnsweredQuietMs,
                                                             .LateReplyMs = 3 * sim::kAnsweredQuietMs,
                                                             .FormReadPauseMs = 100,
                                                             .OutputPollMs = 10})
        : timings(sessionTimings)
    {
    }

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

    // Starts an upload of the label for a KW printer; returns what the printer must receive.
    QByteArray startFormUpload(const QByteArray& logo2)
    {
        const QByteArray logos = writeLabel(QStringLiteral(".elf"), QStringLiteral(".ele"), logo2);
        session.PrinterType = ptKW;
        session.UploadForm();
        return logos + "FK\"L\"\r\nFS\"L\"\r\nA1,\"\xbf\"\r\nFE\r\nFR\"L\"\r\nP1\r\n";
    }
    // Starts an upload of the picture as LOGO7; returns what the printer must receive.
    QByteArray startGraphicUpload(const QByteArray& picture)
    {
        writeFileBytes(file(QStringLiteral("logo.pcx")), picture);
        prompts.files = {file(QStringLiteral("logo.pcx"))};
        prompts.inputs = {QStringLiteral("LOGO7")};
        session.UploadGraphic();
        return "GK\"LOGO7\"\r\nGM\"LOGO7\"," + QByteArray::number(picture.size()) + "\r\n" + picture + "UG\r\n";
    }
    // Starts a confirmed firmware download; returns what the printer must receive.
    QByteArray startFirmware(qsizetype size)
    {
        const QByteArray firmware = everyByte(size);
        writeFileBytes(file(QStringLiteral("KW7Firm.bin")), firmware);
        prompts.files = {file(QStringLiteral("KW7Firm.bin"))};
        prompts.answers = {true};
        session.SendFirmware();
        return direct::FirmwareHeader(firmware) + firmware;
    }

    QTemporaryDir folder;
    sim::SimLabelPrinter printer;
    Port port;
    lc::testing::ScriptedPrompts prompts;
    const DirectTimings timings;
    DirectPrintSession session{port, prompts, timings};
};

using DirectPrinter = DirectPrinterOn<PrinterSerialPort>;
// Where the kernel's queue holds the last bytes, as a UART's does.
using DirectPrinterWithKernelQueue = DirectPrinterOn<KernelQueuePort>;

// A printer that stays silent or answers only after the quiet time: the time-outs under test run
// short, and a late answer is still heard as long as the machine may hold it back.
class UnansweredDirectPrinter : public DirectPrinter {
protected:
    static constexpr int kQuietMs = 150;
    UnansweredDirectPrinter()
        : DirectPrinter({.ReplyQuietMs = kQuietMs, .LateReplyMs = 2 * kQuietMs + sim::kAnsweredQuietMs,
                         .FormReadPauseMs = 100, .OutputPollMs = 10})
    {
    }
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

// A status byte or a stray line end that the printer sends while it holds an upload is not a reply:
// the upload still waits, and only the end of the output makes it ready.
TEST_F(DirectPrinter, UnaskedBytesDoNotEndAHeldUpload)
{
    const std::vector<UploadCase> cases = {
        {"form upload", [&] { return startFormUpload(everyByte(256 * 1024)); }, QString::fromUtf16(direct::kReady)},
        {"firmware", [&] { return startFirmware(256 * 1024); }, QStringLiteral("Firmware sent")},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        printer.clearReceived();
        printer.XoffAfter = 4096;
        const QByteArray expected = c.start();
        ASSERT_TRUE(waitUntil([&] { return printer.holding(); }));

        printer.sendUnasked("\r\n");
        EXPECT_FALSE(waitUntil([&] { return session.view().Status != QString::fromUtf16(direct::kSending); },
                               3 * timings.ReplyQuietMs))
            << session.view().Status.toStdString();
        EXPECT_LT(printer.received().size(), expected.size());

        printer.sendXon();
        ASSERT_TRUE(statusIs(c.done));
        ASSERT_TRUE(waitUntil([&] { return printer.received().size() >= expected.size(); }));
        EXPECT_EQ(printer.received(), expected);
    }
}

// The printer answers a graphic upload only once it has the whole picture: its reply is waited
// for from the end of our output, so a picture held by XOFF is no lost connection.
TEST_F(DirectPrinter, GraphicUploadWaitsForItsReplyOnlyOnceTheOutputHasGoneOut)
{
    const QByteArray picture = everyByte(60 * 1024);
    printer.XoffAfter = 4096;
    const QByteArray expected = startGraphicUpload(picture);
    ASSERT_TRUE(waitUntil([&] { return printer.holding(); }));

    EXPECT_FALSE(waitUntil([&] { return session.view().Status != QString::fromUtf16(direct::kSending); },
                           3 * timings.ReplyQuietMs))
        << session.view().Status.toStdString();
    EXPECT_FALSE(printer.Graphics.contains("LOGO7"));

    printer.sendXon();
    ASSERT_TRUE(statusIs(QString::fromUtf16(direct::kReady)));
    EXPECT_EQ(session.view().List, DirectView::ListKind::Graphics);
    EXPECT_EQ(session.view().Names, QStringList{QStringLiteral("LOGO7")});
    EXPECT_EQ(printer.received(), expected);
    EXPECT_EQ(printer.Graphics.value("LOGO7"), picture);
    EXPECT_EQ(prompts.log, (QStringList{QStringLiteral("open: "), QStringLiteral("input: Name")}));
}

// Our own buffer may be empty while the kernel still holds the last bytes for the line: an upload
// ends only once that queue is empty too, which the port looks at until it is.
TEST_F(DirectPrinterWithKernelQueue, UploadsEndOnlyOnceTheKernelHoldsNothingMore)
{
    const std::vector<UploadCase> cases = {
        {"form upload", [&] { return startFormUpload(everyByte(300)); }, QString::fromUtf16(direct::kReady)},
        {"graphic upload, whose reply waits", [&] { return startGraphicUpload(everyByte(300)); },
         QString::fromUtf16(direct::kReady)},
        {"firmware", [&] { return startFirmware(5000); }, QStringLiteral("Firmware sent")},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        printer.clearReceived();
        port.kernelHolds = 100;
        const QByteArray expected = c.start();
        ASSERT_TRUE(waitUntil([&] { return printer.received().size() >= expected.size(); }));
        EXPECT_EQ(printer.received(), expected);
        EXPECT_FALSE(waitUntil([&] { return session.view().Status != QString::fromUtf16(direct::kSending); },
                               10 * timings.OutputPollMs))
            << session.view().Status.toStdString();

        port.kernelHolds = 0;
        EXPECT_TRUE(statusIs(c.done));
    }
    EXPECT_TRUE(session.view().Names.contains(QStringLiteral("LOGO7"))); // the graphic upload's list
    EXPECT_EQ(prompts.log.filter(QStringLiteral("error")), QStringList{});
}

// A printer that goes away while it holds an upload stops the upload, and the session says so; the
// port is closed.
TEST_F(DirectPrinter, APrinterGoneMidTransferStopsItAndSaysSo)
{
    const std::vector<UploadCase> cases = {
        {"firmware", [&] { return startFirmware(256 * 1024); }, QStringLiteral("Firmware download stopped!")},
        {"form upload", [&] { return startFormUpload(everyByte(256 * 1024)); }, QStringLiteral("Form upload stopped!")},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimLabelPrinter other;
        const QString device = other.open();
        ASSERT_EQ(port.open(device, 9600), QString());
        prompts.log.clear();
        other.XoffAfter = 4096;
        c.start();
        ASSERT_TRUE(waitUntil([&] { return other.holding(); }));

        other.hangUp();
        ASSERT_TRUE(statusIs(c.done)) << session.view().Status.toStdString();
        EXPECT_TRUE(session.view().StatusFailed);
        EXPECT_FALSE(session.view().Busy);
        EXPECT_FALSE(port.isOpen());
        EXPECT_EQ(prompts.log.filter(QStringLiteral("error")).size(), 1) << prompts.log.join(u'|').toStdString();
    }
}

// After a hang-up the kernel no longer tells what it held for the line: until the port has found
// the failure, what it wrote counts as not yet sent, though the kernel told it sent before; the port
// then says that it failed, and sent() no more.
TEST_F(DirectPrinter, AQueueTheKernelCannotTellOfIsStillPending)
{
    int sent = 0;
    int failed = 0;
    QObject::connect(&port, &PrinterSerialPort::sent, [&] { ++sent; });
    QObject::connect(&port, &PrinterSerialPort::failed, [&] { ++failed; });
    ASSERT_TRUE(port.write("P1,1\r\n"));
    ASSERT_TRUE(waitUntil([&] { return sent == 1 && printer.received() == "P1,1\r\n"; }));
    EXPECT_FALSE(port.outputPending());

    printer.hangUp();
    ASSERT_TRUE(port.isOpen());
    EXPECT_TRUE(port.outputPending());
    ASSERT_TRUE(waitUntil([&] { return failed == 1; }));
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(sent, 1);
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

// Deleting asks again for the list it deleted from; choosing a form makes it active, asked for
// only after the pause that lets the printer switch.
TEST_F(DirectPrinter, ListActionsTalkToThePrinter)
{
    using Kind = DirectView::ListKind;
    struct Case {
        const char* what;
        Kind list;
        std::function<void()> action;
        QByteArray sent;
        QStringList names;
        QString active;
        int atLeastMs;
    };
    const QStringList forms{QStringLiteral("FORMA1"), QStringLiteral("LABEL2")};
    const Case cases[] = {
        {"delete a form", Kind::Forms, [&] { session.DeleteSelected(0); }, "\r\nFK\"FORMA1\"\r\n\r\nUF\r\n\r\nFA\r\n",
         {QStringLiteral("LABEL2")}, QStringLiteral("LABEL2"), 0},
        {"delete a graphic", Kind::Graphics, [&] { session.DeleteSelected(1); }, "\r\nGK\"LOGO2\"\r\nUG\r\n",
         {QStringLiteral("LOGO1")}, QStringLiteral("___"), 0},
        {"choose a form", Kind::Forms, [&] { session.ChooseSelected(0); }, "\r\nFR\"FORMA1\"\r\n\r\nFA\r\n", forms,
         QStringLiteral("FORMA1"), timings.FormReadPauseMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printer.Forms = {{"FORMA1", "N\r\n"}, {"LABEL2", "N\r\n"}};
        printer.Graphics = {{"LOGO1", "a"}, {"LOGO2", "b"}};
        printer.ActiveForm = "LABEL2";
        session.Reset();
        if (c.list == Kind::Forms) {
            session.AskFormsList();
            ASSERT_TRUE(waitUntil([&] { return session.view().ActiveForm == QStringLiteral("LABEL2"); }));
        } else {
            session.AskGraphicsList();
            ASSERT_TRUE(waitUntil([&] { return session.view().Names.size() == 2; }));
        }
        printer.clearReceived();

        QElapsedTimer clock;
        clock.start();
        c.action();
        ASSERT_TRUE(waitUntil([&] { return printer.received().size() >= c.sent.size(); }));
        EXPECT_GE(clock.elapsed(), c.atLeastMs);
        EXPECT_EQ(printer.received(), c.sent);
        EXPECT_TRUE(waitUntil([&] { return session.view().Names == c.names && session.view().ActiveForm == c.active; }));
        EXPECT_EQ(session.view().Names, c.names);
        EXPECT_EQ(session.view().ActiveForm, c.active);
    }
    EXPECT_TRUE(prompts.log.isEmpty());
}

// While the grid holds the variables, the forms list shown before them is not acted on.
TEST_F(DirectPrinter, NoFormIsDeletedOrReadFromTheVariablesGrid)
{
    printer.Forms = {{"FORMA1", "N\r\n"}};
    printer.VariablesReply = "V00,5,N,\"Name\",\"x\"\r\n";
    printer.ActiveForm = "FORMA1";
    session.AskFormsList();
    ASSERT_TRUE(waitUntil([&] { return session.view().ActiveForm == QStringLiteral("FORMA1"); }));
    printer.ActiveForm = "";
    session.AskVariables();
    ASSERT_TRUE(waitUntil([&] { return session.view().ActiveForm == QStringLiteral("_*0*_"); }));
    printer.clearReceived();

    session.DeleteSelected(0);
    session.EditSelected(0);
    session.ChooseSelected(0);
    EXPECT_EQ(prompts.log, QStringList(3, QStringLiteral("error: Choose a form or a graphic in the list first")));
    EXPECT_FALSE(waitUntil([&] { return !printer.received().isEmpty(); }, timings.ReplyQuietMs));
    EXPECT_TRUE(printer.Forms.contains("FORMA1"));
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

// A status line that the printer sends of its own while it leaves the clock unanswered is no clock:
// the clock stays as it was, and the read ends as one that got no answer.
TEST_F(DirectPrinter, AStatusLineIsNotTakenForTheClock)
{
    printer.Clock.clear();
    session.ReadClock();
    printer.sendUnasked("\r\nSTATUS 00\r\n");
    ASSERT_TRUE(statusIs(QString::fromUtf16(direct::kNoConnection)));
    EXPECT_TRUE(session.view().Clock.isEmpty()) << session.view().Clock.toStdString();
    EXPECT_EQ(prompts.log, QStringList{QStringLiteral("error: No connection ...")});
}

// A printer that answers later than the quiet time: every command ends with "No connection ...",
// and what comes late is shown for none of them, nor taken for the next command's reply.
TEST_F(UnansweredDirectPrinter, ALatePrinterLeavesEachCommandWithNoConnectionAndNothingStale)
{
    printer.Graphics = {{"LOGO1", "a"}, {"LOGO2", "b"}};
    printer.Forms = {{"FORMA1", "N\r\n"}};
    printer.ActiveForm = "FORMA1";
    printer.VariablesReply = "V00,5,N,\"Name\",\"x\"\r\n";
    printer.ReplyDelayMs = 3 * timings.ReplyQuietMs;
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"graphics list", [&] { session.AskGraphicsList(); }},
        {"forms list", [&] { session.AskFormsList(); }},
        {"variables", [&] { session.AskVariables(); }},
        {"clock", [&] { session.ReadClock(); }},
        {"transit", [&] { session.SendTransit(true); }},
        {"graphics list again", [&] { session.AskGraphicsList(); }},
    };
    qsizetype told = 0;
    for (const auto& [what, command] : commands) {
        SCOPED_TRACE(what);
        // Given as soon as the last one failed: the late answer to that one is still on its way.
        command();
        ASSERT_TRUE(waitUntil([&] { return prompts.log.size() > told; }));
        told = prompts.log.size();
        EXPECT_EQ(prompts.log.last(), QStringLiteral("error: No connection ..."));
        EXPECT_EQ(session.view().Status, QString::fromUtf16(direct::kNoConnection));
        EXPECT_EQ(session.view().List, DirectView::ListKind::None);
        EXPECT_TRUE(session.view().Names.isEmpty());
        EXPECT_TRUE(session.view().Clock.isEmpty());
        EXPECT_EQ(session.view().ActiveForm, QStringLiteral("___"));
        EXPECT_FALSE(session.view().TransitActive);
    }
    // The last late answer comes and goes; it changes nothing either.
    EXPECT_FALSE(waitUntil([&] { return !session.view().Names.isEmpty(); }, timings.LateReplyMs));
    EXPECT_EQ(prompts.log.size(), told);
}

// After a late reply the next command waits until the line is quiet, so a printer answering in
// time again gives each command its own reply: the forms list is no list of graphics, and a
// graphic asked for is saved from its own reply only.
TEST_F(DirectPrinter, ACommandAfterALateReplyGetsItsOwnReply)
{
    printer.Graphics = {{"LOGO1", "PIC\r\n"}, {"LOGO2", "b"}}; // a picture that reads as a line
    printer.Forms = {{"FORMA1", "N\r\n"}};
    printer.ActiveForm = "FORMA1";
    session.AskGraphicsList();
    ASSERT_TRUE(waitUntil([&] { return session.view().Names.size() == 2; }));

    // Late by half a quiet time: the picture would come while the forms list is being collected.
    printer.ReplyDelayMs = timings.ReplyQuietMs + timings.ReplyQuietMs / 2;
    prompts.files = {file(QStringLiteral("saved.pcx"))};
    session.ChooseSelected(0); // GI"LOGO1", answered late
    ASSERT_TRUE(statusIs(QString::fromUtf16(direct::kNoConnection)));
    printer.ReplyDelayMs = 0;
    session.AskFormsList();
    ASSERT_TRUE(waitUntil([&] { return session.view().ActiveForm == QStringLiteral("FORMA1"); }));
    EXPECT_EQ(session.view().List, DirectView::ListKind::Forms);
    EXPECT_EQ(session.view().Names, QStringList{QStringLiteral("FORMA1")});
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("saved.pcx")))) << "the late picture is saved by nothing";
    EXPECT_EQ(prompts.files.size(), 1) << "no save dialog was shown";

    // Its own reply is saved.
    session.AskGraphicsList();
    ASSERT_TRUE(waitUntil([&] { return session.view().Names.size() == 2; }));
    session.ChooseSelected(0);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(file(QStringLiteral("saved.pcx"))); }));
    EXPECT_EQ(readFileBytes(file(QStringLiteral("saved.pcx"))), QByteArray("PIC\r\n"));
    EXPECT_EQ(prompts.log.filter(QStringLiteral("error")), QStringList{QStringLiteral("error: No connection ...")});
}

// Commands given while the line must go quiet go out one at a time once it is, each after the
// reply of the one before has ended, and each shows its own reply; what a command sets for its
// reply is set when it goes out, not when it was given.
TEST_F(DirectPrinter, CommandsHeldForAQuietLineEachGetTheirOwnReply)
{
    struct Case {
        const char* what;
        std::function<void()> given;
        QByteArray sent;
        std::function<bool(const DirectView&)> shown;
    };
    const QString clock = QStringLiteral("03/05/26 09:07");
    const QStringList graphics{QStringLiteral("LOGO1"), QStringLiteral("LOGO2")};
    const QByteArray picture = "PIC";
    const std::vector<Case> cases = {
        {"clock, then graphics list",
         [&] {
             session.ReadClock();
             session.AskGraphicsList();
         },
         "\r\nTI\r\nUG\r\n",
         [&](const DirectView& v) { return v.Clock == clock && v.List == DirectView::ListKind::Graphics && v.Names == graphics; }},
        {"graphic upload, then clock",
         [&] {
             writeFileBytes(file(QStringLiteral("logo.pcx")), picture);
             prompts.files = {file(QStringLiteral("logo.pcx"))};
             prompts.inputs = {QStringLiteral("LOGO7")};
             session.UploadGraphic();
             session.ReadClock();
         },
         "GK\"LOGO7\"\r\nGM\"LOGO7\",3\r\nPICUG\r\n\r\nTI\r\n",
         [&](const DirectView& v) { return v.Clock == clock && v.Names == graphics + QStringList{QStringLiteral("LOGO7")}; }},
        {"variables, then forms list",
         [&] {
             session.AskVariables();
             session.AskFormsList();
         },
         "\r\nVI\r\n\r\nFA\r\n\r\nUF\r\n\r\nFA\r\n",
         [&](const DirectView& v) {
             return v.List == DirectView::ListKind::Forms && v.Names == QStringList{QStringLiteral("FORMA1")} &&
                    v.ActiveForm == QStringLiteral("FORMA1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printer.Graphics = {{"LOGO1", "a"}, {"LOGO2", "b"}};
        printer.Forms = {{"FORMA1", "N\r\n"}};
        printer.ActiveForm = "FORMA1";
        printer.VariablesReply = "V00,5,N,\"Name\",\"x\"\r\n";
        session.Reset();
        prompts.log.clear();

        // A printer that answers after the quiet time: the clock read ends "No connection ...", and
        // its late answer is still to come while the next commands are given.
        printer.ReplyDelayMs = 2 * timings.ReplyQuietMs;
        session.ReadClock();
        ASSERT_TRUE(statusIs(QString::fromUtf16(direct::kNoConnection)));
        printer.ReplyDelayMs = 0;
        printer.clearReceived();
        c.given();
        EXPECT_TRUE(printer.received().isEmpty()) << "held until the line is quiet";

        ASSERT_TRUE(waitUntil([&] { return printer.received().size() >= c.sent.size() && c.shown(session.view()); }))
            << printer.received().toStdString();
        EXPECT_EQ(printer.received(), c.sent);
        EXPECT_EQ(prompts.log.filter(QStringLiteral("error")), QStringList{QStringLiteral("error: No connection ...")});
        // Nothing more comes to change what is shown.
        EXPECT_FALSE(waitUntil([&] { return !c.shown(session.view()); }, 2 * timings.ReplyQuietMs));
        EXPECT_EQ(session.view().Status, QString::fromUtf16(direct::kReady));
    }
}

// A command held for a quiet line does not go out once the window has closed.
TEST_F(UnansweredDirectPrinter, ACommandHeldForAQuietLineDiesWithTheWindow)
{
    printer.Silent = true;
    session.ReadClock();
    ASSERT_TRUE(statusIs(QString::fromUtf16(direct::kNoConnection)));
    printer.clearReceived();
    session.ReadClock();
    session.Close();
    EXPECT_FALSE(waitUntil([&] { return !printer.received().isEmpty(); }, 2 * timings.LateReplyMs));
    EXPECT_EQ(prompts.log, QStringList{QStringLiteral("error: No connection ...")});
}

// A printer that sends a status line more often than the quiet time never lets the line go quiet
// after "No connection ...": the commands held meanwhile are not sent once the wait has lasted its
// limit, and the user is told; a command given after that goes out at once.
TEST(ChatteringPrinter, CommandsHeldForAQuietLineAreGivenUpAfterTheLimit)
{
    sim::SimLabelPrinter printer;
    const QString device = printer.open();
    if (device.isEmpty()) {
        GTEST_SKIP() << sim::kNoPseudoTerminal;
    }
    PrinterSerialPort port;
    ASSERT_EQ(port.open(device, 9600), QString());
    lc::testing::ScriptedPrompts prompts;
    // Only the limit is short: the chatter never leaves the line quiet for the quiet time, however
    // busy the machine (it outlasts the longest stall of a loaded machine's event loop).
    DirectPrintSession session{port, prompts,
                               {.ReplyQuietMs = 3 * sim::kAnsweredQuietMs, .LateReplyMs = 60000, .LateReplyLimitMs = 500}};
    ConnectPort(port, session);
    const auto statusIs = [&](const QString& status) { return waitUntil([&] { return session.view().Status == status; }); };

    printer.Silent = true;
    session.ReadClock();
    ASSERT_TRUE(statusIs(QString::fromUtf16(direct::kNoConnection)));
    printer.Silent = false;
    printer.chatter("\r\nSTATUS 00\r\n", 20);
    printer.clearReceived();
    session.ReadClock();
    session.Print(1, 1);
    EXPECT_EQ(session.view().Status, QString::fromUtf16(direct::kSending));

    ASSERT_TRUE(statusIs(QStringLiteral("The printer keeps sending!")));
    EXPECT_TRUE(session.view().StatusFailed);
    ASSERT_EQ(prompts.log.size(), 2);
    EXPECT_EQ(prompts.log[0], QStringLiteral("error: No connection ..."));
    EXPECT_TRUE(prompts.log[1].startsWith(QStringLiteral("error: The printer has not been quiet for 0.5 s since "
                                                         "\"No connection ...\", so the 2 command(s)")))
        << prompts.log[1].toStdString();
    EXPECT_FALSE(waitUntil([&] { return !printer.received().isEmpty(); }, 1000)) << printer.received().toStdString();

    // The user, told, gives the command again: it goes out at once.
    session.Print(2, 3);
    ASSERT_TRUE(waitUntil([&] { return printer.received().size() >= 6; }));
    EXPECT_EQ(printer.received(), "P2,3\r\n");
}

// F9 with no variable in the grid sends nothing and says so, where it once claimed "Success...".
TEST_F(UnansweredDirectPrinter, F9WithoutVariablesHasNothingToSend)
{
    session.SendVariableValues();
    EXPECT_EQ(prompts.log, QStringList{QStringLiteral("error: Nothing to send!")});
    printer.VariablesReply = "";
    session.AskVariables();
    ASSERT_TRUE(statusIs(QString::fromUtf16(direct::kNoConnection)));
    prompts.log.clear();
    session.SendVariableValues();
    EXPECT_EQ(prompts.log, QStringList{QStringLiteral("error: Nothing to send!")});
    EXPECT_NE(session.view().Status, QStringLiteral("Success..."));
    EXPECT_FALSE(waitUntil([&] { return printer.received().contains("?"); }, timings.ReplyQuietMs));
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

// The window on COM 3, which Label.INI names as the simulated printer's device.
class DirectPrintWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString device = printer.open();
        if (device.isEmpty()) {
            GTEST_SKIP() << sim::kNoPseudoTerminal;
        }
        ASSERT_TRUE(config.isValid());
        qputenv(kConfigDirVariable, QFile::encodeName(config.path()));
        // COM 4 is the same printer: changing the port number reopens no device of the machine.
        writeFileBytes(config.filePath(QStringLiteral("Label.INI")),
                       "[Serial port]\r\nCom number=3\r\nBaudRate=9600\r\nDevice3=" + QFile::encodeName(device) +
                           "\r\nDevice4=" + QFile::encodeName(device) + "\r\n");
        // Every reply here comes at once: the quiet time only has to outlast a busy test machine.
        const DirectTimings timings{.ReplyQuietMs = sim::kWindowAnsweredQuietMs,
                                    .LateReplyMs = 3 * sim::kWindowAnsweredQuietMs, .FormReadPauseMs = 20};
        window = std::make_unique<TFormDIRPrint>(nullptr, &prompts, timings, makePort());
        window->show();
        sim::waitUntilPainted(*window);
    }
    void TearDown() override
    {
        window.reset();
        qputenv(kConfigDirVariable, savedConfigDir);
        PrinterType = savedPrinterType;
        CodeTableText = savedCodeTable;
    }

    // The window's serial port.
    virtual std::unique_ptr<PrinterSerialPort> makePort() { return std::make_unique<PrinterSerialPort>(); }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }
    bool statusIs(const QString& status) const
    {
        return waitUntil([&] { return child<QLabel>("StatusText")->text() == status; });
    }
    QStringList gridColumn(int column) const
    {
        auto* grid = child<QTableWidget>("StringDisplay");
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row) {
            texts.append(grid->item(row, column)->text());
        }
        return texts;
    }

    QString statusText() const { return child<QLabel>("StatusText")->text(); }
    bool statusInRed() const { return child<QLabel>("StatusText")->palette().color(QPalette::WindowText) == QColor(Qt::red); }

    // Starts a firmware download of 20,021 bytes with SpeedButton1; returns what the printer must receive.
    QByteArray startFirmware()
    {
        const QByteArray firmware = everyByte(20021);
        writeFileBytes(config.filePath(QStringLiteral("KW7Firm.bin")), firmware);
        prompts.files = {config.filePath(QStringLiteral("KW7Firm.bin"))};
        prompts.answers = {true};
        child<QPushButton>("SpeedButton1")->click();
        return direct::FirmwareHeader(firmware) + firmware;
    }
    // Starts the upload of a label's form with BitBtn3, by default of about 260 KB (more than a
    // pseudo-terminal takes in, so that XOFF holds part of it on our side however the test is
    // scheduled); returns what the printer must receive.
    QByteArray startFormUpload(int lines = 6500)
    {
        QByteArray form = "FK\"L\"\r\nFS\"L\"\r\n";
        for (int line = 0; line < lines; ++line) {
            form += "A10," + QByteArray::number(line) + ",0,1,1,1,N,\"0123456789012345678\"\r\n";
        }
        form += "FE\r\n";
        writeFileBytes(config.filePath(QStringLiteral("label.elf")), form);
        writeFileBytes(config.filePath(QStringLiteral("label.ele")), "FR\"L\"\r\nP1\r\n");
        window->DirectBaseName = config.filePath(QStringLiteral("label"));
        PrinterType = ptKW;
        CodeTableText = "1";
        child<QPushButton>("BitBtn3")->click();
        return form + "FR\"L\"\r\nP1\r\n";
    }

    const QByteArray savedConfigDir = qgetenv(kConfigDirVariable);
    const TPrinterType savedPrinterType = PrinterType;
    const QByteArray savedCodeTable = CodeTableText;
    sim::SimLabelPrinter printer;
    QTemporaryDir config;
    lc::testing::ScriptedPrompts prompts;
    std::unique_ptr<TFormDIRPrint> window;
};

TEST_F(DirectPrintWindow, ReadsTheClockThroughTheComPortOfLabelIni)
{
    EXPECT_EQ(child<QLabel>("Label4")->text(), QStringLiteral("___"));
    ASSERT_TRUE(window->Port().isOpen());
    child<QPushButton>("BitBtn10")->click();
    auto* clock = child<QLabel>("Label7");
    EXPECT_TRUE(waitUntil([&] { return clock->text() == QStringLiteral("03/05/26 09:07"); }));
    EXPECT_TRUE(prompts.log.isEmpty());
}

// The window opens in the number of sets, and Return there prints as "Печат" does, however its
// commands are laid out: nothing else goes to the printer, the firmware least of all.
TEST_F(DirectPrintWindow, ReturnInTheNumberOfSetsPrints)
{
    PrinterType = ptKW;
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* sets = child<QSpinBox>("SetsBR");
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == sets || sets->isAncestorOf(focus)) << (focus ? focus->objectName().toStdString() : "none");
    sets->setValue(2);
    child<QSpinBox>("CopyBR")->setValue(3);
    QTest::keyClick(focus, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return printer.received().size() >= 6; }));
    EXPECT_EQ(printer.received(), "P2,3\r\n");
    EXPECT_TRUE(prompts.log.isEmpty()) << prompts.log.join(u'|').toStdString();
}

// The picture goes as it is under the typed name, and the graphics list that follows shows it.
TEST_F(DirectPrintWindow, GraphicUploadStoresThePictureAndShowsTheGraphics)
{
    const QString picturePath = config.filePath(QStringLiteral("logo.pcx"));
    const QByteArray picture = everyByte(300);
    writeFileBytes(picturePath, picture);
    printer.Graphics.insert("LOGO1", "a");

    prompts.files = {picturePath};
    prompts.inputs = {QStringLiteral("LOGO7")};
    child<QPushButton>("BitBtn9")->click();
    ASSERT_TRUE(waitUntil([&] { return gridColumn(0).size() == 2; }));
    EXPECT_EQ(gridColumn(0), (QStringList{QStringLiteral("LOGO1"), QStringLiteral("LOGO7")}));
    EXPECT_EQ(child<QLabel>("Label6")->text(), QStringLiteral("Graphics in printer"));
    EXPECT_EQ(printer.received(), "GK\"LOGO7\"\r\nGM\"LOGO7\",300\r\n" + picture + "UG\r\n");
    EXPECT_EQ(printer.Graphics.value("LOGO7"), picture);
    EXPECT_EQ(prompts.log, (QStringList{QStringLiteral("open: "), QStringLiteral("input: Name")}));

    // A name that would carry a command of its own is refused, and nothing goes out.
    printer.clearReceived();
    prompts.files = {picturePath};
    prompts.inputs = {QStringLiteral("A\"\r\nM")};
    child<QPushButton>("BitBtn9")->click();
    EXPECT_TRUE(prompts.log.last().startsWith(QStringLiteral("error: A name in the printer")));
    EXPECT_FALSE(waitUntil([&] { return !printer.received().isEmpty(); }, 150));
}

// F9 sends the values of the variables grid, as edited, once the printer has answered "?".
TEST_F(DirectPrintWindow, F9SendsTheValuesOfTheVariablesGrid)
{
    printer.VariablesReply = "V00,5,N,\"Name\",\"x\"\r\nV01,3,N,\"Code\",\"123\"\r\n";
    printer.ActiveForm = "FORMA1";
    child<QPushButton>("BitBtn4")->click();
    ASSERT_TRUE(waitUntil([&] { return child<QLabel>("Label4")->text() == QStringLiteral("FORMA1"); }));
    auto* grid = child<QTableWidget>("StringDisplay");
    ASSERT_EQ(gridColumn(1), (QStringList{QStringLiteral("x"), QStringLiteral("123")}));

    grid->item(0, 1)->setText(QStringLiteral("Ivan \"I\""));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(grid, Qt::Key_F9);
    ASSERT_TRUE(statusIs(QStringLiteral("Success...")));
    ASSERT_TRUE(waitUntil([&] { return printer.VariableValues.size() >= 13; }));
    EXPECT_EQ(printer.VariableValues, QByteArray("Ivan I\r\n123\r\n"));
}

// Restoring the minimised window is no new opening: an upload held by the printer's XOFF goes on
// after XON, and the printer gets all of it.
TEST_F(DirectPrintWindow, RestoringTheWindowLetsAnUploadGoOn)
{
    const std::vector<UploadCase> cases = {
        {"firmware", [&] { return startFirmware(); }, QStringLiteral("Firmware sent")},
        {"form upload", [&] { return startFormUpload(); }, QString::fromUtf16(direct::kReady)},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        printer.clearReceived();
        printer.XoffAfter = 3000;
        const QByteArray expected = c.start();
        ASSERT_TRUE(waitUntil([&] { return printer.holding(); }));

        window->setWindowState(Qt::WindowMinimized);
        window->setWindowState(Qt::WindowNoState);
        EXPECT_TRUE(window->Port().isOpen());
        EXPECT_EQ(statusText(), QString::fromUtf16(direct::kSending));
        EXPECT_LT(printer.received().size(), expected.size());

        printer.sendXon();
        ASSERT_TRUE(statusIs(c.done)) << statusText().toStdString();
        ASSERT_TRUE(waitUntil([&] { return printer.received().size() >= expected.size(); }));
        EXPECT_EQ(printer.received(), expected);
        EXPECT_FALSE(statusInRed());
    }
    EXPECT_EQ(printer.Firmware, everyByte(20021));
    EXPECT_TRUE(printer.Forms.contains("L"));
    EXPECT_EQ(prompts.log.filter(QStringLiteral("error")), QStringList{});
}

// Closing the window or changing its port while an upload is held stops it: the window says so in
// red and in a message, and nothing after it claims the upload done.
TEST_F(DirectPrintWindow, AStoppedUploadSaysSo)
{
    struct Case {
        const char* what;
        std::function<QByteArray()> start;
        std::function<void()> stop;
        QString stopped;
    };
    const std::vector<Case> cases = {
        {"firmware, window closed", [&] { return startFirmware(); }, [&] { window->reject(); },
         QStringLiteral("Firmware download stopped!")},
        {"form upload, port changed", [&] { return startFormUpload(); }, [&] { child<QSpinBox>("PortNo")->setValue(4); },
         QStringLiteral("Form upload stopped!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.log.clear();
        printer.clearReceived();
        printer.XoffAfter = 3000;
        c.start();
        ASSERT_TRUE(waitUntil([&] { return printer.holding(); }));

        c.stop();
        EXPECT_EQ(statusText(), c.stopped);
        EXPECT_TRUE(statusInRed());
        ASSERT_EQ(prompts.log.filter(QStringLiteral("error")).size(), 1) << prompts.log.join(u'|').toStdString();
        EXPECT_TRUE(prompts.log.filter(QStringLiteral("error")).first().startsWith(QStringLiteral("error: ") + c.stopped));

        printer.sendXon();
        EXPECT_FALSE(waitUntil([&] { return statusText() != c.stopped; }, 1000)) << statusText().toStdString();
        window->show();
        ASSERT_TRUE(waitUntil([&] { return window->Port().isOpen(); }));
    }
}

// The last bytes of an upload wait in the kernel for the line (a serial driver holds a few KB while
// the printer is stopped; a pseudo-terminal holds none, so the port double says so) when the line
// hangs up. The kernel then drops them, and no longer tells what it held: the upload was never
// confirmed sent, and the window says that it stopped, in red and in a message. It learns of the
// hang-up from the port, or, closed before the port has found it, from what the port still holds.
enum class Upload { Form, Firmware, Graphic };
enum class Learned { FromThePort, OnClosing };

class HungUpUploadTest : public DirectPrintWindow, public ::testing::WithParamInterface<std::tuple<Upload, Learned>> {
protected:
    std::unique_ptr<PrinterSerialPort> makePort() override
    {
        auto port = std::make_unique<KernelQueuePort>();
        queue = port.get();
        return port;
    }

    // Starts the upload; returns what the printer must receive and the status that stops it.
    std::pair<QByteArray, QString> start()
    {
        switch (std::get<Upload>(GetParam())) {
        case Upload::Form:
            return {startFormUpload(20), QStringLiteral("Form upload stopped!")};
        case Upload::Firmware:
            return {startFirmware(), QStringLiteral("Firmware download stopped!")};
        case Upload::Graphic: {
            const QString picture = config.filePath(QStringLiteral("logo.pcx"));
            writeFileBytes(picture, everyByte(300));
            prompts.files = {picture};
            prompts.inputs = {QStringLiteral("LOGO7")};
            // The printer answers a graphic upload only once it has all of it, and so not here.
            printer.Silent = true;
            child<QPushButton>("BitBtn9")->click();
            return {"GK\"LOGO7\"\r\nGM\"LOGO7\",300\r\n" + everyByte(300) + "UG\r\n",
                    QStringLiteral("Graphic upload stopped!")};
        }
        }
        return {};
    }

    KernelQueuePort* queue = nullptr; // the window's port
};

TEST_P(HungUpUploadTest, IsReportedStopped)
{
    queue->kernelHolds = 100;
    const std::pair<QByteArray, QString> started = start();
    const QByteArray& expected = started.first;
    const QString& stopped = started.second;
    ASSERT_TRUE(waitUntil([&] { return printer.received().size() >= expected.size(); }));
    EXPECT_EQ(printer.received(), expected);
    EXPECT_EQ(statusText(), QString::fromUtf16(direct::kSending));

    // From the hang-up on the kernel answers for itself, and it can no longer tell.
    queue->kernelHolds.reset();
    printer.hangUp();
    if (std::get<Learned>(GetParam()) == Learned::OnClosing) {
        window->reject();
    }
    ASSERT_TRUE(statusIs(stopped)) << statusText().toStdString();
    EXPECT_TRUE(statusInRed());
    const QStringList errors = prompts.log.filter(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1) << prompts.log.join(u'|').toStdString();
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("error: ") + stopped));
    EXPECT_FALSE(window->Port().isOpen());
    // Nothing after it claims the upload done.
    EXPECT_FALSE(waitUntil([&] { return statusText() != stopped; }, 500)) << statusText().toStdString();
}

std::string hungUpName(const ::testing::TestParamInfo<std::tuple<Upload, Learned>>& i)
{
    const char* const uploads[] = {"form", "firmware", "graphic"};
    const char* const learned[] = {"FromThePort", "OnClosing"};
    return std::string(uploads[int(std::get<Upload>(i.param))]) + learned[int(std::get<Learned>(i.param))];
}

INSTANTIATE_TEST_SUITE_P(Uploads, HungUpUploadTest,
                         ::testing::Combine(::testing::Values(Upload::Form, Upload::Firmware, Upload::Graphic),
                                            ::testing::Values(Learned::FromThePort, Learned::OnClosing)),
                         hungUpName);

} // namespace
} // namespace lc
