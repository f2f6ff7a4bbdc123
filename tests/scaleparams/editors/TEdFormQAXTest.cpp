#include "peers/EventLoopWait.h"
#include "peers/FaultRows.h"
#include "peers/LinkProbe.h"
#include "peers/QaxArticleScale.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "scaleparams/editors/ArticleEditorRig.h"
#include "scaleparams/link/MaxPluTexts.h"
#include "scaleparams/records/ArticleTextFormat.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/link/LinkTexts.h"
#include "shared/link/ScaleAddressBook.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/RadioGroup.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "support/ByteList.h"
#include "support/CaseNames.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace lc;
using namespace lc::testing;

namespace {

struct QaxScale {
    sim::SimulatedScale scale;
    sim::QaxArticleScale articles{scale.core()};
};

// The QAX editor on UDP to a simulated QAX scale on 127.0.0.1.
struct QaxRig : QaxScale, EditorRig<TEdFormQAX> {
    static LinkPolicy policyFor(LinkPolicy policy, const sim::SimulatedScale& scale)
    {
        policy.ports.remote = scale.port();
        return policy;
    }

    explicit QaxRig(LinkPolicy policy = sim::answeredPolicy(LinkWindow::ArticlesQax))
        : EditorRig(policyFor(policy, scale)), probe(form->Link())
    {
        ComNumber = 0;
        IPMask = "127.0.0";
        form->LinkPanel->NDCombo->setEditText(scale.address().toString());
    }

    void open() { form->show(); }

    bool run(QPushButton* button)
    {
        probe.outcome.reset();
        button->click();
        return probe.waitForEnd();
    }

    QString status() const { return form->LinkPanel->Statuslabel->text(); }
    QList<QByteArray> messages()
    {
        QList<QByteArray> out;
        for (const sim::SimRecord& r : scale.core().records()) {
            out.append(r.message);
        }
        return out;
    }

    sim::LinkProbe probe;
};

// Every field of every listed PLU filled; names in Cyrillic and ASCII of their full sizes.
void fillTable(QaxPluTable& table)
{
    for (int n = 1; n <= table.ListedPluCount(); ++n) {
        const ArticleFields f = table.Plu(n).Fields();
        const QByteArray number = QByteArray::number(n);
        f.SetName(1, cp1251::encode(QStringLiteral("Мляко ")) + number);
        for (int k = 2; k <= 15; ++k) {
            f.SetName(k, QByteArray(k < 12 ? 31 : 63, char('a' + (n + k) % 26)).left(n % 64));
        }
        f.SetShelfLife(static_cast<std::uint8_t>(n % 4), static_cast<std::uint8_t>(n % 256));
        f.SetParameter5(number.rightJustified(8, '0'));
        f.SetPriceAmount(static_cast<std::uint32_t>(n * 101));
        f.SetTareAmount(static_cast<std::uint32_t>(n * 7));
        f.SetGroupNo(static_cast<std::uint8_t>(n % 20));
        f.SetDeptNo(static_cast<std::uint8_t>((n + 1) % 20));
        f.SetLabelNo(static_cast<std::uint8_t>((n + 2) % 20));
    }
}

} // namespace

TEST(QaxArticleEditor, SelectedPlusWrittenReadBackIdentical)
{
    QaxRig rig;
    rig.articles.MaxPlu = 70;
    rig.open();
    EXPECT_FALSE(rig.form->SendBtn->isEnabled());
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.messages(), (QList<QByteArray>{"\x01<", "\x01" "6", "\x01H", "\x01<"}));
    EXPECT_EQ(rig.form->MaxPlu->text(), QStringLiteral("MAX PLU=70 MODE=2/2 515 kB"));
    EXPECT_EQ(rig.form->SendAll->text(), QStringLiteral("All 70 PLU"));
    EXPECT_EQ(rig.form->DisplayBox->count(), 70);
    EXPECT_TRUE(rig.form->SendBtn->isEnabled());
    EXPECT_TRUE(rig.form->Panel3->isVisible());
    EXPECT_TRUE(rig.form->MaskEdit[10]->isEnabled()); // MODE 2: every edit
    EXPECT_EQ(rig.form->MaskEdit[10]->maxLength(), 63);

    fillTable(rig.table());
    const QaxPluTable written = rig.table();
    rig.form->SendAll->click();
    rig.form->BitBtn4->click();
    rig.form->WithNameCB->setChecked(false);
    rig.form->RadioCyrBox->SetItemIndex(1); // MIK
    ASSERT_TRUE(rig.run(rig.form->SendBtn));
    ASSERT_EQ(rig.status(), linktext::ready());
    // A name went over the wire in MIK.
    EXPECT_EQ(rig.articles.record(1).mid(1, 2), QByteArray("\x8C\xAB"));

    rig.form->BitBtn6->click();
    ASSERT_EQ(rig.table().Plu(1), QaxPluRecord());
    rig.form->SendAll->click(); // the rebuilt list has no selection
    ASSERT_TRUE(rig.run(rig.form->LoadBtn));
    ASSERT_EQ(rig.status(), linktext::ready());
    for (int n = 1; n <= 70; ++n) {
        ASSERT_EQ(rig.table().Plu(n), written.Plu(n)) << "PLU " << n;
    }
    EXPECT_EQ(rig.form->DisplayBox->item(0)->text(), QStringLiteral(" 1.Мляко 1"));
}

TEST(QaxArticleEditor, APriceGoesInsideTheResetFirstWrapper)
{
    QaxRig rig;
    rig.articles.MaxPlu = 300;
    rig.open();
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    rig.table().Plu(258).Fields().SetName(1, "x");
    rig.table().Plu(258).Fields().SetPriceAmount(125);
    for (QCheckBox* box : rig.form->CheckBox) {
        box->setChecked(false);
    }
    rig.form->DisplayBox->item(257)->setSelected(true);
    rig.scale.core().clearRecords();
    ASSERT_TRUE(rig.run(rig.form->SendBtn));
    EXPECT_EQ(rig.messages(), (QList<QByteArray>{"\x01<", "\x01" "6", byteList({7, 'I', 0, 0x02, 0x01, 0x25, 0x01, 0x00}), "\x01<"}));
    EXPECT_EQ(rig.status(), linktext::ready());
}

TEST(QaxArticleEditor, LostFramesAreSentAgainUpToFiveTimes)
{
    QaxRig rig(sim::testPolicy(LinkWindow::ArticlesQax));
    rig.open();
    rig.scale.core().dropFirst(3);
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.status(), linktext::ready());
    EXPECT_EQ(rig.form->Model().ScaleMode, 2);

    rig.scale.core().clearRecords();
    rig.scale.core().dropFirst(1000);
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.status(), linktext::noConnection());
    EXPECT_EQ(rig.form->MaxPlu->text(), MaxPluUnknownText());
    EXPECT_EQ(rig.messages(), QList<QByteArray>(5, "\x01<"));
}

TEST(QaxArticleEditor, TheLocalPortComesFromVezniIni)
{
    QaxRig rig;
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    const std::uint16_t port = probe.localPort();
    probe.close();
    // An address name that vezni.INI does not know takes the default address's port.
    writeFileBytes(rig.path(QString::fromLatin1(kVezniIniFileName)),
                   QByteArrayLiteral("[GENERAL]\r\n192.168.1.100=") + QByteArray::number(port) + "\r\n");
    rig.open();
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.status(), linktext::ready());
    EXPECT_EQ(rig.form->Connection().localPort(), port);
}

TEST(QaxArticleEditor, ScaleInfoAnswersThatStopShort)
{
    QaxRig rig;
    rig.open();
    // Older software refuses 'H': MAX PLU 90, a warning, and the commands stay disabled.
    rig.scale.core().refuse('H', 1, 1);
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.prompts.log, QStringList{QStringLiteral("warning: ") + OldSoftwareText()});
    EXPECT_EQ(rig.status(), linktext::ready());
    EXPECT_EQ(rig.form->DisplayBox->count(), 90);
    EXPECT_FALSE(rig.form->SendBtn->isEnabled());

    // A ZUK scale is named and changes no limit; version 07 hides the fast names.
    rig.prompts.log.clear();
    rig.articles.Version = "JV31";
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.prompts.log, QStringList{QStringLiteral("warning: ") + ZukModelText()});
    EXPECT_FALSE(rig.form->SendBtn->isEnabled());
    rig.articles.Version = "VN07";
    rig.articles.MaxPlu = 9999;
    rig.prompts.log.clear();
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    EXPECT_EQ(rig.prompts.log, QStringList{QStringLiteral("warning: ") + MaxPluClampedText(9999, 9000)});
    EXPECT_EQ(rig.form->Model().PluFieldCount, 12);
    EXPECT_EQ(rig.form->DisplayBox->count(), 9000);
}

TEST(QaxArticleEditor, ACommandDuringATransferStartsNothing)
{
    QaxRig rig;
    rig.open();
    rig.scale.core().setReplyDelay(50);
    rig.probe.outcome.reset();
    rig.form->BitBtn8->click();
    EXPECT_TRUE(rig.form->LoadBtn->isEnabled() || !rig.form->Panel3->isVisible());
    rig.form->BitBtn8->click();
    rig.form->SendBtn->click();
    ASSERT_TRUE(rig.probe.waitForEnd());
    EXPECT_EQ(rig.status(), linktext::ready());
    EXPECT_EQ(rig.scale.core().commands(), (QList<char>{'<', '6', 'H', '<'}));
}

TEST(QaxArticleEditor, OffLineEditsGoToTheTextFileAndTheCloseQuestion)
{
    QaxRig rig;
    rig.open();
    rig.form->WorkOffLine->click();
    EXPECT_TRUE(rig.form->Panel3->isVisible());
    EXPECT_FALSE(rig.form->BitBtn8->isEnabled());
    EXPECT_EQ(rig.form->NameA->maxLength(), 31);
    EXPECT_EQ(rig.form->MaskEdit[7]->maxLength(), 63);
    rig.form->NameA->setText(QStringLiteral("Хляб"));
    rig.form->MaskEdit[8]->setText(QStringLiteral("Name13"));
    rig.form->GroupNo->setValue(3);
    rig.form->BitBtn11->click(); // NEXT stores PLU 1
    EXPECT_EQ(rig.form->GroupBox1->title(), QStringLiteral("PLU No:2"));
    const ConstArticleFields f = std::as_const(rig.table()).Plu(1).Fields();
    EXPECT_EQ(f.Name(1), cp1251::encode(QStringLiteral("Хляб")));
    EXPECT_EQ(f.Name(13), "Name13");
    EXPECT_EQ(f.GroupNo(), 3);

    // Closing asks; Yes exports in the layout typed, which becomes TextFileType.
    const QString txt = rig.path(QStringLiteral("plu.txt"));
    rig.prompts.files = {txt};
    rig.prompts.inputs = {QStringLiteral("MICRO")};
    rig.form->BitBtn3->click();
    EXPECT_EQ(rig.prompts.log, (QStringList{QStringLiteral("confirm: Do you want to save changes?"),
                                            QStringLiteral("save: Save text file"),
                                            QStringLiteral("input: Format(Standard/Datecs/MICRO):")}));
    EXPECT_EQ(TextFileType, QStringLiteral("MICRO"));
    EXPECT_TRUE(readFileBytes(txt).startsWith(cp1251::encode(QStringLiteral("1;0;;Хляб;\r\n"))));

    // The import takes it back into a new table and names the caption.
    rig.open();
    rig.form->WorkOffLine->click();
    rig.form->BitBtn6->click();
    rig.prompts.log.clear();
    rig.prompts.files = {txt};
    rig.prompts.inputs = {QStringLiteral("Datecs")};
    rig.form->BitBtn9->click();
    EXPECT_EQ(rig.form->windowTitle(), QStringLiteral("PLU TXT"));
    EXPECT_EQ(rig.form->DisplayBox->item(0)->text(), QStringLiteral(" 1.Хляб"));
    rig.form->reject();
}

namespace {

// Three PLUs with every box checked: per PLU a 'J' read and twenty 'L' reads (fields 0..7, 10..12,
// 14..22). The read's frames are [1,'<'], [1,'6'], then PLU p's 'J' at 3 + 21 (p - 1) and its i-th
// field at 4 + 21 (p - 1) + i: PLU 2's price is frame 24, its Parameter5 frame 30, its group
// (field 10) frame 33. PLU 3's Name15 (field 22) is frame 65, the closing [1,'<'] frame 66.
constexpr int kPlu2Price = 24;
constexpr int kPlu2Parameter5 = 30;
constexpr int kPlu2Group = 33;
constexpr int kPlu3Name15 = 65;
constexpr int kReadFrames = 66;
// An 'L' reply: address, 'L', status, PLU low and high, field, length (or the number of fields
// 10..12), then the characters.
constexpr qsizetype kLengthByte = 6;
constexpr qsizetype kFirstCharacter = 7;

struct QaxReadFault {
    const char* name;
    QList<sim::ReplyFault> faults; // frame numbers counted from the read's first frame
    int frames = 0; // the frames the read sends in all, where the row counts them
};

void PrintTo(const QaxReadFault& c, std::ostream* os)
{
    *os << c.name;
}

class QaxArticleReadFaultTest : public ::testing::TestWithParam<QaxReadFault> {};

using Kind = sim::ReplyFault::Kind;

} // namespace

// A reply of a read garbled on the line counts as not received: the request goes again, and the
// read ends with the scale's records, never with a changed byte in them.
TEST_P(QaxArticleReadFaultTest, EndsWithTheScalesRecords)
{
    LinkPolicy policy = sim::testPolicy(LinkWindow::ArticlesQax);
    policy.timings.replyTimeout = 400;
    QaxRig rig(policy);
    rig.articles.MaxPlu = 3;
    rig.open();
    ASSERT_TRUE(rig.run(rig.form->BitBtn8));
    fillTable(rig.table());
    const QaxPluTable onTheScale = rig.table();
    rig.form->SendAll->click();
    rig.form->BitBtn4->click();
    rig.form->WithNameCB->setChecked(false);
    ASSERT_TRUE(rig.run(rig.form->SendBtn));
    ASSERT_EQ(rig.status(), linktext::ready());
    rig.form->BitBtn6->click();
    rig.form->SendAll->click();

    const int first = rig.scale.core().framesReceived();
    ASSERT_EQ(sim::runFaultRow(rig.scale, rig.form->Link(), GetParam().faults,
                               [&rig] { return rig.run(rig.form->LoadBtn); }),
              "");
    EXPECT_EQ(*rig.probe.outcome, TransferOutcome::Ready) << rig.status().toStdString();
    if (GetParam().frames > 0) {
        EXPECT_EQ(rig.scale.core().framesReceived() - first, GetParam().frames);
    }
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(rig.table().Plu(n), onTheScale.Plu(n)) << "PLU " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, QaxArticleReadFaultTest,
    ::testing::Values(QaxReadFault{"noiseInTheText", {{Kind::LineNoise, kPlu2Parameter5, 0, kFirstCharacter}}},
                      QaxReadFault{"noiseInTheLength", {{Kind::LineNoise, kPlu2Parameter5, 0, kLengthByte}}},
                      QaxReadFault{"noiseInThePlu", {{Kind::LineNoise, kPlu2Parameter5, 0, 3}}},
                      QaxReadFault{"noiseInTheStatus", {{Kind::LineNoise, kPlu2Parameter5, 0, 2}}},
                      QaxReadFault{"noiseInTheGroup", {{Kind::LineNoise, kPlu2Group, 0, kLengthByte}}},
                      QaxReadFault{"noiseInThePrice", {{Kind::LineNoise, kPlu2Price, 0, 5}}},
                      QaxReadFault{"noiseInTheTare", {{Kind::LineNoise, kPlu2Price, 0, 10}}},
                      QaxReadFault{"noiseTwiceUnlike",
                                   {{Kind::LineNoise, kPlu2Parameter5, 0, kFirstCharacter},
                                    {Kind::LineNoise, kPlu2Parameter5 + 1, 0, kFirstCharacter + 1}}},
                      // The line delivers the garbled reply twice, the copy while the resend's own
                      // answer is lost or late: taken, the copy stored its changed character.
                      QaxReadFault{"noiseDeliveredTwiceResendLost",
                                   {{Kind::GarbledTwice, kPlu2Parameter5, 0, kFirstCharacter},
                                    {Kind::Drop, kPlu2Parameter5 + 1}},
                                   kReadFrames + 2},
                      QaxReadFault{"noiseDeliveredTwiceResendLate",
                                   {{Kind::GarbledTwice, kPlu2Parameter5, 0, kFirstCharacter},
                                    {Kind::Late, kPlu2Parameter5 + 1}},
                                   kReadFrames + 2},
                      // A scale that sums its own way, from PLU 3's Name15 on: those reads are
                      // taken at their third send.
                      QaxReadFault{"ownWayOfSumming", {{Kind::OwnSum, kPlu3Name15}}, kReadFrames + 2 * 2}),
    lc::testing::RowName{});
