// The KZ parameters window against the simulated scale on 127.0.0.1: slots, an allowed-value
// table and the counters written and read back, the table number question, the scale id from
// vezni.INI and the label-slot file.
#include "peers/EventLoopWait.h"
#include "peers/FaultRows.h"
#include "peers/KzParameterScale.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "peers/ZukJovArticleScale.h"
#include "scaleparams/editors/StatusCaption.h"
#include "scaleparams/editors/TEdKZForm.h"
#include "scaleparams/widgets/TCurrencyEdit.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "support/CaseNames.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace lc;
using lc::testing::readFileBytes;
using lc::testing::ScriptedPrompts;
using lc::testing::writeFileBytes;

namespace {

// Each test gets a fresh, shown KZ window wired to the simulated scale on its own port. SetUp
// keeps the global ComNumber and sets it to 0. TearDown destroys the window before putting the
// saved number back, so no test leaks the global into the next.
class KzWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_savedCom = ComNumber;
        ComNumber = 0;
        open();
    }

    // The window made anew and shown. A reply is waited for as long as a loaded machine needs,
    // unless a test of garbled or lost replies gives a shorter time.
    void open(int replyTimeoutMs = sim::kHangGuardMs)
    {
        // The old window is destroyed first, so reopening within a test leaves a single window
        // bound to the scale and the prompts.
        form.reset();
        LinkPolicy policy = sim::answeredPolicy(LinkWindow::KzParameters);
        policy.timings.replyTimeout = replyTimeoutMs;
        policy.ports.remote = scale.port();
        form.emplace(policy, nullptr);
        form->setPrompts(&prompts);
        // The lookup always returns an entry whose text is addressText as it stands at the call,
        // so a test can change or reset addressText between transfers without reopening.
        form->connection().setEntryLookup([this](QByteArrayView, std::uint16_t) {
            return std::optional<ScaleAddressEntry>(ScaleAddressEntry{addressText, 0});
        });
        form->LinkPanel->NDCombo->setEditText(scale.address().toString());
        // Every ended transfer is kept in outcome. click clears it first, so its wait ends only on
        // a transfer that ended after the click.
        QObject::connect(&form->link(), &ScaleLink::transferEnded, [this](TransferOutcome o) { outcome = o; });
        form->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        form.reset();
        ComNumber = m_savedCom;
    }

    bool click(QPushButton* button)
    {
        outcome.reset();
        button->click();
        // Returns false when the wait gives up before any transfer ends.
        return sim::waitUntil([this] { return outcome.has_value(); });
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    std::int32_t m_savedCom = 0;
    sim::SimulatedScale scale;
    // Plays the KZ side of the same simulated scale by sharing its core, so its SlotList shows
    // what a send wrote.
    sim::KzParameterScale kzScale{scale.core()};
    // The scale id text the lookup hands out; an empty optional gives an entry without one.
    std::optional<QByteArray> addressText = QByteArray("P03");
    ScriptedPrompts prompts;
    std::optional<TEdKZForm> form;
    std::optional<TransferOutcome> outcome;
};

} // namespace

TEST_F(KzWindowTest, StartsAsTheWindowSays)
{
    // Before any transfer the id is the default P01, every slot edit is disabled, and ticking a
    // slot's box enables its edit.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Параметри"));
    EXPECT_EQ(form->RadioCyrBox->ItemIndex(), 1);
    EXPECT_TRUE(form->LinkPanel->EthernetCheck->isChecked());
    EXPECT_FALSE(form->LinkPanel->PortNo->isVisible());
    EXPECT_EQ(form->ScaleId(), "P01");
    for (int k = 0; k < kKzSlotCount; ++k) {
        EXPECT_FALSE(form->Edits[k]->isEnabled());
    }
    form->CheckBoxes[3]->click();
    EXPECT_TRUE(form->Edits[3]->isEnabled());
}

// The window opens with the focus on the first slot, and Tab walks it as it reads: the slots in
// their order, the buttons that act on them, the allowed values, the counters, then the column
// beside them down to "Край". The status line stands after its caption.
TEST_F(KzWindowTest, OpensOnTheFirstSlotAndTabWalksTheFormAsItReads)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*form));
    EXPECT_EQ(QApplication::focusWidget(), form->CheckBoxes[0]);
    // Slots 1 and 9 in use, so that their texts take the focus too.
    form->CheckBoxes[0]->click();
    form->CheckBoxes[8]->click();
    QStringList walked;
    // The walk stops when the focus is back on the first box, and gives up after 100 steps so a
    // focus cycle that never returns cannot hang. An unnamed widget is recorded by its parent's
    // name.
    for (QWidget* focus = QApplication::focusWidget(); walked.size() < 100;) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (focus == form->CheckBoxes[0]) {
            break;
        }
        walked << (focus->objectName().isEmpty() ? focus->parentWidget()->objectName() : focus->objectName());
    }
    // The walk starts on CheckBox1, so its edit comes first. CheckBox2 onwards follow, with Edit9
    // after CheckBox9 as the only other enabled text.
    QStringList labelSlots{QStringLiteral("Edit1")};
    for (int k = 2; k <= kKzSlotCount; ++k) {
        labelSlots << QStringLiteral("CheckBox%1").arg(k);
        if (k == 9) {
            labelSlots << QStringLiteral("Edit9");
        }
    }
    const QStringList after{
        QStringLiteral("LoadBtn"), QStringLiteral("SendBtn"), QStringLiteral("LoadFileBtn"), QStringLiteral("SaveFileBtn"),
        QStringLiteral("BitBtn6"), QStringLiteral("BitBtn1"), QStringLiteral("Load2Btn"), QStringLiteral("Save2Btn"),
        QStringLiteral("CEdit1"), QStringLiteral("CEdit2"), QStringLiteral("CEdit3"), QStringLiteral("CEdit4"),
        QStringLiteral("CEdit5"), QStringLiteral("CEdit6"), QStringLiteral("BitBtn11"), QStringLiteral("BitBtn12"),
        QStringLiteral("CheckPLUBtn"), QStringLiteral("RadioCyrBox"), QStringLiteral("ScaleNo"), QStringLiteral("UDPCB"),
        QStringLiteral("NDButton"), QStringLiteral("NDCombo"), QStringLiteral("CloseBtn")};
    EXPECT_EQ(walked.join(u' ').toStdString(), (labelSlots + after).join(u' ').toStdString());

    lc::testing::expectStatusCaption(*form, *form->LinkPanel, "StatusCaption");
}

TEST_F(KzWindowTest, SlotsRoundTripThroughTheScale)
{
    form->CheckBoxes[1]->click();
    form->CheckBoxes[4]->click();
    form->Edits[1]->setText(QStringLiteral("Етикет две"));
    form->Edits[4]->setText(QStringLiteral("five"));
    ASSERT_TRUE(click(form->SendBtn));
    ASSERT_EQ(*outcome, TransferOutcome::Ready);
    // The first nine bytes the simulated scale holds for the slot list after slots 2 and 5 were
    // sent.
    EXPECT_EQ(kzScale.SlotList.first(9), lc::testing::byteList({2, 2, 'H', 0, 0, 5, 'K', 0, 0}));
    // The scale's id came from vezni.INI before the transfer.
    EXPECT_EQ(form->ScaleId(), "P03");
    // The shown id is followed by the scale's address, each ended by a slash.
    EXPECT_TRUE(form->StaticTextID->text().startsWith(QStringLiteral("Везна:P03/") + scale.address().toString() + u'/'));

    // Every box is unticked and every edit emptied, so the load has to bring back both from the
    // scale.
    for (int k = 0; k < kKzSlotCount; ++k) {
        if (form->CheckBoxes[k]->isChecked()) {
            form->CheckBoxes[k]->click();
        }
        form->Edits[k]->clear();
    }
    ASSERT_TRUE(click(form->LoadBtn));
    ASSERT_EQ(*outcome, TransferOutcome::Ready);
    for (int k = 0; k < kKzSlotCount; ++k) {
        EXPECT_EQ(form->CheckBoxes[k]->isChecked(), k == 1 || k == 4) << k;
    }
    EXPECT_EQ(form->Edits[1]->text(), QStringLiteral("Етикет две"));
    EXPECT_EQ(form->Edits[4]->text(), QStringLiteral("five"));
    EXPECT_TRUE(form->Edits[4]->isEnabled());
    EXPECT_TRUE(prompts.log.isEmpty()) << prompts.log.join(u'\n').toStdString();
}

TEST_F(KzWindowTest, ATableWrittenAndReadBackKeepsEightAndSixteenCharacters)
{
    QByteArray own;
    // Row 0 fits exactly, row 1 is too long in both columns, and row 99 uses bytes above 127. The
    // loaded table keeps the long code until it is sent.
    own += "2;0;CODE1234;Text of sixteen!;\r\n";
    own += "2;1;TOOLONGCODE;A text longer than sixteen;\r\n";
    own += "2;99;\xC0\xC1;\xC2\xC3;\r\n";
    writeFileBytes(path("own.txt"), own);
    // These answer Load2Btn's two prompts. Table 3 on the scale is later sent from and read into
    // Tables()[2], so table numbers count from one.
    prompts.inputs = {QStringLiteral("N")};
    prompts.files = {path("own.txt")};
    form->Load2Btn->click();
    ASSERT_EQ(form->Tables()[2][1].Code, "TOOLONGCODE");

    prompts.inputs = {QStringLiteral("3")};
    ASSERT_TRUE(click(form->BitBtn1));
    ASSERT_EQ(*outcome, TransferOutcome::Ready);

    // Empty the tables from a file, then read table 3 back.
    writeFileBytes(path("empty.txt"), "2;0;;;\r\n2;1;;;\r\n2;99;;;\r\n");
    prompts.inputs = {QStringLiteral("N")};
    prompts.files = {path("empty.txt")};
    form->Load2Btn->click();
    ASSERT_TRUE(form->Tables()[2][0].Code.isEmpty());
    prompts.inputs = {QStringLiteral("3")};
    ASSERT_TRUE(click(form->BitBtn6));
    ASSERT_EQ(*outcome, TransferOutcome::Ready);
    const AllowedValueTable& table = form->Tables()[2];
    EXPECT_EQ(table[0], (AllowedValue{"CODE1234", "Text of sixteen!"}));
    // The scale keeps eight code characters and sixteen text characters, so TOOLONGCODE comes back
    // as TOOLONGC.
    EXPECT_EQ(table[1], (AllowedValue{"TOOLONGC", "A text longer th"}));
    EXPECT_EQ(table[99], (AllowedValue{"\xC0\xC1", "\xC2\xC3"}));
    EXPECT_TRUE(prompts.log.filter(QStringLiteral("error")).isEmpty()) << prompts.log.join(u'\n').toStdString();
}

TEST_F(KzWindowTest, TableNumberOutsideOneToFiveSendsNothing)
{
    // Zero, six and a non-number each end in the same error. A cancelled prompt for a read sends
    // nothing either, so the scale counts no frame at all.
    for (const char* answer : {"0", "6", "x"}) {
        prompts.inputs = {QString::fromLatin1(answer)};
        prompts.log.clear();
        form->BitBtn1->click();
        EXPECT_EQ(prompts.log.last(), QStringLiteral("error: Невалиден номер на таблица!")) << answer;
    }
    prompts.inputs = {std::nullopt};
    form->BitBtn6->click();
    QApplication::processEvents();
    EXPECT_EQ(scale.core().framesReceived(), 0);
}

TEST_F(KzWindowTest, CountersRoundTripAndOutOfRangeIsRefused)
{
    // Six counter values, including a negative one and 2147483647, are written, overwritten
    // locally with 1, and must read back unchanged.
    const double values[] = {65535, 0, 12, -5, 2147483647, 100000};
    for (int i = 0; i < kKzCounterCount; ++i) {
        form->CEdits[i]->SetValue(values[i]);
    }
    ASSERT_TRUE(click(form->BitBtn12));
    ASSERT_EQ(*outcome, TransferOutcome::Ready);
    for (TCurrencyEdit* edit : form->CEdits) {
        edit->SetValue(1);
    }
    ASSERT_TRUE(click(form->BitBtn11));
    ASSERT_EQ(*outcome, TransferOutcome::Ready);
    for (int i = 0; i < kKzCounterCount; ++i) {
        EXPECT_EQ(form->CEdits[i]->Value(), values[i]) << i;
    }

    // Frames are counted before the refused send. 65536 in the first counter raises the range
    // error, where 65535 above did not, and no new frame reaches the scale.
    const int frames = scale.core().framesReceived();
    form->CEdits[0]->SetValue(65536);
    form->BitBtn12->click();
    QApplication::processEvents();
    EXPECT_EQ(prompts.log.last(), QStringLiteral("error: Range check error"));
    EXPECT_EQ(scale.core().framesReceived(), frames);
}

// Runs the garbled-read case once for each row from sim::garbledRows.
class KzGarbledReadTest : public KzWindowTest, public ::testing::WithParamInterface<sim::GarbledRow> {};

// A reply of the slot read garbled on the line counts as not received, though this window
// otherwise sends a request once: the read goes again, and ends with the scale's texts. The read's
// frames: TransferOpen, the slot list, slots 1..16 (frames 3..18), [1,'<'] (frame 19).
TEST_P(KzGarbledReadTest, EndsWithTheScalesTexts)
{
    for (int k = 0; k < kKzSlotCount; ++k) {
        form->CheckBoxes[k]->click();
        form->Edits[k]->setText(QStringLiteral("slot text %1").arg(k + 1));
    }
    ASSERT_TRUE(click(form->SendBtn));
    ASSERT_EQ(*outcome, TransferOutcome::Ready);
    // Reopened with the shorter reply time so a lost reply is retried quickly; the texts are
    // cleared so only the scale can restore them.
    open(sim::kGarbledRowTimeoutMs);
    for (int k = 0; k < kKzSlotCount; ++k) {
        form->Edits[k]->clear();
    }
    // runFaultRow applies the row's faults while the load runs, and the case needs an empty string
    // back from it.
    ASSERT_EQ(sim::runFaultRow(scale, form->link(), GetParam().faults, [this] { return click(form->LoadBtn); }), "");
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << form->LinkPanel->Statuslabel->text().toStdString();
    for (int k = 0; k < kKzSlotCount; ++k) {
        EXPECT_EQ(form->Edits[k]->text(), QStringLiteral("slot text %1").arg(k + 1));
    }
}

// Slot 5's text (frame 7), its second character.
INSTANTIATE_TEST_SUITE_P(Rows, KzGarbledReadTest, ::testing::ValuesIn(sim::garbledRows(7, 5, 19)),
                         lc::testing::RowName{});

TEST_F(KzWindowTest, MFormatUsesTheScalesLinesAndNoEntryKeepsP01)
{
    // With no text in the entry, the id stays P01 after a counter read.
    addressText.reset();
    ASSERT_TRUE(click(form->BitBtn11));
    EXPECT_EQ(form->ScaleId(), "P01");
    // An id whose characters after P are not a number, so the M format load fails on XX.
    addressText = QByteArray("PXX");
    ASSERT_TRUE(click(form->BitBtn11));
    prompts.inputs = {std::nullopt}; // a cancel is "M"
    form->Load2Btn->click();
    EXPECT_EQ(prompts.log.last(), QStringLiteral("error: 'XX' is not a valid integer value"));
}

TEST_F(KzWindowTest, LabelSlotFileRoundTripAndAFileThatCannotBeReadKeepsTheSlots)
{
    // One slot line: number 3, then text bytes in the file's own encoding. Saving must write the
    // same bytes back.
    const QByteArray file = "3;\xC5\xF2\xE8\xEA\xE5\xF2\r\n";
    writeFileBytes(path("slots.txt"), file);
    prompts.files = {path("slots.txt")};
    form->LoadFileBtn->click();
    EXPECT_TRUE(form->CheckBoxes[2]->isChecked());
    EXPECT_EQ(form->Edits[2]->text(), QStringLiteral("Етикет"));
    prompts.files = {path("copy.txt")};
    form->SaveFileBtn->click();
    EXPECT_EQ(readFileBytes(path("copy.txt")), file);

    // A missing file raises the file error with its path and leaves slot 3 ticked.
    prompts.files = {path("missing.txt")};
    form->LoadFileBtn->click();
    EXPECT_EQ(prompts.log.last(), QStringLiteral("error: Проблем с файл:") + path("missing.txt"));
    EXPECT_TRUE(form->CheckBoxes[2]->isChecked());
}

TEST_F(KzWindowTest, ScaleInfoShowsMaxPluAndMode)
{
    // Answers the scale info request from the same core. The label shows the max PLU count and the
    // mode, and MaxPluCount takes 6000.
    sim::ZukJovArticleScale info(scale.core());
    info.MaxPlu = 6000; // no limit here
    ASSERT_TRUE(click(form->CheckPLUBtn));
    ASSERT_EQ(*outcome, TransferOutcome::Ready);
    EXPECT_EQ(form->MaxPlu->text(), QStringLiteral("MAX PLU=6000 MODE=2/1 64 kB"));
    EXPECT_EQ(form->MaxPluCount(), 6000);
}
