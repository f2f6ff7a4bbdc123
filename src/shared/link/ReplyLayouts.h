#pragma once

#include "shared/link/FrameCodec.h"
#include "shared/link/LinkPolicy.h"
#include "shared/link/ReplyExpectation.h"

#include <QByteArrayView>

namespace lc {

// What the reply to a window's message must echo and how it is laid out, from the reply tables of
// each window. Reads only: a write is answered by the letter and a status, which is all a reply
// to it can be matched on. Every window knows the memory read of the send dialog; a message whose
// reply no table gives is matched by its letter alone.
ReplyExpectation expectedReply(LinkWindow window, QByteArrayView message, FrameCoding coding);

} // namespace lc
