#pragma once

#include "peers/SimScaleCore.h"

#include <QByteArray>

#include <cstdint>

namespace lc::sim {

// The send dialog's side of the simulated scale: label forms ('>'), their execute parts ('?') and
// logos ('G') are objects in the memory per command and slot, and a slot never written reads as
// erased memory (0xFF), so its header announces no object.
void installSendZukHandlers(SimScaleCore& core);

// The object stored in a slot: its 3 header bytes and the length they announce; empty when the
// slot holds none.
QByteArray storedObject(const SimScaleCore& core, char cmd, std::uint8_t slot);

} // namespace lc::sim
