#pragma once

#include "shared/link/ScaleLink.h"

namespace lc {

class Prompts;

// For the windows that tell a reply they could not use in a message box as well as on the status
// line: called when a transfer has ended and the link has stopped, it shows the link's failure text
// in an error box when the outcome is BadReply.
void TellBadReply(const ScaleLink& link, TransferOutcome outcome, Prompts& prompts);

} // namespace lc
