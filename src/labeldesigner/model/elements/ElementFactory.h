#pragma once

#include "labeldesigner/model/elements/TPLElement.h"

#include <memory>

namespace lc {

// A new element of the class the kind byte names, with its defaults; null for a byte outside 1..8.
std::unique_ptr<TPLElement> CreateElement(std::uint8_t kind);

} // namespace lc
