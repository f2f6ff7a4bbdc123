/*
 * Drives ScaleDiscovery over a real UDP transport against SimulatedScale peers gathered by a
 * SimBroadcastHub. DiscoveryRig writes the hub's probe and find ports into the policy before the
 * ScaleLink is built, gives the link its UdpTransport, and records the host that the finished
 * signal reports. A search sends two probes (the hub sees "X", then "FIND"), collects answering
 * addresses in sorted order and points the transport at the first one. The tests cover refused
 * starts, a time limit under a flood of answers, and a transfer that takes over the link
 * mid-search.
 */
#include "peers/EventLoopWait.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "shared/link/MemoryTransport.h"
#include "shared/link/ScaleDiscovery.h"
#include "shared/link/ScaleLink.h"
#include "shared/link/ScaleMessage.h"
#include "shared/link/UdpTransport.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace lc;
using sim::waitUntil;

namespace {

struct DiscoveryRig {
    // The default row answers discovery; a test can pass its own policy to change timings.
    explicit DiscoveryRig(LinkPolicy row = sim::withAnsweredDiscovery(sim::answeredPolicy(LinkWindow::SendZuk)))
        : policy(std::move(row))
    {
        // The link below is built from this policy, so the hub's ports must be written into it
        // first.
        policy.ports.discoveryProbe = hub.probePort();
        policy.ports.discoveryFind = hub.findPort();
        link = std::make_unique<ScaleLink>(policy);
        udp = std::make_unique<UdpTransport>(policy.ports.bindAddress);
        link->setTransport(udp.get());
        discovery = std::make_unique<ScaleDiscovery>(*link, *udp);
        // found stays empty until the search ends, so tests wait on it rather than polling
        // running().
        QObject::connect(discovery.get(), &ScaleDiscovery::finished, [this](const QString& host) { found = host; });
    }

    sim::SimulatedScale& addScale(const char* address)
    {
        // The rig owns each scale; the hub gets only a raw pointer to it.
        scales.push_back(std::make_unique<sim::SimulatedScale>(QHostAddress(QString::fromLatin1(address))));
        hub.addScale(scales.back().get());
        return *scales.back();
    }

    sim::SimBroadcastHub hub;
    std::vector<std::unique_ptr<sim::SimulatedScale>> scales;
    LinkPolicy policy;
    std::unique_ptr<ScaleLink> link;
    std::unique_ptr<UdpTransport> udp;
    std::unique_ptr<ScaleDiscovery> discovery;
    std::optional<QString> found;
};

} // namespace

TEST(DiscoveryTest, TwoScalesAnswerBothStepsAndAreListedOnceInOrder)
{
    DiscoveryRig rig;
    rig.addScale("127.0.0.3");
    rig.addScale("127.0.0.2");
    // An empty string means the search started; any other text is the reason it was refused, as
    // the second call shows.
    ASSERT_EQ(rig.discovery->start("127.0.0"), QString());
    EXPECT_FALSE(rig.discovery->start("127.0.0").isEmpty()); // already running
    ASSERT_TRUE(waitUntil([&] { return rig.found.has_value(); }));
    // Both probes reached the scales, so each answered twice.
    EXPECT_EQ(rig.hub.received(), (QByteArrayList{"X", "FIND"}));
    // Added as .3 then .2 but listed .2 first, so answers are sorted rather than kept in arrival
    // order; the first entry becomes the found host and the transport's remote address, with the
    // policy's remote port.
    EXPECT_EQ(rig.discovery->addresses(), (QStringList{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}));
    EXPECT_EQ(*rig.found, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(rig.udp->remoteHost(), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(rig.udp->remotePort(), rig.policy.ports.remote);
    EXPECT_FALSE(rig.discovery->running());
}

TEST(DiscoveryTest, AnIpMaskWithoutAPrefixIsRefused)
{
    DiscoveryRig rig;
    // None is a valid three-part dotted prefix: empty, an octet out of range, not numeric, too
    // short.
    for (const char* mask : {"", "300.1.1", "abc", "1.2"}) {
        EXPECT_FALSE(rig.discovery->start(mask).isEmpty()) << mask;
        EXPECT_FALSE(rig.discovery->running());
    }
    // A refused start sends no probe at all.
    EXPECT_TRUE(rig.hub.received().isEmpty());
}

TEST(DiscoveryTest, CannotStartDuringATransfer)
{
    DiscoveryRig rig;
    MemoryTransport silent;
    rig.link->setTransport(&silent);
    // The MemoryTransport never answers, so the transfer stays busy for the checks below.
    rig.link->startTransfer(scaleMessage('H'), false);
    ASSERT_TRUE(rig.link->busy());
    EXPECT_FALSE(rig.discovery->start("127.0.0").isEmpty());
    EXPECT_FALSE(rig.discovery->running());
}

TEST(DiscoveryTest, AFloodOfAnswersCannotKeepItOpen)
{
    // Answers keep coming faster than the quiet time that would end a step, and that quiet time
    // lies beyond the wait: only the limit can end the search in time, however loaded the machine.
    LinkPolicy policy = sim::answeredPolicy(LinkWindow::SendZuk);
    policy.timings.discoveryWindow = 4 * sim::kHangGuardMs;
    policy.timings.secondDiscoveryStep = 5 * sim::kHangGuardMs;
    policy.timings.discoveryLimit = 300;
    DiscoveryRig rig(policy);
    QUdpSocket flooder;
    ASSERT_TRUE(flooder.bind(QHostAddress(QStringLiteral("127.0.0.9")), 0));
    QTimer flood;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        flooder.writeDatagram("here", QHostAddress::LocalHost, rig.udp->localPort());
    });
    ASSERT_EQ(rig.discovery->start("127.0.0"), QString());
    flood.start(5);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitUntil([&] { return rig.found.has_value(); }, sim::kHangGuardMs));
    // Ending before even one discovery window has passed shows the limit, not quiet time, stopped
    // the search.
    EXPECT_LT(clock.elapsed(), rig.policy.timings.discoveryWindow);
    EXPECT_EQ(rig.discovery->addresses(), QStringList{QStringLiteral("127.0.0.9")});
}

TEST(DiscoveryTest, ATransferStartedDuringTheSearchGetsItsReplies)
{
    DiscoveryRig rig;
    sim::SimulatedScale& scale = rig.addScale("127.0.0.6");
    std::optional<TransferOutcome> outcome;
    QObject::connect(rig.link.get(), &ScaleLink::transferEnded, [&](TransferOutcome o) { outcome = o; });
    // Twice: a search started after one that a transfer ended watches the frames again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(rig.discovery->start("127.0.0"), QString()) << round;
        rig.udp->setRemoteHost(scale.address().toString());
        rig.udp->setRemotePort(scale.port());
        outcome.reset();
        // Starting a transfer stops the running search at once, as the next check shows, and the
        // scale's reply then completes the transfer with Ready.
        rig.link->startTransfer(scaleMessage('H'), false);
        EXPECT_FALSE(rig.discovery->running()) << round;
        ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); })) << round;
        EXPECT_EQ(*outcome, TransferOutcome::Ready) << round;
    }
}
