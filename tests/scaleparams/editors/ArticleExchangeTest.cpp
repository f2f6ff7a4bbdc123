#include "peers/EventLoopWait.h"
#include "peers/FaultRows.h"
#include "peers/LinkProbe.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "peers/ZukJovArticleScale.h"
#include "scaleparams/editors/ArticleEditorRig.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/link/LinkTexts.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "support/CaseNames.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace lc;
using namespace lc::testing;

namespace {

struct ArticleScale {
    sim::SimulatedScale scale;
    sim::ZukJovArticleScale articles{scale.core()};
};

// The editor on UDP to a simulated ZUK/JOV scale on 127.0.0.1.
struct ExchangeRig : ArticleScale, ArticleEditorRig {
    static LinkPolicy policyFor(LinkPolicy policy, const sim::SimulatedScale& scale)
    {
        policy.ports.remote = scale.port();
        return policy;
    }

    // By default a lost reply is waited for as long as a loaded machine needs: only the tests of
    // lost frames run the short time-out.
    explicit ExchangeRig(LinkPolicy policy = sim::answeredPolicy(LinkWindow::ArticlesZukJov), bool serial = false)
        : ArticleEditorRig(policyFor(policy, scale)), probe(form->Link())
    {
        ComNumber = serial ? 1 : 0;
        IPMask = "127.0.0";
        if (serial) {
            const QString device = scale.openSerial();
            form->Connection().setDeviceForCom([device](int) { return device; });
        }
        form->LinkPanel->NDCombo->setEditText(scale.address().toString());
        form->show();
    }

    // Clicks a command button and waits for its transfer to end.
    bool run(QPushButton* button)
    {
        probe.outcome.reset();
        button->click();
        return probe.waitForEnd();
    }

    QString status() const { return form->LinkPanel->Statuslabel->text(); }

    sim::LinkProbe probe;
};

// Every field of every listed PLU filled, texts in the MIK letters and ASCII; in layout A names 2
// to 4 only up to PLU 90 and Name1 within the 24 characters that reach a PLU above it.
void fillTable(PluTable& table, PluLayout layout)
{
    for (int n = 1; n <= table.ListedPluCount(); ++n) {
        const ArticleFields f = table.Plu(n).Fields(layout);
        const QByteArray number = QByteArray::number(n);
        f.SetName(1, cp1251::encode(QStringLiteral("Мляко ")) + number);
        if (layout == PluLayout::B || n <= 90) {
            f.SetName(2, "Second " + number);
            f.SetName(3, QByteArray(31, char('a' + n % 26)));
            f.SetName(4, cp1251::encode(QStringLiteral("Фасовка")) + number);
        }
        if (layout == PluLayout::B) {
            f.SetName(5, "Five" + number);
            f.SetName(6, QByteArray(n % 31, 'z'));
        }
        f.SetShelfLife(static_cast<std::uint8_t>(n % 4), static_cast<std::uint8_t>(n % 256));
        f.SetParameter5(number.rightJustified(8, '0'));
        f.SetPriceAmount(static_cast<std::uint32_t>(n * 101));
        f.SetTareAmount(static_cast<std::uint32_t>(n * 7));
    }
}

void expectRoundTrip(ExchangeRig& rig, PluLayout layout)
{
    fillTable(rig.table(), layout);
    const PluTable written = rig.table();
    rig.form->AllSend->setChecked(true);
    rig.form->SendAll->setChecked(true);
    rig.form->WithNameCB->setChecked(false);
    rig.form->RadioCyrBox->SetItemIndex(1); // MIK
    ASSERT_TRUE(rig.run(rig.form->SendBtn));
    ASSERT_EQ(rig.status(), linktext::ready());
    rig.form->BitBtn6->click();
    ASSERT_TRUE(rig.run(rig.form->LoadBtn));
    ASSERT_EQ(rig.status(), linktext::ready());
    for (int n = 1; n <= written.ListedPluCount(); ++n) {
        ASSERT_EQ(rig.table().Plu(n), written.Plu(n)) << "PLU " << n;
    }
    // A name went over the wire in MIK.
    EXPECT_EQ(rig.articles.field(1, 0).mid(1, 2), QByteArray("\x8C\xAB"));
    EXPECT_EQ(rig.form->DisplayBox->count(), written.ListedPluCount());
}

} // namespace

TEST(ArticleExchange, EveryPluWrittenReadsBackIdenticalInLayoutB)
{
    ExchangeRig rig(sim::answeredPolicy(LinkWindow::ArticlesZukJov));
    rig.articles.MaxPlu = 120;
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.form->MaxPlu->text(), QStringLiteral("MAX PLU=120 MODE=2/1 64 kB"));
    EXPECT_EQ(rig.form->SendAll->text(), QStringLiteral("All 120 PLU"));
    EXPECT_TRUE(rig.form->SendBtn->isEnabled());
    EXPECT_TRUE(rig.form->AllSend->isChecked());
    EXPECT_EQ(rig.form->Model().ScaleMode, 2);
    EXPECT_EQ(rig.form->DisplayBox->count(), 120);
    expectRoundTrip(rig, PluLayout::B);
}

TEST(ArticleExchange, EveryPluWrittenReadsBackIdenticalInLayoutAOfTheOlderFirmware)
{
    ExchangeRig rig(sim::answeredPolicy(LinkWindow::ArticlesZukJov));
    rig.articles.MaxPlu = 95;
    rig.articles.setOldFirmware(true);
    rig.form->LinkPanel->PlatformCheck->setChecked(false);
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.form->Model().ScaleMode, 4);
    EXPECT_EQ(rig.form->MaxPlu->text(), QStringLiteral("MAX PLU = 95"));
    EXPECT_FALSE(rig.form->RazprBtn->isEnabled());
    expectRoundTrip(rig, PluLayout::A);
    EXPECT_TRUE(rig.scale.core().commands().contains('@'));
}

TEST(ArticleExchange, LostFramesAreSentAgain)
{
    ExchangeRig rig(sim::testPolicy(LinkWindow::ArticlesZukJov));
    rig.scale.core().dropFirst(3);
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.status(), linktext::ready());
    EXPECT_EQ(rig.form->Model().Table().MaxPluCount, 4000);
    EXPECT_GE(rig.scale.core().commands().count('<'), 3 + 2);
}

TEST(ArticleExchange, NoAnswerTriesFiveEscapeAndFiveNibbleFrames)
{
    ExchangeRig rig(sim::testPolicy(LinkWindow::ArticlesZukJov));
    rig.scale.core().dropFirst(1000);
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.status(), linktext::noConnection());
    EXPECT_EQ(rig.form->MaxPlu->text(), MaxPluUnknownText());
    const QList<sim::SimRecord>& records = rig.scale.core().records();
    ASSERT_EQ(records.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(records[i].coding, i < 5 ? FrameCoding::Escape : FrameCoding::Nibble) << i;
        EXPECT_EQ(records[i].message, QByteArray("\x01<"));
    }
    // The fallback changed only the coding.
    EXPECT_EQ(rig.form->Model().ScaleMode, 0);
}

TEST(ArticleExchange, ARefusedScaleInfoWarnsAndGoesOn)
{
    ExchangeRig rig;
    rig.scale.core().refuse('H', 1);
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.prompts.log, QStringList{QStringLiteral("warning: ") + OldSoftwareText()});
    EXPECT_EQ(rig.status(), linktext::ready());
    EXPECT_EQ(rig.scale.core().commands(), (QList<char>{'<', '6', 'H', '<'}));
    EXPECT_EQ(rig.form->DisplayBox->count(), 90);
    EXPECT_FALSE(rig.form->SendBtn->isEnabled());
}

TEST(ArticleExchange, AQaxScaleIsNamedAndTheButtonsStayAsTheyWere)
{
    ExchangeRig rig;
    rig.articles.Version = "VN12";
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.prompts.log, QStringList{QStringLiteral("warning: ") + QaxModelText()});
    EXPECT_FALSE(rig.form->SendBtn->isEnabled());
    EXPECT_FALSE(rig.form->LoadBtn->isEnabled());
    EXPECT_TRUE(rig.form->RazprBtn->isHidden());

    // A MAX PLU beyond the table is taken at 4000, with a warning.
    rig.articles.Version = "JV31";
    rig.articles.MaxPlu = 5000;
    rig.prompts.log.clear();
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.form->Model().Table().MaxPluCount, 4000);
    EXPECT_EQ(rig.prompts.log, QStringList{QStringLiteral("warning: ") + MaxPluClampedText(5000)});
    EXPECT_TRUE(rig.form->SendBtn->isEnabled());
}

TEST(ArticleExchange, MemoryLayoutGoesToTheScaleThatScaleNoNames)
{
    ExchangeRig rig;
    rig.scale.core().setScaleNumber(12);
    rig.form->LinkPanel->ScaleNo->setValue(12);
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    int presetArticle = -1;
    rig.form->ChooseMemoryLayout = [&presetArticle](int article, int) {
        presetArticle = article;
        return std::optional<std::uint8_t>(5); // articles 1, label memory 1
    };
    rig.scale.core().clearRecords();
    ASSERT_TRUE(rig.run(rig.form->RazprBtn));
    EXPECT_EQ(presetArticle, 2);
    EXPECT_EQ(rig.scale.core().commands(), (QList<char>{'<', '6', 'M', 'H', '<'}));
    EXPECT_EQ(rig.scale.core().records()[2].message, QByteArray("\x02M\x05"));
    EXPECT_EQ(rig.scale.core().records()[2].address, 0x12);
    EXPECT_EQ(rig.form->Model().ScaleMode, 1);
    EXPECT_TRUE(rig.probe.statusHistory.contains(QStringLiteral("Connect to 18 ...")));
}

TEST(ArticleExchange, ReportModeQuestionAddsItsAnswerBeforeTheClose)
{
    ExchangeRig rig;
    rig.articles.ReportCounter = 7;
    rig.prompts.choices = {Prompts::Choice::All};
    ASSERT_TRUE(rig.run(rig.form->ReportbitBtn));
    ASSERT_EQ(rig.prompts.log.size(), 1);
    EXPECT_TRUE(rig.prompts.log[0].startsWith(QStringLiteral("confirm: \"Z\"counter=7 / Last report:14-12-26 09:05\r\n")));
    EXPECT_EQ(rig.scale.core().commands(), (QList<char>{'<', '6', 'P', 'P', '<'}));
    EXPECT_EQ(rig.articles.ReportState, 'E');
    EXPECT_EQ(rig.articles.ReportCounter, 0);
}

TEST(ArticleExchange, RawTableReadWritesTableDatWhole)
{
    ExchangeRig rig;
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    QByteArray memory;
    for (int i = 0; i < (4000 + 1) * 3; ++i) {
        memory.append(static_cast<char>(i * 13));
    }
    rig.scale.core().setMemory('O', 0, memory);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(rig.dir.path()));
    const bool ended = rig.run(rig.form->BitBtn10);
    QDir::setCurrent(before);
    ASSERT_TRUE(ended);
    EXPECT_EQ(readFileBytes(rig.path(QStringLiteral("table.dat"))), memory);
    EXPECT_TRUE(rig.form->BitBtn10->isEnabled());
}

// A reply naming another PLU or field than the one asked answers another request: it is dropped,
// the read is sent again and, when the scale only ever answers that way, ends with "No connection
// ...". Only those cases run the short time-out.
TEST(ArticleExchange, HostileRepliesFailInRedAndChangeNothing)
{
    const struct {
        char cmd;
        QByteArray answer; // after Cmd
        bool answersAnother;
    } cases[] = {
        {'H', QByteArray("\0JV3", 4), false},                    // cut short
        {'L', QByteArray("\0\x05\0\0\x1e" "ab", 7), false},       // 30 characters announced, 2 sent
        {'L', QByteArray("\0\xff\x0f\0\x01" "a", 6), true},       // PLU 4095
        {'L', QByteArray("\0\x05\0\x2a\x01" "a", 6), true},       // field 42
        {'J', QByteArray("\0\x05\0\x01", 4), false},              // price and tare missing
    };
    for (const auto& c : cases) {
        ExchangeRig rig(c.answersAnother ? sim::testPolicy(LinkWindow::ArticlesZukJov)
                                         : sim::answeredPolicy(LinkWindow::ArticlesZukJov));
        rig.articles.MaxPlu = 10;
        ASSERT_TRUE(rig.run(rig.form->BitBtn8));
        fillTable(rig.table(), PluLayout::B);
        const PluTable before = rig.table();
        const QString maxPlu = rig.form->MaxPlu->text();
        rig.scale.core().setStatusHandler(c.cmd, [&c](const QByteArray&) { return c.answer; });
        rig.form->SendAll->setChecked(false);
        (c.cmd == 'L' ? rig.form->RBArticle : rig.form->RBPrice)->setChecked(true);
        rig.form->Model().CurrentPlu = 4;
        rig.form->DisplayBox->clearSelection();
        ASSERT_TRUE(rig.run(c.cmd == 'H' ? rig.form->BitBtn8 : rig.form->LoadBtn));
        EXPECT_EQ(rig.probe.statusTone, StatusTone::Failure) << c.cmd;
        EXPECT_EQ(*rig.probe.outcome, c.answersAnother ? TransferOutcome::NoConnection : TransferOutcome::BadReply)
            << rig.status().toStdString();
        EXPECT_TRUE(rig.table().Records == before.Records) << c.cmd;
        EXPECT_EQ(rig.form->MaxPlu->text(), maxPlu);
    }
}

TEST(ArticleExchange, AScaleOnAPseudoTerminalAnswers)
{
    ExchangeRig rig(sim::answeredPolicy(LinkWindow::ArticlesZukJov), true);
    rig.articles.MaxPlu = 30;
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.status(), linktext::ready());
    EXPECT_EQ(rig.form->DisplayBox->count(), 30);
}

namespace {

// What a user sees of one record: every field the exchange carries.
QList<QByteArray> shownFields(const PluRecord& record)
{
    const ArticleFields f = const_cast<PluRecord&>(record).Fields(PluLayout::B);
    QList<QByteArray> fields;
    for (int n = 1; n <= 6; ++n) {
        fields.append(f.Name(n));
    }
    fields.append(f.Parameter5());
    fields.append(QByteArray::number(f.ShelfLifeUnit()) + '/' + QByteArray::number(f.ShelfLifeValue()));
    fields.append(QByteArray::number(f.PriceAmount()) + '/' + QByteArray::number(f.TareAmount()));
    return fields;
}
constexpr int kParameter5Shown = 6;

struct ArticleFault {
    const char* name;
    QList<sim::ReplyFault> faults; // frame numbers counted from the read's first frame
    TransferOutcome outcome;
    const char* status; // where the read fails: what the user is told
    int frames = 0; // the frames the read sends in all, where the row counts them
};

void PrintTo(const ArticleFault& c, std::ostream* os)
{
    *os << c.name;
}

// Six PLUs in MODE 2: per PLU a 'J' read and eight 'L' reads. The read's frames are [1,'<'],
// [1,'6'], then PLU p's 'J' at 3 + 9 (p - 1) and its field f at 4 + 9 (p - 1) + f: PLU 5's
// Parameter5 (field 5) is frame 45, its Name4 (field 3) frame 43, its price frame 39. PLU 6's
// Name6 (field 7) is frame 56, the closing [1,'<'] frame 57.
constexpr int kPlu5Parameter5 = 45;
constexpr int kPlu5Price = 39;
constexpr int kPlu6Name6 = 56;
constexpr int kReadFrames = 57;
// The bytes of an 'L' reply: address, 'L', status, PLU low and high, field, length, characters;
// then the sum, after the eight characters of Parameter5.
constexpr qsizetype kLetterByte = 1;
constexpr qsizetype kStatusByte = 2;
constexpr qsizetype kPluByte = 3;
constexpr qsizetype kFieldByte = 5;
constexpr qsizetype kLengthByte = 6;
constexpr qsizetype kFirstCharacter = 7;
constexpr qsizetype kParameter5Sum = kFirstCharacter + 8;
using Kind = sim::ReplyFault::Kind;

class ArticleReadFaultTest : public ::testing::TestWithParam<ArticleFault> {};

} // namespace

TEST_P(ArticleReadFaultTest, EndsWithTheWholeTableOrTellsWhyAndShiftsNothing)
{
    const ArticleFault& c = GetParam();
    // A lost frame is waited for only this long before it is sent again.
    LinkPolicy policy = sim::testPolicy(LinkWindow::ArticlesZukJov);
    policy.timings.replyTimeout = 400;
    ExchangeRig rig(policy);
    rig.articles.MaxPlu = 6;
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    fillTable(rig.table(), PluLayout::B);
    rig.form->AllSend->setChecked(true);
    rig.form->SendAll->setChecked(true);
    rig.form->WithNameCB->setChecked(false);
    ASSERT_TRUE(rig.run(rig.form->SendBtn));
    ASSERT_EQ(rig.status(), linktext::ready());
    const PluTable onTheScale = rig.table();
    rig.form->BitBtn6->click(); // the table emptied, so every field read shows
    const PluTable before = rig.table();

    const int first = rig.scale.core().framesReceived();
    rig.probe.statusHistory.clear();
    ASSERT_EQ(sim::runFaultRow(rig.scale, rig.form->Link(), c.faults, [&rig] { return rig.run(rig.form->LoadBtn); }),
              "");
    EXPECT_EQ(*rig.probe.outcome, c.outcome) << rig.status().toStdString();
    if (c.frames > 0) {
        EXPECT_EQ(rig.scale.core().framesReceived() - first, c.frames);
    }
    if (c.outcome == TransferOutcome::Ready) {
        EXPECT_EQ(rig.status(), linktext::ready());
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(shownFields(rig.table().Plu(n)), shownFields(onTheScale.Plu(n))) << "PLU " << n;
        }
        return;
    }
    EXPECT_EQ(rig.status().toStdString(), c.status);
    EXPECT_FALSE(rig.probe.statusHistory.contains(linktext::ready()));
    // Every field holds what it held or what the scale holds in it; the one the failed reply
    // answered, and all after it, are as they were.
    for (int n = 1; n <= 6; ++n) {
        const QList<QByteArray> now = shownFields(rig.table().Plu(n));
        const QList<QByteArray> was = shownFields(before.Plu(n));
        const QList<QByteArray> scale = shownFields(onTheScale.Plu(n));
        for (qsizetype f = 0; f < now.size(); ++f) {
            EXPECT_TRUE(now[f] == was[f] || now[f] == scale[f]) << "PLU " << n << " field " << f;
        }
        if (n >= 5) {
            EXPECT_EQ(now[kParameter5Shown], was[kParameter5Shown]) << "PLU " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ArticleReadFaultTest,
    ::testing::Values(
        // A reply the line delivers twice arrives while the next field is asked for.
        ArticleFault{"duplicated", {{Kind::Duplicate, kPlu5Parameter5 - 1}}, TransferOutcome::Ready, ""},
        ArticleFault{"dropped", {{Kind::Drop, kPlu5Parameter5}}, TransferOutcome::Ready, ""},
        // The doubled reply comes while the next read's answer is lost: the case that once left
        // PLU 5's Parameter5 empty after "Ready ...".
        ArticleFault{"duplicatedThenDropped",
                     {{Kind::Duplicate, kPlu5Parameter5 - 1}, {Kind::Drop, kPlu5Parameter5}},
                     TransferOutcome::Ready, ""},
        // Late beyond the time-out: Parameter5 is asked again (frame 46) and answered; the late
        // answer comes while the next field's read (frame 47), whose answer is lost, is awaited,
        // and is dropped as the answer to another field; that read is sent again.
        ArticleFault{"duplicatedThenLate",
                     {{Kind::Duplicate, kPlu5Parameter5 - 1}, {Kind::Late, kPlu5Parameter5},
                      {Kind::Drop, kPlu5Parameter5 + 2}},
                     TransferOutcome::Ready, ""},
        ArticleFault{"lateBeyondTheTimeOut", {{Kind::Late, kPlu5Parameter5}, {Kind::Drop, kPlu5Parameter5 + 2}},
                     TransferOutcome::Ready, ""},
        ArticleFault{"otherPlu", {{Kind::ChangeByte, kPlu5Parameter5, 0, 3}}, TransferOutcome::Ready, ""},
        ArticleFault{"otherField", {{Kind::ChangeByte, kPlu5Parameter5, 0, 5}}, TransferOutcome::Ready, ""},
        // The length byte announces one character more than came.
        ArticleFault{"longerThanItCarries", {{Kind::ChangeByte, kPlu5Parameter5, 0, 6}}, TransferOutcome::BadReply,
                     "The scale's reply 'L' for PLU 5, field 5 needs 16 bytes before its sum, it holds 15"},
        ArticleFault{"withoutData", {{Kind::NoData, kPlu5Parameter5}}, TransferOutcome::BadReply,
                     "The scale's reply 'L' for PLU 5, field 5 needs 7 bytes before its sum, it holds 3"},
        // Noise on the line changes a byte and leaves the sum as it was: the reply counts as not
        // received, and the field is asked for again, wherever the byte stands.
        ArticleFault{"noiseInTheText", {{Kind::LineNoise, kPlu5Parameter5, 0, kFirstCharacter}},
                     TransferOutcome::Ready, ""},
        ArticleFault{"noiseInTheLength", {{Kind::LineNoise, kPlu5Parameter5, 0, kLengthByte}},
                     TransferOutcome::Ready, ""},
        ArticleFault{"noiseInThePlu", {{Kind::LineNoise, kPlu5Parameter5, 0, kPluByte}}, TransferOutcome::Ready, ""},
        ArticleFault{"noiseInTheField", {{Kind::LineNoise, kPlu5Parameter5, 0, kFieldByte}},
                     TransferOutcome::Ready, ""},
        ArticleFault{"noiseInTheStatus", {{Kind::LineNoise, kPlu5Parameter5, 0, kStatusByte}},
                     TransferOutcome::Ready, ""},
        ArticleFault{"noiseInTheLetter", {{Kind::LineNoise, kPlu5Parameter5, 0, kLetterByte}},
                     TransferOutcome::Ready, ""},
        ArticleFault{"noiseInTheSum", {{Kind::LineNoise, kPlu5Parameter5, 0, kParameter5Sum}},
                     TransferOutcome::Ready, ""},
        ArticleFault{"noiseInThePrice", {{Kind::LineNoise, kPlu5Price, 0, 5}}, TransferOutcome::Ready, ""},
        // Two sends, each garbled in another byte, then a good one.
        ArticleFault{"noiseTwiceUnlike",
                     {{Kind::LineNoise, kPlu5Parameter5, 0, kFirstCharacter},
                      {Kind::LineNoise, kPlu5Parameter5 + 1, 0, kFirstCharacter + 1}},
                     TransferOutcome::Ready, ""},
        // The garbled reply's resend is lost: the field is asked a third time.
        ArticleFault{"noiseThenLost",
                     {{Kind::LineNoise, kPlu5Parameter5, 0, kFirstCharacter}, {Kind::Drop, kPlu5Parameter5 + 1}},
                     TransferOutcome::Ready, ""},
        // The line delivers the garbled reply twice, the copy while the resend's own answer is lost
        // or late: two alike are no scale's own way of summing, and the field is asked a third
        // time. Taken, the copy stored its changed character with "Ready ...".
        ArticleFault{"noiseDeliveredTwiceResendLost",
                     {{Kind::GarbledTwice, kPlu5Parameter5, 0, kFirstCharacter}, {Kind::Drop, kPlu5Parameter5 + 1}},
                     TransferOutcome::Ready, "", kReadFrames + 2},
        ArticleFault{"noiseDeliveredTwiceResendLate",
                     {{Kind::GarbledTwice, kPlu5Parameter5, 0, kFirstCharacter}, {Kind::Late, kPlu5Parameter5 + 1}},
                     TransferOutcome::Ready, "", kReadFrames + 2},
        // A scale that sums its own way, from PLU 6's Name6 on: each of those reads is taken at
        // its third send, when the replies to three sends agree.
        ArticleFault{"ownWayOfSumming", {{Kind::OwnSum, kPlu6Name6}}, TransferOutcome::Ready, "",
                     kReadFrames + 2 * (kReadFrames - kPlu6Name6 + 1)}),
    lc::testing::RowName{});

namespace {

// The write of PLU 5 in MODE 2: [1,'<'], [1,'6'], its price and tare 'J' (frame 3), its fields
// 0..7 (frames 4..11), [1,'<'] (frame 12). Parameter5 is frame 9; when it goes again (frame 10),
// Name5 is frame 11. Without a resend, Name6 is frame 11.
constexpr int kWritePlu5Parameter5 = 9;
constexpr int kWritePlu5Name6 = 11;
constexpr int kWriteFrames = 12;

struct WriteFault {
    const char* name;
    QList<sim::ReplyFault> faults; // frame numbers counted from the write's first frame
    int frames = 0; // the frames the write sends in all, where the row counts them
};

void PrintTo(const WriteFault& c, std::ostream* os)
{
    *os << c.name;
}

class ArticleWriteFaultTest : public ::testing::TestWithParam<WriteFault> {};

// A field as its 'L' write carries it: the stored length, the characters, zeros up to the size.
QByteArray writtenText(const QByteArray& characters, qsizetype size)
{
    return static_cast<char>(characters.size()) + characters + QByteArray(size - characters.size(), '\0');
}

} // namespace

// One acknowledgement of the write of a PLU goes wrong. An acknowledgement echoes nothing but its
// letter, so the write must not take one for another, nor a garbled one for a refusal: it ends
// with every field on the scale as its message carries it.
TEST_P(ArticleWriteFaultTest, EndsWithEveryFieldOnTheScale)
{
    const WriteFault& c = GetParam();
    LinkPolicy policy = sim::testPolicy(LinkWindow::ArticlesZukJov);
    policy.timings.replyTimeout = 400;
    ExchangeRig rig(policy);
    rig.articles.MaxPlu = 6;
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    ASSERT_EQ(rig.form->Model().ScaleMode, 2);
    const ArticleFields f = rig.table().Plu(5).Fields(PluLayout::B);
    f.SetName(1, "Milk 5");
    f.SetName(2, "Fresh");
    f.SetName(4, "1 l");
    f.SetName(5, "Five");
    f.SetName(6, "Six");
    f.SetShelfLife(1, 12);
    f.SetParameter5("ART-5");
    f.SetPriceAmount(250);
    rig.form->AllSend->setChecked(true);
    rig.form->SendAll->setChecked(false);
    rig.form->WithNameCB->setChecked(false);
    rig.form->Model().CurrentPlu = 4;
    rig.form->DisplayBox->clearSelection();

    const int first = rig.scale.core().framesReceived();
    ASSERT_EQ(sim::runFaultRow(rig.scale, rig.form->Link(), c.faults, [&rig] { return rig.run(rig.form->SendBtn); }),
              "");
    // Each request is sent again until it is acknowledged, so every case ends "Ready ...".
    ASSERT_EQ(*rig.probe.outcome, TransferOutcome::Ready) << rig.status().toStdString();
    if (c.frames > 0) {
        EXPECT_EQ(rig.scale.core().framesReceived() - first, c.frames);
    }
    EXPECT_EQ(rig.articles.field(5, 0), writtenText("Milk 5", 31));
    EXPECT_EQ(rig.articles.field(5, 1), writtenText("Fresh", 31));
    EXPECT_EQ(rig.articles.field(5, 2), writtenText("", 31));
    EXPECT_EQ(rig.articles.field(5, 3), writtenText("1 l", 31));
    EXPECT_EQ(rig.articles.field(5, 4), byteList({2, 1, 12}));
    EXPECT_EQ(rig.articles.field(5, 5), writtenText("ART-5", 8));
    EXPECT_EQ(rig.articles.field(5, 6), writtenText("Five", 31));
    EXPECT_EQ(rig.articles.field(5, 7), writtenText("Six", 31));
    // Bytes 204..209 of the record, price then tare.
    const PluRecord& record = rig.table().Plu(5);
    EXPECT_EQ(rig.articles.price(5), QByteArray(record.Bytes.data() + 204, 6));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ArticleWriteFaultTest,
    ::testing::Values(
        WriteFault{"lostAcknowledgement", {{Kind::Drop, kWritePlu5Parameter5}}},
        // The acknowledgement of Parameter5 comes late, after its resend has been acknowledged, and
        // Name5's write is lost: the late one must not pass for Name5's.
        WriteFault{"lateAcknowledgementThenLostWrite",
                   {{Kind::Late, kWritePlu5Parameter5}, {Kind::Drop, kWritePlu5Parameter5 + 2}}},
        WriteFault{"noiseInTheStatus", {{Kind::LineNoise, kWritePlu5Parameter5, 0, kStatusByte}}},
        WriteFault{"noiseInTheLetter", {{Kind::LineNoise, kWritePlu5Parameter5, 0, kLetterByte}}},
        WriteFault{"noiseInTheSum", {{Kind::LineNoise, kWritePlu5Parameter5, 0, 3}}},
        WriteFault{"noiseThenLateAcknowledgement",
                   {{Kind::LineNoise, kWritePlu5Parameter5, 0, kStatusByte}, {Kind::Late, kWritePlu5Parameter5 + 1},
                    {Kind::Drop, kWritePlu5Parameter5 + 3}}},
        // The garbled acknowledgement (a refusal, by its status) comes twice, the copy while the
        // resend's own acknowledgement is lost or late: taken, the copy ended the write "Error ...".
        WriteFault{"noiseDeliveredTwiceResendLost",
                   {{Kind::GarbledTwice, kWritePlu5Parameter5, 0, kStatusByte}, {Kind::Drop, kWritePlu5Parameter5 + 1}},
                   kWriteFrames + 2},
        WriteFault{"noiseDeliveredTwiceResendLate",
                   {{Kind::GarbledTwice, kWritePlu5Parameter5, 0, kStatusByte}, {Kind::Late, kWritePlu5Parameter5 + 1}},
                   kWriteFrames + 2},
        // A scale that sums its own way, from Name6's write on: each write goes three times.
        WriteFault{"ownWayOfSumming", {{Kind::OwnSum, kWritePlu5Name6}},
                   kWriteFrames + 2 * (kWriteFrames - kWritePlu5Name6 + 1)}),
    lc::testing::RowName{});
