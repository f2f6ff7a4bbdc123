/*
 * Routes picture allocations through one process-wide byte limit. NewPicture refuses a picture
 * whose padded size exceeds the limit, as a null image or a std::bad_alloc. NeedPicture and
 * CheckedPicture turn a null result of a real request into OutOfMemoryError.
 */
#include "labeldesigner/model/imaging/PictureAllocation.h"

#include <atomic>
#include <new>

namespace lc {

namespace {

std::atomic<std::int64_t> byteLimit{-1};
std::atomic<RefusedPicture> refusal{RefusedPicture::Null};

// The bytes a picture of this size and format takes, rows padded to 32 bits as QImage keeps them.
std::int64_t pictureBytes(QSize size, QImage::Format format)
{
    // A 100-pixel Mono row is 100 bits, rounded up to 4 words, which is 16 bytes.
    const std::int64_t bits = std::int64_t(size.width()) * QImage::toPixelFormat(format).bitsPerPixel();
    return (bits + 31) / 32 * 4 * size.height();
}

} // namespace

OutOfMemoryError outOfMemory(const QString& what)
{
    return OutOfMemoryError(QStringLiteral("Out of memory: ") + what);
}

QImage NewPicture(QSize size, QImage::Format format)
{
    if (size.isEmpty()) {
        return {};
    }
    const std::int64_t limit = byteLimit.load();
    if (limit >= 0 && pictureBytes(size, format) > limit) {
        if (refusal.load() == RefusedPicture::BadAlloc) {
            throw std::bad_alloc();
        }
        return {};
    }
    return QImage(size, format);
}

QImage NeedPicture(QSize size, QImage::Format format, const QString& what)
{
    QImage picture = NewPicture(size, format);
    if (picture.isNull() && !size.isEmpty()) {
        throw outOfMemory(what);
    }
    return picture;
}

QImage CheckedPicture(QImage made, const QImage& from, const QString& what)
{
    if (made.isNull() && !from.isNull()) {
        throw outOfMemory(what);
    }
    return made;
}

void SetPictureByteLimit(std::int64_t bytes, RefusedPicture how)
{
    // The mode is stored before the limit, so a reader that loads the new limit then loads its
    // mode.
    refusal.store(how);
    byteLimit.store(bytes);
}

} // namespace lc
