/*
 * Checks LinkConnection, which chooses a UDP or serial transport for a ScaleLink from a COM number
 * and a combo host, looks up local ports by name and moves the local port on close.
 * ConnectionParts builds the policy, engine and connection in that order and replaces the
 * connection's port lookup and COM-to-device mapping with stubs that record names and give COM 3
 * the simulated scale's serial device. ConnectionRig adds a LinkProbe on the same engine to
 * collect outcomes and status text. The shared tests run once per LinkWindow row, and single rows
 * pin serial, switching and closing behaviour.
 */
#include "peers/EventLoopWait.h"
#include "peers/LinkProbe.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "shared/link/LinkConnection.h"
#include "shared/link/LinkTexts.h"
#include "shared/link/ScaleLink.h"
#include "shared/link/ScaleMessage.h"

#include <gtest/gtest.h>

using namespace lc;

namespace {

// A port nobody holds right now.
std::uint16_t freePort()
{
    // Binding to port 0 makes the system pick an unused port, which is returned after the probe
    // socket closes.
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

struct ConnectionParts {
    // Members initialise in declaration order, so the engine exists before the connection takes
    // it.
    explicit ConnectionParts(const LinkPolicy& p) : policy(p), engine(p), connection(engine)
    {
        // Each lookup is recorded by name and answers with lookupPort, read at the time the lookup
        // runs.
        connection.setPortLookup([this](QByteArrayView name, std::uint16_t) -> std::optional<std::uint16_t> {
            lookedUp.append(name.toByteArray());
            return lookupPort;
        });
        // Only COM 3 maps to a real device, the simulated scale's; other numbers map to a
        // /dev/none-N path that fails to open.
        connection.setDeviceForCom([this](int com) { return com == 3 ? scale.openSerial() : QStringLiteral("/dev/none-%1").arg(com); });
    }

    LinkPolicy policy;
    ScaleLink engine;
    LinkConnection connection;
    sim::SimulatedScale scale;
    QByteArrayList lookedUp;
    std::uint16_t lookupPort = freePort();
};

struct ConnectionRig : ConnectionParts, sim::LinkProbe {
    // ConnectionParts is the first base, so the engine is built before LinkProbe attaches to it.
    explicit ConnectionRig(const LinkPolicy& p) : ConnectionParts(p), sim::LinkProbe(engine) {}
};

class ConnectionEveryWindowTest : public ::testing::TestWithParam<LinkWindow> {};

} // namespace

TEST_P(ConnectionEveryWindowTest, ComNumberZeroTalksUdpToTheComboHost)
{
    ConnectionRig rig(sim::testPolicy(GetParam()));
    // COM 0 selects Ethernet: the engine's transport becomes the bound UDP transport, aimed at the
    // given host and the policy's remote port.
    rig.connection.activate(0, 9600, rig.scale.address().toString());
    EXPECT_TRUE(rig.connection.ethernet());
    EXPECT_EQ(rig.engine.transport(), &rig.connection.udp());
    EXPECT_EQ(rig.connection.udp().remoteHost(), rig.scale.address().toString());
    EXPECT_EQ(rig.connection.udp().remotePort(), rig.policy.ports.remote);
    EXPECT_TRUE(rig.connection.udp().isBound());
}

TEST_P(ConnectionEveryWindowTest, TheVezniLookupRunsWhereTheWindowRunsIt)
{
    ConnectionRig rig(sim::testPolicy(GetParam()));
    rig.connection.activate(0, 9600, QString());
    rig.connection.comboChanged(QStringLiteral("Везна1"));
    rig.connection.prepareTransfer(QStringLiteral("Везна1"));
    const AddressLookup lookup = rig.policy.lookup;
    // Never gives no lookups, looking up both on combo change and before transfer gives 2, and
    // each other mode runs one of the two, giving 1.
    const qsizetype lookups = lookup == AddressLookup::Never                            ? 0
                              : lookup == AddressLookup::OnComboChangeAndBeforeTransfer ? 2
                                                                                        : 1;
    EXPECT_EQ(rig.lookedUp.size(), lookups);
    if (lookup != AddressLookup::Never) {
        // The lookup receives the combo text as cp1251 bytes, not as a QString.
        EXPECT_EQ(rig.lookedUp.first(), QByteArray("\xC2\xE5\xE7\xED\xE0\x31")); // cp1251
        // The looked-up port becomes both the connection's local port and the port the UDP socket
        // is bound to.
        EXPECT_EQ(rig.connection.localPort(), rig.lookupPort);
        EXPECT_EQ(rig.connection.udp().localPort(), rig.lookupPort);
    }
}

TEST_P(ConnectionEveryWindowTest, ClosingHaltsTheLinkAndLeavesTheLocalPort)
{
    ConnectionRig rig(sim::testPolicy(GetParam()));
    LinkPolicy policy = rig.policy;
    rig.connection.activate(0, 9600, QStringLiteral("127.0.0.1"));
    rig.connection.close();
    EXPECT_FALSE(rig.engine.busy());
    // After close the connection reports the policy's closing port in place of its default.
    EXPECT_EQ(rig.connection.localPort(), policy.ports.localAfterClose);
}

INSTANTIATE_TEST_SUITE_P(Rows, ConnectionEveryWindowTest,
                         ::testing::ValuesIn(sim::allLinkWindows()),
                         [](const auto& row) { return sim::windowClassName(row.param); });

TEST(LinkConnectionTest, TheArticleEditorKeepsItsLocalPortAcrossActivations)
{
    LinkPolicy policy = sim::testPolicy(LinkWindow::ArticlesZukJov);
    // Both ports are picked free so that each activation can bind.
    policy.ports.localDefault = freePort();
    policy.ports.localAfterClose = freePort();
    ConnectionParts parts(policy);
    parts.connection.activate(0, 9600, QString());
    EXPECT_EQ(parts.connection.udp().localPort(), policy.ports.localDefault);
    parts.connection.close();
    parts.connection.activate(0, 9600, QString());
    // The second activation binds the closing port, not the default, so the port left by close
    // carries over.
    EXPECT_EQ(parts.connection.udp().localPort(), policy.ports.localAfterClose);
}

TEST(LinkConnectionTest, ASerialComNumberOpensItsDeviceAndTransfers)
{
    ConnectionRig rig(sim::answeredPolicy(LinkWindow::SendZuk));
    rig.connection.activate(3, 9600, QString());
    // Without pseudo-terminal support the simulated serial device cannot exist, so the test is
    // skipped rather than failed.
    if (!rig.connection.serial().isOpen() && rig.status.contains(QStringLiteral("COM3 has no serial device"))) {
        GTEST_SKIP() << sim::kNoPseudoTerminal;
    }
    EXPECT_FALSE(rig.connection.ethernet());
    EXPECT_TRUE(rig.connection.serial().isOpen());
    ASSERT_TRUE(rig.run(scaleMessage('H')));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);

    // Another COM number whose device is missing says so on the status line.
    rig.connection.setSerialPort(4, 9600);
    EXPECT_FALSE(rig.connection.serial().isOpen());
    EXPECT_TRUE(rig.status.startsWith(QStringLiteral("Cannot open serial port /dev/none-4")));
    EXPECT_EQ(rig.statusTone, StatusTone::Failure);
}

TEST(LinkConnectionTest, SwitchingToEthernetClosesTheSerialPort)
{
    ConnectionRig rig(sim::testPolicy(LinkWindow::Counters));
    rig.connection.activate(3, 9600, QString());
    if (!rig.connection.serial().isOpen() && rig.status.contains(QStringLiteral("COM3 has no serial device"))) {
        GTEST_SKIP() << sim::kNoPseudoTerminal;
    }
    ASSERT_TRUE(rig.connection.serial().isOpen());
    // Ethernet closes the serial port and gives the engine the UDP transport; switching back
    // reopens the serial port and restores it.
    rig.connection.setEthernet(true);
    EXPECT_FALSE(rig.connection.serial().isOpen());
    EXPECT_EQ(rig.engine.transport(), &rig.connection.udp());
    rig.connection.setEthernet(false);
    EXPECT_TRUE(rig.connection.serial().isOpen());
    EXPECT_EQ(rig.engine.transport(), &rig.connection.serial());
}

TEST(LinkConnectionTest, ClosingDuringASearchLeavesTheClosingPort)
{
    LinkPolicy policy = sim::testPolicy(LinkWindow::Abbreviations);
    policy.ports.localAfterClose = freePort();
    ConnectionParts parts(policy);
    parts.connection.activate(0, 9600, QString());
    ASSERT_EQ(parts.connection.discovery().start("127.0.0"), QString());
    // Closing stops a running search too, and moves the UDP socket to the closing port.
    parts.connection.close();
    EXPECT_FALSE(parts.connection.discovery().running());
    EXPECT_EQ(parts.connection.udp().localPort(), policy.ports.localAfterClose);
}
