#pragma once

#include "peers/EventLoopWait.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/widgets/ScaleLinkPanel.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace lc::testing {

// A Scalecraft window against the simulated scale on 127.0.0.1: the window on its answered row
// of the link table aimed at the scale, its questions and file dialogs answered by the test, the
// outcome of each transfer caught, its files in a folder of its own, and the COM number and code
// page it changes put back afterwards.
template <typename Form>
class ScaleWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_saved = {ComNumber, CyrCodePage};
    }

    void TearDown() override
    {
        form.reset();
        std::tie(ComNumber, CyrCodePage) = m_saved;
    }

    // The window made anew, not shown yet; vezni.INI names no port, so the scale's own is used. A
    // reply is waited for as long as a loaded machine needs, unless a test of lost or late replies
    // gives a shorter time.
    void create(LinkWindow window, int replyTimeoutMs = sim::kHangGuardMs)
    {
        LinkPolicy policy = sim::answeredPolicy(window);
        policy.timings.replyTimeout = replyTimeoutMs;
        policy.ports.remote = scale.port();
        form.emplace(policy, nullptr);
        form->setPrompts(&prompts);
        form->connection().setPortLookup([](QByteArrayView, std::uint16_t) { return std::uint16_t(0); });
        form->LinkPanel->NDCombo->setEditText(scale.address().toString());
        QObject::connect(&form->link(), &ScaleLink::transferEnded, [this](TransferOutcome o) { outcome = o; });
    }

    void show()
    {
        form->show();
        form->activateWindow();
        QApplication::processEvents();
    }

    // Clicks a command and waits for its transfer to end; false when none ended.
    bool click(QPushButton* button)
    {
        outcome.reset();
        button->click();
        return sim::waitUntil([this] { return outcome.has_value(); });
    }

    // Loads the bytes through the window's file button, as a file of that name.
    void loadFile(const QByteArray& bytes, const char* name)
    {
        const QString file = path(name);
        writeFileBytes(file, bytes);
        prompts.files = {file};
        form->LoadFileBtn->click();
    }

    // Loads through the file button a file that does not exist: the user is told which file, and no
    // empty file is made in its place.
    void expectMissingFileRefused(const QString& missing)
    {
        prompts.files = {missing};
        form->LoadFileBtn->click();
        ASSERT_EQ(prompts.log.size(), 2);
        EXPECT_TRUE(prompts.log[1].startsWith(QStringLiteral("error: File error: "))) << prompts.log[1].toStdString();
        EXPECT_TRUE(prompts.log[1].contains(missing));
        EXPECT_FALSE(QFile::exists(missing)) << "no empty file is made";
    }

    // Picks another code page, closes the window and shows it again: each opening starts on the first.
    void expectCodePageResetOnReopening()
    {
        form->RadioCyrBox->SetItemIndex(2);
        form->close();
        form->show();
        QApplication::processEvents();
        EXPECT_EQ(form->RadioCyrBox->ItemIndex(), 0);
    }

    // Starts a slow read and clicks Send while it runs; the read alone ends, as Ready, and the
    // buttons stay enabled throughout.
    void clickSendDuringARead()
    {
        scale.core().setReplyDelay(30);
        outcome.reset();
        form->LoadBtn->click();
        form->SendBtn->click();
        ASSERT_TRUE(sim::waitUntil([this] { return outcome.has_value(); }));
        EXPECT_EQ(*outcome, TransferOutcome::Ready);
        EXPECT_TRUE(form->SendBtn->isEnabled()) << "the buttons stay enabled";
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QString status() const { return form->LinkPanel->Statuslabel->text(); }

    QTemporaryDir m_dir;
    std::tuple<std::int32_t, TCyrCodePage> m_saved;
    sim::SimulatedScale scale;
    ScriptedPrompts prompts;
    std::optional<Form> form;
    std::optional<TransferOutcome> outcome;
};

} // namespace lc::testing
