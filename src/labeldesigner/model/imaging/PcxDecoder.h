#pragma once

#include <QByteArrayView>
#include <QImage>

namespace lc {

// Decodes a PCX picture (monochrome, 4-plane 16-colour, 8-bit paletted, 24-bit and the other
// plane/depth combinations whose pixel index fits a byte) into an RGB32 image. Every header field
// and every run of the RLE stream is checked against the buffer: a truncated, overrunning or
// implausibly large picture throws lc::UserError saying what is wrong, never reads past the data.
QImage decodePcx(QByteArrayView file);

} // namespace lc
