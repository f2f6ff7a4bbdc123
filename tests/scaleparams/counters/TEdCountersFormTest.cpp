/*
 * Drives the counters window against a simulated scale. Buttons start transfers, the test waits
 * for the fixture's outcome, and then it compares three things: the command letters the scale
 * received, the bytes the CountersScale peer holds, and what the window's edits show. Each test
 * gets its own settings directory through kConfigDirVariable, and TearDown restores the variable.
 * File names and confirmation answers are queued in prompts before a click, and prompts.log holds
 * what was shown. A parameterized suite injects reply faults into a six-PLU label read and checks
 * that the table ends whole or that the status names the failed reply.
 */
#include "scaleparams/counters/CounterMessages.h"
#include "scaleparams/editors/TEdCountersForm.h"
#include "peers/CountersScale.h"
#include "peers/EventLoopWait.h"
#include "peers/FaultRows.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "scaleparams/editors/ScaleWindowFixture.h"
#include "scaleparams/editors/StatusCaption.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/link/LinkTexts.h"
#include "shared/settings/SettingsLocation.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "shared/widgets/TSpinEditFloat.h"
#include "support/CaseNames.h"
#include "support/TestFiles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace lc;
using lc::testing::byteList;
using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

namespace {

// The window over a simulated scale on 127.0.0.1, with its settings in a directory of its own.
class CountersFormTest : public lc::testing::ScaleWindowFixture<TEdCountersForm> {
protected:
    void SetUp() override
    {
        ScaleWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The old value is kept for TearDown, and the variable is pointed at m_dir so the window's
        // settings files live in the test's own directory.
        m_savedConfig = qgetenv(kConfigDirVariable);
        qputenv(kConfigDirVariable, QFile::encodeName(m_dir.path()));
        // Label.INI is written before create so the window finds its serial settings there.
        writeFileBytes(path("Label.INI"), "[Serial port]\r\nCom number=0\r\n");
        create(LinkWindow::Counters);
        // Every percent the link reports is kept, so a test can check the gauge's last value.
        QObject::connect(&form->link(), &ScaleLink::progressChanged, [this](int percent) { progress.append(percent); });
        form->show();
    }

    void TearDown() override
    {
        // The fixture tears down first, then the variable is put back.
        ScaleWindowFixture::TearDown();
        qputenv(kConfigDirVariable, m_savedConfig);
    }

    // Runs the command until its transfer ends; false when none started or it never ended.
    bool run(const std::function<void()>& command)
    {
        // Outcome, progress and the scale's records are cleared first, so that nothing left by an
        // earlier transfer can satisfy the wait or the later checks.
        outcome.reset();
        progress.clear();
        scale.core().clearRecords();
        command();
        // Any outcome other than Ready gives false, and so does a wait that runs out.
        return sim::waitUntil([this] { return outcome.has_value(); }) && *outcome == TransferOutcome::Ready;
    }
    bool click(QPushButton* button)
    {
        return run([button] { button->click(); });
    }

    // The commands the scale received, the wrapper included.
    QByteArray commands()
    {
        QByteArray out;
        // Each command letter is copied in order, so a transfer reads as text such as "6JRJR<".
        for (const char c : scale.core().commands()) {
            out.append(c);
        }
        return out;
    }

    QByteArray m_savedConfig;
    // Peer on the same core as scale. Tests set its fields before a read and inspect them after a
    // write.
    sim::CountersScale counters{scale.core()};
    QList<int> progress;
};

} // namespace

TEST_F(CountersFormTest, TheStatusLineStandsAfterItsCaption)
{
    lc::testing::expectStatusCaption(*form, *form->LinkPanel, "Label15");
}

TEST_F(CountersFormTest, ACountingRangeIsWrittenAndReadBack)
{
    // The edits hold PLU 3 while the store holds PLU 4. The bytes for PLU 3 show that the current
    // edits reach the store before the range is queued.
    form->PLUNoEdit->setValue(3);
    form->CountEdit->setValue(12);
    form->TareEdit->setText(QStringLiteral("1.250"));
    form->BaseEdit->setText(QStringLiteral("0.5"));
    form->store().Record(4) = {0.12345, 12.5, 7};
    form->LastPLU->setValue(4);
    ASSERT_TRUE(click(form->SendBtn)) << form->LinkPanel->Statuslabel->text().toStdString();
    // One 'J' and one 'R' per PLU, inside the wrapper.
    EXPECT_EQ(commands(), QByteArray("6JRJR<"));
    EXPECT_EQ(counters.priceBytes.value(3), byteList({0x12, 0, 0, 0x50, 0x12, 0}));
    // Base weight 0.5 is 50000 hundred-thousandths, sent as 0x00 0x00 0x05 0x00.
    EXPECT_EQ(counters.unitWeightBytes.value(3), byteList({0, 0, 0x05, 0}));
    EXPECT_EQ(counters.priceBytes.value(4), byteList({0x07, 0, 0, 0, 0x25, 0x01}));
    EXPECT_EQ(counters.unitWeightBytes.value(4), byteList({0x45, 0x23, 0x01, 0x00}));

    const CountingStore written = form->store();
    // Emptying the store shows that the load refills both records from the scale.
    form->store() = CountingStore();
    ASSERT_TRUE(click(form->LoadBtn));
    EXPECT_EQ(form->store(), written);
    EXPECT_EQ(form->LinkPanel->Statuslabel->text(), linktext::ready());
    // The current record is shown again at the end.
    EXPECT_EQ(form->CountEdit->value(), 12);
    EXPECT_DOUBLE_EQ(form->TareEdit->Value(), 1.25);
}

TEST_F(CountersFormTest, AnEmptyRangeSendsNothing)
{
    // With the first PLU above the last, both queues are empty and no transfer starts. run() is
    // not used because it would wait for an outcome that never comes.
    form->PLUNoEdit->setValue(5);
    form->LastPLU->setValue(4);
    form->SendBtn->click();
    form->LoadBtn->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->link().busy());
    EXPECT_EQ(scale.core().framesReceived(), 0);
}

TEST_F(CountersFormTest, TheClockIsSetAndReadAndAnImpossibleTimeIsRefusedBeforeItIsQueued)
{
    // Panel 1 holds the clock. Its write goes out as a single 'Z' frame.
    form->SelectPanel(1);
    form->TimeEdit->setText(QStringLiteral("07:05"));
    form->DateEdit->setDate(QDate(2009, 3, 3));
    ASSERT_TRUE(click(form->BitBtn1));
    EXPECT_EQ(commands(), QByteArray("6Z<"));
    EXPECT_EQ(counters.clock, byteList({0x07, 0x05, 0, 0x03, 0x03, 0x09}));

    // The edits are changed so that the read must put back what the scale holds. The date shows as
    // dd-MM-yy.
    form->TimeEdit->setText(QStringLiteral("00:00"));
    form->DateEdit->setDate(QDate(2020, 1, 1));
    ASSERT_TRUE(click(form->BitBtn2));
    EXPECT_EQ(form->TimeEdit->text(), QStringLiteral("07:05"));
    EXPECT_EQ(form->DateEdit->text(), QStringLiteral("03-03-09"));

    // The records are cleared by hand since run() is not used. The bad time is refused before any
    // transfer: one error prompt appears and nothing reaches the scale.
    scale.core().clearRecords();
    form->TimeEdit->setText(QStringLiteral("25:00"));
    form->BitBtn1->click();
    EXPECT_EQ(prompts.log.size(), 1);
    EXPECT_TRUE(prompts.log.value(0).startsWith(QStringLiteral("error: "))) << prompts.log.value(0).toStdString();
    EXPECT_FALSE(form->link().busy());
    EXPECT_TRUE(scale.core().records().isEmpty());

    // From the computer: today's date and the time as hh:mm on the 24-hour clock.
    ASSERT_TRUE(click(form->BitBtn10));
    EXPECT_EQ(form->DateEdit->date(), QDate::currentDate());
    // The sent bytes are packed decimal with the tens in the upper half, so 0x23 is 23. Comparing
    // with what was sent, not with the current time, holds even if the minute turns during the
    // test.
    const QTime sent(static_cast<std::uint8_t>(counters.clock[0]) / 16 * 10 + (counters.clock[0] & 0x0F),
                     static_cast<std::uint8_t>(counters.clock[1]) / 16 * 10 + (counters.clock[1] & 0x0F));
    EXPECT_EQ(form->TimeEdit->text(), sent.toString(QStringLiteral("HH:mm")));
}

TEST_F(CountersFormTest, TheLiveWeightIsReadAndAPendingPollIsNotStacked)
{
    // Net and tare are set in the peer's packed-decimal form before the poll.
    form->SelectPanel(2);
    counters.net = byteList({0x50, 0x12, 0x01});
    counters.tare = byteList({0x50, 0x12, 0x00});
    ASSERT_TRUE(run([this] {
        // While the first tick awaits its reply, the button shows the reading caption. The second
        // tick sends nothing, so only one 'Z' reaches the scale.
        form->TimerTegloTimer();
        EXPECT_EQ(form->BitBtn4->text(), QStringLiteral("Четене ....."));
        // The reply to the first tick is still awaited.
        form->TimerTegloTimer();
    }));
    EXPECT_EQ(commands(), QByteArray("6Z<"));
    EXPECT_EQ(form->LabelKG->text(), QStringLiteral("011.250 kg"));
    EXPECT_EQ(form->LabelTara->text(), QStringLiteral("1.250 kg"));
    // Once the reply is shown, the button gets its idle caption back.
    EXPECT_EQ(form->BitBtn4->text(), QStringLiteral("Четене ТЕГЛО"));

    // BitBtn4 starts and stops the poll timer in turn, and closing the window stops it as well.
    form->BitBtn4->click();
    EXPECT_TRUE(form->TimerTeglo->isActive());
    form->BitBtn4->click();
    EXPECT_FALSE(form->TimerTeglo->isActive());
    form->BitBtn4->click();
    form->CloseBtn->click();
    EXPECT_FALSE(form->TimerTeglo->isActive());
}

TEST_F(CountersFormTest, TheScaleIdentitySetsTheMaximaAndRefillsTheLabelList)
{
    form->SelectPanel(3);
    // An identity with MaxPlu 5 sets both spin boxes' maxima and rebuilds the label list as
    // 1.0..5.0. The gauge is hidden after the transfer.
    counters.MaxPlu = 5;
    ASSERT_TRUE(click(form->CheckPLUBtn));
    EXPECT_EQ(form->MaxPlu->text(), QStringLiteral("MAX PLU=5 MODE=1/1 64 kB"));
    EXPECT_EQ(form->PLUNoEdit->maximum(), 5);
    EXPECT_EQ(form->LastPLU->maximum(), 5);
    EXPECT_EQ(form->PluLabelLines(), (QStringList{QStringLiteral("1.0"), QStringLiteral("2.0"), QStringLiteral("3.0"),
                                                  QStringLiteral("4.0"), QStringLiteral("5.0")}));
    EXPECT_FALSE(form->LinkPanel->Gauge1->isVisible());

    // The store ends at 9000 whatever the scale says.
    counters.MaxPlu = 12000;
    ASSERT_TRUE(click(form->CheckPLUBtn));
    EXPECT_EQ(form->PLUNoEdit->maximum(), 9000);
    // 12000 is held to 9000 for the maxima, the list and its last line.
    EXPECT_EQ(form->ListBoxPLU->count(), 9000);
    EXPECT_EQ(form->PluLabelLines().last(), QStringLiteral("9000.0"));
}

TEST_F(CountersFormTest, ALabelTableWithGapsIsWrittenReadAndSavedUnderItsOwnPluNumbers)
{
    form->SelectPanel(3);
    writeFileBytes(path("labels.txt"), "2;7;\r\n5;9;\r\n9;1;\r\n");
    prompts.files = {path("labels.txt")};
    form->BitBtn5->click();
    ASSERT_EQ(form->ListBoxPLU->count(), 3);

    // Selecting row 1 and emitting itemClicked copies its PLU and label into the edits. BitBtn9
    // then writes LabelEdit back into that line and leaves it selected.
    form->ListBoxPLU->item(1)->setSelected(true);
    form->ListBoxPLU->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    emit form->ListBoxPLU->itemClicked(form->ListBoxPLU->item(1));
    EXPECT_EQ(form->PLULabel->text(), QStringLiteral("5"));
    EXPECT_EQ(form->LabelEdit->value(), 9);
    form->LabelEdit->setValue(44);
    form->BitBtn9->click();
    EXPECT_EQ(form->PluLabelLines(), (QStringList{QStringLiteral("2.7"), QStringLiteral("5.44"), QStringLiteral("9.1")}));
    EXPECT_TRUE(form->ListBoxPLU->item(1)->isSelected());

    form->ListBoxPLU->selectAll();
    // One label write per selected line, each under its line's own PLU.
    ASSERT_TRUE(click(form->BitBtn7));
    EXPECT_EQ(commands(), QByteArray("6\\\\\\<"));
    EXPECT_EQ(counters.labels, (QHash<int, std::uint8_t>{{2, 7}, {5, 44}, {9, 1}}));

    // Reading with nothing selected reads every line.
    form->ListBoxPLU->clearSelection();
    counters.labels = {{2, 70}, {5, 71}, {9, 72}};
    ASSERT_TRUE(click(form->BitBtn8));
    EXPECT_EQ(form->PluLabelLines(), (QStringList{QStringLiteral("2.70"), QStringLiteral("5.71"), QStringLiteral("9.72")}));

    // The chosen name "saved" gains the ".txt" ending.
    prompts.files = {path("saved")};
    form->BitBtn6->click();
    EXPECT_EQ(readFileBytes(path("saved.txt")), QByteArray("2;70;\r\n5;71;\r\n9;72;\r\n"));

    // Writing with no line selected sends the empty transfer, and the gauge ends full.
    ASSERT_TRUE(click(form->BitBtn7));
    // The empty transfer still opens and closes the exchange, and the last progress percent
    // reported is 100.
    EXPECT_EQ(commands(), QByteArray("6<"));
    EXPECT_EQ(progress.value(progress.size() - 1), 100);
    EXPECT_TRUE(prompts.log.filter(QStringLiteral("error")).isEmpty()) << prompts.log.join(u'\n').toStdString();
}

TEST_F(CountersFormTest, FilesThatCannotBeReadAreToldAndChangesAreOfferedForSavingAtClosing)
{
    // Neither file exists, so each load ends in an error prompt naming its path.
    prompts.files = {path("missing.txt"), path("labels-missing.txt")};
    form->LoadFileBtn->click();
    form->BitBtn5->click();
    EXPECT_EQ(prompts.log.filter(QStringLiteral("error: ")),
              (QStringList{QStringLiteral("error: Проблем с файл:") + path("missing.txt"),
                           QStringLiteral("error: Проблем с файл:") + path("labels-missing.txt")}));

    writeFileBytes(path("bad.txt"), "1;0.5;2;0.1;\r\n2;zero;1;0;\r\n");
    prompts.log.clear();
    prompts.files = {path("bad.txt")};
    form->LoadFileBtn->click();
    ASSERT_EQ(prompts.log.size(), 2);
    EXPECT_TRUE(prompts.log[1].contains(QStringLiteral("Line 2"))) << prompts.log[1].toStdString();
    EXPECT_EQ(form->store().Record(1), CountingRecord{});

    // Nothing changed: closing asks nothing.
    prompts.log.clear();
    form->CloseBtn->click();
    EXPECT_TRUE(prompts.log.isEmpty()) << prompts.log.join(u'\n').toStdString();

    form->show();
    // Count 6 for PLU 2 is a change. Closing asks to save, the queued answer is yes, and PLUs
    // 1..LastPLU are written to the chosen file.
    form->PLUNoEdit->setValue(2);
    form->CountEdit->setValue(6);
    form->LastPLU->setValue(2);
    prompts.answers = {true};
    prompts.files = {path("counting.txt")};
    form->CloseBtn->click();
    EXPECT_EQ(prompts.log.value(0), QStringLiteral("confirm: Do you want to save changes?"));
    EXPECT_EQ(readFileBytes(path("counting.txt")), QByteArray("1;0.000000;0;0.000;\r\n2;0.000000;6;0.000;\r\n"));

    // Saved: the next closing asks nothing.
    prompts.log.clear();
    form->show();
    form->CloseBtn->click();
    EXPECT_TRUE(prompts.log.isEmpty());
}

TEST_F(CountersFormTest, TheCloseBoxOffersChangesOnceAndRestoringFromMinimisedKeepsThem)
{
    // Minimising and restoring must not lose the edit. Closing through close() rather than
    // CloseBtn asks exactly once and saves.
    form->PLUNoEdit->setValue(2);
    form->CountEdit->setValue(6);
    form->LastPLU->setValue(2);
    form->setWindowState(Qt::WindowMinimized);
    form->setWindowState(Qt::WindowNoState);
    prompts.answers = {true};
    prompts.files = {path("counting.txt")};
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(prompts.log.filter(QStringLiteral("confirm: ")),
              QStringList{QStringLiteral("confirm: Do you want to save changes?")});
    EXPECT_EQ(readFileBytes(path("counting.txt")), QByteArray("1;0.000000;0;0.000;\r\n2;0.000000;6;0.000;\r\n"));
}

namespace {

// One row of the fault suite. A null status stands for the no-connection text checked at the end
// of the test.
struct CountersReadFault {
    const char* name;
    QList<sim::ReplyFault> faults; // frame 1 is TransferOpen, the label reads of PLUs 1..6 are frames 2..7
    TransferOutcome outcome;
    const char* status;
};

using Kind = sim::ReplyFault::Kind;

// Lets GoogleTest print a row by its name rather than by its bytes.
void PrintTo(const CountersReadFault& c, std::ostream* os)
{
    *os << c.name;
}

class CountersReadFaultTest : public CountersFormTest, public ::testing::WithParamInterface<CountersReadFault> {
protected:
    void SetUp() override
    {
        CountersFormTest::SetUp();
        // The window again, with the time-out the row needs: this window sends a frame once unless
        // its reply was garbled.
        const CountersReadFault& c = GetParam();
        // The window is made again with a reply time-out that sim::rowReplyTimeout derives from
        // the row's faults and from whether the row expects no connection.
        create(LinkWindow::Counters, sim::rowReplyTimeout(c.outcome == TransferOutcome::NoConnection, c.faults));
        form->show();
    }
};

// Turns Latin-1 literals into a QStringList to compare with PluLabelLines().
QStringList labelLines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* line : lines) {
        out.append(QString::fromLatin1(line));
    }
    return out;
}

} // namespace

// One reply of a PLU-to-label read goes wrong. The read ends with every line read, or with a
// message and the lines from the failed one on as they were; never "Ready ..." with a line left out.
TEST_P(CountersReadFaultTest, TheLabelTableEndsWholeOrTellsWhy)
{
    const CountersReadFault& c = GetParam();
    form->SelectPanel(3);
    counters.MaxPlu = 6;
    ASSERT_TRUE(click(form->CheckPLUBtn));
    counters.labels = {{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 16}};
    // The row must give an empty text from runFaultRow before its outcome is checked.
    ASSERT_EQ(sim::runFaultRow(scale, form->link(), c.faults,
                               [this] {
                                   outcome.reset();
                                   form->BitBtn8->click();
                                   return sim::waitUntil([this] { return outcome.has_value(); });
                               }),
              "");
    EXPECT_EQ(*outcome, c.outcome) << status().toStdString();
    if (c.outcome == TransferOutcome::Ready) {
        EXPECT_EQ(form->PluLabelLines(), labelLines({"1.11", "2.12", "3.13", "4.14", "5.15", "6.16"}));
        return;
    }
    EXPECT_EQ(form->PluLabelLines(), labelLines({"1.11", "2.12", "3.13", "4.0", "5.0", "6.0"}));
    EXPECT_EQ(status().toStdString(), c.status ? c.status : "No connection ...");
}

// Most faults hit frame 5, the read of PLU 4. The resend's loss or delay is at frame 6, and OwnSum
// starts at frame 7, PLU 6's read. Duplicated or noisy replies still end Ready. A lost, late or
// other-PLU reply ends NoConnection. A changed status byte or missing data ends BadReply with a
// status naming PLU 4.
INSTANTIATE_TEST_SUITE_P(
    Faults, CountersReadFaultTest,
    ::testing::Values(
        CountersReadFault{"duplicated", {{Kind::Duplicate, 5}}, TransferOutcome::Ready, nullptr},
        CountersReadFault{"dropped", {{Kind::Drop, 5}}, TransferOutcome::NoConnection, nullptr},
        CountersReadFault{"lateBeyondTheTimeOut", {{Kind::Late, 5}}, TransferOutcome::NoConnection, nullptr},
        CountersReadFault{"otherPlu", {{Kind::ChangeByte, 5, 0, 3}}, TransferOutcome::NoConnection, nullptr},
        CountersReadFault{"otherStatus", {{Kind::ChangeByte, 5, 0, 2}}, TransferOutcome::BadReply,
                          "The scale's reply '\\' for PLU 4 has 2 in its status byte, not 1"},
        CountersReadFault{"withoutData", {{Kind::NoData, 5}}, TransferOutcome::BadReply,
                          "The scale's reply '\\' for PLU 4 needs 6 bytes before its sum, it holds 3"},
        // Noise on the line: the reply counts as not received and the read goes once more.
        CountersReadFault{"noiseInTheLabel", {{Kind::LineNoise, 5, 0, 5}}, TransferOutcome::Ready, nullptr},
        CountersReadFault{"noiseInThePlu", {{Kind::LineNoise, 5, 0, 3}}, TransferOutcome::Ready, nullptr},
        // The garbled reply comes twice, the copy while the resend's own answer is lost or late.
        CountersReadFault{"noiseDeliveredTwiceResendLost", {{Kind::GarbledTwice, 5, 0, 5}, {Kind::Drop, 6}},
                          TransferOutcome::Ready, nullptr},
        CountersReadFault{"noiseDeliveredTwiceResendLate", {{Kind::GarbledTwice, 5, 0, 5}, {Kind::Late, 6}},
                          TransferOutcome::Ready, nullptr},
        // A scale that sums its own way, from PLU 6's read on.
        CountersReadFault{"ownWayOfSumming", {{Kind::OwnSum, 7}}, TransferOutcome::Ready, nullptr}),
    lc::testing::RowName{});

// A scale that acknowledges the clock read with status 0 and nothing after it: the read ends with
// a message naming the reply, and the date and time shown stay as they were.
TEST_F(CountersFormTest, AClockReadAnsweredWithoutDataIsToldAndChangesNothing)
{
    // The fault is set two frames ahead: after TransferOpen, the clock read's reply comes back
    // without data.
    form->SelectPanel(1);
    form->TimeEdit->setText(QStringLiteral("11:22"));
    form->DateEdit->setDate(QDate(2020, 1, 1));
    scale.core().addFault({sim::ReplyFault::Kind::NoData, scale.core().framesReceived() + 2});
    EXPECT_FALSE(click(form->BitBtn2));
    EXPECT_EQ(*outcome, TransferOutcome::BadReply);
    // The status names the reply letter, the item and both sizes, and the edits keep 11:22 and 1
    // January 2020.
    EXPECT_EQ(status().toStdString(), "The scale's reply 'Z' for item B needs 10 bytes before its sum, it holds 3");
    EXPECT_EQ(form->TimeEdit->text(), QStringLiteral("11:22"));
    EXPECT_EQ(form->DateEdit->date(), QDate(2020, 1, 1));

    // The clock read before the weight read: a weight reply to it answers another read.
    scale.core().clearRecords();
    // With the fault used up, the next read puts the scale's clock into the edits.
    counters.clock = byteList({0x07, 0x05, 0, 0x03, 0x03, 0x09});
    ASSERT_TRUE(click(form->BitBtn2));
    EXPECT_EQ(form->TimeEdit->text(), QStringLiteral("07:05"));
}
