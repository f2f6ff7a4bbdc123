/*
 * Derives fast loopback rows from the programs' policy table. withTestTimings shortens the timers
 * and leaves the ports to the system, while the other helpers lengthen single timers to
 * kHangGuardMs or one second. TestLinkPolicies swaps the whole table for its test rows for the
 * lifetime of one object.
 */
#include "peers/TestLinkPolicy.h"

namespace lc::sim {

LinkPolicy withTestTimings(LinkPolicy policy)
{
    LinkTimings& t = policy.timings;
    t.replyTimeout = 150;
    t.pauseAfterOpen = 15;
    // A pause or poll that is off (0) stays off; one that is on shrinks to a few milliseconds.
    t.readyPause = t.readyPause > 0 ? 5 : 0;
    t.discoveryWindow = 150;
    t.secondDiscoveryStep = 200;
    t.discoveryLimit = 2000;
    t.liveWeightPoll = t.liveWeightPoll > 0 ? 20 : 0;
    LinkPorts& ports = policy.ports;
    // The activation port stays absent when the row has none; otherwise the system picks one.
    ports.localAtActivation = ports.localAtActivation ? std::optional<std::uint16_t>(0) : std::nullopt;
    ports.localDefault = 0;
    ports.localAfterClose = 0;
    ports.localAfterDiscovery = 0;
    ports.discoveryFindLocal = 0;
    ports.bindAddress = QHostAddress(QHostAddress::LocalHost);
    return policy;
}

LinkPolicy testPolicy(LinkWindow window)
{
    return withTestTimings(linkPolicy(window));
}

LinkPolicy answeredPolicy(LinkWindow window)
{
    LinkPolicy policy = testPolicy(window);
    policy.timings.replyTimeout = kHangGuardMs;
    return policy;
}

LinkPolicy badReplyPolicy(LinkWindow window)
{
    LinkPolicy policy = testPolicy(window);
    policy.timings.replyTimeout = 1000;
    return policy;
}

LinkPolicy withAnsweredDiscovery(LinkPolicy policy)
{
    LinkTimings& t = policy.timings;
    t.discoveryWindow = 1000;
    t.secondDiscoveryStep = t.discoveryWindow + 100; // the first step ends before the second starts
    t.discoveryLimit = kHangGuardMs;
    return policy;
}

TestLinkPolicies::TestLinkPolicies() : m_programs(linkPolicies())
{
    // This is a copy, so m_programs keeps the rows that the destructor puts back.
    std::array<LinkPolicy, kLinkWindowCount> test = m_programs;
    for (LinkPolicy& policy : test) {
        policy = withTestTimings(policy);
    }
    setLinkPolicies(test);
}

TestLinkPolicies::~TestLinkPolicies()
{
    setLinkPolicies(m_programs);
}

std::vector<LinkWindow> allLinkWindows()
{
    std::vector<LinkWindow> windows;
    for (const LinkPolicy& policy : linkPolicies()) {
        windows.push_back(policy.window);
    }
    return windows;
}

std::string windowClassName(LinkWindow window)
{
    return linkPolicy(window).windowClass.toStdString();
}

} // namespace lc::sim
