#include "labeldesigner/model/elements/TPLImage.h"

#include "labeldesigner/model/settings/PictureLoader.h"

namespace lc {

// Reads a picture through the loader. A null image means the load failed.
bool TPLImage::LoadPicture(const PictureLoader& loader)
{
    // Picture is replaced even when the load fails, so a failure leaves a null image, not the
    // previous one.
    Picture = loader.Load(FileName);
    return !Picture.isNull();
}

void TPLImage::SaveToStream(RecordWriter& out) const
{
    TPLElement::SaveToStream(out);
    out.countedString(FileName);
}

void TPLImage::LoadFromStream(RecordReader& in)
{
    TPLElement::LoadFromStream(in);
    FileName = in.countedString("FileName");
}

} // namespace lc
