#pragma once

#include "shared/link/LinkPolicy.h"

#include <string>
#include <vector>

namespace lc::sim {

// A window's row with millisecond timers and the ports left to the system, so tests run fast on
// 127.0.0.1 without privileges.
LinkPolicy withTestTimings(LinkPolicy policy);
LinkPolicy testPolicy(LinkWindow window);

// Every row of the policy table, for tests that run each window, and a row's name for test names.
std::vector<LinkWindow> allLinkWindows();
std::string windowClassName(LinkWindow window);

} // namespace lc::sim
