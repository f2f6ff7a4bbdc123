// The common parameters, departments and groups window against the simulated scale: the texts
// written and read back in both codings, the scale's identity and the rows it sets, the memory
// layout, the file and the close question.
#include "peers/CommonParamsScale.h"
#include "peers/FaultRows.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "scaleparams/editors/ScaleWindowFixture.h"
#include "scaleparams/editors/TEdAggform.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "support/CaseNames.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace lc;
using lc::testing::byteList;
using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

namespace {

enum class Way { UdpEscape, UdpNibble, PseudoTerminal };

// Sixteen lines in cp1251, "Яну" (DF ED F3) first, one of 40 characters.
QByteArray sixteenLines()
{
    QByteArray file = "\xDF\xED\xF3\r\n";
    for (int i = 1; i < 16; ++i) {
        // Row 7 has 40 characters, more than the 31 a scale record can hold, so it tests
        // truncation. The other rows read "Param i".
        file += i == 7 ? QByteArray(40, 'W') + "\r\n" : "Param " + QByteArray::number(i) + "\r\n";
    }
    return file;
}

class CommonParamsWindowTest : public lc::testing::ScaleWindowFixture<TEdAggform> {
protected:
    void SetUp() override
    {
        ScaleWindowFixture::SetUp();
        identity.ModeByte = 0x07; // mode 3, label memory 1: 16 rows
    }

    // The window as the main window sets it up for EditMode, then shown.
    void open(std::uint8_t editMode, Way way = Way::UdpEscape, int replyTimeoutMs = sim::kHangGuardMs)
    {
        // A nonzero ComNumber selects the serial path. The fixture's TearDown puts ComNumber back.
        ComNumber = way == Way::PseudoTerminal ? 3 : 0;
        create(LinkWindow::CommonParams, replyTimeoutMs);
        // The real dialog is replaced by a stub that records the presets it is given and returns
        // layoutChoice. Left empty, layoutChoice behaves like a closed dialog.
        form->ChooseMemoryLayout = [this](int article, int label) {
            presets = {article, label};
            return layoutChoice;
        };
        // Every COM number maps to the pseudo terminal that the scale opened, or to an empty name
        // for the UDP ways.
        form->connection().setDeviceForCom([this](int) { return device; });
        form->LinkPanel->PlatformCheck->setChecked(way != Way::UdpNibble);
        form->EditMode = editMode;
        // Edit mode 0 (texts) starts with 16 rows. Modes 1 and 2 (departments and groups) start
        // with 21.
        form->SetItemCount(editMode == 0 ? 16 : 21);
        form->SendBtn->setEnabled(editMode != 0);
        form->LoadBtn->setEnabled(editMode != 0);
        show();
    }

    void loadFile(const QByteArray& bytes, const char* name = "params.txt") { ScaleWindowFixture::loadFile(bytes, name); }
    QString cell(int row) const { return form->EditGrid->item(row, 1)->text(); }

    // identity answers the scale-info queries from ModeByte and keeps the records written to the
    // core.
    sim::CommonParamsScale identity{scale.core()};
    QString device;
    std::optional<std::uint8_t> layoutChoice;
    std::optional<std::pair<int, int>> presets;
};

class CommonParamsExchangeTest : public CommonParamsWindowTest, public ::testing::WithParamInterface<Way> {};

std::string wayName(const ::testing::TestParamInfo<Way>& info)
{
    switch (info.param) {
    case Way::UdpEscape:
        return "UdpEscape";
    case Way::UdpNibble:
        return "UdpNibble";
    case Way::PseudoTerminal:
        return "PseudoTerminal";
    }
    return {};
}

} // namespace

TEST_P(CommonParamsExchangeTest, SixteenTextsGoToTheScaleAndComeBack)
{
    // The pseudo-terminal case needs a serial device from the scale; where none can be opened, the
    // test is skipped, not failed.
    if (GetParam() == Way::PseudoTerminal) {
        device = scale.openSerial();
        if (device.isEmpty()) {
            GTEST_SKIP() << sim::kNoPseudoTerminal;
        }
    }
    open(0, GetParam());
    EXPECT_FALSE(form->SendBtn->isEnabled());
    ASSERT_TRUE(click(form->CheckPLUBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << status().toStdString();
    EXPECT_EQ(form->ItemCount(), 16);
    ASSERT_TRUE(form->SendBtn->isEnabled());

    loadFile(sixteenLines());
    // Texts keeps the file's cp1251 bytes unconverted; MIK conversion happens only on sending.
    const QList<QByteArray> written = form->Texts();
    ASSERT_EQ(written[0], QByteArray("\xDF\xED\xF3"));
    form->RadioCyrBox->SetItemIndex(1); // MIK
    ASSERT_TRUE(click(form->SendBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << status().toStdString();
    // One write goes out per row, 16 in all.
    EXPECT_EQ(identity.writes(), 16);
    // A record is 32 bytes: a length byte, the coded text, then space padding, here 1 + 3 + 28.
    EXPECT_EQ(identity.record('F', 0), byteList({3, 0x9F, 0xAD, 0xB3}) + QByteArray(28, ' '));
    // The length byte keeps 40, but only 31 characters fit: 1 + 31 = 32.
    EXPECT_EQ(identity.record('F', 7), byteList({40}) + QByteArray(31, 'W'));
    // "Param 15" has 8 characters, so the record is 1 + 8 + 23 spaces.
    EXPECT_EQ(identity.record('F', 15), QByteArray("\x08Param 15") + QByteArray(23, ' '));

    // The read decodes with the same MIK page, so the cells come back as the file held them.
    form->RadioCyrBox->SetItemIndex(1);
    ASSERT_TRUE(click(form->LoadBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << status().toStdString();
    EXPECT_EQ(cell(0), QStringLiteral("Яну"));
    EXPECT_EQ(cell(15), QStringLiteral("Param 15"));
    // Escape coding takes the low 6 bits of the length, nibble coding the whole byte; either way
    // the 31 characters the record holds.
    EXPECT_EQ(cell(7), QString(31, u'W'));
    EXPECT_TRUE(prompts.log.filter(QStringLiteral("error:")).isEmpty()) << prompts.log.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ways, CommonParamsExchangeTest,
                         ::testing::Values(Way::UdpEscape, Way::UdpNibble, Way::PseudoTerminal), wayName);

TEST_F(CommonParamsWindowTest, TheScaleInfoSetsTheRowsTheTextAndTheButtons)
{
    const struct {
        const char* what;
        Way way;
        bool oldFirmware;
        std::uint8_t modeByte;
        int rows;
        const char* maxPlu;
        bool razpr;
    } cases[] = {
        {"escape, mode 2", Way::UdpEscape, false, 0x06, 96, "MAX PLU=4000 MODE=2/1 64 kB", true},
        {"nibble, mode 3", Way::UdpNibble, false, 0x0B, 16, "MAX PLU=4000 MODE=3/2 64 kB", true},
        {"nibble, older firmware", Way::UdpNibble, true, 0x06, 16, "MAX PLU = 4000", false},
    };
    for (const auto& c : cases) {
        identity.setOldFirmware(c.oldFirmware);
        identity.ModeByte = c.modeByte;
        open(0, c.way);
        // Text placed in a cell before the check shows that CheckPLU clears the grid, not just
        // resizes it.
        form->EditGrid->item(3, 1)->setText(QStringLiteral("before"));
        ASSERT_TRUE(click(form->CheckPLUBtn)) << c.what;
        EXPECT_EQ(*outcome, TransferOutcome::Ready) << c.what << status().toStdString();
        // The row count follows the mode byte and the way: 0x06 over escape coding gives 96 rows,
        // while the nibble cases keep 16.
        EXPECT_EQ(form->ItemCount(), c.rows) << c.what;
        EXPECT_EQ(form->EditGrid->rowCount(), c.rows) << c.what;
        EXPECT_EQ(cell(3), QString()) << c.what << ": the list is emptied";
        EXPECT_EQ(cell(c.rows - 1), QString()) << c.what;
        EXPECT_EQ(form->EditGrid->item(c.rows - 1, 0)->text(), QString::number(c.rows - 1)) << c.what;
        EXPECT_EQ(form->MaxPlu->text(), QString::fromLatin1(c.maxPlu)) << c.what;
        EXPECT_EQ(form->RazprBtn->isEnabled(), c.razpr) << c.what;
        EXPECT_TRUE(form->SendBtn->isEnabled()) << c.what;
        EXPECT_TRUE(form->LoadBtn->isEnabled()) << c.what;
        EXPECT_FALSE(form->LinkPanel->Gauge1->isVisible()) << c.what;
        // Each case needs a fresh window, since open() creates it anew and sets its edit mode
        // again.
        form.reset();
    }
}

TEST_F(CommonParamsWindowTest, TheMemoryLayoutGoesOutAfterTheDialogSaysWrite)
{
    identity.ModeByte = 0x06; // mode 2, label memory 1
    open(0);
    ASSERT_TRUE(click(form->CheckPLUBtn));
    ASSERT_TRUE(form->RazprBtn->isEnabled());

    // Closed: nothing is sent.
    scale.core().clearRecords();
    // With layoutChoice empty, the stub acts as a closed dialog. Its presets come from ModeByte
    // 0x06, which unpacks as MemoryLayoutCode does: 6 = 2 + 1*4, so (2, 1).
    form->RazprBtn->click();
    ASSERT_TRUE(presets.has_value());
    EXPECT_EQ(*presets, std::make_pair(2, 1));
    EXPECT_TRUE(scale.core().records().isEmpty());

    // 0x09 = 1 + 2*4, the code of article item 1 and label item 2.
    layoutChoice = 0x09; // layout 1, label memory 2
    ASSERT_TRUE(click(form->RazprBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready);
    EXPECT_EQ(identity.ModeByte, 0x09);
    // Writing the layout sends three commands: '6', then 'M', then '<'.
    EXPECT_EQ(scale.core().commands(), QList<char>({'6', 'M', '<'}));

    // Without the escape coding the scale is told 0.
    form->LinkPanel->PlatformCheck->setChecked(false);
    ASSERT_TRUE(click(form->RazprBtn));
    EXPECT_EQ(identity.ModeByte, 0);
}

TEST_F(CommonParamsWindowTest, DepartmentsAndGroupsGoByRowAndAreReadInEscapeCodingOnly)
{
    open(1);
    // Three lines, the middle one empty, so rows 0 and 2 carry text and row 1 does not.
    loadFile("AB\r\n\r\nCD\r\n");
    ASSERT_TRUE(click(form->SendBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << status().toStdString();
    EXPECT_EQ(identity.writes(), 21);
    // "AB" gives a length byte of 2, the two characters, and 29 spaces.
    EXPECT_EQ(identity.record('R', 0), QByteArray("\x02" "AB") + QByteArray(29, ' '));
    // An empty row is written as 32 zero bytes, not as a zero length followed by spaces.
    EXPECT_EQ(identity.record('R', 1), QByteArray(32, '\0'));
    // Mode 1 wrote 'R' records; mode 2 reads 'S' records. Only row 20 of the 'S' records is set
    // here.
    identity.setRecord('S', 20, QByteArray("\x05GROUP"));

    form.reset();
    open(2);
    ASSERT_TRUE(click(form->LoadBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << status().toStdString();
    EXPECT_EQ(cell(20), QStringLiteral("GROUP"));
    // Row 0 comes back empty because no 'S' record 0 was stored.
    EXPECT_EQ(cell(0), QString());

    // In nibble coding the scale's answers could not be read: nothing is sent, the user is told.
    form->EditGrid->item(20, 1)->setText(QStringLiteral("kept"));
    form->LinkPanel->PlatformCheck->setChecked(false);
    scale.core().clearRecords();
    form->LoadBtn->click();
    QApplication::processEvents();
    EXPECT_TRUE(scale.core().records().isEmpty());
    ASSERT_EQ(prompts.log.size(), 2);
    EXPECT_TRUE(prompts.log[1].startsWith(QStringLiteral("error: Departments and groups are read only with"))) << prompts.log[1].toStdString();
    EXPECT_EQ(cell(20), QStringLiteral("kept"));
}

class GroupsGarbledReadTest : public CommonParamsWindowTest, public ::testing::WithParamInterface<sim::GarbledRow> {};

// A reply of the groups read garbled on the line counts as not received, though this window
// otherwise sends a request once: the read goes again, and ends with the scale's texts. The read's
// frames: TransferOpen, rows 0..20 (frames 2..22), [1,'<'] (frame 23).
TEST_P(GroupsGarbledReadTest, EndsWithTheScalesTexts)
{
    for (int row = 0; row < 21; ++row) {
        const QByteArray text = "Group " + QByteArray::number(row);
        // Each group record follows the 32-byte shape: a length byte, "Group n", then spaces up to
        // 31 text bytes.
        identity.setRecord('S', row, char(text.size()) + text + QByteArray(31 - text.size(), ' '));
    }
    // A shorter reply timeout lets the read give up on the garbled reply and ask again within the
    // test's wait.
    open(2, Way::UdpEscape, sim::kGarbledRowTimeoutMs);
    // runFaultRow returns an empty string when the fault row ran as planned.
    ASSERT_EQ(sim::runFaultRow(scale, form->link(), GetParam().faults, [this] { return click(form->LoadBtn); }), "");
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << status().toStdString();
    for (int row = 0; row < 21; ++row) {
        EXPECT_EQ(cell(row), QStringLiteral("Group %1").arg(row));
    }
}

// Row 5 (frame 7), the first character of its text.
INSTANTIATE_TEST_SUITE_P(Rows, GroupsGarbledReadTest, ::testing::ValuesIn(sim::garbledRows(7, 7, 23)),
                         lc::testing::RowName{});

TEST_F(CommonParamsWindowTest, ActivationShowsTheLinkBoxesAndResetsTheCodePage)
{
    open(0);
    EXPECT_TRUE(form->LinkPanel->EthernetCheck->isVisible());
    EXPECT_EQ(form->LinkPanel->EthernetCheck->objectName(), QStringLiteral("UDPCB"));
    EXPECT_EQ(form->LinkPanel->PlatformCheck->text(), QStringLiteral("JOV/QAX/ZUK ver4P30"));
    EXPECT_EQ(form->RadioCyrBox->ItemCount(), 7);
    EXPECT_EQ(form->EditGrid->columnCount(), 2);
    EXPECT_EQ(form->EditGrid->columnWidth(0), 45);
    EXPECT_EQ(form->EditGrid->columnWidth(1), 181);
    EXPECT_EQ(form->EditGrid->rowHeight(0), 24);
    // Row numbers in column 0 cannot be edited.
    EXPECT_FALSE(form->EditGrid->item(0, 0)->flags() & Qt::ItemIsEditable);
    expectCodePageResetOnReopening();
}

TEST_F(CommonParamsWindowTest, FilesFillTheGridAndAFileThatCannotBeReadChangesNothing)
{
    open(1);
    QByteArray thirty;
    for (int i = 0; i < 30; ++i) {
        thirty += "Dept " + QByteArray::number(i) + "\r\n";
    }
    // The grid keeps 21 rows, so the last 9 of the 30 lines are dropped.
    loadFile(thirty);
    EXPECT_EQ(cell(20), QStringLiteral("Dept 20"));
    loadFile("\xCF\xE5\xF2\xFA\r\nB\r\n");
    EXPECT_EQ(cell(0), QStringLiteral("Петъ"));
    // Loading a file replaces the whole grid. Rows past the end of the file are cleared, not kept
    // from the earlier load.
    EXPECT_EQ(cell(2), QString()) << "a shorter file empties the rows after it";

    const QString missing = path("missing.txt");
    // The log is cleared so that the size check in expectMissingFileRefused counts only this
    // attempt.
    prompts.log.clear();
    ASSERT_NO_FATAL_FAILURE(expectMissingFileRefused(missing));
    EXPECT_EQ(cell(0), QStringLiteral("Петъ"));

    // A row over 255 characters stops the write before anything goes out.
    loadFile(QByteArray(256, 'x') + "\r\n");
    scale.core().clearRecords();
    prompts.log.clear();
    form->SendBtn->click();
    QApplication::processEvents();
    EXPECT_TRUE(scale.core().records().isEmpty());
    ASSERT_EQ(prompts.log.size(), 1);
    EXPECT_TRUE(prompts.log[0].startsWith(QStringLiteral("error: Range check error"))) << prompts.log[0].toStdString();

    const QString saved = path("saved");
    prompts.files = {saved};
    form->SaveFileBtn->click();
    // The save adds ".txt" to the name. It writes all 21 rows, the overlong one in full and the 20
    // empty ones as bare line ends.
    EXPECT_EQ(readFileBytes(saved + QStringLiteral(".txt")), QByteArray(256, 'x') + QByteArray("\r\n").repeated(21));
}

TEST_F(CommonParamsWindowTest, TypedCellsHold31CharactersAndClosingOffersToSaveThem)
{
    open(2);
    loadFile("FIRST\r\n");
    QTableWidget* grid = form->EditGrid;
    grid->setFocus();
    grid->setCurrentCell(1, 1);
    // F2 opens the cell editor, which is then found among the viewport's children.
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QString(40, u'k'));
    // Return ends the edit and presses no button of the window.
    prompts.log.clear();
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.log.isEmpty()) << prompts.log.join(u'\n').toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(cell(1), QString(31, u'k'));
    EXPECT_TRUE(form->Changed());

    const QString saved = path("groups.txt");
    prompts.files = {saved};
    prompts.log.clear();
    form->close();
    EXPECT_EQ(prompts.log.first(), QStringLiteral("confirm: Do you want to save changes?"));
    // The saved file holds the loaded line, the edited row cut to 31 characters, and 20 empty
    // rows.
    EXPECT_EQ(readFileBytes(saved), QByteArray("FIRST\r\n") + QByteArray(31, 'k') + QByteArray("\r\n").repeated(20));
    EXPECT_FALSE(form->Changed());

    // Without an edit since the last save, closing asks nothing.
    form->show();
    QApplication::processEvents();
    prompts.log.clear();
    form->close();
    EXPECT_TRUE(prompts.log.isEmpty());
}

TEST_F(CommonParamsWindowTest, ACommandWhileATransferRunsStartsNothing)
{
    open(1);
    loadFile("AB\r\n");
    // The read runs alone: Send during the transfer sends nothing.
    ASSERT_NO_FATAL_FAILURE(clickSendDuringARead());
    EXPECT_EQ(identity.writes(), 0) << "only the read went out";
    EXPECT_EQ(cell(0), QString()) << "the scale held nothing";
}
