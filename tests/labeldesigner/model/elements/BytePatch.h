#pragma once

// Overwrites one little-endian field of a record or file, for tables of hostile values.

#include "shared/core/ByteStream.h"

#include <cstdint>

namespace lc::testing {

inline void patchI32(QByteArray& bytes, qsizetype at, std::int32_t value)
{
    ByteWriter w;
    w.i32(value);
    bytes.replace(at, 4, w.data());
}

inline void patchF32(QByteArray& bytes, qsizetype at, float value)
{
    ByteWriter w;
    w.f32(value);
    bytes.replace(at, 4, w.data());
}

} // namespace lc::testing
