/*
 * Shows a link's failure text in an error box, only for a BadReply outcome.
 */
#include "shared/widgets/BadReplyBox.h"

#include "shared/widgets/Prompts.h"

namespace lc {

void TellBadReply(const ScaleLink& link, TransferOutcome outcome, Prompts& prompts)
{
    if (outcome == TransferOutcome::BadReply) {
        prompts.error(link.failureText());
    }
}

} // namespace lc
