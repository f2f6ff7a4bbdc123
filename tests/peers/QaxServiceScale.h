#pragma once

#include "peers/SimScaleCore.h"

#include <QByteArray>

namespace lc::sim {

// The QAX service window's side of the simulated scale: the 30-byte service block (':'), the
// keyboard password ('Q'), the 512 bytes of direct keys ('T', 128 at a time) and the 50 preset
// tares of 11 bytes ('U'). Writes are answered with Status 0, reads with Status 1 and the data.
void installQaxServiceHandlers(SimScaleCore& core);
// The 'T' handler itself, for tests that answer some key messages otherwise.
SimScaleCore::StatusHandler qaxDirectKeysHandler(SimScaleCore& core);

QByteArray qaxServiceBlock(const SimScaleCore& core);    // 30 bytes
QByteArray qaxPassword(const SimScaleCore& core);        // 3 bytes
QByteArray qaxDirectKeys(const SimScaleCore& core);      // 512 bytes
QByteArray qaxPresetTares(const SimScaleCore& core);     // 550 bytes
void setQaxDirectKeys(SimScaleCore& core, const QByteArray& keys);

} // namespace lc::sim
