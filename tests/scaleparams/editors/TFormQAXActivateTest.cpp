// The QAX service window against the simulated scale: the block, the password, the keys and the
// tares written and read back, the read files, the key grid across openings, and refused input.
#include "peers/EventLoopWait.h"
#include "peers/FaultRows.h"
#include "peers/QaxServiceScale.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "scaleparams/editors/TFormQAXActivate.h"
#include "scaleparams/records/QaxDirectKeys.h"
#include "scaleparams/records/QaxPresetTares.h"
#include "scaleparams/records/QaxServiceBlock.h"
#include "scaleparams/widgets/TDataGrid.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/link/LinkTexts.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "support/CaseNames.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

using namespace lc;
using lc::testing::byteList;
using lc::testing::readFileBytes;
using lc::testing::ScriptedPrompts;
using lc::testing::writeFileBytes;

namespace {

class QaxServiceWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_saved = {ComNumber, CyrCodePage};
        m_oldCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        sim::installQaxServiceHandlers(scale.core());
    }

    void TearDown() override
    {
        form.reset();
        QDir::setCurrent(m_oldCurrent);
        std::tie(ComNumber, CyrCodePage) = m_saved;
    }

    // By default a reply is waited for as long as a loaded machine needs; the tests of lost and late
    // replies wait a shorter time.
    void open(int replyTimeoutMs = sim::kHangGuardMs)
    {
        ComNumber = 0;
        LinkPolicy policy = sim::answeredPolicy(LinkWindow::QaxService);
        policy.timings.replyTimeout = replyTimeoutMs;
        policy.ports.remote = scale.port();
        form.emplace(policy, nullptr);
        form->setPrompts(&prompts);
        form->connection().setPortLookup([](QByteArrayView, std::uint16_t) { return std::uint16_t(0); });
        QObject::connect(&form->link(), &ScaleLink::transferEnded, [this](TransferOutcome o) { outcome = o; });
        show();
    }

    void show()
    {
        form->show();
        form->LinkPanel->NDCombo->setEditText(scale.address().toString());
        QApplication::processEvents();
    }

    // Clicks a command and waits for its transfer to end; false when none ended.
    bool run(QPushButton* button)
    {
        outcome.reset();
        button->click();
        return sim::waitUntil([this] { return outcome.has_value(); });
    }

    void expectReady(QPushButton* button)
    {
        ASSERT_TRUE(run(button)) << button->objectName().toStdString();
        EXPECT_EQ(*outcome, TransferOutcome::Ready) << form->LinkPanel->Statuslabel->text().toStdString();
    }

    QString keyCell(int col, int row) const { return form->GridFastKeys->Cells(col, row); }
    QString errors() const { return prompts.log.filter(QStringLiteral("error:")).join(u'\n'); }

    QTemporaryDir m_dir;
    QString m_oldCurrent;
    std::tuple<std::int32_t, TCyrCodePage> m_saved;
    sim::SimulatedScale scale;
    ScriptedPrompts prompts;
    std::optional<TFormQAXActivate> form;
    std::optional<TransferOutcome> outcome;
};

} // namespace

TEST_F(QaxServiceWindowTest, BlockAndPasswordAreWrittenAndReadBack)
{
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Служебни параметри QAX"));
    EXPECT_EQ(form->LinkPanel->Statuslabel->objectName(), QStringLiteral("StatusLabel"));
    EXPECT_TRUE(form->LinkPanel->EthernetCheck->isVisible());
    EXPECT_FALSE(form->WriteFlagsButton->isEnabled());
    EXPECT_FALSE(form->WritePasswordButton->isEnabled());
    EXPECT_EQ(form->CombocodePage->count(), 7);
    EXPECT_EQ(form->checkFlags1->count(), 11);
    EXPECT_FALSE(form->checkFlags1->item(4)->flags().testFlag(Qt::ItemIsUserCheckable)) << "\"Служебен\" is shown only";

    form->DefaultQAXfunc->click();
    EXPECT_TRUE(form->WriteFlagsButton->isEnabled());
    EXPECT_EQ(form->Money1text->text(), QStringLiteral("ЛВ"));
    EXPECT_EQ(form->Density->text(), QStringLiteral("85"));
    expectReady(form->WriteFlagsButton);
    EXPECT_EQ(sim::qaxServiceBlock(scale.core()), DefaultServiceBlock());
    EXPECT_FALSE(form->LinkPanel->Gauge1->isVisible());

    form->IpEnter->setText(QStringLiteral("192.168.001.010"));
    form->BaudrateBox->setCurrentText(QStringLiteral("115200 "));
    form->NetEdit->setText(QStringLiteral("42"));
    form->checkFlags1->item(0)->setCheckState(Qt::Checked);
    form->Money2text->setText(QStringLiteral("лв"));
    expectReady(form->WriteFlagsButton);
    const QByteArray written = sim::qaxServiceBlock(scale.core());
    EXPECT_EQ(written.mid(0, 12), byteList({192, 168, 1, 10, 0x52, 0x11, 0x96, 0x00, 0x42, 0x00, 0x21, 0x00}));
    EXPECT_EQ(written.mid(26, 3), byteList({2, 0xAB, 0xA2})) << "the currency in MIK";

    // The controls go back to the defaults; the read then shows the scale's block.
    form->DefaultQAXfunc->click();
    expectReady(form->ReadFlagsButton);
    EXPECT_EQ(form->IpEnter->text(), QStringLiteral("192.168.001.010"));
    EXPECT_EQ(form->BaudrateBox->currentText(), QStringLiteral("115200"));
    EXPECT_EQ(form->NetEdit->text(), QStringLiteral("42"));
    EXPECT_EQ(form->checkFlags1->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(form->Money2text->text(), QStringLiteral("лв"));
    EXPECT_EQ(form->Data().ServiceBlock, written);

    ASSERT_FALSE(form->WritePasswordButton->isEnabled());
    form->Passedit->setText(QStringLiteral("77"));
    expectReady(form->ReadPasswordButton);
    EXPECT_EQ(form->Passedit->text(), QStringLiteral("000000"));
    ASSERT_TRUE(form->WritePasswordButton->isEnabled());
    form->Passedit->setText(QStringLiteral("10203"));
    expectReady(form->WritePasswordButton);
    EXPECT_EQ(sim::qaxPassword(scale.core()), byteList({0x03, 0x02, 0x01}));
    expectReady(form->ReadPasswordButton);
    EXPECT_EQ(form->Passedit->text(), QStringLiteral("010203"));
    EXPECT_TRUE(errors().isEmpty()) << errors().toStdString();
}

TEST_F(QaxServiceWindowTest, KeysAndTaresAreWrittenAndReadBackIntoTheirFiles)
{
    open();
    EXPECT_EQ(keyCell(0, 1), QStringLiteral("1 (P10)"));
    EXPECT_EQ(keyCell(0, 10), QStringLiteral("10 (P1)"));
    form->GridFastKeys->SetCells(1, 1, QStringLiteral("1234"));
    form->GridFastKeys->SetCells(2, 1, QStringLiteral("ART"));
    form->GridFastKeys->SetCells(1, 41, QStringLiteral("7"));
    expectReady(form->Button2);
    QByteArray keys = sim::qaxDirectKeys(scale.core());
    EXPECT_EQ(keys.mid(36 * 4, 4), byteList({0xD2, 0x04, 0x80, 0x56}));
    EXPECT_EQ(keys.mid(0, 4), byteList({7, 0, 0, 7}));

    // The scale's table also holds keys without a row; the read brings all 512 bytes in order.
    keys.replace(100 * 4, 4, byteList({1, 2, 3, 6}));
    keys.replace(127 * 4, 4, byteList({0xFF, 0xFF, 0xFF, 0xFD}));
    sim::setQaxDirectKeys(scale.core(), keys);
    form->BitBtn1->click();
    EXPECT_EQ(keyCell(1, 1), QStringLiteral("0"));
    expectReady(form->Button1);
    EXPECT_EQ(keyCell(1, 1), QStringLiteral("1234"));
    EXPECT_EQ(keyCell(2, 1), QStringLiteral("ART"));
    EXPECT_EQ(keyCell(1, 41), QStringLiteral("7"));
    EXPECT_EQ(readFileBytes(m_dir.filePath(QStringLiteral("keys.dat"))), keys);
    EXPECT_EQ(form->Data().DirectKeys, keys);

    form->GridTara->SetCells(1, 1, QStringLiteral("12.345"));
    form->GridTara->SetCells(1, 50, QStringLiteral("0,5"));
    expectReady(form->Button4);
    const QByteArray tares = sim::qaxPresetTares(scale.core());
    EXPECT_EQ(tares.left(11), byteList({0, 0, 0, 0x45, 0x23, 0x01, 0, 0, 0, 0, 0}));
    form->BitBtn4->click();
    EXPECT_EQ(form->GridTara->Cells(1, 1), QStringLiteral("0"));
    expectReady(form->Button3);
    EXPECT_EQ(form->GridTara->Cells(0, 1), QStringLiteral("1"));
    EXPECT_EQ(form->GridTara->Cells(1, 1), QStringLiteral("12.345"));
    EXPECT_EQ(form->GridTara->Cells(1, 50), QStringLiteral("0.5"));
    EXPECT_EQ(readFileBytes(m_dir.filePath(QStringLiteral("tare.dat"))), tares);
    EXPECT_TRUE(errors().isEmpty()) << errors().toStdString();
}

TEST_F(QaxServiceWindowTest, ARefusedKeyReadLeavesTheOldKeysFile)
{
    const QString keysDat = m_dir.filePath(QStringLiteral("keys.dat"));
    writeFileBytes(keysDat, "old");
    int reads = 0;
    scale.core().setStatusHandler('T', [&reads, keysHandler = sim::qaxDirectKeysHandler(scale.core())](
                                           const QByteArray& message) {
        return message[2] == 1 && ++reads == 3 ? QByteArray(1, char(2)) : keysHandler(message);
    });
    open();
    ASSERT_TRUE(run(form->Button1));
    EXPECT_EQ(*outcome, TransferOutcome::Refused);
    EXPECT_EQ(readFileBytes(keysDat), QByteArray("old"));
    EXPECT_TRUE(form->Button1->isEnabled());

    // The next read that ends normally writes the file.
    expectReady(form->Button1);
    EXPECT_EQ(readFileBytes(keysDat), QByteArray(512, '\0'));
}

TEST_F(QaxServiceWindowTest, KeysReadThenWrittenAfterReopeningStayAsTheScaleHadThem)
{
    QByteArray keys(kDirectKeysSize, char(0xFF)); // every key empty...
    keys.replace(36 * 4, 4, KeyEntry({1234, KeyType::Art}));
    keys.replace(0, 4, KeyEntry({5, KeyType::Plu}));
    keys.replace(100 * 4, 4, byteList({9, 9, 9, 27})); // ...but two with a row and one without
    sim::setQaxDirectKeys(scale.core(), keys);
    open();
    expectReady(form->Button1);
    form->close();
    show();
    EXPECT_EQ(keyCell(1, 1), QStringLiteral("1234")) << "activation shows the keys held";
    expectReady(form->Button2);
    EXPECT_EQ(sim::qaxDirectKeys(scale.core()), keys);
}

TEST_F(QaxServiceWindowTest, BadInputIsRefusedBeforeAnythingIsSent)
{
    open();
    form->DefaultQAXfunc->click();
    const struct {
        const char* what;
        std::function<void()> spoil;
        QPushButton* button;
    } cases[] = {
        {"IP group above 255", [&] { form->IpEnter->setText(QStringLiteral("192.168.001.300")); }, form->WriteFlagsButton},
        {"speed not in the list", [&] { form->BaudrateBox->setCurrentText(QStringLiteral("12345")); }, form->WriteFlagsButton},
        {"network address", [&] { form->NetEdit->setText(QStringLiteral("x")); }, form->WriteFlagsButton},
        {"density", [&] { form->Density->setText(QStringLiteral("-1")); }, form->WriteFlagsButton},
        {"key number of 2^23", [&] { form->GridFastKeys->SetCells(1, 5, QStringLiteral("8388608")); }, form->Button2},
        {"negative key number", [&] { form->GridFastKeys->SetCells(1, 5, QStringLiteral("-1")); }, form->Button2},
        {"tare of 1000 kg", [&] { form->GridTara->SetCells(1, 3, QStringLiteral("1000")); }, form->Button4},
        {"negative tare", [&] { form->GridTara->SetCells(1, 3, QStringLiteral("-0.5")); }, form->Button4},
    };
    for (const auto& c : cases) {
        form->DefaultQAXfunc->click();
        form->GridFastKeys->SetCells(1, 5, QStringLiteral("0"));
        form->GridTara->SetCells(1, 3, QStringLiteral("0"));
        const QByteArray keysBefore = form->Data().DirectKeys;
        prompts.log.clear();
        c.spoil();
        c.button->click();
        QApplication::processEvents();
        EXPECT_EQ(scale.core().framesReceived(), 0) << c.what;
        EXPECT_EQ(prompts.log.filter(QStringLiteral("error:")).size(), 1) << c.what;
        EXPECT_EQ(form->Data().DirectKeys, keysBefore) << c.what;
    }

    // A password of seven digits: the read enables the write first.
    expectReady(form->ReadPasswordButton);
    const int frames = scale.core().framesReceived();
    form->Passedit->setText(QStringLiteral("1234567"));
    prompts.log.clear();
    form->WritePasswordButton->click();
    EXPECT_EQ(scale.core().framesReceived(), frames);
    EXPECT_EQ(prompts.log.filter(QStringLiteral("error:")).size(), 1);
}

TEST_F(QaxServiceWindowTest, BinFilesOfTheRightSizeOnly)
{
    open();
    form->GridFastKeys->SetCells(1, 2, QStringLiteral("99"));
    const QString keysBin = m_dir.filePath(QStringLiteral("keys.bin"));
    prompts.files = {m_dir.filePath(QStringLiteral("keys"))}; // the extension is added
    form->Buttonsavefastkeys->click();
    const QByteArray saved = readFileBytes(keysBin);
    ASSERT_EQ(saved.size(), 512);
    EXPECT_EQ(saved.mid(42 * 4, 4), byteList({99, 0, 0, 99}));

    const QString shortFile = m_dir.filePath(QStringLiteral("short.bin"));
    writeFileBytes(shortFile, QByteArray(511, '\x01'));
    form->GridFastKeys->SetCells(1, 2, QStringLiteral("5"));
    prompts.files = {shortFile};
    form->buttonOpenFastKeys->click();
    EXPECT_EQ(prompts.log.filter(QStringLiteral("error: File error: ")).size(), 1);
    EXPECT_EQ(keyCell(1, 2), QStringLiteral("5")) << "the grid stays as it was";

    prompts.files = {keysBin};
    form->buttonOpenFastKeys->click();
    EXPECT_EQ(keyCell(1, 2), QStringLiteral("99"));

    form->GridTara->SetCells(1, 7, QStringLiteral("1.5"));
    const QString taresBin = m_dir.filePath(QStringLiteral("tares.bin"));
    prompts.files = {taresBin};
    form->BitBtn3->click();
    ASSERT_EQ(readFileBytes(taresBin).size(), 550);
    form->BitBtn4->click();
    prompts.files = {keysBin};
    form->BitBtn2->click();
    EXPECT_EQ(prompts.log.filter(QStringLiteral("error: File error: ")).size(), 2) << "512 bytes are no tares";
    prompts.files = {taresBin};
    form->BitBtn2->click();
    EXPECT_EQ(form->GridTara->Cells(1, 7), QStringLiteral("1.5"));
    EXPECT_EQ(scale.core().framesReceived(), 0);
}

namespace {

struct KeyReadFault {
    const char* name;
    QList<sim::ReplyFault> faults; // frame 1 is TransferOpen, the key reads at 0, 128, 256, 384 are 2..5
    TransferOutcome outcome;
    const char* status; // for a reply that answers but does not fit
};

void PrintTo(const KeyReadFault& c, std::ostream* os)
{
    *os << c.name;
}

class KeyReadFaultTest : public QaxServiceWindowTest, public ::testing::WithParamInterface<KeyReadFault> {};

using Kind = sim::ReplyFault::Kind;

} // namespace

// One reply of a key read goes wrong. The read ends with all 512 bytes in the grid and in
// "keys.dat", or with a message and the grid and the file as they were.
TEST_P(KeyReadFaultTest, EndsWithTheWholeTableOrLeavesItAsItWas)
{
    const KeyReadFault& c = GetParam();
    QByteArray keys(kDirectKeysSize, '\0');
    for (int k = 0; k < 48; ++k) {
        keys.replace(k * 4, 4, KeyEntry({std::uint32_t(100 + k), k % 2 ? KeyType::Art : KeyType::Plu}));
    }
    sim::setQaxDirectKeys(scale.core(), keys);
    const QString keysDat = m_dir.filePath(QStringLiteral("keys.dat"));
    writeFileBytes(keysDat, "old");
    // This window sends a frame once unless its reply was garbled.
    open(sim::rowReplyTimeout(c.outcome == TransferOutcome::NoConnection, c.faults));
    // A late answer comes only after the time-out, which ends the transfer in this window unless
    // the reply before was garbled: then it comes once the transfer has ended.
    ASSERT_EQ(sim::runFaultRow(scale, form->link(), c.faults, [this] { return run(form->Button1); }), "");
    const QString status = form->LinkPanel->Statuslabel->text();
    EXPECT_EQ(*outcome, c.outcome) << status.toStdString();
    if (c.outcome == TransferOutcome::Ready) {
        EXPECT_EQ(readFileBytes(keysDat), keys);
        EXPECT_EQ(keyCell(1, 41), QStringLiteral("100")) << "key 0";
        EXPECT_EQ(keyCell(1, 32), QStringLiteral("101")) << "key 1";
        EXPECT_EQ(keyCell(2, 32), QStringLiteral("ART"));
        EXPECT_EQ(keyCell(1, 3), QStringLiteral("144")) << "key 44, in the second read";
        EXPECT_TRUE(errors().isEmpty()) << errors().toStdString();
        return;
    }
    EXPECT_EQ(readFileBytes(keysDat), QByteArray("old"));
    EXPECT_EQ(keyCell(1, 41), QStringLiteral("0"));
    EXPECT_EQ(keyCell(1, 3), QStringLiteral("0"));
    if (c.status) {
        EXPECT_EQ(status.toStdString(), c.status);
        EXPECT_EQ(errors().toStdString(), std::string("error: ") + c.status) << "told in a box as well";
    } else {
        EXPECT_EQ(status, linktext::noConnection());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, KeyReadFaultTest,
    ::testing::Values(
        KeyReadFault{"duplicated", {{Kind::Duplicate, 3}}, TransferOutcome::Ready, nullptr},
        KeyReadFault{"dropped", {{Kind::Drop, 3}}, TransferOutcome::NoConnection, nullptr},
        KeyReadFault{"lateBeyondTheTimeOut", {{Kind::Late, 3}}, TransferOutcome::NoConnection, nullptr},
        KeyReadFault{"otherAddress", {{Kind::ChangeByte, 3, 0, 3}}, TransferOutcome::NoConnection, nullptr},
        // Another count answers another read of the address.
        KeyReadFault{"otherCount", {{Kind::ChangeByte, 3, 0, 5}}, TransferOutcome::NoConnection, nullptr},
        // Noise on the line leaves the sum as it was: the reply counts as not received, and the
        // read is sent again, though this window otherwise sends each frame once.
        KeyReadFault{"noiseInTheData", {{Kind::LineNoise, 3, 0, 6 + 16}}, TransferOutcome::Ready, nullptr},
        KeyReadFault{"noiseInTheAddress", {{Kind::LineNoise, 3, 0, 3}}, TransferOutcome::Ready, nullptr},
        KeyReadFault{"noiseInTheSum", {{Kind::LineNoise, 3, 0, 6 + 128}}, TransferOutcome::Ready, nullptr},
        // The line delivers the garbled reply twice, the copy while the resend's own answer is lost
        // or late: the two alike are no scale's own way of summing, and the read goes a third time.
        KeyReadFault{"noiseDeliveredTwiceResendLost", {{Kind::GarbledTwice, 3, 0, 6 + 16}, {Kind::Drop, 4}},
                     TransferOutcome::Ready, nullptr},
        KeyReadFault{"noiseDeliveredTwiceResendLate", {{Kind::GarbledTwice, 3, 0, 6 + 16}, {Kind::Late, 4}},
                     TransferOutcome::Ready, nullptr},
        // After a lost resend the window's own rule holds: a frame sent once ends unanswered.
        KeyReadFault{"noiseThenLost", {{Kind::LineNoise, 3, 0, 6 + 16}, {Kind::Drop, 4}},
                     TransferOutcome::NoConnection, nullptr},
        // A scale that sums its own way, from the last key read on: each of those frames is taken at
        // its third send.
        KeyReadFault{"ownWayOfSumming", {{Kind::OwnSum, 5}}, TransferOutcome::Ready, nullptr},
        KeyReadFault{"withoutData", {{Kind::NoData, 3}}, TransferOutcome::BadReply,
                     "The scale's reply 'T' for address 128 needs 6 bytes before its sum, it holds 3"}),
    lc::testing::RowName{});

namespace {

enum class ServiceRead { Block, Password, Tares };

struct ServiceReadFault {
    const char* name;
    ServiceRead read;
    QList<sim::ReplyFault> faults; // frame 1 is TransferOpen, the block, the password and tare 1 are 2
};

void PrintTo(const ServiceReadFault& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceReadFaultTest : public QaxServiceWindowTest, public ::testing::WithParamInterface<ServiceReadFault> {};

// A tare reply: address, 'U', Status 1, the tare's number (two bytes), then its 11 bytes.
constexpr qsizetype kTareFirstByte = 5;

} // namespace

// A reply of the block, password or tare read changed on the line counts as not received, and the
// read is sent again: it ends with the scale's values, never with a changed byte.
TEST_P(ServiceReadFaultTest, EndsWithTheScalesValues)
{
    const ServiceReadFault& c = GetParam();
    QByteArray block = DefaultServiceBlock();
    block.replace(0, 4, byteList({192, 168, 1, 10}));
    scale.core().setMemory(':', 0, block);
    scale.core().setMemory('Q', 0, byteList({0x03, 0x02, 0x01})); // 10203
    QByteArray tares(kPresetTaresSize, '\0');
    for (int n = 0; n < kTareCount; ++n) {
        tares[n * kTareRecordSize + 3] = char(((n + 1) / 10) * 16 + (n + 1) % 10); // n + 1 grams
    }
    scale.core().setMemory('U', 0, tares);
    const QString tareDat = m_dir.filePath(QStringLiteral("tare.dat"));
    writeFileBytes(tareDat, "old");
    open(sim::kGarbledRowTimeoutMs);

    QPushButton* const buttons[] = {form->ReadFlagsButton, form->ReadPasswordButton, form->Button3};
    QPushButton* const button = buttons[static_cast<int>(c.read)];
    ASSERT_EQ(sim::runFaultRow(scale, form->link(), c.faults, [this, button] { return run(button); }), "");
    EXPECT_EQ(*outcome, TransferOutcome::Ready) << form->LinkPanel->Statuslabel->text().toStdString();
    EXPECT_TRUE(errors().isEmpty()) << errors().toStdString();
    switch (c.read) {
    case ServiceRead::Block:
        EXPECT_EQ(form->Data().ServiceBlock, block);
        EXPECT_TRUE(form->WriteFlagsButton->isEnabled());
        break;
    case ServiceRead::Password:
        EXPECT_EQ(form->Passedit->text(), QStringLiteral("010203"));
        EXPECT_TRUE(form->WritePasswordButton->isEnabled());
        break;
    case ServiceRead::Tares:
        EXPECT_EQ(form->Data().PresetTares, tares);
        EXPECT_EQ(readFileBytes(tareDat), tares);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ServiceReadFaultTest,
    ::testing::Values(
        ServiceReadFault{"blockNoiseInTheSpeed", ServiceRead::Block, {{Kind::LineNoise, 2, 0, 3 + 4}}},
        ServiceReadFault{"blockNoiseInTheStatus", ServiceRead::Block, {{Kind::LineNoise, 2, 0, 2}}},
        // 10203 would read back as 10303.
        ServiceReadFault{"passwordNoiseInTheMiddlePair", ServiceRead::Password, {{Kind::LineNoise, 2, 0, 4}}},
        ServiceReadFault{"passwordNoiseInTheSum", ServiceRead::Password, {{Kind::LineNoise, 2, 0, 6}}},
        // The garbled reply comes twice, the copy while the resend's own answer is lost.
        ServiceReadFault{"passwordNoiseDeliveredTwice", ServiceRead::Password,
                         {{Kind::GarbledTwice, 2, 0, 4}, {Kind::Drop, 3}}},
        ServiceReadFault{"tareNoiseInTheNumber", ServiceRead::Tares, {{Kind::LineNoise, 6, 0, 3}}},
        ServiceReadFault{"tareNoiseInTheValue", ServiceRead::Tares, {{Kind::LineNoise, 6, 0, kTareFirstByte + 3}}},
        ServiceReadFault{"tareNoiseInTheSum", ServiceRead::Tares,
                         {{Kind::LineNoise, 6, 0, kTareFirstByte + kTareRecordSize}}},
        ServiceReadFault{"blockOwnWayOfSumming", ServiceRead::Block, {{Kind::OwnSum, 2}}}),
    lc::testing::RowName{});

TEST_F(QaxServiceWindowTest, BinFilesOpenedAndSavedWithoutAnEditAreUnchanged)
{
    open();
    struct Case {
        const char* name;
        int size;
        QPushButton* openButton;
        QPushButton* saveButton;
    };
    const Case cases[] = {{"keys", kDirectKeysSize, form->buttonOpenFastKeys, form->Buttonsavefastkeys},
                          {"tares", kPresetTaresSize, form->BitBtn2, form->BitBtn3}};
    for (const Case& c : cases) {
        // Every byte set, as a scale's read leaves them, and for the tares digits above 9 that
        // still show a tare below 1000 kg.
        QByteArray bytes(c.size, '\0');
        for (int i = 0; i < c.size; ++i) {
            bytes[i] = char(i * 13 + 1);
        }
        if (c.size == kPresetTaresSize) {
            for (int n = 0; n < kTareCount; ++n) {
                bytes[n * kTareRecordSize + 5] = char(n % 0x60);
            }
        }
        const QString opened = m_dir.filePath(QString::fromLatin1(c.name) + QStringLiteral("-in.bin"));
        const QString saved = m_dir.filePath(QString::fromLatin1(c.name) + QStringLiteral("-out.bin"));
        writeFileBytes(opened, bytes);
        prompts.files = {opened};
        c.openButton->click();
        prompts.files = {saved};
        c.saveButton->click();
        EXPECT_EQ(readFileBytes(saved), bytes) << c.name;
    }
    EXPECT_TRUE(errors().isEmpty()) << errors().toStdString();
}
