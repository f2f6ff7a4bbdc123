/*
 * Drives a ScaleLink over a real UdpTransport on loopback against a sim::SimulatedScale. The tests
 * check what reaches the scale's memory, whose replies are taken, and how local-port binding and
 * its failures behave. UdpRig wires the parts in a fixed order: it binds any local port, points
 * the transport at the scale's address and port, then hands the transport to the engine. Its
 * sim::LinkProbe base supplies link, run, outcome and status. Tests either call rig.run with whole
 * write messages, or start a transfer themselves and poll with waitUntil.
 */
#include "peers/EventLoopWait.h"
#include "peers/LinkProbe.h"
#include "peers/SimulatedScale.h"
#include "peers/TestLinkPolicy.h"
#include "shared/link/LinkTexts.h"
#include "shared/link/ScaleLink.h"
#include "shared/link/ScaleMessage.h"
#include "shared/link/UdpTransport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <optional>

using namespace lc;
using sim::waitUntil;

namespace {

// Wraps sim::memoryWriteMessage with the '>' command, the same command under which the tests read
// the memory back with memory('>', slot).
QByteArray write(std::uint8_t slot, std::uint16_t offset, const QByteArray& data)
{
    return sim::memoryWriteMessage('>', slot, offset, data);
}

struct UdpParts {
    // policy is declared before engine and transport, so it is already copied when they are built
    // from it; reordering the fields would hand them an unbuilt policy.
    explicit UdpParts(const LinkPolicy& p) : policy(p), engine(policy), transport(policy.ports.bindAddress)
    {
    }

    LinkPolicy policy;
    ScaleLink engine;
    UdpTransport transport;
    sim::SimulatedScale scale;
};

// UdpParts is listed first, so engine exists before sim::LinkProbe is given it.
struct UdpRig : UdpParts, sim::LinkProbe {
    explicit UdpRig(const LinkPolicy& p) : UdpParts(p), sim::LinkProbe(engine)
    {
        // An empty text means the bind worked; port 0 lets the system pick the port.
        EXPECT_EQ(transport.bindLocalPort(0), QString());
        transport.setRemoteHost(scale.address().toString());
        transport.setRemotePort(scale.port());
        engine.setTransport(&transport);
    }
};

} // namespace

TEST(UdpLinkTest, AFullTransferReachesTheSimulatedScale)
{
    UdpRig rig(sim::answeredPolicy(LinkWindow::SendZuk));
    QByteArray messages;
    QByteArray form;
    for (int i = 0; i < 20; ++i) {
        // Chunk i is 16 copies of 'a' + i, written at offset i * 16: chunk 0 is sixteen 'a' at 0
        // and chunk 19 is sixteen 't' at 304, so form is the 320 bytes slot 4 must hold.
        const QByteArray chunk = QByteArray(16, static_cast<char>('a' + i));
        messages += write(4, static_cast<std::uint16_t>(i * 16), chunk);
        form += chunk;
    }
    // ASSERT rather than EXPECT, since the lines below dereference rig.outcome.
    ASSERT_TRUE(rig.run(messages));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    EXPECT_EQ(rig.status, linktext::ready());
    EXPECT_EQ(rig.scale.core().memory('>', 4), form);
    // Two records before the writes, one per write message and one after, the same shape as the
    // '<', '6', '>', '<' commands a single write gives in the next test.
    EXPECT_EQ(rig.scale.core().records().size(), 2 + 20 + 1);
}

TEST(UdpLinkTest, RepliesFromAnotherSenderAreDropped)
{
    UdpRig rig(sim::answeredPolicy(LinkWindow::SendZuk));
    // The 150 ms delay gives the forged answers time to arrive before the real one.
    rig.scale.core().setReplyDelay(150);

    // Impostors: the same host from another port, and another host from the scale's port.
    QUdpSocket otherPort;
    ASSERT_TRUE(otherPort.bind(QHostAddress::LocalHost, 0));
    QUdpSocket otherHost;
    // Any 127.x.x.x address is loopback, so this socket can hold the scale's own port on a second
    // address.
    ASSERT_TRUE(otherHost.bind(QHostAddress(QStringLiteral("127.0.0.2")), rig.scale.port()));
    const QByteArray fakeOk = EscapeCoding(0, scaleMessage('<', QByteArray(1, '\0')));

    QElapsedTimer clock;
    clock.start();
    rig.link.startTransfer(write(1, 0, "abc"), false);
    // Waiting for the first datagram means the forged replies land while the link is waiting for
    // an answer.
    ASSERT_TRUE(waitUntil([&] { return rig.scale.datagramsReceived() == 1; }));
    otherPort.writeDatagram(fakeOk, QHostAddress::LocalHost, rig.transport.localPort());
    otherHost.writeDatagram(fakeOk, QHostAddress::LocalHost, rig.transport.localPort());
    // Had either been taken, the '6' would have gone out long before the scale's late answer.
    ASSERT_TRUE(waitUntil([&] { return rig.scale.datagramsReceived() == 2; }));
    // The second datagram leaves no earlier than the delayed real reply, which shows neither
    // forged reply was taken.
    EXPECT_GE(clock.elapsed(), 150);
    ASSERT_TRUE(waitUntil([&] { return rig.outcome.has_value(); }));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    // Exactly one '<' ahead of the '6' confirms that no forged reply was counted as an answer.
    EXPECT_EQ(rig.scale.core().commands(), (QList<char>{'<', '6', '>', '<'}));
}

TEST(UdpLinkTest, AnOverLongDatagramIsABadReply)
{
    UdpRig rig(sim::badReplyPolicy(LinkWindow::SendZuk));
    // A single 400-byte datagram of 'A' bytes is queued as the scale's answer, and the link
    // reports it with the checksum error text.
    rig.scale.core().queueHostileReply(QByteArray(400, 0x41));
    ASSERT_TRUE(rig.run(write(1, 0, "abc")));
    EXPECT_EQ(*rig.outcome, TransferOutcome::BadReply);
    EXPECT_EQ(rig.status, linktext::sumError());
}

TEST(UdpLinkTest, TheLocalPortCanBeBoundAgain)
{
    UdpTransport transport(QHostAddress::LocalHost);
    ASSERT_EQ(transport.bindLocalPort(0), QString());
    const std::uint16_t first = transport.localPort();
    // A second transport holds a port that the first one then asks for.
    UdpTransport squatter(QHostAddress::LocalHost);
    ASSERT_EQ(squatter.bindLocalPort(0), QString());
    // A port someone else holds gives a text, not a silent failure.
    const QString why = transport.bindLocalPort(squatter.localPort());
    EXPECT_TRUE(why.startsWith(QStringLiteral("Cannot open UDP port %1").arg(squatter.localPort())))
        << why.toStdString();
    // After the failed bind, the first port can be bound again and is reported as the local port.
    EXPECT_EQ(transport.bindLocalPort(first), QString());
    EXPECT_EQ(transport.localPort(), first);
}

TEST(UdpLinkTest, ASocketOnAnyPortIsKeptForTheNextTransferAndAFixedPortIsGivenBack)
{
    UdpRig rig(sim::answeredPolicy(LinkWindow::SendZuk));
    const std::uint16_t any = rig.transport.localPort();
    ASSERT_NE(any, 0);
    // The send dialog asks for any port before every upload: the bound socket stays.
    ASSERT_EQ(rig.transport.bindLocalPort(0), QString());
    // Asking for any port while already on a system-chosen port keeps the same socket and number.
    EXPECT_EQ(rig.transport.localPort(), any);
    ASSERT_TRUE(rig.run(write(1, 0, "abc")));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);

    // A port asked for by number is held only until any port is asked for again.
    QUdpSocket probe;
    // Binding and closing reveals a port that is free at this moment.
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    const quint16 fixed = probe.localPort();
    probe.close();
    ASSERT_EQ(rig.transport.bindLocalPort(fixed), QString());
    EXPECT_EQ(rig.transport.localPort(), fixed);
    ASSERT_EQ(rig.transport.bindLocalPort(0), QString());
    // Going back to any port moves off the fixed one.
    EXPECT_NE(rig.transport.localPort(), fixed);
    // DontShareAddress makes this bind fail if the transport still held the port.
    EXPECT_TRUE(probe.bind(QHostAddress::LocalHost, fixed, QAbstractSocket::DontShareAddress)) << "the fixed port is free again";
    ASSERT_TRUE(rig.run(write(2, 0, "def")));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready) << "the replies reach the new port";
    EXPECT_EQ(rig.scale.core().memory('>', 2), QByteArray("def"));
}

TEST(UdpLinkTest, FramesGoStraightToTheScaleWhateverProxyIsSet)
{
    UdpRig rig(sim::answeredPolicy(LinkWindow::SendZuk));
    // A SOCKS proxy that is not there: a socket that went through it could not even bind.
    QTcpServer closed;
    // Listening and then closing gives a port with no listener, which serves as the proxy's
    // address.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 nobody = closed.serverPort();
    closed.close();
    // Bound to a port by number first, so that asking for any port binds the socket again.
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    const quint16 fixed = probe.localPort();
    probe.close();
    ASSERT_EQ(rig.transport.bindLocalPort(fixed), QString());
    const QNetworkProxy before = QNetworkProxy::applicationProxy();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), nobody));
    const QString rebound = rig.transport.bindLocalPort(0);
    // The old proxy is restored before the assertion, because a failing ASSERT returns at once and
    // would otherwise leave it set for later tests.
    QNetworkProxy::setApplicationProxy(before);
    ASSERT_EQ(rebound, QString());
    ASSERT_TRUE(rig.run(write(1, 0, "abc")));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
    EXPECT_EQ(rig.scale.core().memory('>', 1), QByteArray("abc"));
}

TEST(UdpLinkTest, APrivilegedPortFailureSaysHowToAllowIt)
{
    // An access error on port 1001 adds the setcap hint and the sysctl line naming that same port;
    // an address in use on 5001 gets no setcap hint.
    const QString text = bindFailureText(1001, QAbstractSocket::SocketAccessError, QStringLiteral("denied"));
    EXPECT_TRUE(text.contains(QStringLiteral("setcap cap_net_bind_service=+ep")));
    EXPECT_TRUE(text.contains(QStringLiteral("net.ipv4.ip_unprivileged_port_start=1001")));
    EXPECT_FALSE(bindFailureText(5001, QAbstractSocket::AddressInUseError, QStringLiteral("in use"))
                     .contains(QStringLiteral("setcap")));
}

TEST(UdpLinkTest, APortThatCannotBeBoundSendsNothingAndKeepsItsMessage)
{
    // The scale answers to the configured port; from any other port nothing would come back.
    UdpRig rig(sim::answeredPolicy(LinkWindow::SendZuk));
    QUdpSocket holder;
    // DontShareAddress keeps the transport from binding the same port.
    ASSERT_TRUE(holder.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress));
    const QString why = rig.transport.bindLocalPort(holder.localPort());
    ASSERT_FALSE(why.isEmpty());
    // The failure text shown here must survive the refused start, since rig.status is compared
    // with why below.
    rig.link.showStatus(why, StatusTone::Failure);

    rig.link.startTransfer(write(1, 0, "abc"), false);
    // There is no wait here: with no bound socket, the transfer already ends as SendFailed inside
    // startTransfer.
    ASSERT_TRUE(rig.outcome.has_value());
    EXPECT_EQ(*rig.outcome, TransferOutcome::SendFailed);
    EXPECT_EQ(rig.status, why);
    EXPECT_FALSE(rig.link.busy());
    // One pass of the event loop lets any datagram that was sent reach the scale before its
    // records are checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.scale.core().records().isEmpty());

    // Once a port is bound, the same transfer goes out.
    ASSERT_EQ(rig.transport.bindLocalPort(0), QString());
    ASSERT_TRUE(rig.run(write(1, 0, "abc")));
    EXPECT_EQ(*rig.outcome, TransferOutcome::Ready);
}
