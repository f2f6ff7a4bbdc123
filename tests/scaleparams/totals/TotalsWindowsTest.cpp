/*
 * Drives the ZUK and JOV/QAX totals windows through a simulated scale and checks what the scale
 * receives, the lines put in the list, the prompts and the saved files. TotalsWindowRig builds a
 * window over its own settings directory and answers its prompts from a script. It turns each
 * button click into a wait for the link's transferEnded signal, so click returns only once outcome
 * holds that signal's value. The ZUK window tests run once over UDP and once over a
 * pseudo-terminal, and the garbled-read tests run once per fault row. Every test presses Check PLU
 * (BitBtn8) before any read or clear.
 */
#include "peers/EventLoopWait.h"
#include "peers/FaultRows.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "peers/TotalsScale.h"
#include "scaleparams/editors/TFormTotals.h"
#include "scaleparams/editors/TFormTotalsJV.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/link/LinkTexts.h"
#include "shared/settings/SettingsLocation.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "support/CaseNames.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace lc;
using lc::sim::SimRecord;
using lc::testing::readFileBytes;
using lc::testing::ScriptedPrompts;
using lc::testing::writeFileBytes;

namespace {

// Picks the line the rig's window talks over. It reaches the window through the Com number written
// to the rig's Label.INI.
enum class Way { Udp, PseudoTerminal };

// Keeps what the scale had received when the window told the user something.
class WatchingPrompts : public ScriptedPrompts {
public:
    // The scale is held by reference, so it must outlive these prompts; the rig declares it first
    // for that reason.
    explicit WatchingPrompts(sim::SimulatedScale& scale) : m_scale(scale) {}
    void information(const QString& text) override
    {
        ScriptedPrompts::information(text);
        // Keeps the scale's frame count at the moment of the message, so a test can tell whether
        // the window spoke before or after the last frame arrived.
        framesAtInformation = m_scale.core().framesReceived();
    }
    // Stays -1 until information is called.
    int framesAtInformation = -1;

private:
    sim::SimulatedScale& m_scale;
};

// A totals window over a simulated scale, with its settings in a directory of its own.
template <typename Window, LinkWindow Row, sim::TotalsScale::Model ScaleModel>
class TotalsWindowRig {
public:
    // replyTimeoutMs replaces the policy's reply timeout. The garbled-row tests pass their own
    // value; the other tests keep the hang guard.
    explicit TotalsWindowRig(Way way, int replyTimeoutMs = sim::kHangGuardMs)
        : totals(scale.core(), ScaleModel), prompts(scale)
    {
        // Members are built in declaration order, so dir, scale, totals and prompts already exist
        // here, and window stays empty until the emplace below.
        EXPECT_TRUE(dir.isValid());
        // The environment variable and ComNumber are saved here and put back in the destructor, so
        // each rig leaves the process settings as it found them.
        savedConfig = qgetenv(kConfigDirVariable);
        savedCom = ComNumber;
        // The settings location and Label.INI are in place before the window is built, so the
        // window starts with this rig's settings.
        qputenv(kConfigDirVariable, QFile::encodeName(dir.path()));
        // Com number 0 is written for Way::Udp and 3 for Way::PseudoTerminal.
        writeFileBytes(dir.filePath(QStringLiteral("Label.INI")), way == Way::Udp ? "[Serial port]\r\nCom number=0\r\n"
                                                                                  : "[Serial port]\r\nCom number=3\r\n");
        // answeredPolicy gives the policy for this window's row. The rig only changes its reply
        // timeout and sends to the simulated scale's port.
        LinkPolicy policy = sim::answeredPolicy(Row);
        policy.timings.replyTimeout = replyTimeoutMs;
        policy.ports.remote = scale.port();
        window.emplace(policy, nullptr);
        window->setPrompts(&prompts);
        // When the window asks for a serial device, the rig opens the scale's serial side and
        // keeps its name in device. SetUp takes an empty name as no pseudo-terminal.
        window->connection().setDeviceForCom([this](int) { return device = scale.openSerial(); });
        window->LinkPanel->NDCombo->setEditText(scale.address().toString());
        // Every transfer end stores its outcome, and click waits on this.
        QObject::connect(&window->link(), &ScaleLink::transferEnded, [this](TransferOutcome o) { outcome = o; });
        window->show();
    }
    // The window is destroyed before ComNumber and the environment variable are restored, while
    // its settings directory still exists.
    ~TotalsWindowRig()
    {
        window.reset();
        ComNumber = savedCom;
        qputenv(kConfigDirVariable, savedConfig);
    }

    // Clears the last outcome first, so an earlier transfer's result is never taken for this one.
    // Returns what waitUntil returns, which is true once a transfer end has arrived.
    bool click(QPushButton* button)
    {
        outcome.reset();
        button->click();
        return sim::waitUntil([this] { return outcome.has_value(); });
    }
    // Copies the list box texts from top to bottom, for comparison with the expected lines.
    QStringList list() const
    {
        QStringList lines;
        for (int row = 0; row < window->ListBox->count(); ++row) {
            lines.append(window->ListBox->item(row)->text());
        }
        return lines;
    }

    QTemporaryDir dir;
    QByteArray savedConfig;
    std::int32_t savedCom = 0;
    // Declared before totals and prompts, which take references to it in the constructor.
    sim::SimulatedScale scale;
    sim::TotalsScale totals;
    WatchingPrompts prompts;
    // Optional, so the window is built only after the settings are in place and is destroyed first
    // in the destructor.
    std::optional<Window> window;
    std::optional<TransferOutcome> outcome;
    QString device;
};

using ZukRig = TotalsWindowRig<TFormTotals, LinkWindow::TotalsZuk, sim::TotalsScale::Model::Zuk>;
using JvRig = TotalsWindowRig<TFormTotalsJV, LinkWindow::TotalsJovQax, sim::TotalsScale::Model::JovQax>;

// The rig is built in SetUp rather than as a plain member, so GTEST_SKIP can end a pseudo-terminal
// run when no device was opened.
class ZukTotalsWindowTest : public ::testing::TestWithParam<Way> {
protected:
    void SetUp() override
    {
        rig.emplace(GetParam());
        if (GetParam() == Way::PseudoTerminal && rig->device.isEmpty()) {
            GTEST_SKIP() << sim::kNoPseudoTerminal;
        }
    }
    std::optional<ZukRig> rig;
};

// Gives the instantiations the suffixes Udp and PseudoTerminal.
std::string wayName(const ::testing::TestParamInfo<Way>& info)
{
    return info.param == Way::Udp ? "Udp" : "PseudoTerminal";
}

} // namespace

TEST_P(ZukTotalsWindowTest, CheckPluThenReadEverything)
{
    ZukRig& r = *rig;
    // With 120 PLUs, the read asks for 122 'K' records and lists 123 lines: 120 PLU lines, a rule,
    // TS and TO. Record 1 {123450, 125} shows as 0.125 kg and 1234.50 EUR. Record 121 {99, 2000}
    // shows on the TS line as 2.000 kg and 0.99 EUR.
    r.totals.maxPlu = 120;
    r.totals.records[1] = {123450, 125, 0};
    r.totals.records[121] = {99, 2000, 0};
    ASSERT_TRUE(r.click(r.window->BitBtn8));
    EXPECT_EQ(*r.outcome, TransferOutcome::Ready);
    EXPECT_EQ(r.window->MaxPlu->text(), QStringLiteral("MAX PLU=120 MODE=1/1 64 kB"));
    EXPECT_EQ(r.window->totals().PluCount(), 120);
    EXPECT_EQ(r.scale.core().commands(), (QList<char>{'6', 'H', '<'}));
    // Every frame of the ZUK link is nibble coded; the JOV/QAX test expects escape coding instead.
    for (const SimRecord& record : r.scale.core().records()) {
        EXPECT_EQ(record.coding, FrameCoding::Nibble);
    }

    // Clearing the scale's record keeps the command counts below to the read alone.
    r.scale.core().clearRecords();
    ASSERT_TRUE(r.click(r.window->LoadBtn));
    EXPECT_EQ(*r.outcome, TransferOutcome::Ready) << r.window->LinkPanel->Statuslabel->text().toStdString();
    const QList<char> commands = r.scale.core().commands();
    EXPECT_EQ(commands.count('K'), 122);
    // The read sends two commands besides the 122 reads, 124 in all.
    EXPECT_EQ(commands.size(), 124);
    const QStringList list = r.list();
    ASSERT_EQ(list.size(), 123);
    EXPECT_EQ(list[0], QStringLiteral(" 1. 00000.125 kg| 00001234.50 EUR"));
    EXPECT_EQ(list[1], QStringLiteral(" 2. 00000.000 kg| 00000000.00 EUR"));
    EXPECT_EQ(list[119], QStringLiteral("120. 00000.000 kg| 00000000.00 EUR"));
    EXPECT_EQ(list[120], QStringLiteral("-------------------+---------------"));
    EXPECT_EQ(list[121], QStringLiteral("TS:  00002.000 kg| 00000000.99 EUR"));
    EXPECT_EQ(list[122], QStringLiteral("TO:  00000.000 kg| 00000000.00 EUR"));
    EXPECT_EQ(r.window->ListBox->currentRow(), 0);
    EXPECT_TRUE(r.prompts.log.isEmpty());

    // Saved as a ".txt" when the name has no extension.
    r.prompts.files = QStringList{r.dir.filePath(QStringLiteral("totals"))};
    r.window->Save->click();
    // Only the first 23 bytes are checked: record 1's weight and money, ended by CR LF.
    EXPECT_EQ(readFileBytes(r.dir.filePath(QStringLiteral("totals.txt"))).left(23), "00000.125|00001234.50\r\n");
}

TEST_P(ZukTotalsWindowTest, OlderSoftwareRefusesCheckPluAndIsReadWithNinetyOldReads)
{
    ZukRig& r = *rig;
    // Refusing 'H' once makes Check PLU fail as it does with older software. The window warns and
    // falls back to 90 PLUs.
    r.scale.core().refuse('H', 1);
    r.totals.records[2] = {1, 125, 0};
    ASSERT_TRUE(r.click(r.window->BitBtn8));
    EXPECT_EQ(r.prompts.log, QStringList(QStringLiteral("warning: ") + OldSoftwareText()));
    EXPECT_EQ(r.scale.core().commands(), (QList<char>{'6', 'H', '<'}));
    EXPECT_EQ(r.window->MaxPlu->text(), QStringLiteral("MAX PLU = 90"));
    EXPECT_EQ(r.window->totals().PluCount(), 90);

    r.scale.core().clearRecords();
    ASSERT_TRUE(r.click(r.window->LoadBtn));
    EXPECT_EQ(*r.outcome, TransferOutcome::Ready) << r.window->LinkPanel->Statuslabel->text().toStdString();
    // The older read uses 92 '9' commands and lists 93 lines, 90 PLU lines and three more. Record
    // 2 {1, 125} shows its weight with seven integer digits, and its money of 1 as 0.01 EUR.
    EXPECT_EQ(r.scale.core().commands().count('9'), 92);
    EXPECT_EQ(r.list().value(1), QStringLiteral(" 2. 0000000.125 kg| 00000000.01 EUR"));
    EXPECT_EQ(r.list().size(), 93);
}

TEST_P(ZukTotalsWindowTest, ClearAllTellsAfterTheLastReplyAndEmptiesTheList)
{
    ZukRig& r = *rig;
    r.totals.records[1] = {123450, 125, 0};
    ASSERT_TRUE(r.click(r.window->BitBtn8));
    ASSERT_TRUE(r.click(r.window->LoadBtn));
    // After a Check PLU with the scale's starting PLU count, the read lists 7 lines.
    ASSERT_EQ(r.list().size(), 7);

    r.scale.core().clearRecords();
    // The first confirmation is answered no, so nothing is sent and the scale records nothing.
    r.prompts.answers = {false};
    r.window->ClearAll->click();
    EXPECT_TRUE(r.scale.core().records().isEmpty());

    // Taken just before the clear, so the check below places the information message after all
    // three clear frames had reached the scale.
    const int before = r.scale.core().framesReceived();
    ASSERT_TRUE(r.click(r.window->ClearAll));
    EXPECT_EQ(r.scale.core().commands(), (QList<char>{'6', 'D', '<'}));
    EXPECT_EQ(r.totals.clears, 1);
    // The log shows two confirmations, the declined one and this one. After the clear the list is
    // empty and record 1 holds no weight text.
    EXPECT_EQ(r.prompts.log, (QStringList{QStringLiteral("confirm: Do you really want to clear?"),
                                          QStringLiteral("confirm: Do you really want to clear?"),
                                          QStringLiteral("information: All TOTALS ARE CLEARED!")}));
    EXPECT_EQ(r.prompts.framesAtInformation, before + 3);
    EXPECT_EQ(r.window->ListBox->count(), 0);
    EXPECT_TRUE(r.window->totals().Record(1).Weight.isEmpty());

    // A refused clear says nothing more than the status line, and keeps the totals.
    ASSERT_TRUE(r.click(r.window->LoadBtn));
    // The list is read back to 7 lines first, so the check below shows that a refused clear keeps
    // them.
    r.scale.core().refuse('D', 1);
    r.prompts.log.clear();
    ASSERT_TRUE(r.click(r.window->ClearAll));
    EXPECT_EQ(*r.outcome, TransferOutcome::Refused);
    EXPECT_EQ(r.prompts.log, QStringList(QStringLiteral("confirm: Do you really want to clear?")));
    EXPECT_EQ(r.window->ListBox->count(), 7);
}

// Each ZUK window test runs twice, once per Way.
INSTANTIATE_TEST_SUITE_P(Ways, ZukTotalsWindowTest, ::testing::Values(Way::Udp, Way::PseudoTerminal), wayName);

namespace {

// Parameterized by fault row. runFaultRow is given the row's faults together with the LoadBtn
// click that starts the read.
class ZukTotalsGarbledReadTest : public ::testing::TestWithParam<sim::GarbledRow> {};
class JvTotalsGarbledReadTest : public ::testing::TestWithParam<sim::GarbledRow> {};

// Reads the totals with the row's faults: the read ends "Ready ..." with `lines` lines, line 2 as
// given, and a read without faults after it gives every line alike.
template <typename Rig>
void expectTheScalesTotals(Rig& r, const sim::GarbledRow& row, qsizetype lines, const QString& line2)
{
    ASSERT_EQ(sim::runFaultRow(r.scale, r.window->link(), row.faults, [&r] { return r.click(r.window->LoadBtn); }), "");
    EXPECT_EQ(*r.outcome, TransferOutcome::Ready) << r.window->LinkPanel->Statuslabel->text().toStdString();
    const QStringList read = r.list();
    ASSERT_EQ(read.size(), lines);
    EXPECT_EQ(read[2], line2);
    // Sums are no longer corrupted for the second read, and its list must equal the faulted one
    // line for line.
    r.scale.core().setCorruptSums(false);
    ASSERT_TRUE(r.click(r.window->LoadBtn));
    ASSERT_EQ(*r.outcome, TransferOutcome::Ready);
    EXPECT_EQ(r.list(), read);
}

} // namespace

// A reply of the read garbled on the line counts as not received, though these windows otherwise
// send a request once: the read goes again, and ends with the scale's totals. The ZUK scale with
// the older software: TransferOpen, the '9' reads of records 0..91 (frames 2..93), [1,'<'] (frame
// 94); a '9' reply names no record, so a garbled one taken would also shift every record after it.
// The fault strikes record 3 (frame 5), a byte of its weight.
TEST_P(ZukTotalsGarbledReadTest, EndsWithTheScalesTotals)
{
    ZukRig r(Way::Udp, sim::kGarbledRowTimeoutMs);
    // Refusing 'H' once takes the older-software path that the comment above traces.
    r.scale.core().refuse('H', 1);
    ASSERT_TRUE(r.click(r.window->BitBtn8));
    // Records 0..5 hold distinct values, so a reply taken for the wrong record would show in the
    // list.
    for (int record = 0; record <= 5; ++record) {
        r.totals.records[record] = {std::uint64_t(100 + record), std::uint32_t(1000 * record), 0};
    }
    expectTheScalesTotals(r, GetParam(), 93, QStringLiteral(" 3. 0000003.000 kg| 00000001.03 EUR"));
}

INSTANTIATE_TEST_SUITE_P(Rows, ZukTotalsGarbledReadTest, ::testing::ValuesIn(sim::garbledRows(5, 3, 94)), lc::testing::RowName{});

// The same for the JOV/QAX totals of four PLUs: TransferOpen, the reads of records 0..47 (frames
// 2..49), [1,'<'] (frame 50). The fault strikes record 2 (frame 4), a byte of its weight.
TEST_P(JvTotalsGarbledReadTest, EndsWithTheScalesTotals)
{
    JvRig r(Way::Udp, sim::kGarbledRowTimeoutMs);
    r.totals.maxPlu = 4;
    for (int record = 0; record <= 47; ++record) {
        r.totals.records[record] = {std::uint64_t(100 + record), std::uint32_t(1000 * record), std::uint16_t(record)};
    }
    ASSERT_TRUE(r.click(r.window->BitBtn8));
    expectTheScalesTotals(r, GetParam(), 48, QStringLiteral("    2. 0002.000 kg| 000001.02 EUR| 2"));
}

INSTANTIATE_TEST_SUITE_P(Rows, JvTotalsGarbledReadTest, ::testing::ValuesIn(sim::garbledRows(4, 8, 50)), lc::testing::RowName{});

TEST(JvTotalsWindowTest, OnlyCheckPluWorksUntilTheScaleAnswersAtThisOpening)
{
    JvRig r(Way::Udp);
    // A lambda, so each loop takes the buttons from the window afresh.
    const auto commands = [&] {
        return QList<QPushButton*>{r.window->LoadBtn, r.window->LoadOneBtn, r.window->Save, r.window->ClearAll,
                                   r.window->ClearOne};
    };
    // Before the scale has answered, only Check PLU is enabled.
    EXPECT_TRUE(r.window->BitBtn8->isEnabled());
    for (QPushButton* b : commands()) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    ASSERT_TRUE(r.click(r.window->BitBtn8));
    for (QPushButton* b : commands()) {
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    }
    for (const SimRecord& record : r.scale.core().records()) {
        EXPECT_EQ(record.coding, FrameCoding::Escape);
    }
    EXPECT_EQ(r.list().size(), 48); // the Check PLU read rebuilds the list for N = 4

    // Closing and showing the window again disables the commands until the scale answers once
    // more.
    r.window->close();
    r.window->show();
    for (QPushButton* b : commands()) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_EQ(r.list().size(), 48); // the totals stay between openings

    // The older software: the buttons stay disabled.
    r.scale.core().refuse('H', 1);
    ASSERT_TRUE(r.click(r.window->BitBtn8));
    EXPECT_EQ(r.prompts.log, QStringList(QStringLiteral("warning: ") + OldSoftwareText()));
    for (QPushButton* b : commands()) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
}

TEST(JvTotalsWindowTest, ReadAllThenClearTheSelectedLines)
{
    JvRig r(Way::Udp);
    // Record 0 is shown on the TOTAL line and record 6 on the GRPUPS line. Record 2's money of 99
    // shows as 0.99 EUR.
    r.totals.records[0] = {12345, 12345, 7};
    r.totals.records[2] = {99, 1500, 3};
    r.totals.records[6] = {100, 10, 1};
    ASSERT_TRUE(r.click(r.window->BitBtn8));
    r.scale.core().clearRecords();
    ASSERT_TRUE(r.click(r.window->LoadBtn));
    // The read sends 48 'K' reads, one per list line.
    EXPECT_EQ(r.scale.core().commands().count('K'), 48);
    ASSERT_EQ(r.list().size(), 48);
    EXPECT_EQ(r.list()[0], QStringLiteral("TOTAL: 0012.345 kg| 000123.45 EUR| 7"));
    EXPECT_EQ(r.list()[2], QStringLiteral("    2. 0001.500 kg| 000000.99 EUR| 3"));
    EXPECT_EQ(r.list()[6], QStringLiteral("GRPUPS:0000.010 kg| 000001.00 EUR| 1"));

    r.scale.core().clearRecords();
    r.window->ListBox->clearSelection();
    // Lines are selected out of row order, and the expected messages below fix the order in which
    // the clear frames go out.
    r.window->ListBox->item(6)->setSelected(true);
    r.window->ListBox->item(2)->setSelected(true);
    ASSERT_TRUE(r.click(r.window->ClearOne));
    EXPECT_EQ(r.prompts.log, QStringList(QStringLiteral("confirm: Do you really want to clear?")));
    QList<QByteArray> messages;
    for (const SimRecord& record : r.scale.core().records()) {
        messages.append(record.message);
    }
    EXPECT_EQ(messages, (QList<QByteArray>{"\x01" "6", QByteArray("\x05K\x00\x00\x02\x00", 6),
                                           QByteArray("\x05K\x01\x00\x02\x00", 6), QByteArray("\x05K\x00\x00\x06\x00", 6),
                                           QByteArray("\x05K\x01\x00\x06\x00", 6), "\x01<"}));
    // The scale counts two clears, one per selected line.
    EXPECT_EQ(r.totals.clears, 2);
    // Only the cleared records hold texts now.
    EXPECT_EQ(r.list()[2], QStringLiteral("    2. 0000.000 kg| 000000.00 EUR| 0"));
    EXPECT_EQ(r.list()[0], QStringLiteral("TOTAL:  kg|  EUR| "));
    EXPECT_EQ(r.window->totals().Record(6).Count, QStringLiteral("0"));

    // The file, with its extension.
    r.prompts.files = QStringList{r.dir.filePath(QStringLiteral("shop"))};
    r.window->Save->click();
    // For this window a name without an extension is saved as .xls, and the file starts with a
    // tab-separated header row.
    EXPECT_TRUE(readFileBytes(r.dir.filePath(QStringLiteral("shop.xls"))).startsWith("PLUS\tKG\tPRICE\tCOUNT\r\n1\t"));

    // A save that cannot be written says so, and leaves no file.
    r.prompts.files = QStringList{r.dir.filePath(QStringLiteral("missing/shop.xls"))};
    // The directory "missing" does not exist, so the write fails.
    r.window->Save->click();
    EXPECT_TRUE(r.prompts.log.last().startsWith(QStringLiteral("error: File error: "))) << r.prompts.log.last().toStdString();
    EXPECT_FALSE(QFile::exists(r.dir.filePath(QStringLiteral("missing/shop.xls"))));
}

// Each JV totals reply names its record: one sent twice never stands in for the next record, and
// one that carries nothing ends the read with its name, the list left as it was.
TEST(JvTotalsWindowTest, RepliesAreTakenForTheRecordTheyNameOnly)
{
    JvRig r(Way::Udp);
    r.totals.maxPlu = 4;
    r.totals.records[2] = {99, 1500, 3};
    r.totals.records[3] = {7, 2000, 4};
    ASSERT_TRUE(r.click(r.window->BitBtn8));
    // Frame 1 opens the transfer; the read of record R is frame 2 + R.
    r.scale.core().addFault({sim::ReplyFault::Kind::Duplicate, r.scale.core().framesReceived() + 2 + 2});
    // The duplicated reply for record 2 is not taken as record 3, and both lines below keep their
    // own values.
    ASSERT_TRUE(r.click(r.window->LoadBtn));
    EXPECT_EQ(*r.outcome, TransferOutcome::Ready);
    const QStringList read = r.list();
    ASSERT_EQ(read.size(), 48);
    EXPECT_EQ(read[2], QStringLiteral("    2. 0001.500 kg| 000000.99 EUR| 3"));
    EXPECT_EQ(read[3], QStringLiteral("    3. 0002.000 kg| 000000.07 EUR| 4"));

    // NoData strikes the read of record 3. The status names the command, the record and the byte
    // counts, and the list stays as the first read left it.
    r.scale.core().addFault({sim::ReplyFault::Kind::NoData, r.scale.core().framesReceived() + 2 + 3});
    ASSERT_TRUE(r.click(r.window->LoadBtn));
    EXPECT_EQ(*r.outcome, TransferOutcome::BadReply);
    EXPECT_EQ(r.window->LinkPanel->Statuslabel->text().toStdString(),
              "The scale's reply 'K' for record 3 needs 17 bytes before its sum, it holds 3");
    EXPECT_EQ(r.list(), read);
}
