#pragma once

#include "shared/link/LinkPolicy.h"

#include <array>
#include <string>
#include <vector>

namespace lc::sim {

// A window's row with millisecond timers and the ports left to the system, so tests run fast on
// 127.0.0.1 without privileges.
LinkPolicy withTestTimings(LinkPolicy policy);
LinkPolicy testPolicy(LinkWindow window);

// Timers that only run out when something goes wrong, so a test that waits for them only fails:
// long enough that no stall of a loaded machine outlasts them, while a passing test never waits.
inline constexpr int kHangGuardMs = 10000;

// A test row for a peer behind a real port (UDP, pseudo-terminal) that answers every frame: the
// short test time-out could run out while a stalled machine has the answer in hand.
LinkPolicy answeredPolicy(LinkWindow window);

// A test row whose single frame gets a reply that is no reply, so the time-out ends the transfer:
// the bad reply must be in before it, yet the test waits it out once.
LinkPolicy badReplyPolicy(LinkWindow window);

// Discovery among simulated scales that all answer: each step's quiet time must outlast the
// answers' way through a stalled machine, and the test waits for both steps once.
LinkPolicy withAnsweredDiscovery(LinkPolicy policy);

// While it lives, the windows that the programs make take the test rows (withTestTimings) of the
// policy table: a test that opens them through a program's menus binds no port of the machine's
// network. The table is back as it was afterwards.
class TestLinkPolicies {
public:
    TestLinkPolicies();
    ~TestLinkPolicies();
    TestLinkPolicies(const TestLinkPolicies&) = delete;
    TestLinkPolicies& operator=(const TestLinkPolicies&) = delete;

private:
    std::array<LinkPolicy, kLinkWindowCount> m_programs;
};

// Every row of the policy table, for tests that run each window, and a row's name for test names.
std::vector<LinkWindow> allLinkWindows();
std::string windowClassName(LinkWindow window);

} // namespace lc::sim
