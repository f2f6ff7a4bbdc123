#pragma once

#include "shared/link/LinkPolicy.h"

namespace lc::sim {

// A window's row with millisecond timers and the ports left to the system, so tests run fast on
// 127.0.0.1 without privileges.
LinkPolicy withTestTimings(LinkPolicy policy);
LinkPolicy testPolicy(LinkWindow window);

} // namespace lc::sim
