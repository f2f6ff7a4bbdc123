/*
 * Drives the TSendZUKForm dialog against a simulated scale, once over UDP and once over a pseudo
 * terminal. Each case clicks Send or Load and checks what lands in the scale's memory, the
 * commands it received, the files read back and the program-wide settings the dialog writes. The
 * fixture points the settings directory at a temporary one and saves the globals the dialog
 * changes. It puts both back after destroying the dialog. The last two checks build the dialog
 * alone to look at its controls and at sending without a label.
 */
#include "peers/EventLoopWait.h"
#include "peers/SendZukScale.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/link/LinkTexts.h"
#include "shared/settings/SettingsLocation.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "shared/widgets/TSendZUKForm.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace lc;
using lc::testing::byteList;
using lc::testing::readFileBytes;
using lc::testing::ScriptedPrompts;
using lc::testing::writeFileBytes;

namespace {

enum class Way { Udp, PseudoTerminal };

// The dialog over a simulated scale, with its settings, label and read-back files in a directory
// of their own and the program-wide state put back afterwards.
class SendDialogTest : public ::testing::TestWithParam<Way> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The config directory variable is saved before it is pointed at the temporary directory,
        // and it is set back in TearDown.
        m_savedConfig = qgetenv(kConfigDirVariable);
        qputenv(kConfigDirVariable, QFile::encodeName(m_dir.path()));
        // The six globals are copied here and restored together in TearDown.
        m_saved = {PrinterType, CodeTableText, BaseName, ProgDir, CyrCodePage, ComNumber};
        sim::installSendZukHandlers(scale.core());
        const bool udp = GetParam() == Way::Udp;
        // The Udp case writes Com number 0 and the pseudo-terminal case 3; the serial case is
        // served through setDeviceForCom below.
        writeFileBytes(m_dir.filePath(QStringLiteral("Label.INI")),
                       udp ? "[Serial port]\r\nCom number=0\r\n" : "[Serial port]\r\nCom number=3\r\n");
        LinkPolicy policy = sim::answeredPolicy(LinkWindow::SendZuk);
        policy.ports.remote = scale.port();
        form.emplace(policy, nullptr);
        form->setPrompts(&prompts);
        // Port lookup answers 0 whatever it is asked, and any COM number opens the simulated
        // scale's serial end.
        form->connection().setPortLookup([](QByteArrayView, std::uint16_t) { return std::uint16_t(0); });
        form->connection().setDeviceForCom([this](int) { return scale.openSerial(); });
        form->LinkPanel->NDCombo->setEditText(scale.address().toString());
        // click waits on outcome, which is set here when a transfer ends.
        QObject::connect(&form->link(), &ScaleLink::transferEnded, [this](TransferOutcome o) { outcome = o; });

        BaseName = m_dir.filePath(QStringLiteral("shop"));
        PrinterType = ptDatecsLP50M;
        CodeTableText = "1";
        ProgDir.clear();
        CyrCodePage = kCyrNone;
        EditLoadedForm = 0;
        ReadFileName.clear();
        // "N", a text "А" (C0 in cp1251, 80 in MIK) and "P1"; the execute file "Е" (C5, 85 in MIK).
        writeFileBytes(BaseName + QStringLiteral(".elf"), "N\r\nA1,\"\xC0\"\r\nP1\r\n");
        writeFileBytes(BaseName + QStringLiteral(".ele"), "\xC5\r\n");
        form->PrepareExecute(PrinterType, '1', true);
        form->show();
    }

    void TearDown() override
    {
        // The dialog is destroyed first, then the globals and environment are put back.
        form.reset();
        std::tie(PrinterType, CodeTableText, BaseName, ProgDir, CyrCodePage, ComNumber) = m_saved;
        qputenv(kConfigDirVariable, m_savedConfig);
    }

    // Until the transfer ends, or the dialog closes on the user's wish to edit what was read.
    bool click(QPushButton* button)
    {
        // Cleared so that a result from an earlier click cannot end this wait at once.
        outcome.reset();
        button->click();
        // True once a transfer outcome arrives or the dialog hides itself.
        return sim::waitUntil([this] { return outcome.has_value() || !form->isVisible(); });
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    QByteArray m_savedConfig;
    std::tuple<TPrinterType, QByteArray, QString, QString, TCyrCodePage, std::int32_t> m_saved;
    sim::SimulatedScale scale;
    ScriptedPrompts prompts;
    std::optional<TSendZUKForm> form;
    std::optional<TransferOutcome> outcome;
};

std::string wayName(const ::testing::TestParamInfo<Way>& info)
{
    return info.param == Way::Udp ? "Udp" : "PseudoTerminal";
}

} // namespace

TEST_P(SendDialogTest, AnUploadLandsInMemoryAndReadsBackThroughDosToWin)
{
    form->NumEdit->setValue(3);
    form->ChannelEdit->setValue(2);
    ASSERT_TRUE(click(form->SendBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << form->LinkPanel->Statuslabel->text().toStdString();
    EXPECT_EQ(form->LinkPanel->Statuslabel->text(), linktext::ready());
    // 18 is the 15 content bytes plus 3, with the cp1251 "А" stored as 0x80.
    const QByteArray formObject = byteList({0xAA, 18, 0, '^', 'R', '2'}) + "N\r\nA1,\"\x80\"\r\nP1\r\n";
    // 6 is the 3 execute bytes plus 3, with "Е" stored as 0x85.
    const QByteArray executeObject = byteList({0xAA, 6, 0, '^', 'R', '2', 0x85, '\r', '\n'});
    EXPECT_EQ(sim::storedObject(scale.core(), '>', 3), formObject);
    EXPECT_EQ(sim::storedObject(scale.core(), '?', 3), executeObject);
    // The upload sets the global code page from ptDatecsLP50M and table "1".
    EXPECT_EQ(CyrCodePage, kCyrMik);
    EXPECT_TRUE(prompts.log.isEmpty());

    scale.core().clearRecords();
    prompts.answers = {true};
    ASSERT_TRUE(click(form->LoadBtn));
    // Reset, open, the form's header and 2 reads, the execute header and 1 read, close.
    EXPECT_EQ(scale.core().commands(), (QList<char>{'<', '6', '>', '>', '>', '?', '?', '<'}));
    // The read-back drops the 0xAA and length bytes, keeps "^R2" before each part, and turns MIK
    // back into cp1251.
    EXPECT_EQ(readFileBytes(path("read3.txt")), "^R2N\r\nA1,\"\xC0\"\r\nP1\r\n^R2\xC5\r\n");
    EXPECT_EQ(prompts.log, QStringList(QStringLiteral("confirm: Do you want to edit loaded forms?")));
    // A yes to editing sets EditLoadedForm, records the read file's name and hides the dialog.
    EXPECT_EQ(EditLoadedForm, 1);
    EXPECT_EQ(ReadFileName, path("read3.txt"));
    EXPECT_FALSE(form->isVisible());
}

TEST_P(SendDialogTest, ARefusalInTheMiddleOfAReadAsksNothingAndLeavesNoFile)
{
    scale.core().setMemory('>', 1, byteList({0xAA, 20, 0}) + QByteArray(20, 'f'));
    scale.core().setMemory('?', 1, byteList({0xAA, 2, 0, 'e', 'e'}));
    // Only '?' reads are refused, so the transfer stops after the form part has come in.
    scale.core().refuse('?', 5, 1);
    form->NumEdit->setValue(1);
    ASSERT_TRUE(click(form->LoadBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Refused);
    // The status shows the refusal code after the error text.
    EXPECT_EQ(form->LinkPanel->Statuslabel->text(), linktext::error() + QStringLiteral("5"));
    EXPECT_EQ(scale.core().commands().last(), '<');
    EXPECT_TRUE(prompts.log.isEmpty());
    // A partly read slot writes no file and asks nothing, and Send is enabled again.
    EXPECT_FALSE(QFile::exists(path("read1.txt")));
    EXPECT_EQ(EditLoadedForm, 0);
    EXPECT_TRUE(form->SendBtn->isEnabled());
}

// The header reply comes twice, its copy while the first data read of the same address is out. The
// copy carries the 3 bytes the header read asked for, not the 16 of this read: it answers the
// header read and is dropped.
TEST_P(SendDialogTest, ADoubledHeaderReplyIsDroppedAsAStray)
{
    scale.core().setMemory('>', 1, byteList({0xAA, 20, 0}) + QByteArray(20, 'f'));
    scale.core().setMemory('?', 1, byteList({0xAA, 2, 0, 'e', 'e'}));
    // Frames 1 and 2 are the reset and TransferOpen, frame 3 the header read.
    scale.core().addFault({sim::ReplyFault::Kind::Duplicate, scale.core().framesReceived() + 3});
    form->NumEdit->setValue(1);
    prompts.answers = {false};
    ASSERT_TRUE(click(form->LoadBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << form->LinkPanel->Statuslabel->text().toStdString();
    // The form part's header, 16 bytes from 0 and 7 from 16; the execute part's header and 5 bytes.
    EXPECT_EQ(scale.core().commands(), (QList<char>{'<', '6', '>', '>', '>', '?', '?', '<'}));
    // A no to editing still writes the file: form and execute contents without their headers.
    EXPECT_EQ(readFileBytes(path("read1.txt")), QByteArray(20, 'f') + "ee");
}

TEST_P(SendDialogTest, SlotsAbove90ReadOnlyTheExecutePartAndAskNothing)
{
    scale.core().setMemory('?', 95, byteList({0xAA, 4, 0, 'x', 0x80, 'y', 'z'}));
    // The global page is MIK here, so 0x80 comes back as the cp1251 byte 0xC0.
    CyrCodePage = kCyrMik;
    form->NumEdit->setValue(95);
    ASSERT_TRUE(click(form->LoadBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready);
    // Slot 95 gets no '>' read at all.
    EXPECT_EQ(scale.core().commands(), (QList<char>{'<', '6', '?', '?', '<'}));
    EXPECT_EQ(readFileBytes(path("read95.txt")), "x\xC0yz");
    EXPECT_TRUE(prompts.log.isEmpty());
}

TEST_P(SendDialogTest, AnEmptySlotIsClosedWithoutAFile)
{
    form->NumEdit->setValue(4);
    ASSERT_TRUE(click(form->LoadBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready);
    // One '>' header read finds the slot empty, and the link is closed.
    EXPECT_EQ(scale.core().commands(), (QList<char>{'<', '6', '>', '<'}));
    EXPECT_FALSE(QFile::exists(path("read4.txt")));
    EXPECT_TRUE(prompts.log.isEmpty());
}

TEST_P(SendDialogTest, ALogoGoesUpAndComesBackAsItIs)
{
    writeFileBytes(BaseName + QStringLiteral(".img"), "1\r\n0\r\n0\r\nlogo.pcx\r\n");
    const QByteArray picture = byteList({0x0A, 0x05, 0x01, 0x80, 0xF8, 0x00});
    writeFileBytes(path("logo.pcx"), picture);
    // Item 1 of E_RG switches Send and Load to images.
    form->E_RG->SetItemIndex(1);
    form->NumEdit->setValue(1);
    ASSERT_TRUE(click(form->SendBtn));
    // The six-byte picture is stored behind the 0xBB header with length 6.
    EXPECT_EQ(sim::storedObject(scale.core(), 'G', 1), byteList({0xBB, 6, 0}) + picture);

    ASSERT_TRUE(click(form->LoadBtn));
    // The read image is saved as image1.pcx byte for byte and named in ImageFileName, with no
    // question asked.
    EXPECT_EQ(ImageFileName, path("image1.pcx"));
    EXPECT_EQ(readFileBytes(path("image1.pcx")), picture);
    EXPECT_TRUE(prompts.log.isEmpty());
}

// A Bulgarian label of code table 1 saved for the Zebra: its form's code-page line "I8,C,001" stands
// for tables 1, 3, 4, 6 and 8 alike. The upload writes the letters in MIK, and the read-back reads
// the form's line as MIK too: "Щука мляко" comes back as it was sent.
TEST_P(SendDialogTest, AZebraFormOfCodeTable1ReadsBackItsLetters)
{
    const QByteArray text = "A16,24,0,3,1,1,N,\"\xD9\xF3\xEA\xE0 \xEC\xEB\xFF\xEA\xEE\"\r\n"; // Щука мляко
    const QByteArray zebraForm = "\r\nFK\"SHOP\"\r\nFS\"SHOP\"\r\nI8,C,001\r\nR0,0\r\nZT\r\nD10\r\nS4\r\nQ0368,20\r\n"
                            "q0448\r\n" + text + "FE\r\n";
    writeFileBytes(BaseName + QStringLiteral(".elf"), zebraForm);
    writeFileBytes(BaseName + QStringLiteral(".ele"), "\r\nFR\"SHOP\"\r\n?\r\nP1,1\r\n\r\n");
    PrinterType = ptZebraLP2824;
    CodeTableText = "1";
    form->NumEdit->setValue(3);
    ASSERT_TRUE(click(form->SendBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << form->LinkPanel->Statuslabel->text().toStdString();
    // In MIK the letters are 0x40 lower.
    EXPECT_TRUE(sim::storedObject(scale.core(), '>', 3).contains("\"\x99\xB3\xAA\xA0 \xAC\xAB\xBF\xAA\xAE\""));

    // Read back while the window's code page is another one.
    CyrCodePage = kCyrCp866;
    prompts.answers = {true};
    ASSERT_TRUE(click(form->LoadBtn));
    // The original cp1251 line comes back although the window's page is cp866.
    EXPECT_TRUE(readFileBytes(path("read3.txt")).contains("\r\n" + text)) << readFileBytes(path("read3.txt")).constData();
}

// Each SendDialogTest case runs twice, named by wayName.
INSTANTIATE_TEST_SUITE_P(Ways, SendDialogTest, ::testing::Values(Way::Udp, Way::PseudoTerminal), wayName);

TEST(SendDialogControlsTest, ExecuteShowsTheLabelControlsAndTheCutterByPrinterType)
{
    // Without a fixture, this check saves and restores the two globals itself.
    const TPrinterType savedType = PrinterType;
    const QByteArray savedTable = CodeTableText;
    TSendZUKForm form;
    for (const char* name : {"SendBtn", "LoadBtn", "EditBitBtn", "SetportBtn", "CloseBtn", "E_RG", "NumEdit",
                             "ChannelEdit", "ScaleNo", "EnableCutter", "CutPos", "StaticText6", "StaticText4",
                             "Bevel2", "Statuslabel", "Gauge1", "PlatformCheck", "EthernetCheckBox"}) {
        EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Връзка с везна ZUK"));
    EXPECT_TRUE(form.SendBtn->isDefault());

    // Scalecraft: the receipt forms, without the label controls.
    form.PrepareExecute(ptReceiptForms, '2', false);
    // With the third argument false, the passed type and table are written to the globals.
    EXPECT_EQ(PrinterType, ptReceiptForms);
    EXPECT_EQ(CodeTableText, "2");
    EXPECT_TRUE(form.LoadBtn->isHidden());
    EXPECT_TRUE(form.Bevel2->isHidden());
    EXPECT_FALSE(form.EnableCutter->isEnabled());
    // For receipt forms the cutter box is disabled and left partly checked.
    EXPECT_EQ(form.EnableCutter->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(form.CutPos->isEnabled());

    PrinterType = ptEpsonTML90;
    form.PrepareExecute(ptDatecsLP50M, '1', true);
    // With the third argument true, the global keeps ptEpsonTML90 instead of the passed type, and
    // the cutter controls follow that Epson type.
    EXPECT_EQ(PrinterType, ptEpsonTML90);
    EXPECT_FALSE(form.LoadBtn->isHidden());
    EXPECT_TRUE(form.EnableCutter->isEnabled());
    EXPECT_TRUE(form.EnableCutter->isChecked());
    EXPECT_TRUE(form.CutPos->isEnabled());
    form.EnableCutter->setChecked(false);
    // Unchecking the cutter disables the cut position.
    EXPECT_FALSE(form.CutPos->isEnabled());

    form.NumEdit->setValue(9);
    form.E_RG->SetItemIndex(1);
    // Switching to images resets a slot of 9 to 0 rather than clamping it to 2; labels allow up to
    // 15.
    EXPECT_EQ(form.NumEdit->value(), 0);
    EXPECT_EQ(form.NumEdit->maximum(), 2);
    form.E_RG->SetItemIndex(0);
    EXPECT_EQ(form.NumEdit->maximum(), 15);
    PrinterType = savedType;
    CodeTableText = savedTable;
}

TEST(SendDialogControlsTest, SendingWithoutALabelSaysSo)
{
    const QString savedBase = BaseName;
    BaseName.clear();
    TSendZUKForm form;
    ScriptedPrompts prompts;
    form.setPrompts(&prompts);
    form.SendBtnClick();
    EXPECT_EQ(prompts.log, QStringList(QStringLiteral("error: There is not exist loaded form!")));
    BaseName = savedBase;
}
