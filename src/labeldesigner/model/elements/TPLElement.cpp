/*
 * Writes and reads the common part of every element record, moves and aligns elements in
 * millimetres, and answers the default hit test from the on-screen Bounds. Derived classes call
 * SaveToStream and LoadFromStream first and then add their own fields. Because RotationInRange is
 * virtual, each class narrows the rotations a file may hold while the common part is still being
 * read.
 */
#include "labeldesigner/model/elements/TPLElement.h"

#include "labeldesigner/model/settings/TPLBackSurf.h"

namespace lc {

void TPLElement::WriteCommands(ElementCommandWriter&) {}

// The common part is 3 colours × 4 + 3 bytes + 5 floats × 4 + 2 ints × 4 + 1 byte = 44 bytes.
void TPLElement::SaveToStream(RecordWriter& out) const
{
    out.u32(Color);
    out.u32(BackColor);
    out.u32(FrameColor);
    out.u8(Reserved);
    out.u8(ShowFrame);
    out.u8(Transparent);
    out.f32(PenWidth);
    out.f32(X1);
    out.f32(Y1);
    out.f32(X2);
    out.f32(Y2);
    out.i32(Rotation);
    out.i32(Spacing);
    out.u8(ObjectNo);
}

void TPLElement::LoadFromStream(RecordReader& in)
{
    Color = in.u32("Color");
    BackColor = in.u32("BackColor");
    FrameColor = in.u32("FrameColor");
    Reserved = in.u8("Reserved");
    ShowFrame = in.u8("ShowFrame");
    Transparent = in.u8("Transparent");
    PenWidth = in.f32("PenWidth");
    X1 = in.f32("X1");
    Y1 = in.f32("Y1");
    X2 = in.f32("X2");
    Y2 = in.f32("Y2");
    // The offset is taken before the read so that a refused rotation is reported at its own first
    // byte.
    const qsizetype rotationAt = in.pos();
    Rotation = in.i32("Rotation");
    // For example, 45 degrees fails here for a barcode, whose rotation must be a right angle, but
    // the base range of -360..360 accepts it.
    if (!RotationInRange(Rotation)) {
        in.fail("Rotation", rotationAt, QStringLiteral("%1 degrees is not a rotation of this element").arg(Rotation));
    }
    Spacing = in.i32("Spacing");
    ObjectNo = in.u8("ObjectNo");
}

void TPLElement::MoveBy(float dx, float dy)
{
    // Sums are taken in double and stored back as float, as every length of the model is.
    X1 = static_cast<float>(double(X1) + dx);
    X2 = static_cast<float>(double(X2) + dx);
    Y1 = static_cast<float>(double(Y1) + dy);
    Y2 = static_cast<float>(double(Y2) + dy);
}

bool TPLElement::HitTest(QPoint point, const LabelPixelMap&) const
{
    return Bounds.Contains(point);
}

void TPLElement::AlignTo(const TPLBackSurf& backSurf, int mode)
{
    // For example, with X1 at 12.5 and the align line at 10, this calls MoveBy(-2.5, 0), which
    // shifts X2 as well so the width is kept.
    if (mode == 0) {
        MoveBy(static_cast<float>(double(backSurf.ShownAlignLeft()) - X1), 0);
    } else if (mode == 1) {
        MoveBy(0, static_cast<float>(double(backSurf.ShownAlignTop()) - Y1));
    }
}

bool TPLElement::RotationInRange(std::int32_t rotation) const
{
    return rotation >= -360 && rotation <= 360;
}

bool IsRightAngle(std::int32_t rotation)
{
    return rotation == 0 || rotation == 90 || rotation == 180 || rotation == 270;
}

} // namespace lc
