// The test program's own bind(), connect(), sendto() and sendmsg(): as with open(), the dynamic
// linker binds Qt's calls to the executable's, so a socket of Qt, of our code or of a test passes
// here. Other address families, and addresses on the loopback network, go on to the kernel.

#include "support/HostNetworkGuard.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace lc::testing {

namespace {

constexpr std::uint32_t kLoopbackNetwork = 0x7F000000U; // 127.0.0.0/8
constexpr std::uint32_t kLoopbackMask = 0xFF000000U;

bool IsLoopbackV4(const in_addr& address)
{
    return (ntohl(address.s_addr) & kLoopbackMask) == kLoopbackNetwork;
}

// "192.168.1.20:1001", "[fe80::1]:1001".
std::array<char, INET6_ADDRSTRLEN + 16> Described(const sockaddr* address)
{
    std::array<char, INET6_ADDRSTRLEN + 16> text{};
    std::array<char, INET6_ADDRSTRLEN> host{};
    if (address->sa_family == AF_INET) {
        sockaddr_in v4{};
        std::memcpy(&v4, address, sizeof v4);
        ::inet_ntop(AF_INET, &v4.sin_addr, host.data(), host.size());
        std::snprintf(text.data(), text.size(), "%s:%u", host.data(), unsigned{ntohs(v4.sin_port)});
    } else {
        sockaddr_in6 v6{};
        std::memcpy(&v6, address, sizeof v6);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, host.data(), host.size());
        std::snprintf(text.data(), text.size(), "[%s]:%u", host.data(), unsigned{ntohs(v6.sin6_port)});
    }
    return text;
}

// True, after the failure is reported and errno set, where the address is refused.
bool Refused(const char* call, const sockaddr* address, socklen_t length)
{
    if (!IsBeyondLoopback(address, length)) {
        return false;
    }
    HostNetworkRefused(call, Described(address).data());
    errno = EACCES;
    return true;
}

} // namespace

bool IsBeyondLoopback(const sockaddr* address, unsigned length)
{
    if (address == nullptr) {
        return false;
    }
    if (address->sa_family == AF_INET && length >= sizeof(sockaddr_in)) {
        sockaddr_in v4{};
        std::memcpy(&v4, address, sizeof v4);
        return !IsLoopbackV4(v4.sin_addr);
    }
    if (address->sa_family == AF_INET6 && length >= sizeof(sockaddr_in6)) {
        sockaddr_in6 v6{};
        std::memcpy(&v6, address, sizeof v6);
        if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) {
            in_addr v4{};
            std::memcpy(&v4, &v6.sin6_addr.s6_addr[12], sizeof v4);
            return !IsLoopbackV4(v4);
        }
        return !IN6_IS_ADDR_LOOPBACK(&v6.sin6_addr);
    }
    return false;
}

void ArmHostNetworkGuard() {}

} // namespace lc::testing

extern "C" {

int bind(int socket, const sockaddr* address, socklen_t length) noexcept
{
    if (lc::testing::Refused("bind", address, length)) {
        return -1;
    }
    return static_cast<int>(::syscall(SYS_bind, socket, address, length));
}

int connect(int socket, const sockaddr* address, socklen_t length)
{
    if (lc::testing::Refused("connect", address, length)) {
        return -1;
    }
    return static_cast<int>(::syscall(SYS_connect, socket, address, length));
}

ssize_t sendto(int socket, const void* bytes, size_t size, int flags, const sockaddr* address, socklen_t length)
{
    if (lc::testing::Refused("send", address, length)) {
        return -1;
    }
    return ::syscall(SYS_sendto, socket, bytes, size, flags, address, length);
}

ssize_t sendmsg(int socket, const msghdr* message, int flags)
{
    if (message != nullptr &&
        lc::testing::Refused("send", static_cast<const sockaddr*>(message->msg_name), message->msg_namelen)) {
        return -1;
    }
    return ::syscall(SYS_sendmsg, socket, message, flags);
}

} // extern "C"
