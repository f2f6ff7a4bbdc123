// The test programs' own socket calls: an address beyond the loopback network is refused and fails
// the test that asked, whoever makes the call; loopback and local sockets work as before.

#include "support/HostNetworkGuard.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// A part of every refusal message; EXPECT_NONFATAL_FAILURE matches by substring, so the sendmsg
// case checks only that a refusal was reported.
constexpr char kRefused[] = "beyond the loopback network";

// The struct is value-initialised, so every field not set here is zero; the port goes into network
// byte order.
sockaddr_in V4(const char* address, std::uint16_t port)
{
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    v4.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &v4.sin_addr);
    return v4;
}

// As V4; sin6_flowinfo and sin6_scope_id stay zero.
sockaddr_in6 V6(const char* address, std::uint16_t port)
{
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(port);
    ::inet_pton(AF_INET6, address, &v6.sin6_addr);
    return v6;
}

// The length passed alongside the result must be the size of the concrete struct, as each call in
// these tests does.
template <typename Address>
const sockaddr* Raw(const Address& address)
{
    return reinterpret_cast<const sockaddr*>(&address);
}

TEST(HostNetworkGuard, TellsTheLoopbackNetworkFromTheRest)
{
    struct Case {
        const char* address;
        bool beyond;
    };
    for (const Case& c : {Case{"127.0.0.1", false}, Case{"127.255.0.9", false}, Case{"0.0.0.0", true},
                          Case{"192.168.1.20", true}, Case{"255.255.255.255", true}, Case{"128.0.0.1", true}}) {
        const sockaddr_in v4 = V4(c.address, 1001);
        EXPECT_EQ(lc::testing::IsBeyondLoopback(Raw(v4), sizeof v4), c.beyond) << c.address;
    }
    // An IPv4-mapped address follows its IPv4 part; the unspecified address and a link-local one
    // are beyond.
    for (const Case& c : {Case{"::1", false}, Case{"::ffff:127.0.0.1", false}, Case{"::", true},
                          Case{"::ffff:10.0.0.1", true}, Case{"fe80::1", true}}) {
        const sockaddr_in6 v6 = V6(c.address, 1001);
        EXPECT_EQ(lc::testing::IsBeyondLoopback(Raw(v6), sizeof v6), c.beyond) << c.address;
    }
    // Only the family is set, since a local address is judged by its family alone.
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    EXPECT_FALSE(lc::testing::IsBeyondLoopback(Raw(local), sizeof local));
}

// Each refused call must report a test failure, which EXPECT_NONFATAL_FAILURE catches so this test
// passes, and must return -1.
TEST(HostNetworkGuard, RefusesToBindSendOrConnectBeyondTheLoopbackNetwork)
{
    const int udp = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(udp, 0);
    const sockaddr_in wildcard = V4("0.0.0.0", 0);
    int result = 0;
    // Cleared so the EACCES check cannot pass on a value left by an earlier call.
    errno = 0;
    // The reported text names the call, then the address and port.
    EXPECT_NONFATAL_FAILURE(result = ::bind(udp, Raw(wildcard), sizeof wildcard), "bind 0.0.0.0:0");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(errno, EACCES);

    // The wildcard as a destination is beyond the loopback network, yet Linux delivers it on this
    // machine: should the guard let it through, nothing leaves the machine.
    const sockaddr_in away = V4("0.0.0.0", 1001);
    ssize_t sent = 0;
    EXPECT_NONFATAL_FAILURE(sent = ::sendto(udp, "X", 1, 0, Raw(away), sizeof away), "send 0.0.0.0:1001");
    EXPECT_EQ(sent, -1);
    // sendmsg takes the destination from msg_name; with no data buffers set, the refusal comes
    // from the address alone.
    msghdr message{};
    message.msg_name = const_cast<sockaddr_in*>(&away);
    message.msg_namelen = sizeof away;
    EXPECT_NONFATAL_FAILURE(sent = ::sendmsg(udp, &message, 0), kRefused);
    EXPECT_EQ(sent, -1);
    // Connecting a UDP socket only sets its default peer, yet that is refused as well.
    EXPECT_NONFATAL_FAILURE(result = ::connect(udp, Raw(away), sizeof away), "connect 0.0.0.0:1001");
    EXPECT_EQ(result, -1);
    ::close(udp);

    // Qt's sockets pass the same calls.
    QUdpSocket socket;
    // Starts true so EXPECT_FALSE passes only if the assignment inside the macro really ran.
    bool bound = true;
    EXPECT_NONFATAL_FAILURE(bound = socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0), "bind 0.0.0.0:0");
    EXPECT_FALSE(bound);
}

TEST(HostNetworkGuard, SendsAndReceivesOnTheLoopbackNetworkAsBefore)
{
    QUdpSocket receiver;
    ASSERT_TRUE(receiver.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QUdpSocket sender;
    ASSERT_TRUE(sender.bind(QHostAddress(QHostAddress::LocalHost), 0));
    ASSERT_EQ(sender.writeDatagram(QByteArray("FIND"), QHostAddress(QHostAddress::LocalHost), receiver.localPort()), 4);
    ASSERT_TRUE(receiver.waitForReadyRead(10000));
    const QByteArray datagram = receiver.receiveDatagram().data();
    EXPECT_EQ(datagram, QByteArray("FIND"));

    const int local = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    ASSERT_GE(local, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX; // an abstract name: nothing left behind on disk
    // sun_path[0] stays zero from value-initialisation and the 8-byte name follows it; the length,
    // offsetof plus 9, covers that leading zero and the name, with no terminator.
    std::memcpy(address.sun_path + 1, "lc-guard", 8);
    EXPECT_EQ(::bind(local, Raw(address), offsetof(sockaddr_un, sun_path) + 9), 0);
    ::close(local);
}

} // namespace
