/*
 * Asks an X server, without the X libraries, whether it takes a client that brings no
 * authorisation. ParseXDisplayName reads a display name into an address. ConnectToXServer tries
 * the local sockets and TCP in the X libraries' order, through non-blocking connects that Await
 * holds to one deadline. AskXServer then sends the connection setup and reads a single byte of the
 * reply. Socket closes each descriptor when it leaves scope, so an early return closes whatever
 * was opened.
 */
#include "shared/app/XServerProbe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <utility>

namespace lc {

namespace {

using Clock = std::chrono::steady_clock;

// A display's TCP port is 6000 plus its number, in 16 bits: a larger number has its local socket
// alone (the X libraries would wrap the port round to another display's).
constexpr int kX11TcpPort = 6000;
// 65535 - 6000 = 59535, the highest display number whose port still fits in 16 bits.
constexpr int kLastTcpDisplay = 65535 - kX11TcpPort;

// A display whose host is named, other than "unix", is reached over TCP alone.
bool OverTcpOnly(const XServerAddress& address)
{
    // "host:0" and "tcp/host:0" go over TCP; ":0", "unix:0" and "unix/:0" go to the local socket.
    return address.protocol != "unix" && !address.host.empty() && address.host != "unix";
}

// A display or screen number: digits alone, no sign or space.
std::optional<int> Number(std::string_view digits)
{
    int number = 0;
    const char* end = digits.data() + digits.size();
    // The leading-digit check rejects "-1", "+1" and " 1", and an empty string is refused
    // outright; "1x" fails below because from_chars stops before the end, and a number too large
    // for int fails with result_out_of_range.
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front()))) {
        return std::nullopt;
    }
    const auto [after, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || after != end) {
        return std::nullopt;
    }
    return number;
}

// A socket that closes itself.
class Socket {
public:
    explicit Socket(int descriptor) : m_descriptor(descriptor) {}
    ~Socket()
    {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    // Swapping hands the old descriptor to other, which closes it when it is destroyed.
    Socket& operator=(Socket&& other) noexcept
    {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    int get() const { return m_descriptor; }
    bool valid() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

int RemainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Clamped at 0 because poll treats a negative timeout as waiting forever; a passed deadline
    // becomes one last check that does not block.
    return left > 0 ? int(left) : 0;
}

bool Await(int descriptor, short events, Clock::time_point deadline)
{
    pollfd ready{descriptor, events, 0};
    int result = 0;
    do {
        // After a signal, poll is called again with the time that is left rather than the full
        // wait. It gives true only when the one descriptor reports an event; a timeout or an error
        // gives false.
        result = ::poll(&ready, 1, RemainingMs(deadline));
    } while (result < 0 && errno == EINTR);
    return result == 1;
}

// A connection, or why there is none (an errno value).
struct Connection {
    Socket socket{-1};
    int error = 0;
};

// Connects without blocking past the deadline.
Connection Connect(int family, const sockaddr* address, socklen_t length, Clock::time_point deadline)
{
    Connection connection{Socket(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)), 0};
    if (!connection.socket.valid()) {
        return {Socket(-1), errno};
    }
    // A local socket can connect at once; TCP usually gives EINPROGRESS and finishes in the
    // background.
    if (::connect(connection.socket.get(), address, length) == 0) {
        return connection;
    }
    if (errno != EINPROGRESS) {
        return {Socket(-1), errno};
    }
    // The error stays ETIMEDOUT unless the socket became writable in time, and then SO_ERROR tells
    // whether the connect succeeded (0) or why it failed.
    int error = ETIMEDOUT;
    socklen_t size = sizeof error;
    if (Await(connection.socket.get(), POLLOUT, deadline)) {
        ::getsockopt(connection.socket.get(), SOL_SOCKET, SO_ERROR, &error, &size);
    }
    if (error != 0) {
        return {Socket(-1), error};
    }
    return connection;
}

Connection ConnectLocal(const std::string& path, bool abstract, Clock::time_point deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    // One byte is kept free: the leading NUL of an abstract name, or the trailing NUL of a path,
    // both zero from the value-initialisation above.
    if (path.size() + offset >= sizeof address.sun_path) {
        return {Socket(-1), ENAMETOOLONG};
    }
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // For "/tmp/.X11-unix/X0" (17 bytes) the abstract length is offset + 1 + 17 and the
    // file-system length is offset + 17 + 1, counting its NUL.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return Connect(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length, deadline);
}

Connection ConnectTcp(std::string host, const std::string& protocol, int port, Clock::time_point deadline)
{
    int family = AF_UNSPEC;
    if (protocol == "inet") {
        family = AF_INET;
    } else if (protocol == "inet6") {
        family = AF_INET6;
    } else if (!protocol.empty() && protocol != "tcp") {
        return {Socket(-1), EPROTONOSUPPORT};
    }
    if (host.empty()) {
        host = "localhost";
    } else if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_ADDRCONFIG;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        // A failed lookup is reported as an unreachable host.
        return {Socket(-1), EHOSTUNREACH};
    }
    Connection connection{Socket(-1), EHOSTUNREACH};
    // Each resolved address is tried in turn until one connects, all against the one deadline.
    for (const addrinfo* entry = found; entry != nullptr && !connection.socket.valid(); entry = entry->ai_next) {
        connection = Connect(entry->ai_family, entry->ai_addr, entry->ai_addrlen, deadline);
    }
    ::freeaddrinfo(found);
    return connection;
}

// As the X libraries connect: over TCP to a host that is named, else to the local socket, first
// in the abstract namespace, then in the file system, then over TCP to localhost.
Socket ConnectToXServer(const XServerAddress& address, Clock::time_point deadline)
{
    if (OverTcpOnly(address)) {
        return ConnectTcp(address.host, address.protocol, kX11TcpPort + address.number, deadline).socket;
    }
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(address.number);
    Connection connection = ConnectLocal(path, true, deadline);
    // An error other than "no such socket" or "refused", such as a timeout, ends the attempt
    // instead of falling back.
    if (connection.socket.valid() || (connection.error != ENOENT && connection.error != ECONNREFUSED)) {
        return std::move(connection.socket);
    }
    connection = ConnectLocal(path, false, deadline);
    // Only a bare ":N" falls back to TCP. For ":1" the order is abstract "/tmp/.X11-unix/X1", then
    // the file, then localhost:6001.
    if (!connection.socket.valid() && address.protocol.empty() && address.host.empty() &&
        address.number <= kLastTcpDisplay) {
        connection = ConnectTcp({}, {}, kX11TcpPort + address.number, deadline);
    }
    return std::move(connection.socket);
}

} // namespace

std::optional<XServerAddress> ParseXDisplayName(std::string_view name)
{
    XServerAddress address;
    // The protocol is everything before the last slash, and the number follows the last colon, so
    // "[::1]:0" keeps "[::1]" as its host.
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        address.protocol = std::string(name.substr(0, slash));
        name.remove_prefix(slash + 1);
    }
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    address.host = std::string(name.substr(0, colon));
    const std::string_view numbers = name.substr(colon + 1);
    const std::size_t dot = numbers.find('.');
    const std::optional<int> number = Number(numbers.substr(0, dot));
    // A screen, as in "host:10.0", must be digits but is not kept.
    if (!number || (dot != std::string_view::npos && !Number(numbers.substr(dot + 1)))) {
        return std::nullopt;
    }
    address.number = *number;
    // The X libraries connect nowhere for another protocol than "unix" without a host.
    const bool local = address.host.empty() || address.host == "unix";
    // For example, "tcp/:0" and "host:60000" are refused.
    if ((local && !address.protocol.empty() && address.protocol != "unix") ||
        (OverTcpOnly(address) && address.number > kLastTcpDisplay)) {
        return std::nullopt;
    }
    return address;
}

XServerAnswer AskXServer(std::string_view display, std::chrono::milliseconds wait)
{
    const std::optional<XServerAddress> address = ParseXDisplayName(display);
    if (!address) {
        return XServerAnswer::None;
    }
    const Clock::time_point deadline = Clock::now() + wait;
    // The connect, the send and the wait for the answer all share one deadline.
    const Socket connection = ConnectToXServer(*address, deadline);
    if (!connection.valid()) {
        return XServerAnswer::None;
    }
    // The connection setup of protocol 11.0, least significant byte first, with no authorisation.
    constexpr std::array<unsigned char, 12> setup = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // MSG_NOSIGNAL turns a server that has already closed into an error instead of SIGPIPE.
    if (::send(connection.get(), setup.data(), setup.size(), MSG_NOSIGNAL) != ssize_t(setup.size())) {
        return XServerAnswer::None;
    }
    // The answer's first byte: 0 failed, 1 success, 2 authenticate further.
    unsigned char status = 0xFF;
    if (!Await(connection.get(), POLLIN, deadline) || ::recv(connection.get(), &status, 1, 0) != 1) {
        return XServerAnswer::None;
    }
    if (status == 1) {
        return XServerAnswer::Accepts;
    }
    // A request for further authentication counts as a refusal, since none was sent; any other
    // byte means no answer that can be read.
    return status == 0 || status == 2 ? XServerAnswer::Refuses : XServerAnswer::None;
}

} // namespace lc
