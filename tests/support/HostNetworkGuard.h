#pragma once

// Every test program keeps its sockets on the loopback network: a socket bound to another address
// of the machine (the wildcard included) listens to the network and can collide with a program
// that holds the port, and a datagram or connection to an address past 127.0.0.0/8 (or ::1) would
// reach a real scale or printer. The test that asked fails, naming the address; the call fails
// with EACCES. The simulated peers and the test link policies bind and send on 127.0.0.1.

struct sockaddr;

namespace lc::testing {

// True for an IPv4 or IPv6 address outside the loopback network; false for other families.
bool IsBeyondLoopback(const sockaddr* address, unsigned length);

// Called by the replaced socket calls for each refused address; test_main reports it as a test
// failure. `call` is "bind", "connect" or "send".
void HostNetworkRefused(const char* call, const char* address);

// Pulls the replaced socket calls into every test program that links the shared main.
void ArmHostNetworkGuard();

} // namespace lc::testing
