#pragma once

#include "peers/SimScaleCore.h"

#include <QByteArray>

namespace lc::sim {

// How an older scale (nibble coding) lays out its answers to the abbreviation reads. In escape
// coding every scale repeats the address.
enum class AbbrevNibbleReplies {
    RepeatsAddress, // 'E', address, 10, length, 9 letters
    Counted,        // 'E', 10, length, 9 letters: the reader counts the replies
};

// The abbreviations window's side of the simulated scale: 'E' writes and reads the 200 bytes of
// abbreviations, ten per text (its length, then up to nine letters).
void installAbbreviationHandlers(SimScaleCore& core, AbbrevNibbleReplies nibbleReplies = AbbrevNibbleReplies::RepeatsAddress);
// The reply handler itself, for tests that answer some messages otherwise.
SimScaleCore::StatusHandler abbreviationHandler(SimScaleCore& core, AbbrevNibbleReplies nibbleReplies);

// The 200 bytes the scale holds.
QByteArray abbreviationMemory(const SimScaleCore& core);

} // namespace lc::sim
