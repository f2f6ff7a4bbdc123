// A transfer that runs in an article editor is stopped from where the window stands, on each screen
// of the test's entries in programs.cmake.

#include "programs/WindowTextsFixture.h"

#include "scaleparams/editors/TEdForm.h"
#include "scaleparams/editors/TEdFormQAX.h"
#include "peers/EventLoopWait.h"
#include "peers/LinkProbe.h"
#include "peers/QaxArticleScale.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "peers/ZukJovArticleScale.h"
#include "support/ScriptedPrompts.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>

#include <functional>
#include <tuple>

using namespace lc;
using lc::testing::WindowTextsTest;

namespace {

// Reads every PLU of a simulated scale in an article editor, a frame at a time. While the read
// runs, "Стоп комуникация" stands whole in the window, outside the fields that scroll, and stops it.
template <typename Editor, typename ScaleHandlers>
void expectStopInSightWhileReading(LinkWindow window, const std::function<void(Editor&)>& chooseAllPlus)
{
    struct KeptSettings {
        ~KeptSettings() { std::tie(ComNumber, IPMask) = saved; }
        std::tuple<std::int32_t, QByteArray> saved{ComNumber, IPMask};
    } kept;
    ComNumber = 0; // over UDP to the simulated scale
    sim::SimulatedScale scale;
    ScaleHandlers articles(scale.core());
    LinkPolicy policy = sim::answeredPolicy(window);
    policy.ports.remote = scale.port();
    lc::testing::ScriptedPrompts prompts;
    Editor editor(nullptr, policy, &prompts);
    editor.LinkPanel->NDCombo->setEditText(scale.address().toString());
    sim::LinkProbe probe(editor.Link());
    editor.show();
    ASSERT_TRUE(sim::waitUntilPainted(editor));
    // The scale's answer to "Проверка PLU" enables the exchange.
    editor.BitBtn8->click();
    ASSERT_TRUE(probe.waitForEnd());
    ASSERT_EQ(probe.outcome, TransferOutcome::Ready);
    ASSERT_TRUE(editor.StopcomBtn->isEnabled());

    chooseAllPlus(editor);
    scale.core().setReplyDelay(5);
    probe.outcome.reset();
    editor.LoadBtn->click();
    ASSERT_TRUE(sim::waitUntil([&] { return scale.core().framesReceived() > 8 || probe.outcome.has_value(); }));
    ASSERT_FALSE(probe.outcome.has_value()) << "the read runs";
    QPushButton& stop = *editor.StopcomBtn;
    EXPECT_TRUE(stop.isVisible());
    EXPECT_TRUE(stop.isEnabled());
    for (QWidget* parent = stop.parentWidget(); parent != &editor; parent = parent->parentWidget()) {
        EXPECT_EQ(qobject_cast<QScrollArea*>(parent), nullptr) << "stop in the scrolling fields";
    }
    const QRect shown(stop.mapTo(&editor, QPoint(0, 0)), stop.size());
    EXPECT_TRUE(editor.rect().contains(shown))
        << "stop at " << shown.x() << ", " << shown.y() << " of " << editor.width() << " x " << editor.height();

    stop.click();
    ASSERT_TRUE(probe.waitForEnd());
    EXPECT_EQ(probe.outcome, TransferOutcome::Ready);
    EXPECT_LT(scale.core().framesReceived(), 100) << "the read stopped";
}

} // namespace

// A transfer that runs can be stopped without a search, in both article editors, also on the smaller
// screens with the windows scaled to 125 % (see programs.cmake).
TEST_F(WindowTextsTest, TheArticleEditorsStopButtonIsInSightWhileATransferRuns)
{
    // Price and tare and the fields of every PLU, as the window starts.
    expectStopInSightWhileReading<TEdForm, sim::ZukJovArticleScale>(LinkWindow::ArticlesZukJov, [](TEdForm&) {});
    expectStopInSightWhileReading<TEdFormQAX, sim::QaxArticleScale>(LinkWindow::ArticlesQax,
                                                                   [](TEdFormQAX& editor) { editor.SendAll->click(); });
}
