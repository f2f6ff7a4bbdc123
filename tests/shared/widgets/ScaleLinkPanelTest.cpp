/*
 * Tests ScaleLinkPanel against a real ScaleLink and LinkConnection built from a test LinkPolicy.
 * PanelRig builds the policy, link, connection and panel in that order and shows the panel. The
 * tests drive the panel in two ways: through its children, and by emitting the link's signals
 * directly. They then read the result back from the children, the link or the connection. The
 * discovery and transfer tests use simulated scales and wait in the event loop until the work
 * ends.
 */
#include "peers/EventLoopWait.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "shared/link/LinkConnection.h"
#include "shared/link/LinkTexts.h"
#include "shared/link/ScaleLink.h"
#include "shared/link/ScaleMessage.h"
#include "shared/widgets/ScaleLinkPanel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

using namespace lc;

namespace {

struct PanelRig {
    // The initialiser list follows the order in which the members are declared, and so the order
    // they are built in; the connection is built on the link, and the panel on both.
    explicit PanelRig(const LinkPolicy& p) : policy(p), link(p), connection(link), panel(link, connection)
    {
        // Each COM number maps to a device path that does not exist, so opening a serial port
        // fails and the status text names that path.
        connection.setDeviceForCom([](int com) { return QStringLiteral("/dev/none-%1").arg(com); });
        // The port lookup hands back the port it is given, unchanged.
        connection.setPortLookup([](QByteArrayView, std::uint16_t port) { return port; });
        // The panel is shown so that the visibility checks in the tests depend only on the panel's
        // own choices.
        panel.show();
    }

    // Finds a child by its object name; it returns null when no child of that type has the name.
    template <typename T>
    T* child(const QString& name)
    {
        return panel.findChild<T*>(name);
    }

    // The members are declared in this order on purpose: reordering them would build the panel
    // before the objects it is built on.
    LinkPolicy policy;
    ScaleLink link;
    LinkConnection connection;
    ScaleLinkPanel panel;
};

// Runs once for each LinkWindow that sim::allLinkWindows returns.
class PanelEveryWindowTest : public ::testing::TestWithParam<LinkWindow> {};

} // namespace

TEST_P(PanelEveryWindowTest, ChildrenCarryTheWindowsNames)
{
    PanelRig rig(sim::testPolicy(GetParam()));
    const LinkControlNames& names = rig.policy.names;
    // These six names are the same in every window, whatever the policy.
    for (const char* name : {"ScaleNo", "PortNo", "SerialLabel", "NDButton", "NDCombo", "Gauge1"}) {
        EXPECT_NE(rig.panel.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    QCheckBox* ethernet = rig.child<QCheckBox>(names.ethernetCheck);
    ASSERT_NE(ethernet, nullptr);
    EXPECT_EQ(ethernet->text(), QStringLiteral("Ethernet"));
    // The Ethernet box stays hidden until activate is called.
    EXPECT_FALSE(ethernet->isVisible()); // until the window is activated
    QLabel* status = rig.child<QLabel>(names.statusLabel);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), names.idleStatus);
    // Before activation the status shows the window's idle text in blue.
    EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCheckBox* platform = rig.child<QCheckBox>(QStringLiteral("PlatformCheck"));
    ASSERT_NE(platform, nullptr);
    // The platform box is shown only when the policy's coding rule is ByPlatformCheck.
    EXPECT_EQ(platform->isVisible(), rig.policy.coding == CodingRule::ByPlatformCheck);
    EXPECT_EQ(platform->text(), names.platformCaption);
    EXPECT_EQ(rig.child<QToolButton>(QStringLiteral("NDButton"))->toolTip(), QStringLiteral("Открий налични везни"));
    EXPECT_FALSE(rig.child<QProgressBar>(QStringLiteral("Gauge1"))->isVisible());
}

// Each instance is named after the window's class name, so a failure shows which window it came
// from.
INSTANTIATE_TEST_SUITE_P(Rows, PanelEveryWindowTest, ::testing::ValuesIn(sim::allLinkWindows()),
                         [](const auto& row) { return sim::windowClassName(row.param); });

TEST(ScaleLinkPanelTest, ComNumberZeroOpensInUdpModeWithTheSerialControlsHidden)
{
    PanelRig rig(sim::testPolicy(LinkWindow::SendZuk));
    // A COM number of zero puts the panel in UDP mode.
    rig.panel.activate(0, 9600, "127.0.0");
    EXPECT_TRUE(rig.panel.EthernetCheck->isVisible());
    EXPECT_TRUE(rig.panel.EthernetCheck->isChecked());
    EXPECT_TRUE(rig.panel.NDButton->isVisible());
    EXPECT_TRUE(rig.panel.NDCombo->isVisible());
    EXPECT_FALSE(rig.panel.PortNo->isVisible());
    EXPECT_FALSE(rig.panel.SerialLabel->isVisible());

    // Unchecking goes back to the serial port (whose device is missing here, and says so).
    rig.panel.EthernetCheck->click();
    EXPECT_FALSE(rig.connection.ethernet());
    EXPECT_TRUE(rig.panel.PortNo->isVisible());
    EXPECT_FALSE(rig.panel.NDCombo->isVisible());
    // Unchecking the box opens COM 1, and because its device does not exist, the status reports
    // the failure in red.
    EXPECT_TRUE(rig.panel.Statuslabel->text().startsWith(QStringLiteral("Cannot open serial port /dev/none-1")));
    EXPECT_EQ(rig.panel.Statuslabel->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST(ScaleLinkPanelTest, AnotherPortNumberOpensThatPortAtTheActivationsSpeed)
{
    PanelRig rig(sim::testPolicy(LinkWindow::SendZuk));
    // Activation sets the port to 3 at 19200 baud; changing the spin box to 4 reopens the port at
    // that same speed.
    rig.panel.activate(3, 19200, "127.0.0");
    EXPECT_EQ(rig.panel.PortNo->value(), 3);
    rig.panel.PortNo->setValue(4);
    EXPECT_EQ(rig.connection.comNumber(), 4);
    EXPECT_EQ(rig.connection.baudRate(), 19200);
    EXPECT_TRUE(rig.panel.Statuslabel->text().startsWith(QStringLiteral("Cannot open serial port /dev/none-4")));
}

TEST(ScaleLinkPanelTest, StatusGaugeAndScaleNumberFollowTheLink)
{
    PanelRig rig(sim::testPolicy(LinkWindow::Abbreviations));
    rig.panel.ScaleNo->setValue(12);
    // The number shown as 12 reaches the link as the byte 0x12, that is 18.
    EXPECT_EQ(rig.link.scaleAddress(), 0x12);
    rig.panel.PlatformCheck->setChecked(false);
    EXPECT_FALSE(rig.link.platformChecked());
    // The link's signals are emitted directly, so the gauge can be tested without running a
    // transfer.
    emit rig.link.gaugeVisibleChanged(true);
    emit rig.link.progressChanged(40);
    EXPECT_TRUE(rig.panel.Gauge1->isVisible());
    EXPECT_EQ(rig.panel.Gauge1->value(), 40);
    rig.link.showStatus(linktext::noConnection(), StatusTone::Failure);
    EXPECT_EQ(rig.panel.Statuslabel->text(), linktext::noConnection());
    EXPECT_EQ(rig.panel.Statuslabel->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST(ScaleLinkPanelTest, EachTransferShowsItsGaugeFromItsOwnStart)
{
    PanelRig rig(sim::testPolicy(LinkWindow::SendZuk));
    emit rig.link.progressChanged(0);
    emit rig.link.gaugeVisibleChanged(true);
    emit rig.link.progressChanged(30);
    emit rig.link.progressChanged(100);
    emit rig.link.gaugeVisibleChanged(false);
    // The gauge keeps the last value it was sent even after it is hidden.
    EXPECT_EQ(rig.panel.Gauge1->value(), 100); // however few redraws the first transfer had
    emit rig.link.progressChanged(0);
    emit rig.link.gaugeVisibleChanged(true);
    EXPECT_TRUE(rig.panel.Gauge1->isVisible());
    // A new transfer sends 0 before it shows the gauge, so the second transfer starts from empty
    // rather than from 100.
    EXPECT_EQ(rig.panel.Gauge1->value(), 0);
}

TEST(ScaleLinkPanelTest, DiscoveryFillsTheSortedComboAndPicksTheFirstScale)
{
    // The two scales are added in descending address order, so the combo's ascending order must
    // come from sorting.
    sim::SimBroadcastHub hub;
    sim::SimulatedScale second(QHostAddress(QStringLiteral("127.0.0.5")));
    sim::SimulatedScale first(QHostAddress(QStringLiteral("127.0.0.4")));
    hub.addScale(&second);
    hub.addScale(&first);
    LinkPolicy policy = sim::withAnsweredDiscovery(sim::testPolicy(LinkWindow::SendZuk));
    policy.ports.discoveryProbe = hub.probePort();
    policy.ports.discoveryFind = hub.findPort();
    PanelRig rig(policy);
    rig.panel.activate(0, 9600, "127.0.0");
    rig.panel.NDButton->click();
    // Discovery runs in the event loop, so the test waits until it reports that it has stopped.
    ASSERT_TRUE(sim::waitUntil([&] { return !rig.connection.discovery().running(); }));
    ASSERT_EQ(rig.panel.NDCombo->count(), 2);
    EXPECT_EQ(rig.panel.NDCombo->itemText(0), QStringLiteral("127.0.0.4"));
    EXPECT_EQ(rig.panel.NDCombo->itemText(1), QStringLiteral("127.0.0.5"));
    EXPECT_EQ(rig.panel.NDCombo->currentText(), QStringLiteral("127.0.0.4"));
    EXPECT_EQ(rig.connection.udp().remoteHost(), QStringLiteral("127.0.0.4"));
}

TEST(ScaleLinkPanelTest, DiscoveryNeedsTheEthernetBox)
{
    PanelRig rig(sim::testPolicy(LinkWindow::Counters));
    // COM 2 opens in serial mode with the Ethernet box unchecked, so the discovery button starts
    // nothing.
    rig.panel.activate(2, 9600, "127.0.0");
    rig.panel.NDButton->click();
    EXPECT_FALSE(rig.connection.discovery().running());
}

TEST(ScaleLinkPanelTest, ATypedAddressBecomesTheRemoteHostWhenComplete)
{
    PanelRig rig(sim::testPolicy(LinkWindow::QaxService));
    rig.panel.activate(0, 9600, "127.0.0");
    rig.panel.NDCombo->setEditText(QStringLiteral("127.0.0.7"));
    // The signal is emitted by hand to stand for the user leaving the field.
    emit rig.panel.NDCombo->lineEdit()->editingFinished();
    EXPECT_EQ(rig.connection.udp().remoteHost(), QStringLiteral("127.0.0.7"));
}

TEST(ScaleLinkPanelTest, ATransferStartedWithoutLeavingTheComboGoesToTheTypedAddress)
{
    // A shortcut or a button that takes no focus starts the send: the address typed is the one used.
    sim::SimulatedScale scale;
    LinkPolicy policy = sim::answeredPolicy(LinkWindow::QaxService);
    policy.ports.remote = scale.port();
    PanelRig rig(policy);
    rig.panel.activate(0, 9600, "127.0.0");
    rig.panel.NDCombo->setEditText(QStringLiteral("127.0.0.9"));
    emit rig.panel.NDCombo->lineEdit()->editingFinished();
    // This address is typed but never confirmed, so the transfer must read it from the combo at
    // the moment it starts.
    rig.panel.NDCombo->setEditText(scale.address().toString()); // typed, not confirmed
    std::optional<TransferOutcome> outcome;
    rig.link.onTransferEnd = [&](TransferOutcome o) { outcome = o; };
    rig.link.startTransfer(scaleMessage('H'), false);
    EXPECT_EQ(rig.connection.udp().remoteHost(), scale.address().toString());
    ASSERT_TRUE(sim::waitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, TransferOutcome::Ready);
    EXPECT_FALSE(scale.core().records().isEmpty());
}

namespace {

// Counts the layout requests a widget receives: each one lays its children out again.
struct LayoutRequests : QObject {
    // Returns false so that every event still reaches the panel; the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::LayoutRequest ? 1 : 0;
        return false;
    }
    int count = 0;
};

// Counts the pixels that exactly match the highlight colour, which measures how much of the pie is
// filled.
int highlighted(const QImage& image, QColor highlight)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixelColor(x, y) == highlight ? 1 : 0;
        }
    }
    return n;
}

} // namespace

TEST(ScaleLinkPanelTest, ShowingAndHidingTheGaugeLaysNothingOutAgain)
{
    PanelRig rig(sim::testPolicy(LinkWindow::SendZuk));
    // Pending layout work is processed first, so the status geometry recorded next is the settled
    // one.
    QCoreApplication::processEvents();
    const QRect statusPlace = rig.panel.Statuslabel->geometry();
    LayoutRequests requests;
    rig.panel.installEventFilter(&requests);
    for (int transfer = 0; transfer < 3; ++transfer) {
        emit rig.link.gaugeVisibleChanged(true);
        QCoreApplication::processEvents();
        EXPECT_TRUE(rig.panel.Gauge1->isVisible());
        EXPECT_EQ(rig.panel.Gauge1->geometry(), rig.panel.Gauge1->parentWidget()->rect()) << "the gauge fills its place";
        emit rig.link.gaugeVisibleChanged(false);
        QCoreApplication::processEvents();
        EXPECT_FALSE(rig.panel.Gauge1->isVisible());
    }
    // Three show and hide cycles together must cause no layout request at all.
    EXPECT_EQ(requests.count, 0);
    EXPECT_EQ(rig.panel.Statuslabel->geometry(), statusPlace);
}

TEST(ScaleLinkPanelTest, TheGaugeIsAPieFilledByTheProgress)
{
    PanelRig rig(sim::testPolicy(LinkWindow::SendZuk));
    emit rig.link.gaugeVisibleChanged(true);
    QProgressBar* gauge = rig.panel.Gauge1;
    const QColor highlight = gauge->palette().color(QPalette::Highlight);
    std::vector<int> filled;
    for (const int percent : {0, 25, 50, 100}) {
        emit rig.link.progressChanged(percent);
        // The gauge is set directly so the grab shows this percentage without waiting for a
        // redraw.
        gauge->setValue(percent); // without waiting for the next redraw
        filled.push_back(highlighted(gauge->grab().toImage(), highlight));
        EXPECT_EQ(gauge->text(), QStringLiteral("%1%").arg(percent));
    }
    // An empty pie has no highlighted pixels, and the filled area grows with each higher
    // percentage.
    EXPECT_EQ(filled[0], 0);
    EXPECT_LT(filled[1], filled[2]);
    EXPECT_LT(filled[2], filled[3]);
    EXPECT_GT(filled[1], 0);
}
