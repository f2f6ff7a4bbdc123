#pragma once

#include "scaleparams/records/QaxPluRecord.h"
#include "shared/link/ScaleReply.h"
#include "shared/text/CyrCodePage.h"

namespace lc {

// Stores a read reply of the QAX article editor into its PLU's record: 'J' (price and tare), 'I'
// (price) and 'L' (one field; its length is byte 6 and 63, cut to the field's size, texts through
// DosToWin; shelf life's three bytes and the numbers' byte as they came). Fields that do not
// travel are ignored. A PLU outside 1..ListedPluCount(), a field above 22 or a reply shorter than
// it announces throws a UserError before anything is stored. Returns whether the reply was one of
// these.
bool StoreQaxReply(QaxPluTable& table, const ScaleReply& reply, TCyrCodePage codePage);

} // namespace lc
