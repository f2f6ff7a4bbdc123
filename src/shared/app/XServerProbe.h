#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace lc {

// Where an X display name, "[protocol/][host]:number[.screen]", points, read as the X libraries
// read it, with numbers of digits alone; none for a name they would connect nowhere for.
struct XServerAddress {
    std::string protocol; // "" for none, else "unix", "tcp", "inet", "inet6"
    std::string host;     // "" or "unix": the server's socket on this machine
    int number = 0;
};

std::optional<XServerAddress> ParseXDisplayName(std::string_view name);

enum class XServerAnswer {
    None,    // nothing took the connection, or it closed without answering
    Accepts, // the server took a client without authorisation
    Refuses, // the server answered and turned the client away
};

// Connects to the X server of a display as the X libraries do and asks it to take a client that
// brings no authorisation; reads no more than the first byte of its answer and closes at once.
XServerAnswer AskXServer(std::string_view display, std::chrono::milliseconds wait);

} // namespace lc
