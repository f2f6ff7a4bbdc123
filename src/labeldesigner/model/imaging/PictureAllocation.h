#pragma once

#include "shared/core/UserError.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

namespace lc {

// Memory that could not be had (a picture too large for what is free). What asked for it stops;
// the program and the open label go on.
class OutOfMemoryError : public UserError {
public:
    using UserError::UserError;
};

// "Out of memory: " followed by what could not be made.
OutOfMemoryError outOfMemory(const QString& what);

// Every picture the label model makes is had through here, so that one the memory cannot hold is
// found where it is asked for, never drawn on or turned as a null image, and so that tests can make
// the allocation fail as a full machine would.
//
// The picture, not yet filled; a null image when its memory cannot be had. An empty size gives a
// null image and is not a failure.
QImage NewPicture(QSize size, QImage::Format format);
// The same, but a picture that cannot be had throws lc::OutOfMemoryError ("Out of memory: " and
// `what`).
QImage NeedPicture(QSize size, QImage::Format format, const QString& what);
// A picture made from another (a conversion, a turn) is checked the same way: a null result of a
// picture that was not null throws lc::OutOfMemoryError.
QImage CheckedPicture(QImage made, const QImage& from, const QString& what);

// How an allocation refused by the limit below fails: as a null picture, as Qt reports a picture
// it cannot allocate, or by throwing std::bad_alloc, as a container that cannot grow does.
enum class RefusedPicture : std::uint8_t { Null, BadAlloc };

// For tests: from now on every picture of more than `bytes` bytes is refused; a negative limit
// (the default) refuses none.
void SetPictureByteLimit(std::int64_t bytes, RefusedPicture how = RefusedPicture::Null);

} // namespace lc
