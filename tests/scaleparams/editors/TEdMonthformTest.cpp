// The abbreviations window: editing the numbered lines, the file, the close question, and the
// texts written to and read back from the simulated scale in both codings.
#include "peers/AbbreviationScale.h"
#include "peers/FaultRows.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "scaleparams/editors/ScaleWindowFixture.h"
#include "scaleparams/editors/StatusCaption.h"
#include "scaleparams/editors/TEdMonthform.h"
#include "scaleparams/widgets/TEditListBox.h"
#include "scaleparams/widgets/TSizeEdit.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/link/LinkTexts.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "support/CaseNames.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace lc;
using lc::testing::byteList;
using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

namespace {

enum class Way { UdpEscape, UdpNibbleAddressed, UdpNibbleCounted, PseudoTerminal };

// Twenty texts in cp1251, Cyrillic among them: "Яну" (DF ED F3), "Фев" (D4 E5 E2), ...
QByteArray sampleFile()
{
    QByteArray file = "\xDF\xED\xF3\r\n\xD4\xE5\xE2\r\nMAR\r\n";
    for (int i = 4; i <= 20; ++i) {
        file += "T" + QByteArray::number(i) + "ABCDEFG\r\n"; // cut to nine when loaded
    }
    return file;
}

class AbbreviationsWindowTest : public lc::testing::ScaleWindowFixture<TEdMonthform> {
protected:
    void open(Way way = Way::UdpEscape,
              sim::AbbrevNibbleReplies layout = sim::AbbrevNibbleReplies::RepeatsAddress,
              int replyTimeoutMs = sim::kHangGuardMs)
    {
        sim::installAbbreviationHandlers(scale.core(), layout);
        ComNumber = way == Way::PseudoTerminal ? 3 : 0;
        create(LinkWindow::Abbreviations, replyTimeoutMs);
        form->connection().setDeviceForCom([this](int) { return scale.openSerial(); });
        form->LinkPanel->PlatformCheck->setChecked(way == Way::UdpEscape || way == Way::PseudoTerminal);
        show();
    }

    void loadFile(const QByteArray& bytes, const char* name = "abbrev.txt") { ScaleWindowFixture::loadFile(bytes, name); }
    QString line(int i) const { return form->EditListBox->item(i)->text(); }

    // Types a line in place, starting the edit on the selected line with Space.
    void typeLine(const QString& text)
    {
        TEditListBox* list = form->EditListBox;
        QTest::keyClick(list, Qt::Key_Space);
        ASSERT_GE(list->EditingIndex(), 0);
        list->Editor()->selectAll();
        // Key by key with the typed text, Cyrillic letters too (QTest's own typing knows ASCII only).
        for (const QChar letter : text) {
            QTest::sendKeyEvent(QTest::Click, list->Editor(), Qt::Key_unknown, QString(letter), Qt::NoModifier);
        }
        QTest::keyClick(list->Editor(), Qt::Key_Return);
    }
};

class AbbreviationsExchangeTest : public AbbreviationsWindowTest, public ::testing::WithParamInterface<Way> {};

std::string wayName(const ::testing::TestParamInfo<Way>& info)
{
    switch (info.param) {
    case Way::UdpEscape:
        return "UdpEscape";
    case Way::UdpNibbleAddressed:
        return "UdpNibbleAddressed";
    case Way::UdpNibbleCounted:
        return "UdpNibbleCounted";
    case Way::PseudoTerminal:
        return "PseudoTerminal";
    }
    return {};
}

} // namespace

TEST_P(AbbreviationsExchangeTest, TwentyTextsGoToTheScaleAndComeBack)
{
    open(GetParam(), GetParam() == Way::UdpNibbleCounted ? sim::AbbrevNibbleReplies::Counted
                                                         : sim::AbbrevNibbleReplies::RepeatsAddress);
    loadFile(sampleFile());
    ASSERT_EQ(form->EditListBox->count(), 20);
    const AbbrevTextArray written = form->Texts();
    form->RadioCyrBox->SetItemIndex(1); // MIK

    ASSERT_TRUE(click(form->SendBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << status().toStdString();
    const QByteArray memory = sim::abbreviationMemory(scale.core());
    // Text 0 "Яну" in MIK: 9F AD B3; text 3 "T4ABCDEFG" has nine letters.
    EXPECT_EQ(memory.mid(0, 4), byteList({3, 0x9F, 0xAD, 0xB3}));
    EXPECT_EQ(memory.mid(30, 10), QByteArray("\x09T4ABCDEFG"));
    EXPECT_EQ(memory.mid(190, 10), QByteArray("\x09T20ABCDEF"));

    loadFile(QByteArray("\r\n").repeated(20), "empty.txt");
    EXPECT_EQ(form->Texts()[0], QByteArray());
    form->RadioCyrBox->SetItemIndex(1);
    ASSERT_TRUE(click(form->LoadBtn));
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << status().toStdString();
    EXPECT_EQ(form->Texts(), written);
    EXPECT_EQ(line(0), QStringLiteral(" 1.Яну"));
    EXPECT_EQ(line(19), QStringLiteral("20.T20ABCDEF"));
    EXPECT_EQ(form->EditListBox->ItemIndex(), 0);
    EXPECT_TRUE(prompts.log.filter(QStringLiteral("error:")).isEmpty()) << prompts.log.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ways, AbbreviationsExchangeTest,
                         ::testing::Values(Way::UdpEscape, Way::UdpNibbleAddressed, Way::UdpNibbleCounted,
                                           Way::PseudoTerminal),
                         wayName);

class AbbreviationsGarbledReadTest : public AbbreviationsWindowTest,
                                     public ::testing::WithParamInterface<sim::GarbledRow> {};

// A reply of the read garbled on the line counts as not received, though this window otherwise
// sends a request once: the read goes again, and ends with the scale's texts. The read's frames:
// TransferOpen, texts 1..20 (frames 2..21), [1,'<'] (frame 22).
TEST_P(AbbreviationsGarbledReadTest, EndsWithTheScalesTexts)
{
    open(Way::UdpEscape, sim::AbbrevNibbleReplies::RepeatsAddress, sim::kGarbledRowTimeoutMs);
    loadFile(sampleFile());
    const AbbrevTextArray written = form->Texts();
    ASSERT_TRUE(click(form->SendBtn));
    ASSERT_EQ(*outcome, TransferOutcome::Ready) << status().toStdString();
    loadFile(QByteArray("\r\n").repeated(20), "empty.txt");
    ASSERT_EQ(sim::runFaultRow(scale, form->link(), GetParam().faults, [this] { return click(form->LoadBtn); }), "");
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << status().toStdString();
    EXPECT_EQ(form->Texts(), written);
}

// Text 6 (frame 7), its first letter.
INSTANTIATE_TEST_SUITE_P(Rows, AbbreviationsGarbledReadTest, ::testing::ValuesIn(sim::garbledRows(7, 5, 22)),
                         lc::testing::RowName{});

TEST_F(AbbreviationsWindowTest, ActivationShowsTheEthernetBoxAndResetsTheCodePage)
{
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Съкращения"));
    EXPECT_TRUE(form->LinkPanel->EthernetCheck->isVisible());
    EXPECT_EQ(form->LinkPanel->EthernetCheck->objectName(), QStringLiteral("UDPCB"));
    EXPECT_EQ(form->LinkPanel->PlatformCheck->text(), QStringLiteral("JOV/QAX/ZUK ver4P30"));
    EXPECT_EQ(form->EditListBox->count(), 0) << "the list fills only after a load or a read";
    expectCodePageResetOnReopening();
}

TEST_F(AbbreviationsWindowTest, TheStatusLineStandsAfterItsCaption)
{
    open();
    lc::testing::expectStatusCaption(*form, *form->LinkPanel, "StaticText3");
}

TEST_F(AbbreviationsWindowTest, AnEditAppliesToItsLineWithTheNumberInFront)
{
    open();
    loadFile(sampleFile());
    TEditListBox* list = form->EditListBox;
    // Clicked on line 2, then down to line 5 with the arrows: the edit belongs to line 5.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    ASSERT_EQ(list->ItemIndex(), 4);
    typeLine(QStringLiteral("JUNE"));
    EXPECT_EQ(line(4), QStringLiteral(" 5.JUNE"));
    EXPECT_EQ(form->Texts()[4], QByteArray("JUNE"));
    EXPECT_EQ(form->Texts()[1], QByteArray("\xD4\xE5\xE2"));
    EXPECT_TRUE(form->Changed());

    typeLine(QStringLiteral(" 5.JULY"));
    EXPECT_EQ(line(4), QStringLiteral(" 5.JULY"));
    EXPECT_EQ(form->Texts()[4], QByteArray("JULY"));

    // Thirteen characters, ten of them text: refused, the old line returns.
    typeLine(QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(line(4), QStringLiteral(" 5.JULY"));
    EXPECT_EQ(form->Texts()[4], QByteArray("JULY"));

    // Closing asks; Yes saves through the save dialog, and the file holds the edit.
    const QString saved = path("saved.txt");
    prompts.files = {saved};
    prompts.log.clear();
    form->close();
    EXPECT_EQ(prompts.log.first(), QStringLiteral("confirm: Do you want to save changes?"));
    const QByteArray bytes = readFileBytes(saved);
    EXPECT_TRUE(bytes.startsWith("\xDF\xED\xF3\r\n\xD4\xE5\xE2\r\nMAR\r\nT4ABCDEFG\r\nJULY\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 20);
    EXPECT_FALSE(form->Changed());
}

TEST_F(AbbreviationsWindowTest, TheLinesNumberTypedWithOrWithoutTheBlankShowsOnce)
{
    open();
    loadFile(sampleFile());
    TEditListBox* list = form->EditListBox;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    ASSERT_EQ(list->ItemIndex(), 2);

    typeLine(QStringLiteral("3.Масло"));
    EXPECT_EQ(line(2), QStringLiteral(" 3.Масло"));
    EXPECT_EQ(form->Texts()[2], QByteArray("\xCC\xE0\xF1\xEB\xEE"));

    typeLine(QStringLiteral(" 3.Олио"));
    EXPECT_EQ(line(2), QStringLiteral(" 3.Олио"));
    EXPECT_EQ(form->Texts()[2], QByteArray("\xCE\xEB\xE8\xEE"));

    typeLine(QStringLiteral("Сол"));
    EXPECT_EQ(line(2), QStringLiteral(" 3.Сол"));
    EXPECT_EQ(form->Texts()[2], QByteArray("\xD1\xEE\xEB"));
}

TEST_F(AbbreviationsWindowTest, AFileThatCannotBeReadOrAnEmptyListChangesNothing)
{
    open();
    const QString missing = path("missing.txt");
    ASSERT_NO_FATAL_FAILURE(expectMissingFileRefused(missing));

    // Saving before anything was loaded or read is refused and leaves the file as it was.
    const QString kept = path("kept.txt");
    writeFileBytes(kept, "OLD\r\n");
    prompts.log.clear();
    prompts.files = {kept};
    form->SaveFileBtn->click();
    EXPECT_EQ(prompts.log, QStringList{QStringLiteral("error: List index out of bounds (0)")});
    EXPECT_EQ(readFileBytes(kept), QByteArray("OLD\r\n"));

    // A loaded list survives a later file that cannot be read.
    loadFile("JAN\r\n");
    prompts.files = {missing};
    form->LoadFileBtn->click();
    EXPECT_EQ(line(0), QStringLiteral(" 1.JAN"));
    EXPECT_EQ(form->Texts()[0], QByteArray("JAN"));
}

// In nibble coding a scale that repeats the address is not matched on it (the first reply of a read
// tells whether it repeats it at all), so its index is checked where it is used. In escape coding a
// reply naming another address than the one asked answers another read and is dropped.
TEST_F(AbbreviationsWindowTest, AReplyIndexAbove19EndsTheReadAndKeepsWhatCameBefore)
{
    open(Way::UdpNibbleAddressed);
    const sim::SimScaleCore::StatusHandler real = sim::abbreviationHandler(scale.core(), sim::AbbrevNibbleReplies::RepeatsAddress);
    scale.core().setStatusHandler('E', [real](const QByteArray& message) {
        if (message[2] == 1 && message[3] == 30) {
            return byteList({200, 10, 1, 'Z'});
        }
        return real(message);
    });
    QByteArray memory(200, '\0');
    memory.replace(10, 3, "\x02OK");
    scale.core().setMemory('E', 0, memory);

    ASSERT_TRUE(click(form->LoadBtn));
    EXPECT_EQ(*outcome, TransferOutcome::BadReply);
    EXPECT_EQ(form->Texts()[1], QByteArray("OK"));
    EXPECT_EQ(form->Texts()[3], QByteArray());
    EXPECT_EQ(form->EditListBox->count(), 0) << "a read that stopped does not fill the list";
    ASSERT_EQ(prompts.log.size(), 1);
    EXPECT_TRUE(prompts.log[0].startsWith(QStringLiteral("error: Range check error"))) << prompts.log[0].toStdString();
    EXPECT_EQ(scale.core().commands().count('E'), 4) << "nothing more is sent";
}

TEST_F(AbbreviationsWindowTest, ACommandWhileATransferRunsStartsNothing)
{
    open();
    loadFile("JAN\r\n");
    ASSERT_NO_FATAL_FAILURE(clickSendDuringARead());
    for (const sim::SimRecord& record : scale.core().records()) {
        if (record.message[1] == 'E') {
            EXPECT_EQ(record.message[2], 1) << "only the read went out";
        }
    }
}

TEST_F(AbbreviationsWindowTest, ALongTextFromTheScaleGoesBackWithItsLengthAndNineLetters)
{
    open();
    QByteArray memory(200, '\0');
    scale.core().setMemory('E', 0, memory);
    // A scale's text can be longer than nine letters: it shows whole, and goes back with its
    // length and its first nine letters.
    const sim::SimScaleCore::StatusHandler real = sim::abbreviationHandler(scale.core(), sim::AbbrevNibbleReplies::RepeatsAddress);
    scale.core().setStatusHandler('E', [real](const QByteArray& message) {
        if (message[2] == 1 && message[3] == 0) {
            return byteList({0, 10, 70}) + QByteArray(70, 'L');
        }
        return real(message);
    });
    form->LinkPanel->PlatformCheck->setChecked(false); // nibble: the whole length byte
    ASSERT_TRUE(click(form->LoadBtn));
    ASSERT_EQ(form->Texts()[0].size(), 70);
    EXPECT_EQ(line(0), QStringLiteral(" 1.") + QString(70, u'L'));

    scale.core().clearRecords();
    ASSERT_TRUE(click(form->SendBtn));
    EXPECT_EQ(sim::abbreviationMemory(scale.core()).mid(0, 10), QByteArray("\x46LLLLLLLLL"));
    EXPECT_TRUE(prompts.log.isEmpty());
    EXPECT_EQ(scale.core().records().at(1).message.mid(0, 6), byteList({14, 'E', 0, 0, 71, 70}));
}
