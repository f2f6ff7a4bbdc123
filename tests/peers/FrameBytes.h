#pragma once

#include "shared/link/FrameCodec.h"

#include <QByteArray>
#include <QByteArrayView>

namespace lc::sim {

// Codes a frame from its bytes as they stand (address, message bytes after Len, sum), whether the
// sum matches or not: what a scale that sums its own way sends, or a line that changes a byte of a
// reply delivers. In nibble coding the bytes, sum included, fit the older scales' buffer.
QByteArray encodeFrameBytes(FrameCoding coding, QByteArrayView bytes);

} // namespace lc::sim
