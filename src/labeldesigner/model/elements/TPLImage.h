#pragma once

#include "labeldesigner/model/elements/TPLElement.h"

#include <QByteArray>
#include <QImage>

namespace lc {

class PictureLoader;

// A picture stretched into (X1, Y1)..(X2, Y2); in printer commands it is logo number ObjectNo
// (0..2, chosen in its dialog and kept by saves).
class TPLImage : public TPLElement {
public:
    std::uint8_t Kind() const override { return ekImage; }
    void Draw(ElementPainter& painter, const DrawRequest& request) override { painter.PaintImage(*this, request); }
    void EditProps(ElementEditor& editor) override { editor.EditImageProps(*this, false); }
    void WriteCommands(ElementCommandWriter& writer) override { writer.WriteImage(*this); }
    bool DroppedOnSave() const override { return FileName.isEmpty(); }

    void SaveToStream(RecordWriter& out) const override;
    void LoadFromStream(RecordReader& in) override;

    // Reads Picture from FileName; false when it cannot be read (the caller drops the element).
    bool LoadPicture(const PictureLoader& loader);

    // As stored: the loader resolves it against the label's folder.
    QByteArray FileName;
    // The picture as last loaded; not stored in the label file.
    QImage Picture;
};

} // namespace lc
